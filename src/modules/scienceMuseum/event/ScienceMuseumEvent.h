#pragma once
// What the academy screen's view tells its module: close the screen (the
// building widget raises this very text on its host panel), or open the
// module named by the data.
namespace game {

struct ScienceMuseumEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
