#pragma once
// What the opening story's view tells its module: close it, open another
// module (the data names it), or the story has ended.
namespace game {

struct DramaEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* FINALIZE_SELF_EVENT = "finalize_self_event";
};

}  // namespace game
