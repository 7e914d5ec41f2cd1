/*
 * Builds fight report payloads and keeps a role's mails. DevFightReport::infos() turns a fight
 * into the payload that deliverReport() wraps as a mail. Mails enter the box through keep(), which
 * numbers them and sets their state and time; deliver() then pushes the summary, while keepSent()
 * hands it back to the caller. The push, keepSent() and summaries() share the short form that
 * summary() makes. Replays sit in a second map, keyed by battle id instead of mail id.
 */
#include "support/devserver/DevMailbox.h"

#include "support/devserver/DevRole.h"

namespace testsupport {

using engine::Value;

namespace {

constexpr uint32_t MAIL_MODULE = 16, NEW_MAIL = 160007;

// Soldier types with no losses are left out: losses of {1: 5, 2: 0} give a ftLost of one entry,
// typeid 1 with num 5.
Value side(const DevFightReport::Side& s) {
    Value lost = Value::list();
    for (const auto& [typeId, num] : s.lost)
        if (num > 0) lost.push(Value::map({{"typeid", typeId}, {"num", num}}));
    return Value::map({{"name", s.name}, {"ftvip", 0}, {"ftTeam", ""}, {"fightExp", 0}, {"ftLost", lost}});
}

}  // namespace

Value DevFightReport::infos(int64_t time) const {
    // `result` is told from the mailbox owner's view, 0 for a win. With `won` true, an attacker's
    // report (mailType 1) compares true == true and gives 0; the defender's report of the same
    // fight (mailType 2) compares true == false and gives 1.
    const Value header = Value::map({{"aim", aim},
                                     {"posX", posX},
                                     {"posY", posY},
                                     {"name", aim},
                                     {"level", level},
                                     {"time", time},
                                     {"result", won == (mailType == 1) ? 0 : 1},
                                     {"honner", 0},
                                     {"posSoldier", posSoldier}});
    const bool attacked = mailType == 1;
    // myName is the owner's side and oName the opponent's, so the two swap with mailType.
    // attackItem and defentItem below do not swap: they stay attacker and defender in both
    // reports.
    const Value cities = Value::map({{"myName", attacked ? attacker.name : defender.name},
                                     {"oName", attacked ? defender.name : attacker.name},
                                     {"attackIcon", attackIcon},
                                     {"defentIcon", defentIcon},
                                     {"attackAddBoom", 0},
                                     {"defentAddBoom", 0},
                                     {"defenPox", posX},
                                     {"defenPoy", posY}});
    return Value::map({{"mailType", mailType},
                       {"isPerson", isPerson},
                       {"haveBattle", battleId > 0 ? 1 : 0},
                       {"battleId", battleId},
                       {"reward", reward},
                       {"InfoPanel", header},
                       {"cityPanel", cities},
                       {"lostSerPanel", Value::map({{"firstHand", 0},
                                                    {"attackItem", side(attacker)},
                                                    {"defentItem", side(defender)}})}});
}

Value DevMailbox::summary(const Value& mail) {
    Value out = Value::map();
    // Fields the mail lacks stay absent from the summary instead of being set to null.
    for (const char* field : {"id", "type", "state", "name", "title", "createTime"})
        if (mail.has(field)) out.set(field, mail[field]);
    const Value infos = mail["infos"];
    // Only mails whose infos is a map, such as reports, get mailType and level, lifted out of the
    // nested payload.
    if (infos.isMap()) {
        out.set("mailType", infos["mailType"]);
        out.set("level", infos["InfoPanel"]["level"]);
    }
    return out;
}

int64_t DevMailbox::keep(Value mail, int64_t createTime, int64_t state) {
    // Ids start at 1 and only grow, so the id of a removed mail is not given out again.
    const int64_t id = ++_lastId;
    mail.set("id", id);
    mail.set("state", state);
    mail.set("createTime", createTime);
    _mails[id] = mail;
    return id;
}

int64_t DevMailbox::deliver(DevRole& role, Value mail, int64_t createTime) {
    // The mail is kept before the push because the pushed summary must already carry the id, state
    // and time that keep() sets.
    const int64_t id = keep(mail, createTime, 0);
    role.journal().push(MAIL_MODULE, NEW_MAIL,
                        Value::map({{"rs", 0}, {"mails", Value::list({summary(_mails[id])})}}));
    return id;
}

Value DevMailbox::keepSent(Value mail, int64_t createTime) {
    mail.set("type", SENT);
    return summary(_mails[keep(mail, createTime, 1)]);
}

int64_t DevMailbox::deliverReport(DevRole& role, const Value& infos, int64_t createTime,
                                  const Value& battle) {
    const Value header = infos["InfoPanel"];
    Value mail = Value::map({{"type", REPORT},
                             {"name", header["aim"]},
                             {"title", ""},
                             {"senderType", 0},
                             {"infos", infos}});
    // The battle is filed under the payload's own battleId, the number battle() is later asked
    // for, and before the push tells the role of the report.
    if (!battle.isNull()) _battles[infos["battleId"].asInt()] = battle;
    return deliver(role, mail, createTime);
}

Value DevMailbox::summaries() const {
    Value all = Value::list();
    for (const auto& [id, mail] : _mails) all.push(summary(mail));
    return all;
}

int64_t DevMailbox::unread() const {
    int64_t n = 0;
    // State 0 is unread; deliver() starts mails there, and keepSent() starts them at 1, so sent
    // mails do not count.
    for (const auto& [id, mail] : _mails) n += mail["state"].asInt() == 0 ? 1 : 0;
    return n;
}

// Changes the stored mail, so unread() drops after the first read; find() gives the same mail and
// leaves its state alone.
Value DevMailbox::read(int64_t id) {
    const auto it = _mails.find(id);
    if (it == _mails.end()) return Value();
    it->second.set("state", 1);
    return it->second;
}

Value DevMailbox::find(int64_t id) const {
    const auto it = _mails.find(id);
    return it == _mails.end() ? Value() : it->second;
}

// True only when the id was held, so removing the same mail twice gives false the second time.
bool DevMailbox::remove(int64_t id) { return _mails.erase(id) > 0; }

Value DevMailbox::battle(int64_t battleId) const {
    const auto it = _battles.find(battleId);
    return it == _battles.end() ? Value() : it->second;
}

}  // namespace testsupport
