#pragma once
// What the leaderboard window's panel asks of its module.
namespace game {

struct RankEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
};

}  // namespace game
