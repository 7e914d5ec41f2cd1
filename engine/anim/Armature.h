#pragma once
// An armature on screen: a node per bone (a sprite where the bone has a
// display), playing one movement at a time on a schedule of its own (so
// pause() holds it and the engine time scale applies).
//
// The movement-event callback gets a map: "type" ("start", "complete" or
// "loopComplete") and "movementID". "start" when a movement is played,
// "loopComplete" at the end of each lap of a looping movement, "complete"
// when a movement played once reaches its end.
#include <string>
#include <vector>

#include "engine/anim/ArmatureData.h"
#include "engine/anim/Timeline.h"
#include "engine/scene/Node.h"

namespace engine {

class Armature : public Node {
public:
    static RefPtr<Armature> create(const ArmatureData& data);

    // `loop`: -1 the movement's own setting, 0 once, 1 looped. False (logged) when unknown.
    bool play(const std::string& movement, int loop = -1);
    void stop();
    // "" when nothing plays.
    std::string getCurrentMovementID() const;
    std::vector<std::string> getMovementNames() const;
    void setMovementEventCallFunc(Callback cb) { _onMovement = std::move(cb); }
    // The node of a bone, or null.
    Node* getBone(const std::string& name) const;

private:
    Armature();
    void tick(const Value& dt);
    void notify(const char* type, const std::string& movement);

    std::vector<std::pair<std::string, Node*>> _bones;
    std::vector<Timeline> _movements;
    int _playing = -1;
    bool _loop = false;
    double _elapsed = 0;
    unsigned _serial = 0;  // tells a movement played from a callback from the one that called it
    Callback _onMovement;
};

}  // namespace engine
