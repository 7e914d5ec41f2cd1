#pragma once
// The projectile of one skill from the attacker to one target, launched when
// it is made. Its visual (an image "bg/bullet/<name>.png", or a looping
// skeleton effect when the tuple's kind is SPINE_KIND) is turned by the
// plain arc tangent of dy / dx times the attacker's facing times -1, so
// (dx, dy) and (-dx, -dy) turn alike and dx 0 turns by ±90°; its root node
// flies the distance at the tuple's speed (a number or a number written as
// text) as an engine action. A bullet whose start and end coincide, or
// whose speed is no positive number, arrives at once, unturned. On arrival
// it calls back with its target, then takes its nodes off the parent.
// finalize does the same without calling back.
#include <functional>
#include <string>

#include "component/SpineEffect.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "modules/battle/core/BattleRecord.h"

namespace battleCore {

class Battle;

class Bullet : public engine::Ref {
public:
    static constexpr const char* SPINE_KIND = "spine";
    static constexpr int ROOT_Z = 1000;

    struct Record {
        engine::Vec2 startPos;
        engine::Vec2 endPos;
        std::function<void(const TargetRecord&)> callback;
        int typeId = 1;
        engine::Node* parent = nullptr;
        TargetRecord target;
        int atkDir = 1;
        engine::Value info;  // the skill's bullet tuple
    };

    static engine::RefPtr<Bullet> create(Battle& battle, Record record);

    void launch();
    void finalize();

    double getFlightSeconds() const { return _flightSeconds; }
    double getTurn() const { return _turn; }
    double getSpeed() const { return _speed; }
    engine::Node* getRootNode() const { return _rootNode.get(); }
    // The image or the skeleton effect's node; null once released.
    engine::Node* getVisual() const;

private:
    Bullet(Battle& battle, Record record);
    void onArrived();

    Battle& _battle;
    engine::Vec2 _startPos;
    engine::Vec2 _endPos;
    std::function<void(const TargetRecord&)> _callback;
    int _typeId;
    engine::Node* _parent;
    TargetRecord _target;
    int _atkDir;
    engine::Value _info;
    std::string _bulletType;
    std::string _bulletImg;
    double _speed = 0;
    double _flightSeconds = 0;
    double _turn = 0;
    engine::RefPtr<engine::Node> _rootNode;
    engine::WeakRef<engine::Node> _image;
    engine::WeakRef<component::SpineEffect> _effect;
    bool _done = false;
};

}  // namespace battleCore
