/*
 * Answers of module 17 and the role data fill two maps keyed by player id text, friends and
 * blessings, while a third map holds world bookmarks keyed by name. Requests only send; the maps
 * change when the matching answer passes its success check, after which an event tells listeners
 * to read the lists again through the getters. Blessing progress lives inside the stored records
 * as blessState and getState, where 0 is open and 1 is done, and the id lists and counts are
 * filtered from those fields at query time.
 */
#include "game/proxy/FriendProxy.h"

#include "framework/module/ReplyCode.h"
#include "framework/utils/Printf.h"
#include "game/const/ClientCacheType.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/SystemProxy.h"

namespace game {

using engine::Value;

namespace {

// The order is that of the map's text keys, so the result does not show when a record arrived.
Value valuesOf(const std::map<std::string, Value>& records) {
    Value list = Value::list();
    for (const auto& [key, record] : records) list.push(record);
    return list;
}

// Only the playerId values are returned, ready to be passed on as the playerIds of a request.
Value idsWhere(const std::map<std::string, Value>& records, const char* field, int64_t state) {
    Value ids = Value::list();
    for (const auto& [key, record] : records)
        if (record[field].asInt() == state) ids.push(record["playerId"]);
    return ids;
}

}  // namespace

FriendProxy::FriendProxy() : BasicProxy("FriendProxy") {
    proxyName = std::string(NAME);
    // Each number registered here has an onTriggerNet method of the same number ending in Resp; a
    // new command needs both.
    GC_NET_HANDLER(170000);
    GC_NET_HANDLER(170001);
    GC_NET_HANDLER(170002);
    GC_NET_HANDLER(170003);
    GC_NET_HANDLER(170004);
    GC_NET_HANDLER(170005);
    GC_NET_HANDLER(170006);
    GC_NET_HANDLER(30103);
}

void FriendProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    onTriggerNet170000Resp(roleData["friBleInfos"]);
}

void FriendProxy::resetAttr() {
    BasicProxy::resetAttr();
    _friends.clear();
    _blessings.clear();
    _worldCollections.clear();
}

void FriendProxy::resetCountSyncData() { dailyReset(); }

void FriendProxy::onTriggerNet30103Resp(const Value& push) {
    if (push["blessStateLog"].asInt() == BLESS_RESET_LOG) dailyReset();
}

// A blessing still waiting survives the reset: with one record at getState 1 and another at 0,
// only the first is erased. Friends stay in the list and merely return to blessState 0, so
// getCanBlessPlayerIdList names them again.
void FriendProxy::dailyReset() {
    for (auto& [id, record] : _friends) record.set("blessState", 0);
    std::erase_if(_blessings, [](const auto& entry) { return entry.second["getState"].asInt() == 1; });
    sendNotification(AppEvent::PROXY_FRIEND_INFO_UPDATE, Value::list());
    sendNotification(AppEvent::PROXY_FRIEND_BLESS_UPDATE, Value::list());
}

// An unknown id gives an empty string. A null argument skips formatting altogether, and when
// formatting fails the raw word is shown instead of nothing.
std::string FriendProxy::textOf(int id, const Value& arg) const {
    const std::string word(TextWords::getTextWord(id).value_or(""));
    if (arg.isNull()) return word;
    return framework::formatPrintf(word, {arg}).value_or(word);
}

void FriendProxy::addFriendReq(const Value& playerId) {
    syncNetReq(MODULE, 170001, Value::map({{"playerId", playerId}}));
}

void FriendProxy::removeFriendReq(const Value& playerId) {
    syncNetReq(MODULE, 170003, Value::map({{"playerId", playerId}}));
}

// Takes a list of ids, so one request can cover many friends; blessState stays as it is until the
// answer names the ids that went through.
void FriendProxy::blessFriendReq(const Value& playerIds) {
    syncNetReq(MODULE, 170004, Value::map({{"playerIds", playerIds}}));
}

void FriendProxy::getBlessReq(const Value& playerIds) {
    syncNetReq(MODULE, 170006, Value::map({{"playerIds", playerIds}}));
}

void FriendProxy::onTriggerNet170000Resp(const Value& push) {
    for (const Value& info : push["friendInfos"].items()) _friends[info["playerId"].asText()] = info;
    for (const Value& info : push["blessInfos"].items()) _blessings[info["playerId"].asText()] = info;
    sendNotification(AppEvent::PROXY_FRIEND_INFO_UPDATE, Value::list());
}

void FriendProxy::onTriggerNet170001Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    const Value info = reply["friendInfo"];
    showSysMessage(textOf(ADDED_TEXT, info["name"]));
    _friends[info["playerId"].asText()] = info;
    // This event carries the added record, while the other friend list updates send an empty list.
    sendNotification(AppEvent::PROXY_FRIEND_INFO_UPDATE, Value::list({info}));
}

// A search result is only passed on to listeners and never enters the friends map.
void FriendProxy::onTriggerNet170002Resp(const Value& reply) {
    if (framework::replySucceeded(reply)) sendNotification(AppEvent::PROXY_FRIEND_SEARCH, reply["friendInfo"]);
}

void FriendProxy::onTriggerNet170003Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // An id no longer kept (removed twice) has no name to tell: only the list is redrawn.
    const auto it = _friends.find(reply["playerId"].asText());
    if (it != _friends.end()) {
        // The message has to come before the erase, because the name is read from the record the
        // iterator points to.
        showSysMessage(textOf(REMOVED_TEXT, it->second["name"]));
        _friends.erase(it);
    }
    sendNotification(AppEvent::PROXY_FRIEND_INFO_UPDATE, Value::list());
}

void FriendProxy::onTriggerNet170004Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // Only ids still held are marked. If the answer names a friend and an id no longer kept, the
    // friend gets blessState 1 and the other is skipped, since indexing the map here would create
    // an empty friend.
    for (const Value& id : reply["playerIds"].items()) {
        const auto it = _friends.find(id.asText());
        if (it != _friends.end()) it->second.set("blessState", 1);
    }
    showSysMessage(textOf(BLESSED_TEXT));
    sendNotification(AppEvent::PROXY_FRIEND_INFO_UPDATE, Value::list());
}

void FriendProxy::onTriggerNet170005Resp(const Value& push) {
    // A newer blessing from the same player overwrites the earlier record together with its
    // getState.
    for (const Value& info : push["blessInfos"].items()) _blessings[info["playerId"].asText()] = info;
    sendNotification(AppEvent::PROXY_FRIEND_BLESS_UPDATE, Value::list());
    updateRedPoint();
}

void FriendProxy::onTriggerNet170006Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    for (const Value& id : reply["playerIds"].items()) {
        const auto it = _blessings.find(id.asText());
        // The record is kept after collection, because getGetBlessNum counts the entries at 1;
        // dailyReset is what removes them.
        if (it != _blessings.end()) it->second.set("getState", 1);
    }
    showSysMessage(textOf(COLLECTED_TEXT));
    sendNotification(AppEvent::PROXY_FRIEND_BLESS_UPDATE, Value::list());
    // The recount comes after the states are set, so it does not run on the old ones.
    updateRedPoint();
}

Value FriendProxy::getFriendInfos() const { return valuesOf(_friends); }

bool FriendProxy::isFriend(const Value& playerId) const { return _friends.count(playerId.asText()) > 0; }

Value FriendProxy::getFriendInfo(const Value& playerId) const {
    const auto it = _friends.find(playerId.asText());
    return it == _friends.end() ? Value() : it->second;
}

Value FriendProxy::getCanBlessPlayerIdList() const { return idsWhere(_friends, "blessState", 0); }

Value FriendProxy::getBlessInfos() const { return valuesOf(_blessings); }

int64_t FriendProxy::getState(const Value& blessing) const { return blessing["getState"].asInt(); }

Value FriendProxy::getBlessInfo(const Value& playerId) const {
    const auto it = _blessings.find(playerId.asText());
    return it == _blessings.end() ? Value() : it->second;
}

int64_t FriendProxy::getGetBlessNum() const {
    return static_cast<int64_t>(idsWhere(_blessings, "getState", 1).size());
}

Value FriendProxy::getCanGetBlessPlayerIdList() const { return idsWhere(_blessings, "getState", 0); }

void FriendProxy::updateRedPoint() {
    if (auto* redPoints = proxy<RedPointProxy>()) redPoints->checkFriendRedPoint();
}

void FriendProxy::initWorldCollectionInfos(const Value& decoded) {
    // Clearing first makes the decoded entry the whole truth; without it, bookmarks missing from
    // the entry would linger.
    _worldCollections.clear();
    for (const Value& info : decoded["infos"].items())
        _worldCollections[info["name"].asText()] = info;
}

Value FriendProxy::getWorldCollectionsByIsPerson(int64_t isPerson) const {
    Value kept = Value::list();
    for (const auto& [name, info] : _worldCollections) {
        if (info["isPerson"].asInt() == isPerson) kept.push(info);
    }
    return kept;
}

Value FriendProxy::getWorldCollectBySelect(const Value& selection) const {
    Value kept = Value::list();
    for (const auto& [name, info] : _worldCollections) {
        // Starts true, so a selection of zeros, or an empty one, keeps every bookmark, even one
        // without tags. With selection 0, 3 a bookmark tagged 3 and 5 is kept; with selection 2, 3
        // it is dropped because 2 is not found.
        bool carriesAll = true;
        for (const Value& slot : selection.items()) {
            if (slot.asInt() == 0) continue;
            bool carries = false;
            for (const Value& tag : info["tags"].items()) carries = carries || tag.asInt() == slot.asInt();
            carriesAll = carriesAll && carries;
        }
        if (carriesAll) kept.push(info);
    }
    return kept;
}

// With save false the change stays local until some later upload, which sends the full list and so
// includes it.
void FriendProxy::updateWorldCollectionInfo(const Value& record, bool save) {
    _worldCollections[record["name"].asText()] = record;
    if (save) synWorldCollectionInfo();
}

// Deleting does not upload; synWorldCollectionInfo has to run afterwards for the server's cache to
// lose the bookmark too.
void FriendProxy::delWorldCollectionInfo(const Value& record) { _worldCollections.erase(record["name"].asText()); }

void FriendProxy::synWorldCollectionInfo() {
    // Without a SystemProxy nothing is sent and the local bookmarks stay unchanged.
    if (auto* system = proxy<SystemProxy>()) {
        system->updateProtoGeneratedMessage(ClientCacheType::WORLD_COLLECTION,
                                            Value::map({{"infos", getWorldCollectionInfos()}}));
    }
}

Value FriendProxy::getWorldCollectionInfos() const { return valuesOf(_worldCollections); }

}  // namespace game
