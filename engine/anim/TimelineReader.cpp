/*
 * Builds live effects from effect files or JSON text. A path is first looked up in the current
 * cache; on a miss the file is read, checked into a description and kept, and both ways end in
 * make. That creates the root effect, has the node builder make the tree, publishes the named
 * nodes to the owner, binds copies of the timelines to the new nodes and starts the main one.
 * Nested effects come back through read with a higher nesting count. Failures are logged and give
 * null.
 */
#include "engine/anim/TimelineReader.h"

#include "engine/anim/FrameClip.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TimelineCache.h"
#include "engine/anim/TimelineDescription.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/io/FileUtils.h"
#include "engine/text/Graphics.h"
#include "engine/text/Label.h"

namespace engine {

// Makes one effect's nodes from its description; nested effects go back through the reader.
class TimelineNodeBuilder {
public:
    // The description is held by reference and must outlive the builder. _made has one slot per
    // described node, so track indices can be resolved after the build.
    TimelineNodeBuilder(TimelineReader& reader, const TimelineDescription& description, int nesting)
        : _reader(reader),
          _description(description),
          _nesting(nesting),
          _made(description.nodes.size(), nullptr) {}

    // Null with the problem set when a node could not be made.
    RefPtr<Node> build(std::size_t index, RefPtr<Node> root = nullptr);
    // The pointers do not own their nodes; the tree under the root keeps them alive, so use them
    // while the root is held.
    Node* made(std::size_t index) const { return _made[index]; }
    // Named nodes in the order they are written to the owner.
    const std::vector<std::pair<std::string, Node*>>& named() const { return _named; }
    const std::string& problem() const { return _problem; }

private:
    RefPtr<Node> makeNode(const TimelineNodeDescription& d);
    void fail(const TimelineNodeDescription& d, const std::string& what) {
        _problem = d.where + ": " + what;
    }

    TimelineReader& _reader;
    const TimelineDescription& _description;
    int _nesting;
    std::vector<Node*> _made;
    std::vector<std::pair<std::string, Node*>> _named;
    std::string _problem;
};

// Makes the bare node for a type; the fields common to the types are set in build. Where null is
// returned for a failed clip, particle system or nested effect, the problem has been set first.
RefPtr<Node> TimelineNodeBuilder::makeNode(const TimelineNodeDescription& d) {
    using Type = TimelineNodeDescription::Type;
    switch (d.type) {
        case Type::Node: return Node::create();
        case Type::Sprite:
            if (d.source.empty()) return Sprite::create();
            return d.fromFile ? Sprite::create(d.source)
                              : Sprite::createWithSpriteFrameName(d.source);
        case Type::Label: {
            auto label = Label::create(d.source, d.font, d.fontSize);
            label->setTextColor(d.textColor);
            return label;
        }
        case Type::Clip: {
            RefPtr<Action> action = FrameClip::createAction(d.source, d.delay, d.loop);
            if (!action) {
                fail(d, "frame clip \"" + d.source + "\" has no frames");
                return nullptr;
            }
            auto sprite = Sprite::create();
            // The action is started here, so the clip does not depend on a timeline to play.
            sprite->runAction(action);
            return sprite;
        }
        case Type::Particle: {
            auto system = ParticleSystem::create(ParticleSystem::pathOf(d.source));
            if (!system) fail(d, "particle system \"" + d.source + "\" could not be read");
            return system;
        }
        case Type::Effect: {
            // Bounds the recursion, which also ends an effect that nests itself: the outermost is
            // at 0, and the first one past the limit fails, taking its parents with it.
            if (_nesting + 1 > TimelineReader::MAX_NESTED_EFFECTS) {
                fail(d, "effects nested deeper than " +
                            std::to_string(TimelineReader::MAX_NESTED_EFFECTS));
                return nullptr;
            }
            auto nested = _reader.readNested(TimelineReader::pathOf(d.source), _nesting + 1);
            if (!nested) fail(d, "nested effect \"" + d.source + "\" could not be read");
            return nested;
        }
    }
    return nullptr;
}

// Makes a node and its whole subtree. For the root the caller passes in the effect itself, so its
// fields are applied to that node instead of a new one. A child that fails makes the entire build
// fail.
RefPtr<Node> TimelineNodeBuilder::build(std::size_t index, RefPtr<Node> root) {
    const TimelineNodeDescription& d = _description.nodes[index];
    RefPtr<Node> node = root ? root : makeNode(d);
    if (!node) return nullptr;
    // Stored under the description's index, which is what trackNodes refers to.
    _made[index] = node.get();
    node->setName(d.name);
    node->setPosition(d.position);
    if (d.anchor) node->setAnchorPoint(*d.anchor);
    node->setScale(d.scale.x, d.scale.y);
    node->setRotation(d.rotation);
    if (d.size) node->setContentSize(*d.size);
    node->setColor(d.color);
    node->setOpacity(d.opacity);
    node->setVisible(d.visible);
    node->setCascadeOpacityEnabled(d.cascadeOpacity);
    node->setCascadeColorEnabled(d.cascadeColor);
    node->setLocalZOrder(d.z);
    for (std::size_t child : d.children) {
        RefPtr<Node> c = build(child);
        if (!c) return nullptr;
        // The child's z order was set inside its own build call; it is passed on so that adding
        // the child uses the same value.
        node->addChild(c, c->getLocalZOrder());
    }
    // Runs after the children, so a parent is listed behind its descendants. If both have the same
    // name, the parent is written to the owner last.
    if (!d.name.empty()) _named.emplace_back(d.name, node.get());
    return node;
}

std::string TimelineReader::pathOf(const std::string& name) { return "ccb/ccbi/" + name + ".ccbi"; }

RefPtr<TimelineEffect> TimelineReader::readNodeGraphFromFile(const std::string& path, Value owner) {
    return read(path, std::move(owner), 0);
}

RefPtr<TimelineEffect> TimelineReader::readNodeGraphFromText(std::string_view json, Value owner,
                                                             const std::string& where) {
    return build(json, std::move(owner), where, 0, nullptr);
}

RefPtr<TimelineEffect> TimelineReader::readNested(const std::string& path, int nesting) {
    // A nested effect keeps its callbacks and names to itself.
    return read(path, Value(), nesting);
}

// Without a current cache the file is read and checked again for each call.
RefPtr<TimelineEffect> TimelineReader::read(const std::string& path, Value owner, int nesting) {
    TimelineCache* cache = TimelineCache::current();
    if (const TimelineDescription* kept = cache ? cache->find(path) : nullptr)
        return make(*kept, std::move(owner), path, nesting);
    std::string why;
    std::optional<std::string> text = _files.readText(path, MAX_FILE_BYTES, &why);
    if (!text) {
        logError("timeline effect " + path + ": " + why);
        return nullptr;
    }
    return build(*text, std::move(owner), path, nesting, cache);
}

RefPtr<TimelineEffect> TimelineReader::build(std::string_view json, Value owner,
                                             const std::string& where, int nesting,
                                             TimelineCache* keepIn) {
    std::string why, problem;
    std::optional<TimelineDescription> description =
        TimelineDescription::read(parseJson(json, &why), why, &problem);
    // Returning before the keep below means a rejected document leaves no entry in the cache.
    if (!description) {
        logError("timeline effect " + where + ": " + problem);
        return nullptr;
    }
    if (!keepIn) return make(*description, std::move(owner), where, nesting);
    // Making the effect may keep further descriptions for nested ones while this reference is in
    // use; the map leaves existing entries in place when others are added. An effect nesting
    // itself finds its own entry instead of replacing it.
    const TimelineDescription& kept = keepIn->keep(where, std::move(*description));
    return make(kept, std::move(owner), where, nesting);
}

RefPtr<TimelineEffect> TimelineReader::make(const TimelineDescription& description, Value owner,
                                            const std::string& where, int nesting) {
    // The sheets must be loaded before the nodes are built, because sprites are then made by frame
    // name. Without a current Graphics this step is skipped.
    if (Graphics* g = Graphics::current()) {
        for (const std::string& sheet : description.spriteSheets)
            g->spriteFrames().addSpriteFramesWithFile(sheet);
    }
    RefPtr<TimelineEffect> effect = TimelineEffect::create(owner);
    TimelineNodeBuilder builder(*this, description, nesting);
    if (!builder.build(0, effect)) {
        logError("timeline effect " + where + ": " + builder.problem());
        return nullptr;
    }
    // Names are written after the build has succeeded, so a failed effect puts none of its nodes
    // into the owner. An owner that is not a map receives none.
    if (owner.isMap()) {
        for (const auto& [name, node] : builder.named()) owner.set(name, Value(node));
    }
    for (const TimelineDescription::TimelinePart& part : description.timelines) {
        // The description may be shared with later effects, so the targets are set on a copy.
        // Track i gets the node made for trackNodes[i].
        Timeline timeline = part.timeline;
        for (std::size_t i = 0; i < timeline.tracks.size(); ++i)
            timeline.tracks[i].target = builder.made(part.trackNodes[i]);
        effect->addTimeline(std::move(timeline));
    }
    // Comes last because starting applies the keys at time 0 at once, which needs the timelines
    // added and their targets bound. Those values replace the ones set from the node's own fields.
    if (!description.mainTimeline.empty()) effect->runTimeline(description.mainTimeline);
    return effect;
}

}  // namespace engine
