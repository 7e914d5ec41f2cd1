#include "engine/ui/LayoutReader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/LayoutCompiler.h"
#include "engine/ui/LayoutWidgetTypes.h"
#include "engine/ui/WidgetPath.h"

namespace engine {

namespace {

// Each widget level is two JSON levels (the widget and its "children"), and
// a widget's own values nest three deep at most: a deeper text cannot be a
// tree within the cap, so the JSON reader stops it before building anything.
constexpr std::size_t MAX_JSON_DEPTH = 2 * LayoutReader::MAX_DEPTH + 3;

class Compiler {
public:
    bool widget(const Value& v, const std::string& parentPath, std::size_t depth, WidgetSpec& out) {
        if (depth > LayoutReader::MAX_DEPTH) {
            return fail("the widget tree is deeper than " +
                        std::to_string(LayoutReader::MAX_DEPTH) + " levels");
        }
        if (!v.isMap()) return fail("widget under \"" + parentPath + "\" must be an object");
        Value name = v.get("name");
        if (!name.isNull() && !name.isText())
            return fail("widget under \"" + parentPath + "\": property \"name\" must be a text");
        out.name = name.textRef();
        std::string path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
        ValuePropertyReader w(v, "widget \"" + path + "\"");
        w.accept("name");
        std::string type = w.text("type");
        if (!w.has("type")) w.fail("widget \"" + path + "\" has no \"type\"");
        out.tag = w.integer("tag", Node::INVALID_TAG);
        out.position = w.point("position");
        out.size = w.size("size");
        out.hasAnchor = w.has("anchor");
        out.anchor = w.point("anchor");
        std::tie(out.scaleX, out.scaleY) = w.scale("scale");
        out.rotation = w.number("rotation");
        out.visible = w.flag("visible", true);
        out.z = w.integer("z");
        out.hasTouch = w.has("touch");
        out.touch = w.flag("touch");
        out.opacity = static_cast<uint8_t>(w.integerIn("opacity", 0, 255, 255));
        out.color = w.color("color");
        double m[4] = {0, 0, 0, 0};
        w.numberList("margin", 4, "a list [left, top, right, bottom]", m);
        out.layoutParameter.margin = {m[0], m[1], m[2], m[3]};
        out.layoutParameter.gravity = static_cast<LinearGravity>(w.choice(
            "gravity",
            {"none", "left", "top", "right", "bottom", "centerVertical", "centerHorizontal"}));
        out.layoutParameter.relativeName = w.text("relativeName");
        out.layoutParameter.relativeToWidgetName = w.text("relativeTo");
        out.layoutParameter.align =
            static_cast<RelativeAlign>(w.choice("align", {"none", "centerInParent"}));
        Value props = v.get("props");
        Value children = v.get("children");
        if (!children.isNull() && !children.isList())
            w.fail("widget \"" + path + "\": \"children\" must be a list");
        w.accept("props");
        w.accept("children");
        if (!w.finish().empty()) return fail(w.error());

        ValuePropertyReader typed(props, "widget \"" + path + "\"");
        out.make = compileWidgetType(type, typed);
        if (!typed.finish().empty()) return fail(typed.error());
        if (!out.make) return fail("widget \"" + path + "\": unknown type \"" + type + "\"");

        out.children.resize(children.size());
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (!widget(children.at(i), path, depth + 1, out.children[i])) return false;
        }
        return true;
    }

    bool animations(const Value& list, const WidgetSpec& root,
                    std::vector<std::shared_ptr<const AnimationSpec>>& out) {
        if (list.isNull()) return true;
        if (!list.isList()) return fail("\"animations\" must be a list");
        for (const Value& a : list.items()) {
            auto spec = std::make_shared<AnimationSpec>();
            ValuePropertyReader r(a, "animation");
            spec->name = r.text("name");
            ValuePropertyReader named(a, "animation \"" + spec->name + "\"");
            named.accept("name");
            Value tracks = a.get("tracks");
            if (!tracks.isList())
                named.fail("animation \"" + spec->name + "\": \"tracks\" must be a list");
            named.accept("tracks");
            if (!r.error().empty()) return fail(r.error());
            if (!named.finish().empty()) return fail(named.error());
            for (const Value& t : tracks.items()) {
                AnimationTrack track;
                if (!this->track(t, spec->name, track)) return false;
                if (!findSpec(root, track.widgetPath))
                    return fail("animation \"" + spec->name + "\": no widget \"" +
                                track.widgetPath + "\"");
                spec->duration = std::max(spec->duration, track.keys.back().time);
                spec->tracks.push_back(std::move(track));
            }
            out.push_back(std::move(spec));
        }
        return true;
    }

    const std::string& error() const { return _error; }

private:
    bool track(const Value& t, const std::string& animation, AnimationTrack& out) {
        std::string where = "animation \"" + animation + "\"";
        ValuePropertyReader r(t, where);
        out.widgetPath = r.text("widget");
        out.property = static_cast<AnimatedProperty>(
            r.choice("property", {"position", "scale", "rotation", "opacity", "color", "visible"}));
        Value keys = t.get("keys");
        if (!keys.isList() || keys.empty()) r.fail(where + ": \"keys\" must be a list of keys");
        r.accept("keys");
        if (!r.finish().empty()) return fail(r.error());
        for (const Value& k : keys.items()) {
            ValuePropertyReader kr(k, where + " key");
            AnimationKey key;
            key.time = kr.number("time");
            key.ease = static_cast<KeyEase>(kr.choice("ease", {"linear", "in", "out", "inOut"}));
            readKeyValue(kr, out.property, key);
            if (key.time < 0 || (!out.keys.empty() && key.time < out.keys.back().time))
                kr.fail(where + ": key times must start at 0 or later and never go back");
            if (!kr.finish().empty()) return fail(kr.error());
            out.keys.push_back(key);
        }
        return true;
    }

    static void readKeyValue(ValuePropertyReader& r, AnimatedProperty property, AnimationKey& key) {
        if (!r.has("value")) r.fail("animation key without a \"value\"");
        switch (property) {
            case AnimatedProperty::Position: {
                Vec2 p = r.point("value");
                key.value[0] = p.x;
                key.value[1] = p.y;
                break;
            }
            case AnimatedProperty::Scale:
                std::tie(key.value[0], key.value[1]) = r.scale("value");
                break;
            case AnimatedProperty::Rotation:
            case AnimatedProperty::Opacity: key.value[0] = r.number("value"); break;
            case AnimatedProperty::Color: {
                Color3B c = r.color("value");
                key.value[0] = c.r;
                key.value[1] = c.g;
                key.value[2] = c.b;
                break;
            }
            case AnimatedProperty::Visible: key.value[0] = r.flag("value") ? 1 : 0; break;
        }
    }

    static const WidgetSpec* findSpec(const WidgetSpec& root, std::string_view path) {
        const WidgetSpec* at = &root;
        while (at && !path.empty()) {
            auto slash = path.find('/');
            std::string_view piece = path.substr(0, slash);
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
            if (piece.empty()) continue;
            auto it = std::find_if(at->children.begin(), at->children.end(),
                                   [&](const WidgetSpec& c) { return c.name == piece; });
            at = it == at->children.end() ? nullptr : &*it;
        }
        return at;
    }

    bool fail(std::string reason) {
        if (_error.empty()) _error = std::move(reason);
        return false;
    }

    std::string _error;
};

}  // namespace

std::shared_ptr<const LayoutSpec> LayoutReader::compile(std::string_view json, std::string* why) {
    return compileLayout(json, why);
}

std::shared_ptr<const LayoutSpec> LayoutReader::compileThroughValues(std::string_view json,
                                                                     std::string* why) {
    std::string reason;
    JsonLimits limits;
    limits.maxBytes = MAX_FILE_BYTES;
    limits.maxDepth = MAX_JSON_DEPTH;
    limits.logFailure = false;
    Value doc = parseJson(json, &reason, limits);
    auto spec = std::make_shared<LayoutSpec>();
    Compiler c;
    if (doc.isNull()) {
        if (reason.find("depth") != std::string::npos || reason.find("deep") != std::string::npos)
            reason = "the widget tree is deeper than " + std::to_string(MAX_DEPTH) + " levels (" +
                     reason + ")";
    } else if (!doc.isMap() || !doc.get("root").isMap()) {
        reason = "a layout is an object with a \"root\" widget";
    } else if (!c.widget(doc.get("root"), "", 1, spec->root) ||
               !c.animations(doc.get("animations"), spec->root, spec->animations)) {
        reason = c.error();
    }
    if (!reason.empty()) {
        if (why) *why = reason;
        return nullptr;
    }
    if (why) why->clear();
    return spec;
}

std::shared_ptr<const LayoutSpec> LayoutReader::compiled(const std::string& path,
                                                         std::string* why) {
    if (auto it = _cache.find(path); it != _cache.end()) return it->second;
    std::string reason;
    std::string full = _files.fullPathForName(path);
    std::error_code ec;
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
        spec = compile(*text, &reason);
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
    _animations.bind(path, spec->animations, root.get());
    return root;
}

RefPtr<Widget> buildWidgetTree(const WidgetSpec& spec) {
    RefPtr<Widget> w = spec.make();
    w->setName(spec.name);
    w->setTag(spec.tag);
    if (spec.hasAnchor) w->setAnchorPoint(spec.anchor);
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
