/*
 * Turns layout text into a LayoutSpec by recursive descent. The main cursor walks the text once
 * and compiles widgets as it meets them, but only notes where "animations" starts; a second cursor
 * reads that list when the tree can be searched for the widgets its tracks name. Property readers
 * collect an object's values first and hand them out afterwards, so "type" may follow "props".
 * Steps return false on failure, the first message is kept, and done() turns an error into a null
 * result.
 */
#include "engine/ui/LayoutCompiler.h"

#include <algorithm>
#include <tuple>

#include "engine/core/JsonCursor.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LayoutWidgetTypes.h"
#include "engine/ui/PropertyReader.h"

namespace engine {

namespace {

// Marks a key as not seen; npos is never a real offset in the text.
constexpr std::size_t ABSENT = std::string_view::npos;

// Builds the path shown in widget error messages. It starts with the root's own name, unlike a
// track's widget path, which starts below the root.
std::string childPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

class Compiler {
public:
    explicit Compiler(std::string_view text) : _text(text), _in(text) {}

    std::shared_ptr<LayoutSpec> layout() {
        auto spec = std::make_shared<LayoutSpec>();
        const char* notALayout = "a layout is an object with a \"root\" widget";
        const JsonCursor::Kind kind = _in.peek();
        const std::size_t at = _in.offset();
        if (kind != JsonCursor::Kind::Object) {
            // The shape is blamed only if the text can be read to its end; otherwise done()
            // reports the cursor's own error.
            if (_in.skip() && _in.finishText()) failAt(at, notALayout);
            return done(nullptr);
        }
        _in.enterObject();
        bool hasRoot = false;
        std::size_t animationsAt = ABSENT;
        std::string_view key;
        while (_in.nextKey(key)) {
            if (key == "root") {
                const JsonCursor::Kind rootKind = _in.peek();
                const std::size_t rootAt = _in.offset();
                if (rootKind != JsonCursor::Kind::Object) {
                    if (_in.skip()) failAt(rootAt, notALayout);
                    return done(nullptr);
                }
                // A fresh spec makes a repeated "root" replace the earlier one completely.
                spec->root = WidgetSpec();
                if (!widget("", 1, spec->root)) return done(nullptr);
                hasRoot = true;
            } else {
                // Only the offset is kept, as "animations" may stand before "root" and its tracks
                // need the finished tree. A repeated key moves the offset to the last one.
                if (key == "animations") animationsAt = _in.offset();
                if (!_in.skip()) return done(nullptr);
            }
        }
        if (!_in.finishText()) return done(nullptr);
        if (!hasRoot) {
            failAt(at, notALayout);
            return done(nullptr);
        }
        if (animationsAt != ABSENT) {
            JsonCursor list(_text, animationsAt);
            if (!animations(list, spec->root, spec->animations)) return done(nullptr);
        }
        return done(spec);
    }

    const std::string& error() const { return _error; }

private:
    // Works in two stages: the loop recurses into children at once and collects the other values,
    // then the common settings are drawn from w and the type's properties from typed.
    bool widget(const std::string& parentPath, std::size_t depth, WidgetSpec& out) {
        const JsonCursor::Kind kind = _in.peek();
        const std::size_t at = _in.offset();
        // The root has depth 1, so a widget at depth 64 is accepted and its child, at 65, fails.
        // This also bounds the recursion.
        if (depth > LayoutReader::MAX_DEPTH) {
            return failAt(at, "the widget tree is deeper than " +
                                  std::to_string(LayoutReader::MAX_DEPTH) + " levels");
        }
        if (kind != JsonCursor::Kind::Object) {
            if (_in.skip()) failAt(at, "widget under \"" + parentPath + "\" must be an object");
            return false;
        }
        _in.enterObject();
        PropertyReader w(_text, at), typed(_text, at);
        std::size_t propsNotAnObjectAt = ABSENT;
        std::string_view key;
        while (_in.nextKey(key)) {
            if (key == "name") {
                if (!name(parentPath, out)) return false;
            } else if (key == "props") {
                // As with any key given twice, the last "props" counts.
                const JsonCursor::Kind propsKind = _in.peek();
                // A wrong kind is only noted here and reported after the loop, so a proper "props"
                // that follows clears it.
                propsNotAnObjectAt = ABSENT;
                if (propsKind == JsonCursor::Kind::Object || propsKind == JsonCursor::Kind::Null) {
                    if (!typed.collect(_in)) return false;
                } else {
                    propsNotAnObjectAt = _in.offset();
                    if (!_in.skip()) return false;
                }
            } else if (key == "children") {
                if (!children(childPath(parentPath, out.name), depth, out)) return false;
            } else if (!w.add(_in, key)) {
                return false;
            }
        }
        // The loop ends both at the end of the object and on malformed text; this tells the two
        // apart.
        if (_in.failed()) return false;

        const std::string where = "widget \"" + childPath(parentPath, out.name) + "\"";
        const std::size_t typeAt = w.accept("type");
        std::string type = w.text("type");
        if (!w.has("type")) return failAt(at, where + " has no \"type\"");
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
        // The position of the name in the list becomes the enum value, so the list must keep the
        // order of LinearGravity; the same holds for RelativeAlign below.
        out.layoutParameter.gravity = static_cast<LinearGravity>(w.choice(
            "gravity",
            {"none", "left", "top", "right", "bottom", "centerVertical", "centerHorizontal"}));
        out.layoutParameter.relativeName = w.text("relativeName");
        out.layoutParameter.relativeToWidgetName = w.text("relativeTo");
        out.layoutParameter.align =
            static_cast<RelativeAlign>(w.choice("align", {"none", "centerInParent"}));
        if (propsNotAnObjectAt != ABSENT) w.fail("\"props\" must be an object", propsNotAnObjectAt);
        if (!w.finish().empty()) return fail(where + ": " + w.error());

        // Comes before typed.finish() so that errors met while reading the type's properties are
        // included. A bad property is reported ahead of an unknown type.
        out.make = compileWidgetType(type, typed);
        if (!typed.finish().empty()) return fail(where + ": " + typed.error());
        if (!out.make) return failAt(typeAt, where + ": unknown type \"" + type + "\"");
        return true;
    }

    // Read during the walk, not through w, so that children compiled after it can show this
    // widget's path in their messages. Null means an empty name.
    bool name(const std::string& parentPath, WidgetSpec& out) {
        std::string_view name;
        switch (_in.peek()) {
            case JsonCursor::Kind::Null: out.name.clear(); return _in.readNull();
            case JsonCursor::Kind::Text:
                if (!_in.readText(name)) return false;
                out.name = name;
                return true;
            default: {
                const std::size_t at = _in.offset();
                if (!_in.skip()) return false;
                return failAt(
                    at, "widget under \"" + parentPath + "\": property \"name\" must be a text");
            }
        }
    }

    bool children(const std::string& path, std::size_t depth, WidgetSpec& out) {
        const JsonCursor::Kind kind = _in.peek();
        const std::size_t at = _in.offset();
        if (kind == JsonCursor::Kind::Null) return _in.readNull();
        if (kind != JsonCursor::Kind::List) {
            if (_in.skip()) failAt(at, "widget \"" + path + "\": \"children\" must be a list");
            return false;
        }
        _in.enterList();
        out.children.clear();
        while (_in.nextItem()) {
            // The child is filled in place. The reference stays valid because the recursion grows
            // the child's own list, not this one.
            if (!widget(path, depth + 1, out.children.emplace_back())) return false;
        }
        return !_in.failed();
    }

    bool animations(JsonCursor& in, const WidgetSpec& root,
                    std::vector<std::shared_ptr<const AnimationSpec>>& out) {
        const JsonCursor::Kind kind = in.peek();
        const std::size_t listAt = in.offset();
        if (kind == JsonCursor::Kind::Null) return true;
        if (kind != JsonCursor::Kind::List) return failAt(listAt, "\"animations\" must be a list");
        in.enterList();
        while (in.nextItem()) {
            const std::size_t at = in.offset();
            PropertyReader r(_text, at);
            if (!r.collect(in)) return failAt(at, "animation must be an object");
            auto spec = std::make_shared<AnimationSpec>();
            spec->name = r.text("name");
            if (!r.error().empty()) return fail("animation: " + r.error());
            const std::string where = "animation \"" + spec->name + "\"";
            JsonCursor tracks(_text, r.accept("tracks"));
            // has() is tested first, so the cursor is not used when the key is absent.
            if (!r.has("tracks") || tracks.peek() != JsonCursor::Kind::List)
                r.fail("\"tracks\" must be a list");
            if (!r.finish().empty()) return fail(where + ": " + r.error());
            tracks.enterList();
            while (tracks.nextItem()) {
                AnimationTrack track;
                const std::size_t trackAt = tracks.offset();
                if (!this->track(tracks, where, track)) return false;
                // Checked now, so a misspelt path fails the whole layout instead of leaving a
                // track that moves nothing.
                if (!findSpec(root, track.widgetPath))
                    return failAt(trackAt, where + ": no widget \"" + track.widgetPath + "\"");
                // track() leaves at least one key, in time order, so back() is the track's end:
                // tracks ending at 0.5 and 1.2 give 1.2.
                spec->duration = std::max(spec->duration, track.keys.back().time);
                spec->tracks.push_back(std::move(track));
            }
            out.push_back(std::move(spec));
        }
        return true;
    }

    bool track(JsonCursor& in, const std::string& where, AnimationTrack& out) {
        const std::size_t at = in.offset();
        PropertyReader r(_text, at);
        if (!r.collect(in)) return failAt(at, where + " must be an object");
        out.widgetPath = r.text("widget");
        // The list follows the order of AnimatedProperty: "opacity" and Opacity both have index 3.
        // The property is read before the keys because it decides the form of their values.
        out.property = static_cast<AnimatedProperty>(
            r.choice("property", {"position", "scale", "rotation", "opacity", "color", "visible"}));
        JsonCursor keys(_text, r.accept("keys"));
        const bool keysAList = r.has("keys") && keys.peek() == JsonCursor::Kind::List;
        if (keysAList) keys.enterList();
        // nextItem() already steps to the first key, hence the do-while below. An empty list is
        // refused, as playback needs at least one key.
        if (!keysAList || !keys.nextItem()) r.fail("\"keys\" must be a list of keys");
        if (!r.finish().empty()) return fail(where + ": " + r.error());
        do {
            const std::size_t keyAt = keys.offset();
            PropertyReader kr(_text, keyAt);
            if (!kr.collect(keys)) return failAt(keyAt, where + " key must be an object");
            AnimationKey key;
            key.time = kr.number("time");
            key.ease = static_cast<KeyEase>(kr.choice("ease", {"linear", "in", "out", "inOut"}));
            readKeyValue(kr, out.property, key);
            // Playback's binary search relies on this order. Equal times pass and make a jump: 0,
            // 0.5, 0.5, 1 is accepted, but 0, 0.5, 0.4 is not.
            if (key.time < 0 || (!out.keys.empty() && key.time < out.keys.back().time))
                kr.fail("times must start at 0 or later and never go back");
            if (!kr.finish().empty()) return fail(where + " key: " + kr.error());
            out.keys.push_back(key);
        } while (keys.nextItem());
        return true;
    }

    // Fills the slots the property uses and leaves the others at 0. Errors are only recorded in r;
    // the caller sees them at finish().
    static void readKeyValue(PropertyReader& r, AnimatedProperty property, AnimationKey& key) {
        if (!r.has("value")) r.fail("no \"value\"");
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

    // Walks down by child names, the first match winning. Empty pieces are skipped, so "" is the
    // root itself and "Panel//Ok" equals "Panel/Ok". Null when a piece matches no child.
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

    // The cursor's error is used only when no message was set. With an error the result is null
    // even if a spec is passed.
    std::shared_ptr<LayoutSpec> done(std::shared_ptr<LayoutSpec> spec) {
        if (_error.empty() && _in.failed()) _error = _in.error();
        return _error.empty() ? spec : nullptr;
    }

    bool failAt(std::size_t at, const std::string& reason) {
        return fail(reason + " (" + JsonCursor::position(_text, at) + ")");
    }

    // The first message wins, so callers further up cannot hide the cause. The false result lets
    // them return it directly.
    bool fail(std::string message) {
        if (_error.empty()) _error = std::move(message);
        return false;
    }

    std::string_view _text;
    JsonCursor _in;
    std::string _error;
};

}  // namespace

// Overwrites `why` on success too, leaving it empty.
std::shared_ptr<const LayoutSpec> compileLayout(std::string_view text, std::string* why) {
    Compiler c(text);
    std::shared_ptr<const LayoutSpec> spec = c.layout();
    if (why) *why = c.error();
    return spec;
}

}  // namespace engine
