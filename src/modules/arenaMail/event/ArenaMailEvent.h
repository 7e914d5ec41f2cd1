#pragma once
// What the arena reports' view tells its module: close the screen, open the
// module the data names, read a report {type 1 personal / 2 all-report, id},
// delete personal reports {id list, isAll}, replay a report's {battleId}.
namespace game {

struct ArenaMailEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* READ_MAIL_REQ = "read_mail_req";
    static constexpr const char* DELETE_MAILS_REQ = "delete_mails_req";
    static constexpr const char* FIGHT_AGAIN_REQ = "fight_again_req";
};

}  // namespace game
