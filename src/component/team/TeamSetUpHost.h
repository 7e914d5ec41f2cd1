#pragma once
// What a troop set-up component hands its host panel, by the set-up's mode:
// the fight record {type, id, infos}, the save record {info: {type,
// members}}, or the sign-up's members with {count, total, fight}. A host
// answers the calls of its own modes; the others do nothing. The component
// itself sends no team request.
//
// A sweep goes to the host view's sweep panel instead, which takes the
// dungeon type, the event and the members through SweepStarter after it
// has been shown.
#include <cstdint>

#include "engine/core/Value.h"

namespace game {

class TeamSetUpHost {
public:
    virtual ~TeamSetUpHost() = default;
    virtual void onTouchFightBtnHandle(const engine::Value& /*record*/) {}
    virtual void onTouchProtectBtnHandle(const engine::Value& /*record*/) {}
    virtual void onSignHandle(const engine::Value& /*members*/, const engine::Value& /*summary*/) {}
};

class SweepStarter {
public:
    virtual ~SweepStarter() = default;
    virtual void startSend(int64_t dungeonType, int64_t eventId, const engine::Value& members) = 0;
};

}  // namespace game
