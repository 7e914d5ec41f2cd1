#pragma once
// What the arena's view tells its module: close or open a screen, save the
// arena team, claim the rank reward, buy a challenge or the cool-down,
// challenge a rank, open the points shop and ask for an opponent's card.
namespace game {

struct ArenaEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* KEEP_TEAM_REQ = "keep_team_req";
    static constexpr const char* GET_REWRED_REQ = "get_reward_req";
    static constexpr const char* BUY_COUNT_REQ = "buy_count_req";
    static constexpr const char* FIGHT_REQ = "fight_req";
    static constexpr const char* BUY_COLDTIME_REQ = "buy_coldtime_req";
    static constexpr const char* OPEN_ARENASHOP = "open_arenashop";
    static constexpr const char* PERSON_INFO_REQ = "person_info_req";
};

}  // namespace game
