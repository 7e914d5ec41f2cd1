/*
 * Turns a parsed effect document into a checked description, or into a problem text. The timelines
 * are read first, because a node's tracks refer to them by name; the node tree is then walked
 * recursively, adding nodes to one flat list and their tracks to the timelines already there. The
 * readers share a single problem string: once it is non-empty the document counts as rejected, and
 * the code tests it between steps instead of passing errors up separately.
 */
#include "engine/anim/TimelineDescription.h"

#include <algorithm>
#include <map>

#include "engine/anim/FieldReader.h"
#include "engine/anim/TimelineReader.h"
#include "engine/anim/TrackReader.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

using Type = TimelineNodeDescription::Type;

struct TypeName {
    const char* name;
    Type type;
};

// Type names as the document spells them. A name missing here is rejected by readOwnFields, so a
// new type needs an entry here as well as a case there and in the node builder.
constexpr TypeName TYPES[] = {
    {"node", Type::Node}, {"sprite", Type::Sprite},     {"label", Type::Label},
    {"clip", Type::Clip}, {"particle", Type::Particle}, {"effect", Type::Effect},
};

// Reads the node tree depth first, each node before its children, as the
// nodes are made; tracks are read against a stand-in node and go onto each
// made node.
class NodeReader {
public:
    // Needs `out.timelines` to be complete, since the name index is built once, here. Duplicate
    // names have been rejected by then, so no timeline is left out of the index.
    NodeReader(TimelineDescription& out, std::string& problem) : _out(out), _problem(problem) {
        for (std::size_t i = 0; i < out.timelines.size(); ++i)
            _timelines.emplace(out.timelines[i].timeline.name, i);
    }

    // The node's index, or none with the problem set.
    std::optional<std::size_t> read(const Value& record, int depth, bool root);

private:
    void readOwnFields(FieldReader& f, const std::string& type, TimelineNodeDescription& node,
                       bool root);
    void readTracks(FieldReader& f, std::size_t node);

    TimelineDescription& _out;
    std::string& _problem;
    std::map<std::string, std::size_t> _timelines;
    RefPtr<Node> _probe = Node::create();
};

// Reads the fields that depend on the node's type. The root returns early and keeps the default
// type, which is harmless because the builder is handed a ready effect for it and makes no node
// from that type.
void NodeReader::readOwnFields(FieldReader& f, const std::string& type,
                               TimelineNodeDescription& node, bool root) {
    // The root is always the effect itself, whatever its type says.
    if (root) return;
    auto known = std::find_if(std::begin(TYPES), std::end(TYPES),
                              [&](const TypeName& t) { return type == t.name; });
    if (known == std::end(TYPES)) {
        f.fail("unknown node type \"" + type + "\"");
        return;
    }
    node.type = known->type;
    switch (node.type) {
        case Type::Node: break;
        case Type::Sprite: {
            node.source = f.text("frame");
            std::string file = f.text("file");
            // "frame" wins when both fields are given, and "file" is used when "frame" is empty.
            // With neither, the source stays empty and the builder makes a sprite without an
            // image.
            if (node.source.empty() && !file.empty()) {
                node.source = std::move(file);
                node.fromFile = true;
            }
            break;
        }
        case Type::Label:
            node.source = f.text("text");
            node.font = f.text("font");
            node.fontSize = static_cast<int>(f.number("fontSize", 24));
            node.textColor = f.color("textColor");
            break;
        case Type::Clip:
            node.source = f.requiredText("clip");
            node.delay = f.number("delay", 0.04);
            node.loop = f.flag("loop", true);
            // The minimum applies to looping clips; a clip that plays once may have a shorter
            // delay.
            if (node.loop && node.delay < FieldReader::MIN_LOOP_SECONDS)
                f.fail("a looping delay under 1 ms");
            break;
        case Type::Particle: node.source = f.requiredText("particle"); break;
        case Type::Effect: node.source = f.requiredText("effect"); break;
    }
}

// Adds one node's tracks to the timelines they belong to. The "tracks" map is keyed by timeline
// name, so a single node may be animated by several timelines.
void NodeReader::readTracks(FieldReader& f, std::size_t node) {
    Value byTimeline = f.map("tracks");
    for (const auto& [timelineName, tracks] : byTimeline.entries()) {
        auto timeline = _timelines.find(timelineName);
        if (timeline == _timelines.end()) {
            f.fail("tracks of an unknown timeline \"" + timelineName + "\"");
            return;
        }
        TimelineDescription::TimelinePart& part = _out.timelines[timeline->second];
        if (!readNodeTracks(tracks, *_probe, "tracks of \"" + timelineName + "\"",
                            part.timeline.tracks, &_problem))
            return;
        // Keeps trackNodes parallel to the tracks: the new slots receive this node's index and the
        // earlier ones stay. If node 5 takes the track count from 3 to 5, entries 3 and 4 become
        // 5.
        part.trackNodes.resize(part.timeline.tracks.size(), node);
    }
}

// Appends the node, then its children, so a parent's index is lower than its descendants' and the
// root gets 0. The root is at depth 0, and a node at exactly MAX_DEPTH is still accepted.
std::optional<std::size_t> NodeReader::read(const Value& record, int depth, bool root) {
    if (depth > TimelineReader::MAX_DEPTH) {
        _problem = "nodes nested deeper than " + std::to_string(TimelineReader::MAX_DEPTH);
        return std::nullopt;
    }
    FieldReader f(record, "node", &_problem);
    TimelineNodeDescription node;
    node.name = f.text("name");
    node.where = node.name.empty() ? "node" : "node \"" + node.name + "\"";
    // Once the name is known the reader is replaced, so that later problems say which node they
    // concern.
    if (!node.name.empty()) f = FieldReader(record, node.where, &_problem);
    const std::string type = f.text("type", "node");
    readOwnFields(f, type, node, root);
    if (!_problem.empty()) return std::nullopt;
    if (_out.nodes.size() + 1 > TimelineReader::MAX_NODES) {
        _problem = "more than " + std::to_string(TimelineReader::MAX_NODES) + " nodes";
        return std::nullopt;
    }

    node.position = f.pair("position");
    // Anchor and size are set only when present; left empty, they tell the builder to keep what
    // the made node has of its own.
    if (f.has("anchor")) node.anchor = f.pair("anchor");
    node.scale = f.pair("scale", {1, 1});
    node.rotation = f.number("rotation");
    if (f.has("size")) {
        const Vec2 size = f.pair("size");
        node.size = Size(size.x, size.y);
    }
    const Color4B color = f.color("color");
    node.color = {color.r, color.g, color.b};
    // Clamped before the cast, as 300 would not fit a byte. The fraction is cut off, not rounded:
    // 127.9 becomes 127.
    node.opacity = static_cast<uint8_t>(std::clamp(f.number("opacity", 255), 0.0, 255.0));
    node.visible = f.flag("visible", true);
    node.cascadeOpacity = f.flag("cascadeOpacity", false);
    node.cascadeColor = f.flag("cascadeColor", false);
    node.z = static_cast<int>(f.number("z"));
    // An index is kept instead of a reference, because reading the children grows the vector and
    // may move its elements.
    const std::size_t index = _out.nodes.size();
    _out.nodes.push_back(std::move(node));
    readTracks(f, index);
    if (!_problem.empty()) return std::nullopt;

    // The list is held in a named value so that it lives as long as the loop over its items.
    for (Value all = f.list("children"); const Value& child : all.items()) {
        std::optional<std::size_t> c = read(child, depth + 1, false);
        if (!c) return std::nullopt;
        _out.nodes[index].children.push_back(*c);
    }
    return index;
}

}  // namespace

// Checks run in order of dependency: timelines, the main timeline's name, then the nodes. A null
// document sets the problem at the top, which skips the timeline loop and leads to the null return
// before any node is read.
std::optional<TimelineDescription> TimelineDescription::read(const Value& doc,
                                                             const std::string& whyNotJson,
                                                             std::string* problem) {
    if (doc.isNull()) *problem = "not JSON (" + whyNotJson + ")";
    TimelineDescription out;
    FieldReader top(doc, "effect", problem);
    if (problem->empty()) out.spriteSheets = top.resourceNames("spriteSheets");
    for (Value all = top.list("timelines"); const Value& t : all.items()) {
        if (!problem->empty()) break;
        FieldReader f(t, "timeline", problem);
        Timeline timeline;
        timeline.name = f.requiredText("name");
        timeline.duration = f.number("duration");
        timeline.loop = f.flag("loop");
        if (timeline.duration < 0) f.fail("negative duration");
        if (timeline.loop && timeline.duration < FieldReader::MIN_LOOP_SECONDS)
            f.fail("a looping duration under 1 ms");
        for (Value all = f.list("callbacks"); const Value& c : all.items()) {
            FieldReader cb(c, "callback of \"" + timeline.name + "\"", problem);
            TimelineCallback call{cb.number("time"), cb.requiredText("name")};
            // Both ends are allowed, so a timeline of duration 0 can still have a callback at 0.
            if (call.time < 0 || call.time > timeline.duration)
                cb.fail("time outside the timeline");
            timeline.callbacks.push_back(std::move(call));
        }
        // Playback relies on time order; the stable sort also keeps callbacks with equal times in
        // the document's order.
        std::stable_sort(timeline.callbacks.begin(), timeline.callbacks.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        for (const TimelinePart& earlier : out.timelines)
            if (earlier.timeline.name == timeline.name)
                f.fail("two timelines named \"" + timeline.name + "\"");
        out.timelines.push_back({std::move(timeline), {}});
    }
    // Without the field the first timeline becomes the main one. An effect with no timelines gets
    // an empty name, which the check below lets through.
    out.mainTimeline =
        top.text("mainTimeline", out.timelines.empty() ? "" : out.timelines.front().timeline.name);
    if (problem->empty() && !out.mainTimeline.empty() &&
        std::none_of(out.timelines.begin(), out.timelines.end(),
                     [&](const TimelinePart& p) { return p.timeline.name == out.mainTimeline; }))
        top.fail("no timeline named \"" + out.mainTimeline + "\" for the main timeline");
    Value rootRecord = top.raw("root");
    if (problem->empty() && !rootRecord.isMap()) top.fail("\"root\" is missing");
    if (!problem->empty()) return std::nullopt;
    if (!NodeReader(out, *problem).read(rootRecord, 0, true)) return std::nullopt;
    return out;
}

}  // namespace engine
