#pragma once
// What the special-item screen's panels tell its module: close the screen,
// open another screen (a module-event record), use the item with a name
// {typeId, name}, send a notice {typeId, mess}, or locate a player
// {typeId, name}.
namespace game {

struct EspecialGoodsUseEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* ESPECIALGOODSUSE_REQ = "useEspecialGoodsReq";
    static constexpr const char* USESENDNOTICE_REQ = "useSendNoticeReq";
    static constexpr const char* CHECKPLAYERPOINTREQ = "checkPlayerPointReq";
};

}  // namespace game
