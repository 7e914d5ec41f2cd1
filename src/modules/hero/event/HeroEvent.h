#pragma once
// What the heroes screen's panels tell its module: HIDE_SELF_EVENT closes the
// screen, SHOW_OTHER_EVENT opens the module its data names (the training
// screen with the hero's record as `extraMsg` when the data is a record
// {moduleName, extraMsg}).
namespace game {

struct HeroEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
