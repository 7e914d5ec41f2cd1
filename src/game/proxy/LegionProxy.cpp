/*
 * Keeps the client's copy of the legion: its record, its members by id and its custom job names.
 * The 220200 reply fills all three, and later replies patch them in place and notify the views.
 * Joining or leaving also writes the player's legion id through RoleProxy, whose own listeners are
 * then told. Edits of the legion's settings are held back until the server accepts them.
 */
#include "game/proxy/LegionProxy.h"

#include <algorithm>
#include <vector>

#include "framework/log/Logger.h"
#include "framework/module/ReplyCode.h"
#include "framework/utils/StringUtils.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;
namespace P = PlayerPowerDefine;

namespace {

// A key's place in this list, from 1, is its code in `updateList`.
constexpr std::string_view EDIT_KEYS[] = {"joinType", "joinCond1", "joinCond2", "notice"};
// Added to a job number above the custom range to get its text: job 7, if above that range, shows
// text 3137.
constexpr int JOB_TEXT_BASE = 3130;
constexpr int ACCEPT = 1;
constexpr int REMOVE_MEMBER = 1;
constexpr int HAND_OVER = 2;
constexpr int LEAVE = 3;

}  // namespace

LegionProxy::LegionProxy() : BasicProxy("LegionProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(220000);
    GC_NET_HANDLER(220002);
    GC_NET_HANDLER(220007);
    GC_NET_HANDLER(220009);
    GC_NET_HANDLER(220010);
    GC_NET_HANDLER(220013);
    GC_NET_HANDLER(220200);
    GC_NET_HANDLER(220201);
    GC_NET_HANDLER(220203);
    GC_NET_HANDLER(220205);
    GC_NET_HANDLER(220210);
    GC_NET_HANDLER(220220);
    GC_NET_HANDLER(220221);
    GC_NET_HANDLER(220300);
    GC_NET_HANDLER(220400);
    GC_NET_HANDLER(210000);
}

// The legion record, member map and job slots are not emptied here; a successful 220200 reply
// replaces them.
void LegionProxy::resetAttr() {
    _legionBuildingInfo.clear();
    _adviceInfo = Value::list();
    _peopleInfo = Value::list();
    _shopList = {};
    _totalConf.clear();
}

void LegionProxy::resetCountSyncData() {
    framework::logger::info("每日重置 ··· LegionProxy:resetCountSyncData");
    // The counters are renewed ahead of the legion check, so a player without a legion gets fresh
    // ones too. The requests after it are sent just for a legion member.
    _hallCurCount = initCurCount();
    _sciCurCount = initCurCount();
    const auto* role = proxy<RoleProxy>();
    if (!role || !role->hasLegion()) return;
    onTriggerNet220002Req(Value::map({{"id", 0}, {"opt", 0}, {"type", 0}}));
    onTriggerNet220002Req(Value::map({{"id", 0}, {"opt", 0}, {"type", 1}}));
    onTriggerNet220012Req();
}

// The JSON form turns an id of either kind into a map key, but keeps number and text apart: the
// number 12 and the text "12" give different keys. An id has to arrive in the same kind each time
// to be found.
std::string LegionProxy::memberKey(const Value& id) { return id.toJson(); }

// Without a RoleProxy no id counts as the player's.
bool LegionProxy::isPlayer(const Value& id) const {
    const auto* role = proxy<RoleProxy>();
    return role && role->getPlayerId() == id;
}

void LegionProxy::onTriggerNet220200Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // The clones keep later patches out of the reply, which other code may still read.
    _mineInfo = reply["mineInfo"].clone();
    // The reply's list is taken as complete, so members it no longer names disappear.
    _memberInfoMap.clear();
    for (const Value& member : reply["memberInfos"].items())
        _memberInfoMap[memberKey(member["id"])] = member.clone();
    // The slots are the records the legion record lists, so a rename shows in both.
    _customJobMap.clear();
    // The jobs must be read from _mineInfo and not from the reply: after the clone the reply's
    // records are separate, and a rename would miss the legion record.
    for (const Value& job : _mineInfo["customJobInfos"].items()) _customJobMap[job["index"].asInt()] = job;
    sendNotification(AppEvent::PROXY_LEGION_INFO_UPDATE, Value::map());
}

// Sends just the settings that differ from the held record. The edit should carry all four keys,
// because each is compared whether or not the caller meant to change it. A new joinType and notice
// give the updateList 1, 4.
void LegionProxy::onTriggerNet220210Req(Value edit) {
    Value outgoing = Value::map();
    Value updateList = Value::list();
    for (std::size_t i = 0; i < std::size(EDIT_KEYS); ++i) {
        const std::string_view key = EDIT_KEYS[i];
        if (edit[key] == _mineInfo[key]) continue;
        outgoing.set(key, edit[key]);
        updateList.push(static_cast<int64_t>(i + 1));
    }
    outgoing.set("updateList", updateList);
    edit.set("updateList", updateList);
    if (updateList.empty()) return;
    // Kept for a reply that accepts without repeating the values. There is room for one edit, so a
    // second one sent before the answer takes its place.
    _pendingEdit = outgoing;
    syncNetReq(MODULE, 220210, outgoing);
}

void LegionProxy::onTriggerNet220210Resp(const Value& reply) {
    // Taken out and cleared ahead of the result check, so a refused edit is forgotten as well.
    const Value pending = _pendingEdit;
    _pendingEdit = Value();
    // Until the server accepts an edit the legion record keeps its values, so
    // a refusal does not look like a success.
    if (!framework::replySucceeded(reply)) return;
    // A reply that names its changes wins over what was sent; otherwise the sent edit is applied.
    applyEdit(reply["updateList"].empty() ? pending : reply);
}

// Takes a reply or a sent edit, as both hold updateList beside the values. Nothing happens without
// a legion record.
void LegionProxy::applyEdit(const Value& record) {
    const Value updateList = record["updateList"];
    if (updateList.empty() || _mineInfo.isNull()) return;
    for (const Value& code : updateList.items()) {
        const int64_t place = code.asInt();
        // Codes outside the list are skipped, which keeps the index below in range; code 4 reads
        // EDIT_KEYS[3], the notice.
        if (place < 1 || place > static_cast<int64_t>(std::size(EDIT_KEYS))) continue;
        const std::string_view key = EDIT_KEYS[place - 1];
        _mineInfo.set(key, record[key]);
    }
    sendNotification(AppEvent::PROXY_LEGION_INFO_UPDATE, Value::map());
}

// The same reply serves two readers: an applicant who has just been accepted, and a member whose
// legion has gained someone.
void LegionProxy::onTriggerNet220203Resp(const Value& reply) {
    if (!framework::replySucceeded(reply) || reply["type"].asInt() != ACCEPT) return;
    const Value member = reply["memberInfo"];
    if (isPlayer(member["id"])) {
        // The attribute holds the low half of the 8-byte id, as an unsigned number.
        const auto legion = framework::StringUtils::fined64ToAtom(reply["legionId"].asText());
        if (auto* role = proxy<RoleProxy>()) {
            // An id of 4294967301, which is 2 to the 32nd plus 5, is stored as 5. The attribute is
            // set before the notifications, so that their listeners read the new legion.
            role->setRoleAttrValue(P::POWER_LegionId, static_cast<int64_t>(legion.low));
            role->sendNotification(AppEvent::PROXY_LEGION_MAINSCENE_BUILDING_UPDATE, Value::map());
            role->sendNotification(AppEvent::PROXY_UPDATE_ROLE_INFO,
                                   Value::list({int64_t{P::POWER_LegionId}}));
        }
        sendAppEvent(AppEvent::MODULE_EVENT, AppEvent::MODULE_CLOSE_EVENT,
                     Value::map({{"moduleName", ModuleName::LegionApplyModule}}));
        return;
    }
    _memberInfoMap[memberKey(member["id"])] = member.clone();
    sendNotification(AppEvent::PROXY_LEGION_MEMBER_UPDATE, Value::map());
    // The legion record may not have been received yet; then there is no count to raise, and the
    // next 220200 reply brings it.
    if (!_mineInfo.isNull()) {
        _mineInfo.set("curNum", _mineInfo["curNum"].asInt() + 1);
        sendNotification(AppEvent::PROXY_LEGION_INFO_UPDATE, Value::map());
    }
}

void LegionProxy::onTriggerNet220201Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    const int64_t type = reply["type"].asInt();
    const Value id = reply["id"];
    // Being removed and leaving end the same way here. For another member, the views are told just
    // when an entry was really erased.
    if (type == REMOVE_MEMBER || type == LEAVE) {
        if (isPlayer(id)) {
            onExitLegionHandler();
        } else if (_memberInfoMap.erase(memberKey(id)) > 0) {
            sendNotification(AppEvent::PROXY_LEGION_MEMBER_UPDATE, Value::map());
        }
        return;
    }
    if (type != HAND_OVER) return;
    // Treats the player as the one handing over: the player takes the heir's job and the heir
    // becomes leader. If the heir is not in the member map, nothing changes.
    const auto* role = proxy<RoleProxy>();
    auto heir = _memberInfoMap.find(memberKey(id));
    if (!role || heir == _memberInfoMap.end()) return;
    // Read before the heir's job is overwritten below. With an heir of job 6, the player ends with
    // 6 and the heir with LEADER_JOB.
    const int64_t heirJob = heir->second["job"].asInt();
    auto self = _memberInfoMap.find(memberKey(role->getPlayerId()));
    if (self != _memberInfoMap.end()) self->second.set("job", heirJob);
    heir->second.set("job", int64_t{LegionJobConfig::LEADER_JOB});
    sendNotification(AppEvent::PROXY_LEGION_MEMBER_UPDATE, Value::map());
    if (!_mineInfo.isNull()) _mineInfo.set("mineJob", heirJob);
}

void LegionProxy::onExitLegionHandler() {
    // Sent ahead of the role check, so it goes out even when there is no RoleProxy.
    sendNotification(AppEvent::PROXY_LEGION_EXIT_INFO, Value::map());
    auto* role = proxy<RoleProxy>();
    if (!role) return;
    // The id is cleared before the role's listeners are told, so a redraw they start sees the
    // player without the old legion.
    role->setRoleAttrValue(P::POWER_LegionId, 0);
    role->sendNotification(AppEvent::PROXY_LEGION_MAINSCENE_BUILDING_UPDATE, Value::map());
    role->sendNotification(AppEvent::PROXY_UPDATE_ROLE_INFO, Value::list({int64_t{P::POWER_LegionId}}));
    role->setLegionLeaderWorldTilePos(-1, -1);
}

void LegionProxy::onTriggerNet220221Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    const Value id = reply["id"];
    auto member = _memberInfoMap.find(memberKey(id));
    // Done before the member lookup can return, so the player's own job is updated even if the
    // member map has no entry for it.
    if (isPlayer(id) && !_mineInfo.isNull()) _mineInfo.set("mineJob", reply["job"]);
    if (member == _memberInfoMap.end()) return;
    member->second.set("job", reply["job"]);
    sendNotification(AppEvent::PROXY_LEGION_MEMBER_UPDATE, Value::map());
}

// A new name reaches the legion record too, through the shared slots. An index without a slot is
// skipped, and no notification is sent.
void LegionProxy::onTriggerNet220220Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    for (const Value& info : reply["infos"].items()) {
        auto slot = _customJobMap.find(info["index"].asInt());
        if (slot != _customJobMap.end()) slot->second.set("name", info["name"]);
    }
}

void LegionProxy::onTriggerNet220205Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // The number replaces the held one and is not added to it.
    _approvePoint = reply["num"].asInt();
    sendNotification(AppEvent::PROXY_LEGION_APPROVE_POINT_UPDATE, Value::map());
}

// The empty optional tells a missing record apart from a job numbered 0.
std::optional<int64_t> LegionProxy::getMineJob() const {
    if (!_mineInfo.has("mineJob")) return std::nullopt;
    return _mineInfo["mineJob"].asInt();
}

std::string LegionProxy::getJobName(int64_t job) const {
    // Numbers up to CUSTOM_JOB_4 get their name from the legion's slots, with an empty name if the
    // slot is missing; higher ones use fixed texts.
    if (job <= LegionJobConfig::CUSTOM_JOB_4) {
        auto slot = _customJobMap.find(job);
        return slot == _customJobMap.end() ? std::string() : slot->second["name"].asText();
    }
    return std::string(TextWords::getTextWord(static_cast<int>(JOB_TEXT_BASE + job)).value_or(""));
}

// An unknown id gives a null value. A held record is handed out without a clone, so treat it as
// read-only.
Value LegionProxy::getMemberInfo(const Value& id) const {
    auto member = _memberInfoMap.find(memberKey(id));
    return member == _memberInfoMap.end() ? Value() : member->second;
}

// The player is left out by name, not by id. The order is that of the JSON keys compared as text,
// so number 10 comes before 9; use getSortedList for an order by rank.
Value LegionProxy::getMemberInfoList(bool withoutSelf) const {
    const auto* role = proxy<RoleProxy>();
    const std::string self = role ? role->getRoleName() : std::string();
    std::vector<Value> members;
    for (const auto& [key, member] : _memberInfoMap) {
        if (withoutSelf && member["name"].asText() == self) continue;
        members.push_back(member);
    }
    return Value::listOf(std::move(members));
}

// Kind 1 sorts by capityrank and kind 2 by devoterank, smallest first; another kind leaves the
// list as it is.
Value LegionProxy::getSortedList(Value list, int kind) {
    if (list.size() <= 1 || (kind != 1 && kind != 2)) return list;
    const std::string_view rank = kind == 1 ? "capityrank" : "devoterank";
    std::vector<Value> items = list.items();
    // Members of equal rank keep their order: A with 3, B with 1 and C with 1 become B, C, A.
    std::stable_sort(items.begin(), items.end(), [rank](const Value& a, const Value& b) {
        return a[rank].asInt() < b[rank].asInt();
    });
    for (std::size_t i = 0; i < items.size(); ++i) list.setAt(i, items[i]);
    return list;
}

}  // namespace game
