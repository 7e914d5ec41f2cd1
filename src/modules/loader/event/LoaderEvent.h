#pragma once
// What the loader's view tells its module: close the loader, or open another
// module (the data names it).
namespace game {

struct LoaderEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
