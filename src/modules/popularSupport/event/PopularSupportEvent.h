#pragma once
// What the popular support popup's view tells its module: close the popup,
// or open the module named by the data.
namespace game {

struct PopularSupportEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
