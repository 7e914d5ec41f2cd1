#pragma once
// What the barracks screen's view tells its module: close the screen (the
// building widget raises this very text on its host panel), open the module
// named by the data, or send the production record of the product dialog.
namespace game {

struct BarrackEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* PRODUCTION_REQ = "production_req";
};

}  // namespace game
