#pragma once
// What the settings screen's panels tell its module through the view: close
// the screen, open another, and the head portrait chosen {iconId, pendantId}.
namespace game {

struct SettingEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* HEAD_SET_REQ = "head_set_req";
};

}  // namespace game
