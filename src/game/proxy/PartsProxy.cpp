/*
 * Merges part and piece updates into two held lists and pairs them with the requests that wait for
 * them. A request method queues a Request and sends it; holdReply marks it replied and
 * checkRequests marks it merged, and whichever comes second takes it off the queue and calls
 * finish, which shows the toast and raises the events. A refused reply is finished at once. The
 * take-off goes past the queue and keeps its id in _sendDownId. The getters read the held lists,
 * and getPieceInfos also reorders the one it returns.
 */
#include "game/proxy/PartsProxy.h"

#include <algorithm>
#include <tuple>

#include "framework/module/GameInterface.h"
#include "framework/module/ReplyCode.h"
#include "framework/log/Logger.h"
#include "framework/utils/StringUtils.h"
#include "game/const/GlobalConfig.h"
#include "game/const/OrdnancePieceType.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/OrdnanceAttributes.h"
#include "game/manager/Services.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/RedPointProxy.h"

namespace game {

using engine::Value;

namespace {

// One text for each command from 130102 to 130109, so the order must follow the command numbers:
// 130107 takes index 5, text 8226. A new command past the end needs an entry before finish may
// handle it.
constexpr int ADD_TEXT[] = {8221, 8222, 8223, 8224, 8225, 8226, 8227, 8228};  // by command - 130102

// A part key of -1, as a number or as the eight bytes of a fixed64.
bool isMinusOne(const Value& key) {
    if (key.isText()) return key.size() == 8 && framework::StringUtils::isGmNotice(key.textRef());
    return key.isNumber() && key.asInt() == -1;
}

// Lets a caller pass one id or a list of ids: a value that is not a list becomes a list of one.
std::vector<Value> idsOf(const Value& list) {
    if (!list.isList()) return {list};
    return list.items();
}

}  // namespace

PartsProxy::PartsProxy() : BasicProxy("PartsProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(130102);
    GC_NET_HANDLER(130103);
    GC_NET_HANDLER(130104);
    GC_NET_HANDLER(130105);
    GC_NET_HANDLER(130106);
    GC_NET_HANDLER(130107);
    GC_NET_HANDLER(130108);
    GC_NET_HANDLER(130109);
}

ConfigDataManager& PartsProxy::tables() const { return getGame()->services().configData(); }

void PartsProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    // Both lists start empty here because the update methods only merge: without this, a part
    // missing from the new role data would stay held.
    _ordnanceInfos = Value::list();
    _pieceInfos = Value::list();
    updateOrdnanceInfos(roleData["odInfos"]);
    updatePieceInfos(roleData["odpInfos"]);
    refreshRedPoint();
    markSoldiersStale();
}

void PartsProxy::resetAttr() {
    BasicProxy::resetAttr();
    // Null, not an empty list, marks that no data has come yet; getAllData and getPieceInfos hand
    // that null on. The update methods turn it into a list before merging.
    _ordnanceInfos = Value();
    _pieceInfos = Value();
    _requests.clear();
    _sendDownId = Value();
}

void PartsProxy::updateOrdnanceInfos(const Value& ordnance) {
    if (_ordnanceInfos.isNull()) _ordnanceInfos = Value::list();
    // The merge must come before checkRequests, which looks up the changed part in the held list
    // and may call finish, whose listeners expect the new data.
    onCompareData(_ordnanceInfos, ordnance, "id", "typeid");
    checkRequests(ordnance, true);
    checkLimit(ordnance, GlobalConfig::partWarehouseMaxCount, "=======军械的数量有问题=======:%d");
}

void PartsProxy::updatePieceInfos(const Value& pieces) {
    if (_pieceInfos.isNull()) _pieceInfos = Value::list();
    onCompareData(_pieceInfos, pieces, "typeid", "num");
    checkRequests(pieces, false);
    checkLimit(pieces, GlobalConfig::pieceWarehouseMaxCount, "=======军械碎片的数量有问题=======:%d");
    sendNotification(UPDATE_WHPIECE);
}

// Keeps at most one record for each key, provided the held list starts that way. With piece 5
// held, an update of 5 with num 7 replaces it in place, 5 with num 0 removes it, and an unheld
// piece 9 with num 2 is appended. A key repeated in one update is applied in order, so its last
// record decides.
void PartsProxy::onCompareData(Value& held, const Value& update, std::string_view key,
                               std::string_view value) {
    for (const Value& record : update.items()) {
        const Value id = record[key];
        const bool present = record[value].asInt() > 0;
        bool found = false;
        for (std::size_t i = 0; i < held.size(); ++i) {
            if (held.at(i)[key] != id) continue;
            found = true;
            if (present) {
                // Cloned so that the held list does not share its record with the update.
                held.setAt(i, record.clone());
            } else {
                held.removeAt(i);
            }
            // Stops at the first match, which is enough with one record for each key; after
            // removeAt the later indices have also shifted.
            break;
        }
        if (!found && present && !isMinusOne(id)) held.push(record.clone());
    }
}

// Only logs. What is measured is the number of records in this update, not the size of the held
// list, and nothing is cut off.
void PartsProxy::checkLimit(const Value& update, int limit, const char* line) {
    if (update.size() > static_cast<std::size_t>(limit))
        framework::logger::error(line, static_cast<int>(update.size()));
}

// Works in two passes: the first marks the requests this update answers, the second finishes those
// that also have their reply. A null update answers none. If two strengthens of part A wait and a
// push carries A once, only the older is marked; the other waits for the next push with A.
void PartsProxy::checkRequests(const Value& update, bool parts) {
    if (update.isNull()) return;
    // Each part or piece of the update answers one request, the oldest that
    // waits for it, so that two quick strengthens of one part are finished by
    // their own pushes.
    std::vector<Value> unclaimed;
    for (const Value& record : update.items()) unclaimed.push_back(record[parts ? "id" : "typeid"]);
    auto claim = [&](const Value& key) {
        auto it = std::find(unclaimed.begin(), unclaimed.end(), key);
        if (it == unclaimed.end()) return false;
        unclaimed.erase(it);
        return true;
    };
    for (Request& request : _requests) {
        if (request.merged) continue;
        if (request.anyMerge) {
            // A request made up by holdReply has no ids to match, so any non-null update of either
            // list will do, and its first record stands in as the changed part.
            if (!request.replied) continue;
            request.merged = true;
            request.changed = update.at(0);
            continue;
        }
        bool mine = false;
        if (parts) {
            // One claimed id is enough to mark the request, but the loop goes on so that its other
            // ids are taken from unclaimed too and cannot answer a younger request. The first id
            // claimed supplies `changed`.
            for (const Value& id : request.partIds) {
                if (!claim(id)) continue;
                if (!mine) {
                    for (const Value& held : _ordnanceInfos.items())
                        if (held["id"] == id) request.changed = held;
                }
                mine = true;
            }
        } else {
            // claim has to stand left of ||: the other way round, it would be skipped after the
            // first hit, and the remaining kinds would stay open for a younger request.
            for (int64_t kind : request.pieceKinds) mine = claim(Value(kind)) || mine;
        }
        request.merged = mine;
    }
    for (auto it = _requests.begin(); it != _requests.end();) {
        if (it->replied && it->merged) {
            // Copied because erase destroys the entry, while finish still needs its reply and
            // changed part.
            const Request done = *it;
            it = _requests.erase(it);
            finish(done);
        } else {
            ++it;
        }
    }
}

// The request is queued before it is sent, so that holdReply can find it. Since replies are paired
// by command, the queue must keep the order of sending.
void PartsProxy::send(int64_t command, const Value& record, Request request) {
    request.command = command;
    _requests.push_back(std::move(request));
    syncNetReq(AppEvent::NET_M13, command, record);
}

void PartsProxy::pieceCompoundReq(int64_t pieceType) {
    Request request;
    // The server makes up a shortage with universal pieces.
    request.pieceKinds = {pieceType, OrdnancePieceType::Universal};
    send(AppEvent::NET_M13_C130102, Value::map({{"typeid", pieceType}}), std::move(request));
}

void PartsProxy::pieceResolveReq(int type, const Value& pieceTypes) {
    Request request;
    // The kinds are copied out as numbers for checkRequests; a push that carries one of them is
    // enough to mark the request.
    for (const Value& kind : pieceTypes.items()) request.pieceKinds.push_back(kind.asInt());
    send(AppEvent::NET_M13_C130103, Value::map({{"type", type}, {"typeid", pieceTypes}}),
         std::move(request));
}

void PartsProxy::ordnanceEquipedReq(const Value& partId) {
    Request request;
    request.partIds = {partId};
    send(AppEvent::NET_M13_C130104, Value::map({{"id", partId}}), std::move(request));
}

void PartsProxy::ordnanceUnwieldReq(const Value& partId) {
    // Kept because the 130105 handler takes the part's id from here and not from the reply. No
    // Request is queued, so no push is awaited.
    _sendDownId = partId;
    syncNetReq(AppEvent::NET_M13, AppEvent::NET_M13_C130105, Value::map({{"id", partId}}));
}

void PartsProxy::ordnanceResolveReq(const Value& partIds) {
    Request request;
    // The queue needs separate ids, while the message carries partIds just as the caller gave it.
    request.partIds = idsOf(partIds);
    send(AppEvent::NET_M13_C130106, Value::map({{"id", partIds}}), std::move(request));
}

void PartsProxy::ordnanceStrengthenReq(const Value& partId, int64_t metals) {
    Request request;
    request.partIds = {partId};
    send(AppEvent::NET_M13_C130107, Value::map({{"id", partId}, {"num", metals}}), std::move(request));
}

void PartsProxy::ordnanceRemouldReq(const Value& partId, bool keepLevels) {
    Request request;
    request.partIds = {partId};
    send(AppEvent::NET_M13_C130108, Value::map({{"id", partId}, {"type", keepLevels ? 1 : 0}}),
         std::move(request));
}

void PartsProxy::ordnanceEvolveReq(const Value& partId) {
    Request request;
    request.partIds = {partId};
    send(AppEvent::NET_M13_C130109, Value::map({{"id", partId}}), std::move(request));
}

// Gives the reply to the oldest request of this command still without one, so replies to one
// command are taken to come in the order of sending. If the push came first, merged is already set
// and the request finishes here; otherwise it stays queued for checkRequests.
void PartsProxy::holdReply(int64_t command, const Value& reply) {
    auto it = std::find_if(_requests.begin(), _requests.end(), [&](const Request& r) {
        return r.command == command && !r.replied;
    });
    if (it == _requests.end()) {
        Request unknown;
        unknown.command = command;
        // With no ids to wait for, a successful reply of this kind is finished by the next
        // non-null update.
        unknown.anyMerge = true;
        it = _requests.insert(_requests.end(), std::move(unknown));
    }
    it->replied = true;
    it->reply = reply;
    // A refused request changed nothing, so no push will come for it.
    if (it->merged || !framework::replySucceeded(reply)) {
        const Request done = *it;
        _requests.erase(it);
        finish(done);
    }
}

void PartsProxy::onTriggerNet130102Resp(const Value& reply) { holdReply(130102, reply); }
void PartsProxy::onTriggerNet130103Resp(const Value& reply) { holdReply(130103, reply); }
void PartsProxy::onTriggerNet130104Resp(const Value& reply) { holdReply(130104, reply); }
void PartsProxy::onTriggerNet130106Resp(const Value& reply) { holdReply(130106, reply); }
void PartsProxy::onTriggerNet130107Resp(const Value& reply) { holdReply(130107, reply); }
void PartsProxy::onTriggerNet130108Resp(const Value& reply) { holdReply(130108, reply); }
void PartsProxy::onTriggerNet130109Resp(const Value& reply) { holdReply(130109, reply); }

void PartsProxy::onTriggerNet130105Resp(const Value& reply) {
    // A refused take-off leaves the part and _sendDownId as they were and shows no toast.
    if (!framework::replySucceeded(reply)) return;
    for (const Value& part : _ordnanceInfos.items()) {
        if (part["id"] != _sendDownId) continue;
        Value held = part;
        // Position 0 is what getOrdnanceUnEquipInfos selects as stored. This comes before the
        // events below, so that their listeners find the part taken off.
        held.set("position", 0);
        _sendDownId = Value();
        break;
    }
    // The ADD_TEXT entry of 130105 (index 3), written out because this reply does not pass through
    // finish.
    toast(8224);
    sendNotification(EQUIP_PARTS);
    refreshRedPoint();
    markSoldiersStale();
    sendNotification(UPDATE_WHNUM);
    sendNotification(UPDATE_PARTSENABLE);
}

// Expects a request already taken off the queue. Of the refused commands only the strengthen,
// 130107, raises an event; the others end without one.
void PartsProxy::finish(const Request& request) {
    if (!framework::replySucceeded(request.reply)) {
        if (request.command == AppEvent::NET_M13_C130107) sendNotification(STREN_FAILED);
        return;
    }
    toast(ADD_TEXT[request.command - AppEvent::NET_M13_C130102]);
    switch (request.command) {
        case AppEvent::NET_M13_C130102:
            refreshRedPoint();
            markSoldiersStale();
            sendNotification(UPDATE_WHNUM);
            sendNotification(UPDATE_PARTSENABLE);
            break;
        case AppEvent::NET_M13_C130104:
            sendNotification(EQUIP_PARTS);
            refreshRedPoint();
            markSoldiersStale();
            sendNotification(UPDATE_WHNUM);
            sendNotification(UPDATE_PARTSENABLE);
            sendNotification(UPDATE_WHPARTS);
            break;
        case AppEvent::NET_M13_C130106:
            refreshRedPoint();
            markSoldiersStale();
            sendNotification(UPDATE_WHPARTS);
            sendNotification(UPDATE_WHNUM);
            sendNotification(UPDATE_PARTSENABLE);
            break;
        case AppEvent::NET_M13_C130107:
        case AppEvent::NET_M13_C130108:
            // `changed` is the part as it stands after the merge, so listeners get its new values
            // without a lookup.
            sendNotification(EQUIP_PARTS, request.changed);
            refreshRedPoint();
            markSoldiersStale();
            sendNotification(UPDATE_WHPARTS);
            break;
        case AppEvent::NET_M13_C130109:
            sendNotification(UPDATE_WHPARTS);
            sendNotification(EQUIP_PARTS, request.changed);
            refreshRedPoint();
            markSoldiersStale();
            break;
        // A piece resolve, 130103, ends here with its toast alone; updatePieceInfos has its own
        // event for the piece list.
        default: break;
    }
}

void PartsProxy::toast(int textId) {
    showSysMessage(std::string(TextWords::getTextWord(textId).value_or("")));
}

void PartsProxy::refreshRedPoint() {
    if (auto* redPoints = proxy<RedPointProxy>()) redPoints->checkOrdmamceRedPoint();
    // Sent whether or not the red dot proxy was found.
    sendNotification(AppEvent::PROXY_UPDATE_TEAM_OTHER_INFO, Value::map());
}

void PartsProxy::markSoldiersStale() {
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->soldierMaxFightChange();
}

// Sorts a copy of the entries and writes them back by index, so the held list itself keeps the new
// order. Entries with equal rank stay in held order.
Value PartsProxy::getPieceInfos() {
    if (_pieceInfos.isNull()) return Value();
    ConfigDataManager& config = tables();
    std::vector<Value> pieces = _pieceInfos.items();
    auto rank = [&](const Value& piece) {
        const ConfigRow row = config.getConfigById("OrdnancePieceConfig", piece["typeid"]);
        const int64_t type = row.getInt("type");
        // Negating type puts higher types first: type 2 gives -2 and comes before type 1 with -1.
        // Types other than 1 are then ordered by typeid. The two zeros fill the tuple up, as both
        // returns of the lambda must have the same type.
        if (type != 1) return std::tuple(-type, piece["typeid"].asInt(), int64_t{0}, int64_t{0});
        // A type 1 piece is ordered by its own quality, high first, then by the type and slot of
        // the part its `compound` names.
        const ConfigRow part = config.getConfigById("OrdnanceConfig", row["compound"]);
        return std::tuple(-type, -row.getInt("quality"), part.getInt("type"), part.getInt("part"));
    };
    std::stable_sort(pieces.begin(), pieces.end(),
                     [&](const Value& a, const Value& b) { return rank(a) < rank(b); });
    for (std::size_t i = 0; i < pieces.size(); ++i) _pieceInfos.setAt(i, pieces[i]);
    return _pieceInfos;
}

Value PartsProxy::getOrdnanceEquipedInfos() const {
    if (_ordnanceInfos.isNull()) return Value();
    Value worn = Value::list();
    for (const Value& part : _ordnanceInfos.items())
        if (part["position"].asInt() == 1) worn.push(part);
    return worn;
}

bool PartsProxy::partBefore(const Value& a, const Value& b) {
    auto key = [](const Value& p) {
        // Quality and strength are negated so that a plain ascending compare puts high values
        // first: quality 4 with strength 0 comes before quality 3 with strength 10, as -4 < -3
        // decides at once.
        return std::tuple(-p["quality"].asInt(), p["type"].asInt(), p["part"].asInt(), -p["strength"].asInt());
    };
    return key(a) < key(b);
}

Value PartsProxy::getOrdnanceUnEquipInfos() const {
    // When parts are held but all are worn, the answer is an empty list instead of null.
    if (_ordnanceInfos.isNull() || _ordnanceInfos.empty()) return Value();
    std::vector<Value> stored;
    for (const Value& part : _ordnanceInfos.items())
        if (part["position"].asInt() == 0) stored.push_back(part);
    std::stable_sort(stored.begin(), stored.end(), partBefore);
    return Value::listOf(std::move(stored));
}

Value PartsProxy::getOrdnanceInEquipByType(int soldierType) const {
    Value worn = Value::list();
    for (const Value& part : _ordnanceInfos.items())
        if (part["type"].asInt() == soldierType && part["position"].asInt() != 0) worn.push(part);
    return worn;
}

// The first match is the whole count, since the merge keeps one record for each typeid. A piece
// not held gives 0.
int64_t PartsProxy::getPieceNumByID(int64_t typeId) const {
    for (const Value& piece : _pieceInfos.items())
        if (piece["typeid"].asInt() == typeId) return piece["num"].asInt();
    return 0;
}

Value PartsProxy::getDataFromOrdnanceConfig(const Value& record) const {
    return OrdnanceAttributes::valuesOf(tables(), record);
}

Value PartsProxy::getSoldierTypePowerMap(int soldierType) const {
    using OrdnanceAttributes::ALL;
    // sums runs parallel to ALL: slot i collects the attribute ALL[i] over the worn parts of this
    // soldier kind.
    int64_t sums[ALL.size()] = {};
    ConfigDataManager& config = tables();
    for (const Value& part : _ordnanceInfos.items()) {
        if (part["type"].asInt() != soldierType || part["position"].asInt() == 0) continue;
        const ConfigRow row = config.getConfigById("OrdnanceConfig", part["typeid"]);
        for (std::size_t i = 0; i < ALL.size(); ++i) sums[i] += OrdnanceAttributes::groupSum(row, ALL[i].group, part);
    }
    Value bonus = Value::map();
    // Every entry of ALL gets its key, with 0 where no worn part adds to it, so readers find the
    // full set even when nothing is worn.
    for (std::size_t i = 0; i < ALL.size(); ++i) bonus.set(std::to_string(ALL[i].soldierKey), sums[i]);
    return bonus;
}

}  // namespace game
