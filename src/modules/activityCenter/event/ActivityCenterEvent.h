#pragma once
// What the activity centre's view tells its module: close the centre, or
// open the module of the record it carries ({moduleName, extraMsg}), passed
// on unchanged.
namespace game {

struct ActivityCenterEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
