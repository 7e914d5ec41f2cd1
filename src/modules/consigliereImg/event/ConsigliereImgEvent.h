#pragma once
// What the counsellor gallery's view tells its module: close the gallery.
namespace game {

struct ConsigliereImgEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
