#pragma once
// What the mail window's panels ask of its module.
namespace game {

struct MailEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    // {id}: 160001.
    static constexpr const char* READ_MAIL_REQ = "read_mail_req";
    // {idlist}: 160004.
    static constexpr const char* DELETE_MAIL_REQ = "delete_mail_req";
    // {name: list, title, context}: 160003.
    static constexpr const char* SEND_MAIL_REQ = "send_mail_req";
    static constexpr const char* SHIELD_MAIL_REQ = "shield_mail_req";
    static constexpr const char* DELETE_SHIELD_REQ = "delete_shield_req";
    // {playerId}: the player's card through the chat store.
    static constexpr const char* PEOPLE_INFO_REQ = "people_info_req";
    // {battleId}: 160005.
    static constexpr const char* SHOWFT_AGAIN_REQ = "showft_again_req";
    // {mailId}: 160006.
    static constexpr const char* GET_SYSREWARD_REQ = "get_sysreward_req";
    // A module-open record: opens that module.
    static constexpr const char* MAIL_FIGHT_REQ = "mail_fight_req";
    // A module-open record with extraMsg {tileX, tileY}: the map on that tile.
    static constexpr const char* GOTO_MAPPOS_REQ = "goto_mappos_req";
    // 20400 {}: the recent contacts.
    static constexpr const char* GET_LATERPERSON_REQ = "get_laterperson_req";
};

}  // namespace game
