/*
 * Answers the mail commands from the role's mailbox. Every command of a logged-in role first
 * passes through welcome, which fills the box once, so even a first request for the unread count
 * already sees that mail. Sending writes to two boxes, a kept copy for the sender and a received
 * one for a recipient who is a role of the world. Attachments go into the bag or the attributes,
 * and a replayed battle travels through the role's journal while the reply itself carries just the
 * result code.
 */
#include "support/devserver/DevMailRules.h"

#include <string>

#include "support/devserver/DevMailbox.h"
#include "support/devserver/DevReplays.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevScriptedPlayers.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {

using engine::Value;

namespace {

constexpr int ITEM = 401, RESOURCE = 407;
constexpr int64_t FROM_PLAYER = 1, FROM_SYSTEM = 0;

Value refused(int rs) { return Value::map({{"rs", rs}}); }

// Tells whether a name belongs to a scripted player or a scripted city. Such names have no role
// behind them but still count as existing recipients.
bool scripted(const std::string& name) {
    for (const DevScriptedPlayer& p : SCRIPTED_PLAYERS)
        if (name == p.name) return true;
    for (const DevScriptedCity& c : SCRIPTED_CITIES)
        if (name == c.name) return true;
    return false;
}

Value reward(int power, int64_t typeId, int64_t num) {
    return Value::map({{"power", power}, {"typeid", typeId}, {"num", num}});
}

}  // namespace

void DevMailRules::newRole(DevRole& role, double) { role.states().add<DevMailbox>(); }

void DevMailRules::welcome(DevRole& role, int64_t now) {
    DevMailbox& box = role.state<DevMailbox>();
    // The flag lives in the mailbox, so the mail comes once per box, and deleting it does not
    // bring it back.
    if (box.welcomed) return;
    box.welcomed = true;
    box.deliver(role,
                Value::map({{"type", DevMailbox::SYSTEM},
                            {"name", "系统"},
                            {"title", WELCOME_TITLE},
                            {"context", "主公，乱世已至。这些物资助你起步。"},
                            {"senderType", FROM_SYSTEM},
                            {"extracted", 0},
                            {"reward", Value::list({reward(ITEM, 3131, 2), reward(ITEM, 3401, 1)})}}),
                now);
}

std::optional<Value> DevMailRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    welcome(*call.role, call.serverTime);
    DevMailbox& box = call.role->state<DevMailbox>();
    switch (call.cmdId) {
        case 160000: return Value::map({{"rs", 0}, {"mails", box.summaries()}});
        case 160001: {
            const Value mail = box.read(call.fields["id"].asInt());
            if (mail.isNull()) return refused(UNKNOWN);
            return Value::map({{"rs", 0}, {"info", mail}});
        }
        case 160002: return Value::map({{"rs", 0}, {"num", box.unread()}});
        case 160003: return send(call);
        case 160004: {
            Value removed = Value::list();
            // Ids that the box could not remove are passed over in silence, so the answer may be
            // shorter than the request, or empty, with rs still 0.
            for (const Value& id : call.fields["idlist"].items())
                if (box.remove(id.asInt())) removed.push(id);
            return Value::map({{"rs", 0}, {"idlist", removed}});
        }
        case 160005: {
            const int64_t battleId = call.fields["battleId"].asInt();
            // The role's own box is asked first, then the replays shared in the world; the request
            // is refused only when neither has the battle.
            Value battle = box.battle(battleId);
            if (battle.isNull()) battle = DevReplays::of(_services.world.states()).find(battleId);
            if (battle.isNull()) return refused(UNKNOWN);
            call.role->journal().push(5, 50000, battle);
            return Value::map({{"rs", 0}});
        }
        case 160006: return take(call);
        default: return std::nullopt;
    }
}

Value DevMailRules::send(const DevCall& call) {
    DevRole& sender = *call.role;
    const Value names = call.fields["name"];
    // Checked before the first letter is kept, so a list of 51 names sends nothing at all.
    if (names.size() > MAX_RECIPIENTS) return refused(TOO_MANY);
    Value made = Value::list();
    Value missed = Value::list();
    for (const Value& entry : names.items()) {
        const std::string name = entry.asText();
        DevRole* recipient = _services.world.roleNamed(name);
        // Each entry is handled by itself: a bad name is listed as missed and the rest still go
        // out. A name given twice gets two letters.
        if (name == sender.name || (!recipient && !scripted(name))) {
            missed.push(name);
            continue;
        }
        const Value letter = Value::map({{"title", call.fields["title"]},
                                         {"context", call.fields["context"]},
                                         {"senderType", FROM_PLAYER}});
        // The kept and the received letter start from separate clones, because each then gets the
        // other side's name and player id.
        Value sent = letter.clone();
        sent.set("name", name);
        if (recipient) sent.set("playerId", DevRole::idBytes(recipient->playerId()));
        made.push(sender.state<DevMailbox>().keepSent(sent, call.serverTime));
        // A scripted name has no mailbox to deliver to, so the sender's kept copy is the only one.
        if (!recipient) continue;
        Value received = letter.clone();
        received.set("type", DevMailbox::RECEIVED);
        received.set("name", sender.name);
        received.set("playerId", DevRole::idBytes(sender.playerId()));
        recipient->state<DevMailbox>().deliver(*recipient, received, call.serverTime);
    }
    return Value::map({{"rs", 0}, {"info", made}, {"notGetNameList", missed}});
}

Value DevMailRules::take(const DevCall& call) {
    DevRole& role = *call.role;
    Value mail = role.state<DevMailbox>().find(call.fields["mailId"].asInt());
    // Letters from players are refused like unknown ids, since only system mails carry attachments
    // to take.
    if (mail.isNull() || mail["type"].asInt() != DevMailbox::SYSTEM) return refused(UNKNOWN);
    // Tested before the loop below, so that a mail marked as taken does not pay out a second time.
    if (mail["extracted"].asInt() != 0) return refused(TAKEN);
    for (const Value& thing : mail["reward"].items()) {
        const int what = thing["typeid"].asInt32();
        const int64_t num = thing["num"].asInt();
        // Items add to the bag and are noted in the journal; resources use their typeid as the
        // attribute number. An attachment of another power is skipped, and the mail still counts
        // as taken.
        if (thing["power"].asInt() == ITEM) {
            role.setItem(what, role.item(what) + num);
            role.journal().made(DevJournal::Ledger::Item, what);
        } else if (thing["power"].asInt() == RESOURCE) {
            role.setAttr(what, role.attr(what) + num);
        }
    }
    mail.set("extracted", 1);
    return Value::map({{"rs", 0}});
}

}  // namespace testsupport
