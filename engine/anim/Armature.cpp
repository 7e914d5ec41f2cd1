/*
 * Builds a tree of bone nodes from parsed data and animates it by applying keyframed tracks at the
 * elapsed time. create() binds the tracks of each movement to this armature's own nodes, play()
 * picks a movement and schedules tick(), and tick() advances it until stop() or its end. Callbacks
 * may call play() or stop() in the middle of a tick, so state is settled before each notify() and
 * checked again after a lap.
 */
#include "engine/anim/Armature.h"

#include <cmath>

#include "engine/anim/TrackReader.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"

namespace engine {

RefPtr<Armature> Armature::create(const ArmatureData& data) {
    RefPtr<Armature> armature(new Armature());
    armature->setName(data.name);
    std::vector<Node*> nodes;
    for (const ArmatureBoneData& b : data.bones) {
        RefPtr<Node> node = b.display.empty()
                                ? Node::create()
                                : RefPtr<Node>(Sprite::createWithSpriteFrameName(b.display));
        node->setName(b.name);
        node->setPosition(b.position);
        node->setScale(b.scale.x, b.scale.y);
        node->setRotation(b.rotation);
        // Parents must come before their children in data.bones, because nodes holds only the
        // bones built so far; a negative index hangs the bone on the armature itself.
        Node* parent = b.parent >= 0 ? nodes[b.parent] : armature.get();
        parent->addChild(node, b.z);
        nodes.push_back(node.get());
        armature->_bones.emplace_back(b.name, node.get());
    }
    for (const ArmatureMovementData& m : data.movements) {
        Timeline timeline;
        timeline.name = m.name;
        timeline.duration = m.duration;
        timeline.loop = m.loop;
        std::string problem;  // the tracks were checked when the file was read
        for (const auto& [bone, tracks] : m.tracks.entries()) {
            if (Node* node = armature->getBone(bone)) {
                readNodeTracks(tracks, *node, bone, timeline.tracks, &problem);
            }
        }
        armature->_movements.push_back(std::move(timeline));
    }
    return armature;
}

Armature::Armature() : Node("Armature") {}

Node* Armature::getBone(const std::string& name) const {
    for (const auto& [n, node] : _bones) {
        if (n == name) return node;
    }
    return nullptr;
}

std::vector<std::string> Armature::getMovementNames() const {
    std::vector<std::string> names;
    for (const auto& m : _movements) names.push_back(m.name);
    return names;
}

std::string Armature::getCurrentMovementID() const {
    return _playing < 0 ? "" : _movements[_playing].name;
}

bool Armature::play(const std::string& movement, int loop) {
    for (std::size_t i = 0; i < _movements.size(); ++i) {
        if (_movements[i].name != movement) continue;
        _playing = static_cast<int>(i);
        // A negative argument takes the movement's own setting, 0 plays once and a positive one
        // loops.
        _loop = loop < 0 ? _movements[i].loop : loop > 0;
        _elapsed = 0;
        ++_serial;
        // Shows the opening pose at once instead of waiting for the first tick.
        for (const auto& track : _movements[i].tracks) track.apply(0);
        schedule(Callback::of<&Armature::tick>(this));
        notify("start", movement);
        return true;
    }
    logWarn("armature " + getName() + ": no movement \"" + movement + "\"");
    return false;
}

void Armature::stop() {
    // The bones keep the pose they had, and no event is sent.
    _playing = -1;
    unschedule(Callback::of<&Armature::tick>(this));
}

void Armature::notify(const char* type, const std::string& movement) {
    if (!_onMovement) return;
    RefPtr<Armature> hold(this);  // the callback may remove the armature
    Callback call = _onMovement;  // or replace itself
    call(Value::map({{"type", type}, {"movementID", movement}}));
}

void Armature::tick(const Value& dt) {
    if (_playing < 0) return;
    unsigned serial = _serial;
    const Timeline& m = _movements[_playing];
    double to = _elapsed + dt.asReal();
    if (to >= m.duration) {
        // The end pose is applied even when the frame overshoots it, so a movement played once
        // rests exactly on its last keys.
        for (const auto& track : m.tracks) track.apply(m.duration);
        // A zero duration ends here even when looped, which also keeps the fmod below from
        // dividing by zero.
        if (!_loop || m.duration <= 0) {
            // Stopping comes before the event, so a movement that the callback plays is not
            // cancelled afterwards.
            stop();
            notify("complete", m.name);
            return;
        }
        // Laps the frame went past are skipped and told once, as the scheduler
        // runs a late timer once rather than in a burst.
        to = std::fmod(to - m.duration, m.duration);
        notify("loopComplete", m.name);
        // Replaying the same movement leaves _playing unchanged, so the serial is what reveals it;
        // the leftover time belongs to the old run and is dropped.
        if (serial != _serial || _playing < 0) return;
    }
    _elapsed = to;
    for (const auto& track : m.tracks) track.apply(_elapsed);
}

}  // namespace engine
