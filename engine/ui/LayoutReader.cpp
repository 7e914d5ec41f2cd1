/*
 * Loads a layout in two steps: compiled() turns the file into a cached spec, and buildWidgetTree()
 * makes widgets from it. widgetFromFile() joins them and binds the animations to the new root on
 * each successful load, cached or not.
 */
#include "engine/ui/LayoutReader.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/LayoutCompiler.h"

namespace engine {

std::shared_ptr<const LayoutSpec> LayoutReader::compiled(const std::string& path,
                                                         std::string* why) {
    // A hit leaves `why` untouched. The key is the path as given, so two spellings of one file are
    // two entries.
    if (auto it = _cache.find(path); it != _cache.end()) return it->second;
    std::string reason;
    std::string full = _files.fullPathForName(path);
    std::error_code ec;
    // Taking the size first keeps an oversized file from being read; with ec, a failure is
    // reported instead of thrown.
    std::uintmax_t bytes = full.empty() ? 0 : std::filesystem::file_size(full, ec);
    std::shared_ptr<const LayoutSpec> spec;
    if (full.empty() || ec) {
        reason = "no such file";
    } else if (bytes > MAX_FILE_BYTES) {
        reason = "the file has " + std::to_string(bytes) + " bytes, above the cap of " +
                 std::to_string(MAX_FILE_BYTES);
    } else if (auto text = _files.readText(path); !text) {
        reason = "the file cannot be read";
    } else {
        spec = compileLayout(*text, &reason);
    }
    if (why) *why = reason;
    if (spec) _cache.emplace(path, spec);
    return spec;
}

RefPtr<Widget> LayoutReader::widgetFromFile(const std::string& path) {
    std::string why;
    std::shared_ptr<const LayoutSpec> spec = compiled(path, &why);
    if (!spec) {
        logError("layout \"" + path + "\" not loaded: " + why);
        return nullptr;
    }
    RefPtr<Widget> root = buildWidgetTree(spec->root);
    // Done even with no animations, which drops those of an earlier tree.
    _animations.bind(path, spec->animations, root.get());
    return root;
}

// Needs `make` set in the spec and in all its descendants, as the compiler ensures.
RefPtr<Widget> buildWidgetTree(const WidgetSpec& spec) {
    RefPtr<Widget> w = spec.make();
    w->setName(spec.name);
    w->setTag(spec.tag);
    if (spec.hasAnchor) w->setAnchorPoint(spec.anchor);
    // A size equal to the default counts as not given and leaves the widget's own.
    if (spec.size != Size()) w->setContentSize(spec.size);
    w->setPosition(spec.position);
    w->setScale(spec.scaleX, spec.scaleY);
    w->setRotation(spec.rotation);
    w->setVisible(spec.visible);
    w->setLocalZOrder(spec.z);
    if (spec.hasTouch) w->setTouchEnabled(spec.touch);
    w->setOpacity(spec.opacity);
    w->setColor(spec.color);
    w->setLayoutParameter(spec.layoutParameter);
    for (const WidgetSpec& c : spec.children) w->addContentChild(buildWidgetTree(c));
    return w;
}

}  // namespace engine
