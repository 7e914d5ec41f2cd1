#pragma once
// What the quest screen's panels ask of its module.
namespace game {

struct TaskEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    // The data is the open request as it goes out: {moduleName, …}.
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
