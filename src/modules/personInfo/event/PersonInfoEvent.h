#pragma once
// What the commander screen's tabs tell its module through the view: close
// the screen, open another, a role request {index, type} (0 the rank, 1 the
// boom refill, 2 the prestige bestowal of row `type`, 3 the command level by
// book (type 0) or gold (1)), a skill request {index, ID, type} (0 one skill
// up, 1 the reset), a building request {inx, ...} (0 upgrade, 1 cancel, 2
// speed up) and the offer of another build queue. The energy events are
// heard and answered with nothing: energy is bought through the role store.
namespace game {

struct PersonInfoEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* Energy_Buy_Req = "Energy_Buy_Req";
    static constexpr const char* Energy_Can_Buy_Req = "Energy_Can_Buy_Req";
    static constexpr const char* Item_Reward_Req = "Item_Reward_Req";
    static constexpr const char* Item_Skill_Req = "Item_Skill_Req";
    static constexpr const char* Build_Upgrate_Req = "Build_Upgrate_Req";
    static constexpr const char* Build_Upgrate_Buy_Vip_Req = "Build_Upgrate_Buy_Vip_Req";
};

}  // namespace game
