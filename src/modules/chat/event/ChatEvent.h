#pragma once
// What the chat window's panels ask of its module: close, open another module
// by an open record {moduleName, extraMsg},.
namespace game {

struct ChatEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* SEND_CHATSHIELD_INFO_REQ = "send_chatshield_info_req";
};

}  // namespace game
