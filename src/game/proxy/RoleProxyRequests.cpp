// The role module's remaining replies and pushes, the item notices, the
// open-server gift and the role's part of the daily reset.
#include "component/ComponentUtils.h"
#include "component/UiServices.h"
#include "framework/log/Logger.h"
#include "framework/module/GameInterface.h"
#include "framework/module/ReplyCode.h"
#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"
#include "game/manager/EffectQueueManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/ChatAccess.h"
#include "game/manager/access/LegionHelpAccess.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;

namespace {

constexpr int ROLE_MODULE = 2;
// Value of the record's type field once the gift days are over; resetCountSyncData sets it and
// branches on it.
constexpr int64_t SLOT_MACHINE_PHASE = 2;
// Stored in allDay in place of a day count, and negative so that it can't be mistaken for one. A 0
// there means the draw is open.
constexpr int64_t DRAWN_TODAY = -1;

}  // namespace

void RoleProxy::onTriggerNet20008Resp(const Value& data) {
    if (framework::replySucceeded(data)) {
        _name = data["name"].asText();
        // The name is held twice, so both copies change together once the actor info has been
        // filled in.
        if (_actorInfo.isMap()) _actorInfo.set("name", data["name"]);
    }
    sendNotification(AppEvent::PROXY_UPDATE_ROLE_INFO, data);
}

void RoleProxy::onTriggerNet20009Resp(const Value&) {
    framework::logger::error("!20009已接受，已不做处理！");
}

void RoleProxy::onTriggerNet20010Resp(const Value& data) {
    if (framework::replySucceeded(data) && data.has("state"))
        _prestigeState = data["state"].asInt();
}

void RoleProxy::onTriggerNet20012Resp(const Value& data) {
    // Only a success changes the head, and only by the fields it holds.
    if (framework::replySucceeded(data)) {
        if (data.has("iconId")) _iconId = data["iconId"].asInt();
        if (data.has("pendantId")) _pendantId = data["pendantId"].asInt();
    }
    // Sent for a refused change too, with the reply itself, so listeners have to look at the
    // result.
    sendNotification(AppEvent::PROXY_UPDATE_ROLE_HEAD, data);
}

void RoleProxy::onTriggerNet20014Resp(const Value& data) {
    _worldTileX = data["worldTileX"].asInt();
    _worldTileY = data["worldTileY"].asInt();
    sendNotification(AppEvent::PROXY_BUILDING_MOVE,
                     Value::map({{"x", _worldTileX}, {"y", _worldTileY}}));
}

void RoleProxy::onTriggerNet20015Req(const Value& record) {
    syncNetReq(ROLE_MODULE, 20015, record);
}
void RoleProxy::onTriggerNet20016Req(const Value& record) {
    syncNetReq(ROLE_MODULE, 20016, record);
}

// Takes the claimed day out of canGet and rebuilds the day states from what is left. With canGet 3
// and 4 and dayNum 3, only 4 remains claimable.
void RoleProxy::onTriggerNet20015Resp(const Value& data) {
    if (!framework::replySucceeded(data) || !_openServerData.isMap()) return;
    const Value canGet = _openServerData["canGet"];
    // The remaining days go into a new list, so nothing is removed from the one being walked.
    Value kept = Value::list();
    for (const Value& day : canGet.items()) {
        if (day != data["dayNum"]) kept.push(day);
    }
    _openServerData.set("canGet", kept);
    initOpenServerData(_openServerData);
}

void RoleProxy::onTriggerNet20016Resp(const Value& data) {
    // The day's draw counts as taken only when the server hands out its
    // rewards (rs 0 with rewardInfo, after a draw or in the state of a day
    // already drawn): a refused draw leaves it open, and red dot 12 with it.
    if (framework::replySucceeded(data) && data["rewardInfo"].size() > 0) setTigerMachinePoint();
    sendNotification(AppEvent::PROXY_EVERYDAYLOGGIFT_INFO_UPDATE, data);
}

void RoleProxy::onTriggerNet20017Resp(const Value& data) {
    if (framework::replySucceeded(data)) _preid = data["preid"].asInt();
}

void RoleProxy::onTriggerNet20201Resp(const Value& data) {
    _legionName = data["name"].asText();
    // An empty name means the player is in no legion, so the help requests of others no longer
    // concern them.
    if (_legionName.empty()) {
        if (auto* help = proxy<LegionHelpAccess>()) help->deleteAllOtherHelpInfos();
    }
    sendNotification(AppEvent::PROXY_LEGION_MAINSCENE_BUILDING_UPDATE, Value::map());
}

void RoleProxy::onTriggerNet20700Resp(const Value& data) {
    setLegionLeaderWorldTilePos(data["legionLeaderX"].asInt(), data["legionLeaderY"].asInt());
}

void RoleProxy::onTriggerNet140008Resp(const Value& data) {
    // All notices are queued before the first one starts. If one is already on screen, its
    // completion callback takes up the new ones.
    for (const Value& notice : data["info"].items()) _infoQueue.push_back(notice);
    if (!_isShowNotice) showNextNotice();

    Value chat = data["chatInfo"];
    if (!chat.isMap()) return;
    chat.set("isNotice", true);
    // The chat line is passed on only when it comes from this player. It is wrapped as a 140000
    // reply with a single entry, so the chat proxy handles it like an ordinary one.
    if (chat["playerId"] != getPlayerId()) return;
    if (auto* chats = proxy<ChatAccess>()) {
        chats->onTriggerNet140000Resp(Value::map({{"chats", Value::list({chat})}, {"type", 1}}));
    }
}

// Shows one notice and returns; showNotice calls back here when it is done. Nameless notices are
// skipped, and the showing flag is cleared only when the queue has run dry.
void RoleProxy::showNextNotice() {
    while (!_infoQueue.empty()) {
        // Copied out before the pop, which destroys the queue's own element.
        const Value notice = _infoQueue.front();
        _infoQueue.pop_front();
        if (notice["name"].asText().empty()) continue;
        // Set before scrollNotice, which can call straight back into this method and clear the
        // flag. Set afterwards, it could stay true with an empty queue, and later pushes would
        // never start a notice.
        _isShowNotice = true;
        scrollNotice(notice);
        return;
    }
    _isShowNotice = false;
}

void RoleProxy::scrollNotice(const Value& notice) {
    component::UiServices* ui = uiServices();
    // A non-null result also proves that there is a current state, which the call below
    // dereferences.
    if (!ui) {
        // Nowhere to show it: the queue goes on without it.
        showNextNotice();
        return;
    }
    ui->utils.showNotice({*ui, getGame()->effectQueueManager(), *getCurState()}, notice,
                         engine::Callback::of<&RoleProxy::showNextNotice>(this));
}

// Reading clears the id, so a second call returns 0 until another 20017 reply arrives.
int64_t RoleProxy::getPreid() {
    const int64_t id = _preid;
    _preid = 0;
    return id;
}

std::size_t RoleProxy::giftDays() {
    return getGame() ? getGame()->services().configData().getConfigData("DayLandConfig").size() : 0;
}

// Gives each day a state: 2 for claimable, 0 for reached with nothing to claim, 1 for still to
// come. With five days, allDay 3 and canGet holding 3, the states are 0, 0, 2, 1, 1.
void RoleProxy::initOpenServerData(const Value& giftRecord) {
    _openServerData = giftRecord;
    const Value canGet = giftRecord["canGet"];
    const int64_t allDay = giftRecord["allDay"].asInt();
    _openServerList = Value::list();
    for (std::size_t day = 1; day <= giftDays(); ++day) {
        bool claimable = false;
        for (const Value& d : canGet.items())
            claimable = claimable || d.asInt() == static_cast<int64_t>(day);
        // Claimable is tested first, so a day in canGet gets 2 whatever allDay says.
        const int64_t state = claimable ? 2 : (static_cast<int64_t>(day) <= allDay ? 0 : 1);
        _openServerList.push(Value::map({{"state", state}}));
    }
    sendNotification(AppEvent::PROXY_OPENSERVERGIFT_INFO_UPDATE);
    checkGiftRedPoint();
}

void RoleProxy::checkGiftRedPoint() {
    if (auto* redPoints = proxy<RedPointProxy>()) redPoints->checkThirtyRedPoint();
}

void RoleProxy::setTigerMachinePoint() {
    if (!_openServerData.isMap()) return;
    _openServerData.set("allDay", DRAWN_TODAY);
    checkGiftRedPoint();
}

// Does nothing until the role info has arrived. The prestige state is cleared even when there is
// no gift record.
void RoleProxy::resetCountSyncData() {
    if (!_isInitInfo) return;
    _prestigeState = 0;
    if (!_openServerData.isMap()) return;
    const int64_t days = static_cast<int64_t>(giftDays());
    const int64_t allDay = _openServerData["allDay"].asInt();
    // After the last gift day a new day only opens the free draw again; counting
    // on from 0 or -1 would add gift days that the slot machine never clears.
    if (_openServerData["type"].asInt() == SLOT_MACHINE_PHASE) {
        // Opens the draw again by overwriting the DRAWN_TODAY mark.
        _openServerData.set("allDay", 0);
        checkGiftRedPoint();
    } else if (allDay < days) {
        // Moves to the next gift day and makes it claimable: allDay 3 becomes 4, and 4 joins
        // canGet.
        _openServerData.set("allDay", allDay + 1);
        Value canGet = _openServerData["canGet"];
        if (!canGet.isList()) {
            canGet = Value::list();
            // Stored before the push, and nothing is written back after it, so this needs canGet
            // and the record to refer to the same list.
            _openServerData.set("canGet", canGet);
        }
        canGet.push(allDay + 1);
        initOpenServerData(_openServerData);
    } else if (allDay == days) {
        // Reached on the reset after the last gift day: with 7 days and allDay 7, the type
        // switches to the slot machine, the gift module closes and allDay 0 opens the first draw.
        // The next reset then takes the first branch.
        _openServerData.set("type", SLOT_MACHINE_PHASE);
        sendAppEvent(AppEvent::MODULE_EVENT, AppEvent::MODULE_CLOSE_EVENT,
                     Value::map({{"moduleName", ModuleName::OpenServerGiftModule}}));
        _openServerData.set("allDay", 0);
        checkGiftRedPoint();
    }
}

}  // namespace game
