/*
 * Implements the shared base of the proxies: null-tolerant forwarding to the game, its current
 * state, the net channel and the message centre, plus reply dispatch and a countdown store.
 * Requests leave through syncNetReq and replies come back through syncNetRecv, which looks the
 * command up in the handler table. Countdowns enter through pushRemainTime, are computed on demand
 * from the wall clock, and are handed to their callbacks by update(). The forwarding depends on
 * setGame and setMsgCenter having been called; before that, and again after finalize(), these
 * calls do nothing or answer null, false or an empty value.
 */
#include "framework/module/BasicProxy.h"

#include <algorithm>
#include <vector>

#include "engine/core/ErrorBoundary.h"
#include "framework/event/MsgCenter.h"
#include "framework/log/Logger.h"
#include "framework/module/GameInterface.h"
#include "framework/module/GameStateInterface.h"
#include "framework/module/NetChannelInterface.h"
#include "game/events/AppEvent.h"
#include "game/manager/Services.h"

namespace framework {

namespace {

using game::AppEvent;
constexpr int RESYNC_SECONDS = 3;
constexpr int FAILED_SYNCS_BEFORE_DISCONNECT = 10;
constexpr int64_t HEARTBEAT_SETBACK_SECONDS = 180;

}  // namespace

// Gives each proxy a handler for 20000, which ends in the virtual initSyncData, so a subclass
// reacts to it by overriding that method rather than by registering the command again.
BasicProxy::BasicProxy(std::string kind) : Ref(std::move(kind)) { GC_NET_HANDLER(20000); }

// unregisterNetEvents() has to run first: overrides that remove their listeners through
// unregisterNetEvent need _msgCenter, and once it is null that call silently does nothing.
void BasicProxy::finalize() {
    unregisterNetEvents();
    _msgCenter = nullptr;
    proxyName.clear();
    _game = nullptr;
    _remainTimeMap.clear();
}

void BasicProxy::resetAttr() { _remainTimeMap.clear(); }

GameStateInterface* BasicProxy::getCurState() const {
    return _game ? _game->getCurState() : nullptr;
}

NetChannelInterface* BasicProxy::getNetChannel() const {
    return _game ? _game->getNetChannel() : nullptr;
}

void BasicProxy::showSysMessage(const std::string& content, const engine::Value& colour,
                                int fontSize) {
    if (auto* state = getCurState()) state->showSysMessage(content, colour, fontSize);
}

void BasicProxy::showLoading(const std::string& text, const engine::Value& type) {
    if (auto* state = getCurState()) state->showLoading(text, type);
}

void BasicProxy::hideLoading(const engine::Callback& then) {
    if (auto* state = getCurState()) state->hideLoading(then);
}

void BasicProxy::showMessageBox(const std::string& content, const engine::Callback& ok,
                                const engine::Callback& cancel, const std::string& okTitle,
                                const std::string& cancelTitle) {
    if (auto* state = getCurState())
        state->showMessageBox(content, ok, cancel, okTitle, cancelTitle);
}

engine::Node* BasicProxy::getCurGameLayer(const std::string& layerName) const {
    auto* state = getCurState();
    return state ? state->getLayer(layerName) : nullptr;
}

BasicProxy* BasicProxy::getProxy(const std::string& key) const {
    return _game ? _game->getProxy(key) : nullptr;
}

bool BasicProxy::isModuleShow(const std::string& moduleName) const {
    auto* state = getCurState();
    return state && state->isModuleShow(moduleName);
}

std::string BasicProxy::getCurShowModuleName() const {
    auto* state = getCurState();
    return state ? state->getCurShowModuleName() : std::string();
}

void BasicProxy::registerNetEvent(const engine::Value& mainEvent, const engine::Value& subEvent,
                                  const engine::Callback& listener) {
    if (_msgCenter) _msgCenter->addEventListener(mainEvent, subEvent, listener);
}

void BasicProxy::unregisterNetEvent(const engine::Value& mainEvent, const engine::Value& subEvent,
                                    const engine::Callback& listener) {
    if (_msgCenter) _msgCenter->removeEventListener(mainEvent, subEvent, listener);
}

void BasicProxy::sendRegisterNetEvent(const engine::Value& mainEvent, const engine::Value& subEvent,
                                      const engine::Value& data) {
    if (_msgCenter) _msgCenter->sendNotification(mainEvent, subEvent, data);
}

void BasicProxy::addEventListener(std::string_view eventName, const engine::Callback& listener) {
    registerNetEvent(AppEvent::PROXY_EVENT, eventName, listener);
}

void BasicProxy::removeEventListener(std::string_view eventName, const engine::Callback& listener) {
    unregisterNetEvent(AppEvent::PROXY_EVENT, eventName, listener);
}

void BasicProxy::sendNotification(std::string_view eventName, const engine::Value& data) {
    sendRegisterNetEvent(AppEvent::PROXY_EVENT, eventName, data);
}

void BasicProxy::showModule(const engine::Value& moduleEvent) {
    sendRegisterNetEvent(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT, moduleEvent);
}

// Overrides must call this before they push countdowns from the new data; called afterwards, it
// would erase what they had just pushed.
void BasicProxy::initSyncData(const engine::Value&) { _remainTimeMap.clear(); }

void BasicProxy::syncNetReq(int moduleId, int64_t cmdId, const engine::Value& record) {
    if (auto* channel = getNetChannel()) {
        channel->onSend(
            engine::Value::map({{"moduleId", moduleId}, {"cmdId", cmdId}, {"obj", record}}));
    }
    // Keyed by command, so a repeated request overwrites the earlier time and the delay is
    // measured from the latest one. The time is noted even when there was no channel to send on.
    if (_game) _netReqTimeMap[cmdId] = _game->services().clock().monotonic();
}

void BasicProxy::syncNetRecv(int64_t cmdId, const engine::Value& data) {
    auto handler = _netHandlers.find(cmdId);
    if (handler == _netHandlers.end()) return;
    NetHandler call = handler->second;
    // The label carries the command, for example "onTriggerNet20002Resp" for 20002.
    engine::guarded("onTriggerNet" + std::to_string(cmdId) + "Resp", [&] { call(*this, data); });
    auto sent = _netReqTimeMap.find(cmdId);
    if (sent != _netReqTimeMap.end() && _game) {
        // The monotonic clock: the time a player waited, which processor time does not measure.
        const double elapsedMs = (_game->services().clock().monotonic() - sent->second) * 1000.0;
        logger::error("=====%d操作延迟:%f==========", cmdId, elapsedMs);
    }
}

// Push countdowns only once a game is set: insertTime comes from here, and an entry stamped 0
// would count as long ended when read against the real clock.
int64_t BasicProxy::wallNow() const { return _game ? _game->services().clock().wallSeconds() : 0; }

void BasicProxy::pushRemainTime(const std::string& key, int64_t seconds, std::optional<int64_t> cmd,
                                const engine::Value& data, const engine::Callback& callback) {
    // A time already past ends the countdown as 0 does: kept, it would ask
    // the server again at every resync.
    if (seconds <= 0) {
        _remainTimeMap.erase(key);
        return;
    }
    // A fresh entry has neither syncTime nor syncCount, so replacing a key also restarts its
    // hand-over cycle from the beginning.
    RemainTimeEntry entry;
    entry.remainTime = seconds;
    entry.cmd = cmd;
    entry.data = data;
    entry.callback = callback;
    entry.insertTime = wallNow();
    entry.id = _nextEntryId++;
    _remainTimeMap[key] = std::move(entry);
}

// Nothing ticks down in storage; the rest is derived at each call. 60 seconds inserted at 1000
// leave 15 at 1045, and at 1100 the result of -40 is raised to 0.
int64_t BasicProxy::getCurRemainTimeByObj(const RemainTimeEntry& entry) const {
    return std::max<int64_t>(0, entry.remainTime - (wallNow() - entry.insertTime));
}

// An ended countdown and an unknown key both give 0; use findRemainTime to tell them apart.
int64_t BasicProxy::getRemainTime(const std::string& key) const {
    const RemainTimeEntry* entry = findRemainTime(key);
    return entry ? getCurRemainTimeByObj(*entry) : 0;
}

// The pointer leads into the map: it dangles once the key is erased, and shows the new values
// after the key is pushed again.
const BasicProxy::RemainTimeEntry* BasicProxy::findRemainTime(const std::string& key) const {
    auto it = _remainTimeMap.find(key);
    return it == _remainTimeMap.end() ? nullptr : &it->second;
}

// Works in two phases: the first collects due entries without calling out, the second runs the
// callbacks. Callbacks may push or remove countdowns, which would disturb a loop running over the
// map itself.
void BasicProxy::update() {
    if (!_game) return;
    game::GameConfig& config = _game->services().gameConfig();
    const int64_t now = wallNow();

    struct Member {
        std::string key;
        uint64_t id;
    };
    std::map<int64_t, std::vector<Member>> groups;
    // Erased after the loop, since erasing the current entry inside it would invalidate the
    // iteration.
    std::vector<std::string> endedPlain;
    for (auto& [key, entry] : _remainTimeMap) {
        if (!entry.syncTime && getCurRemainTimeByObj(entry) == 0) {
            // Set to 1, not incremented: while disconnected a new entry never gets its syncTime,
            // so this branch repeats each pass without counting as failed attempts.
            entry.syncCount = 1;
            if (entry.cmd) {
                groups[*entry.cmd].push_back({key, entry.id});
            } else {
                endedPlain.push_back(key);
            }
        }
        // Cannot follow the branch above in the same pass, because syncTime is written only at
        // hand-over. An entry first handed over at 100 is due again at 103 and 106, and while
        // connected reaches a count of 10 at 127.
        if (entry.syncTime && now - *entry.syncTime >= RESYNC_SECONDS) {
            entry.syncCount = entry.syncCount.value_or(0) + 1;
            groups[entry.cmd.value_or(0)].push_back({key, entry.id});
        }
        if (entry.syncCount.value_or(0) >= FAILED_SYNCS_BEFORE_DISCONNECT && config.isConnected) {
            logger::error("=========同步请求失败10次了==自动断线====:%d============",
                          entry.cmd.value_or(0));
            config.lastHeartbeatTime -= HEARTBEAT_SETBACK_SECONDS;
        }
    }
    for (const auto& key : endedPlain) _remainTimeMap.erase(key);
    // Plain countdowns are already gone by now, connected or not. Returning before syncTime is
    // written keeps newly ended entries due for the first pass after reconnecting.
    if (!config.isConnected) return;

    for (const auto& [cmd, members] : groups) {
        engine::Value list = engine::Value::list();
        engine::Callback callback;
        for (const Member& m : members) {
            // A callback of an earlier group may have replaced or removed this entry.
            auto it = _remainTimeMap.find(m.key);
            if (it == _remainTimeMap.end() || it->second.id != m.id) continue;
            // Stamped before the callback runs, so an entry that the callback pushes anew keeps
            // its own unset syncTime.
            it->second.syncTime = wallNow();
            if (!it->second.data.isNull()) list.push(it->second.data);
            // The last surviving member's callback serves the whole group, so entries sharing a
            // cmd should carry equivalent callbacks. Members with null data add nothing to the
            // list, which can therefore arrive empty.
            callback = it->second.callback;
        }
        if (callback.empty()) continue;
        engine::guarded("BasicProxy:update", [&] { callback(list); });
    }
}

void BasicProxy::errorCodeHandler(int64_t cmdId, int64_t resultCode) {
    if (auto* channel = getNetChannel()) {
        channel->errorCodeHandler(cmdId, engine::Value::map({{"rs", resultCode}}));
    }
}

void BasicProxy::changeState(const std::string& stateName) {
    sendRegisterNetEvent(AppEvent::STATE_EVENT, AppEvent::STATE_CHANGE_EVENT,
                         engine::Value::map({{"stateName", stateName}}));
}

void BasicProxy::setLocalData(const std::string& key, const engine::Value& value, bool global) {
    if (_game) _game->services().localDB().setValueForKey(key, value, global);
}

// Without a game the answer is nullopt, and setLocalData stores nothing.
std::optional<std::string> BasicProxy::getLocalData(const std::string& key, bool global) const {
    if (!_game) return std::nullopt;
    return _game->services().localDB().getValueForKey(key, global);
}

}  // namespace framework
