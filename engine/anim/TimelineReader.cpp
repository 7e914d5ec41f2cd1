#include "engine/anim/TimelineReader.h"

#include <algorithm>
#include <map>

#include "engine/anim/FieldReader.h"
#include "engine/anim/FrameClip.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TimelineCache.h"
#include "engine/anim/TrackReader.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/io/FileUtils.h"
#include "engine/text/Graphics.h"
#include "engine/text/Label.h"

namespace engine {

namespace {

// Everything one file's build needs while it walks the node tree.
struct BuildContext {
    std::string problem;
    Value owner;
    std::map<std::string, Timeline> timelines;  // by name, filled with tracks as nodes are read
    std::size_t nodes = 0;
    std::vector<std::pair<std::string, Node*>>
        named;  // written to the owner once the file is accepted
    int nesting = 0;
};

void readTracks(FieldReader& node, Node& target, BuildContext& ctx) {
    Value byTimeline = node.map("tracks");
    for (const auto& [timelineName, tracks] : byTimeline.entries()) {
        auto timeline = ctx.timelines.find(timelineName);
        if (timeline == ctx.timelines.end()) {
            node.fail("tracks of an unknown timeline \"" + timelineName + "\"");
            return;
        }
        if (!readNodeTracks(tracks, target, "tracks of \"" + timelineName + "\"",
                            timeline->second.tracks, &ctx.problem)) {
            return;
        }
    }
}

}  // namespace

// The node tree is built by a recursive walk; nested effects go back through the reader.
class TimelineNodeBuilder {
public:
    TimelineNodeBuilder(TimelineReader& reader, BuildContext& ctx) : _reader(reader), _ctx(ctx) {}

    RefPtr<Node> build(const Value& record, int depth, RefPtr<Node> root = nullptr);

private:
    RefPtr<Node> makeNode(FieldReader& f, const std::string& type);

    TimelineReader& _reader;
    BuildContext& _ctx;
};

RefPtr<Node> TimelineNodeBuilder::makeNode(FieldReader& f, const std::string& type) {
    if (type == "node") return Node::create();
    if (type == "sprite") {
        std::string frame = f.text("frame");
        std::string file = f.text("file");
        if (!frame.empty()) return Sprite::createWithSpriteFrameName(frame);
        if (!file.empty()) return Sprite::create(file);
        return Sprite::create();
    }
    if (type == "label") {
        auto label = Label::create(f.text("text"), f.text("font"),
                                   static_cast<int>(f.number("fontSize", 24)));
        label->setTextColor(f.color("textColor"));
        return label;
    }
    if (type == "clip") {
        std::string clip = f.requiredText("clip");
        double delay = f.number("delay", 0.04);
        bool loop = f.flag("loop", true);
        if (loop && delay < FieldReader::MIN_LOOP_SECONDS) f.fail("a looping delay under 1 ms");
        if (!_ctx.problem.empty()) return nullptr;
        RefPtr<Action> action = FrameClip::createAction(clip, delay, loop);
        if (!action) {
            f.fail("frame clip \"" + clip + "\" has no frames");
            return nullptr;
        }
        auto sprite = Sprite::create();
        sprite->runAction(action);
        return sprite;
    }
    if (type == "particle") {
        std::string particle = f.requiredText("particle");
        if (!_ctx.problem.empty()) return nullptr;
        auto system = ParticleSystem::create(ParticleSystem::pathOf(particle));
        if (!system) f.fail("particle system \"" + particle + "\" could not be read");
        return system;
    }
    if (type == "effect") {
        std::string name = f.requiredText("effect");
        if (!_ctx.problem.empty()) return nullptr;
        if (_ctx.nesting + 1 > TimelineReader::MAX_NESTED_EFFECTS) {
            f.fail("effects nested deeper than " +
                   std::to_string(TimelineReader::MAX_NESTED_EFFECTS));
            return nullptr;
        }
        auto nested = _reader.readNested(TimelineReader::pathOf(name), _ctx.nesting + 1);
        if (!nested) f.fail("nested effect \"" + name + "\" could not be read");
        return nested;
    }
    f.fail("unknown node type \"" + type + "\"");
    return nullptr;
}

RefPtr<Node> TimelineNodeBuilder::build(const Value& record, int depth, RefPtr<Node> root) {
    if (depth > TimelineReader::MAX_DEPTH) {
        _ctx.problem = "nodes nested deeper than " + std::to_string(TimelineReader::MAX_DEPTH);
        return nullptr;
    }
    FieldReader f(record, "node", &_ctx.problem);
    std::string name = f.text("name");
    if (!name.empty()) f = FieldReader(record, "node \"" + name + "\"", &_ctx.problem);
    std::string type = f.text("type", "node");
    RefPtr<Node> node = root ? root : makeNode(f, type);
    if (!node || !_ctx.problem.empty()) return nullptr;
    if (++_ctx.nodes > TimelineReader::MAX_NODES) {
        _ctx.problem = "more than " + std::to_string(TimelineReader::MAX_NODES) + " nodes";
        return nullptr;
    }

    node->setName(name);
    node->setPosition(f.pair("position"));
    node->setAnchorPoint(f.pair("anchor", node->getAnchorPoint()));
    Vec2 scale = f.pair("scale", {1, 1});
    node->setScale(scale.x, scale.y);
    node->setRotation(f.number("rotation"));
    if (f.has("size")) {
        Vec2 size = f.pair("size");
        node->setContentSize({size.x, size.y});
    }
    Color4B color = f.color("color");
    node->setColor({color.r, color.g, color.b});
    node->setOpacity(static_cast<uint8_t>(std::clamp(f.number("opacity", 255), 0.0, 255.0)));
    node->setVisible(f.flag("visible", true));
    node->setCascadeOpacityEnabled(f.flag("cascadeOpacity", false));
    node->setCascadeColorEnabled(f.flag("cascadeColor", false));
    node->setLocalZOrder(static_cast<int>(f.number("z")));
    readTracks(f, *node, _ctx);
    if (!_ctx.problem.empty()) return nullptr;

    for (Value all = f.list("children"); const Value& child : all.items()) {
        RefPtr<Node> c = build(child, depth + 1);
        if (!c) return nullptr;
        node->addChild(c, c->getLocalZOrder());
    }
    if (!name.empty()) _ctx.named.emplace_back(name, node.get());
    return node;
}

std::string TimelineReader::pathOf(const std::string& name) { return "ccb/ccbi/" + name + ".ccbi"; }

RefPtr<TimelineEffect> TimelineReader::readNodeGraphFromFile(const std::string& path, Value owner) {
    return read(path, std::move(owner), 0);
}

RefPtr<TimelineEffect> TimelineReader::readNodeGraphFromText(std::string_view json, Value owner,
                                                             const std::string& where) {
    return build(json, std::move(owner), where, 0);
}

RefPtr<TimelineEffect> TimelineReader::readNested(const std::string& path, int nesting) {
    // A nested effect keeps its callbacks and names to itself.
    return read(path, Value(), nesting);
}

RefPtr<TimelineEffect> TimelineReader::read(const std::string& path, Value owner, int nesting) {
    TimelineCache* cache = TimelineCache::current();
    if (const Value* kept = cache ? cache->find(path) : nullptr)
        return build(*kept, std::move(owner), path, nesting, "");
    std::string why;
    std::optional<std::string> text = _files.readText(path, MAX_FILE_BYTES, &why);
    if (!text) {
        logError("timeline effect " + path + ": " + why);
        return nullptr;
    }
    Value doc = parseJson(*text, &why);
    if (cache && !doc.isNull()) cache->keep(path, doc);
    return build(doc, std::move(owner), path, nesting, why);
}

RefPtr<TimelineEffect> TimelineReader::build(std::string_view json, Value owner,
                                             const std::string& where, int nesting) {
    std::string why;
    Value doc = parseJson(json, &why);
    return build(doc, std::move(owner), where, nesting, why);
}

RefPtr<TimelineEffect> TimelineReader::build(const Value& doc, Value owner,
                                             const std::string& where, int nesting,
                                             const std::string& whyNotJson) {
    BuildContext ctx;
    ctx.owner = owner;
    ctx.nesting = nesting;
    if (doc.isNull()) ctx.problem = "not JSON (" + whyNotJson + ")";
    FieldReader top(doc, "effect", &ctx.problem);
    if (ctx.problem.empty()) {
        for (const std::string& sheet : top.resourceNames("spriteSheets")) {
            if (Graphics* g = Graphics::current()) g->spriteFrames().addSpriteFramesWithFile(sheet);
        }
    }
    std::vector<std::string> order;
    for (Value all = top.list("timelines"); const Value& t : all.items()) {
        if (!ctx.problem.empty()) break;
        FieldReader f(t, "timeline", &ctx.problem);
        Timeline timeline;
        timeline.name = f.requiredText("name");
        timeline.duration = f.number("duration");
        timeline.loop = f.flag("loop");
        if (timeline.duration < 0) f.fail("negative duration");
        if (timeline.loop && timeline.duration < FieldReader::MIN_LOOP_SECONDS)
            f.fail("a looping duration under 1 ms");
        for (Value all = f.list("callbacks"); const Value& c : all.items()) {
            FieldReader cb(c, "callback of \"" + timeline.name + "\"", &ctx.problem);
            TimelineCallback call{cb.number("time"), cb.requiredText("name")};
            if (call.time < 0 || call.time > timeline.duration)
                cb.fail("time outside the timeline");
            timeline.callbacks.push_back(std::move(call));
        }
        std::stable_sort(timeline.callbacks.begin(), timeline.callbacks.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        if (ctx.timelines.count(timeline.name))
            f.fail("two timelines named \"" + timeline.name + "\"");
        order.push_back(timeline.name);
        ctx.timelines.emplace(timeline.name, std::move(timeline));
    }
    std::string mainName = top.text("mainTimeline", order.empty() ? "" : order.front());
    if (ctx.problem.empty() && !mainName.empty() && !ctx.timelines.count(mainName)) {
        top.fail("no timeline named \"" + mainName + "\" for the main timeline");
    }
    Value rootRecord = top.raw("root");
    if (ctx.problem.empty() && !rootRecord.isMap()) top.fail("\"root\" is missing");

    RefPtr<TimelineEffect> effect;
    if (ctx.problem.empty()) {
        effect = TimelineEffect::create(owner);
        TimelineNodeBuilder builder(*this, ctx);
        if (!builder.build(rootRecord, 0, effect)) effect = nullptr;
    }
    if (!effect) {
        logError("timeline effect " + where + ": " + ctx.problem);
        return nullptr;
    }
    if (owner.isMap()) {
        for (const auto& [name, node] : ctx.named) owner.set(name, Value(node));
    }
    for (const auto& name : order) effect->addTimeline(std::move(ctx.timelines[name]));
    if (!mainName.empty()) effect->runTimeline(mainName);
    return effect;
}

}  // namespace engine
