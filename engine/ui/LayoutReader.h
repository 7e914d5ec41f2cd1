#pragma once
// Reads layout files ("ui/<name>.ExportJson", docs/layout-format.md) into
// widget trees. The first load of a file compiles it and keeps the compiled
// description, so later loads only make widgets; every load builds a fresh,
// independent tree and binds the file's animations to it.
//
// A file that cannot be used (missing, larger than the size cap, malformed
// JSON, deeper than the depth cap, an unknown widget type, a property of the
// wrong type) gives no tree and one ERROR line saying why and at which line
// and column; nothing of it is cached, so a fixed file loads at the next try.
// The text itself is compiled by compileLayout (engine/ui/LayoutCompiler.h).
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "engine/ui/LayoutAnimations.h"
#include "engine/ui/LayoutSpec.h"
#include "engine/ui/Widget.h"

namespace engine {

class FileUtils;

class LayoutReader {
public:
    static constexpr std::size_t MAX_FILE_BYTES = 4u << 20;
    static constexpr std::size_t MAX_DEPTH = 64;  // widgets from the root down, the root being 1

    explicit LayoutReader(const FileUtils& files) : _files(files) {}

    // A new tree of the file's widgets, or null (logged).
    RefPtr<Widget> widgetFromFile(const std::string& path);
    // The compiled description of the file (compiling it when needed), or
    // null; `why` says what was wrong.
    std::shared_ptr<const LayoutSpec> compiled(const std::string& path, std::string* why = nullptr);

    LayoutAnimations& animations() { return _animations; }
    // Forgets the compiled files (after a patch changed them).
    void clearCache() { _cache.clear(); }
    std::size_t cachedFileCount() const { return _cache.size(); }

private:
    const FileUtils& _files;
    std::map<std::string, std::shared_ptr<const LayoutSpec>, std::less<>> _cache;
    LayoutAnimations _animations;
};

// Builds the widgets of a compiled description.
RefPtr<Widget> buildWidgetTree(const WidgetSpec& spec);

}  // namespace engine
