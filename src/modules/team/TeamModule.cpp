/*
 * Connects the troop screen's view with the server and the proxies. Requests arrive as view events
 * and leave as server messages, or through the soldier proxy when a team is saved; replies come
 * back to the on...Resp methods, which update the proxies first where needed and then the view.
 * Two records are kept between calls: the world target, set on opening, decides which way a fight
 * request goes, and the pending fight waits for the server's answer before the battle starts. The
 * view is created in initModule, before any listener that uses it.
 */
#include "modules/team/TeamModule.h"

#include "framework/module/ReplyCode.h"
#include "game/const/GameConfig.h"
#include "game/events/AppEvent.h"
#include "game/manager/access/DungeonAccess.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/BattleProxy.h"
#include "modules/team/event/TeamEvent.h"
#include "modules/team/view/TeamView.h"

namespace game {

using engine::Value;

namespace {

// Each command number is its module number times 10000 plus an index: 40002 is module 4, index 2,
// and 270001 is module 27, index 1. Sending and listening use the same pair, so a module and its
// command must be changed together.
constexpr int SOLDIER_MODULE = 4;
constexpr int64_t REPAIR_CMD = 40002;
constexpr int64_t WOUNDED_CMD = 40001;
constexpr int EVENT_MODULE = 6;
constexpr int64_t PRE_FIGHT_CMD = 60002;
constexpr int64_t BUY_TIMES_CMD = 60004;
constexpr int64_t SWEEP_CMD = 60005;
constexpr int WORLD_MODULE = 8;
constexpr int64_t ATTACK_CMD = 80001;
constexpr int64_t SPEED_UP_CMD = 80004;
constexpr int64_t MARCH_TIME_CMD = 80012;
constexpr int ROLE_MODULE = 2;
constexpr int64_t ENERGY_BOUGHT_CMD = 20011;
constexpr int LEGION_DUNGEON_MODULE = 27;
constexpr int64_t LEGION_PRE_FIGHT_CMD = 270001;

// Checks the kind of value before comparing, because extraMsg may also be null or a map.
bool isText(const Value& v, const char* text) { return v.isText() && v.asText() == text; }

}  // namespace

TeamModule::TeamModule(const std::string& stateName) : BasicModule(stateName, "TeamModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

TeamView* TeamModule::getTeamView() const { return static_cast<TeamView*>(getView()); }

// The view has to exist before the listeners are added: the first group is registered on it, and
// the reply and proxy handlers call getTeamView without a further check.
void TeamModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<TeamView>(engine::RefPtr<engine::Node>(getRootNode())));
    framework::BasicView* view = getView();
    view->addEventListener(TeamEvent::GOFIGHT_REQ, engine::Callback::of<&TeamModule::onFightReq>(this));
    view->addEventListener(TeamEvent::KEEP_TEAM_REQ,
                           engine::Callback::of<&TeamModule::onKeepTeamReq>(this));
    view->addEventListener(TeamEvent::REPAIRE_REQ, engine::Callback::of<&TeamModule::onRepairReq>(this));
    view->addEventListener(TeamEvent::ADDSPEED_REQ,
                           engine::Callback::of<&TeamModule::onAddSpeedReq>(this));
    view->addEventListener(TeamEvent::SLEEP_REQ, engine::Callback::of<&TeamModule::onSleepReq>(this));
    view->addEventListener(TeamEvent::BUYTIMES_REQ,
                           engine::Callback::of<&TeamModule::onBuyTimesReq>(this));
    // Both ways of asking about a fight end in the same handler, since the pending record already
    // holds all that is needed to start the battle.
    addEventListener(Value(LEGION_DUNGEON_MODULE), Value(LEGION_PRE_FIGHT_CMD),
                     engine::Callback::of<&TeamModule::onPreFightResp>(this));
    addEventListener(Value(EVENT_MODULE), Value(PRE_FIGHT_CMD),
                     engine::Callback::of<&TeamModule::onPreFightResp>(this));
    addEventListener(Value(WORLD_MODULE), Value(MARCH_TIME_CMD),
                     engine::Callback::of<&TeamModule::onRunTimeResp>(this));
    addEventListener(Value(SOLDIER_MODULE), Value(REPAIR_CMD),
                     engine::Callback::of<&TeamModule::onRepairResp>(this));
    addEventListener(Value(SOLDIER_MODULE), Value(WOUNDED_CMD),
                     engine::Callback::of<&TeamModule::onWoundedListResp>(this));
    addEventListener(Value(EVENT_MODULE), Value(BUY_TIMES_CMD),
                     engine::Callback::bind(
                         this,
                         [this](const Value& reply) {
                             // A failed reply is dropped here, so the view sees only a price or a
                             // purchase that went through.
                             if (framework::replySucceeded(reply)) getTeamView()->onBuyTimesResp(reply);
                         },
                         "TeamModule buy times"));
    addEventListener(Value(EVENT_MODULE), Value(SWEEP_CMD),
                     engine::Callback::of<&TeamModule::onSleepResp>(this));
    addEventListener(Value(ROLE_MODULE), Value(ENERGY_BOUGHT_CMD),
                     engine::Callback::bind(
                         this, [this] { getTeamView()->updaeEnergyNeedMoney(); },
                         "TeamModule energy bought"));
    addEventListener(std::string(AppEvent::NET_EVENT), std::string(AppEvent::NET_SUCCESS_RECONNECT),
                     engine::Callback::bind(
                         this, [this] { getTeamView()->onReconnect(); }, "TeamModule reconnect"));
    // The role data can arrive whole or as an update; either may change the amount shown, so both
    // events redraw it.
    for (const std::string_view roleEvent :
         {AppEvent::PROXY_GET_ROLE_INFO, AppEvent::PROXY_UPDATE_ROLE_INFO}) {
        addProxyEventListener(std::string(GameProxys::Role), std::string(roleEvent),
                              engine::Callback::bind(
                                  this, [this] { getTeamView()->updateCurrJewel(); },
                                  "TeamModule silver"));
    }
    addProxyEventListener(std::string(GameProxys::Soldier), std::string(AppEvent::TASK_TEAM_INFO_UPDATE),
                          engine::Callback::of<&TeamModule::onTaskTeamUpdate>(this));
    addProxyEventListener(std::string(GameProxys::Soldier),
                          std::string(AppEvent::BAD_SOLDIER_LIST_UPDATE),
                          engine::Callback::bind(
                              this, [this] { getTeamView()->badSoldierListUpdate(); },
                              "TeamModule wounded"));
}

// Chooses the slide, lets the base open the module, then sets the mode and fills the view. The
// slide type is set before the base call so that it is in place while the base opens the screen.
void TeamModule::onOpenModule(const Value& extraMsg) {
    // Only the plain opening (nothing, or a panel to show) slides in.
    const bool plain = extraMsg.isNull() || (extraMsg.isMap() && extraMsg.has("panelName"));
    showActionType = plain ? ModuleShowType::LEFT : ModuleShowType::NONE;
    BasicModule::onOpenModule(extraMsg);
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->setMaxFighAndWeight();

    // onFightReq takes the world route whenever this is set. Without the reset, an event fight
    // opened after a world attack would be sent as an attack on the old tile.
    _worldTarget = Value();
    int mode = ATTACK_TEAM;
    std::string target;
    bool toMarches = false;
    if (isText(extraMsg, "fight") || isText(extraMsg, "limitExp") || isText(extraMsg, "sleep")) {
        mode = isText(extraMsg, "sleep") ? SWEEP : EVENT_FIGHT;
        auto* dungeons = proxy<DungeonAccess>();
        // The status is written only when one is set, so an opening with nothing to clear leaves
        // the proxy untouched.
        if (dungeons && !dungeons->getExploreStatus().isNull()) dungeons->setExploreStatus(Value());
    } else if (isText(extraMsg, "workTarget")) {
        toMarches = true;
    } else if (extraMsg.isMap() && extraMsg["type"].asText() == "world") {
        mode = WORLD_ATTACK;
        target = extraMsg["otherCityStr"].asText();
        _worldTarget = extraMsg;
        // The answer arrives later in onRunTimeResp; the set-up tab is filled below without
        // waiting for it.
        sendServerMessage(WORLD_MODULE, MARCH_TIME_CMD,
                          Value::map({{"x", extraMsg["tileX"]}, {"y", extraMsg["tileY"]}}));
    }
    TeamView* view = getTeamView();
    view->setFirstPanelShow(toMarches);
    if (!toMarches) view->updateTeamSet(mode, target);
    view->updateCurrJewel();
    view->onListenCountResp();
    // Drawn on every opening, whichever tab comes first, so the marches tab is already current
    // when the player turns to it.
    refreshMarches();
}

// Without a soldier proxy the view gets an empty list rather than null, so it can still draw.
void TeamModule::refreshMarches() {
    auto* soldiers = proxy<SoldierAccess>();
    getTeamView()->onGetAllWorkResp(soldiers ? soldiers->getSelfTaskTeamInfo() : Value::list());
}

void TeamModule::onTaskTeamUpdate() { refreshMarches(); }

// A world target takes priority over the record's own type: only the record's infos are sent, with
// the tile taken from the target. Otherwise the record is kept and the server is asked about the
// fight.
void TeamModule::onFightReq(const Value& record) {
    if (!_worldTarget.isNull()) {
        auto* soldiers = proxy<SoldierAccess>();
        // With 3 troop queues, a third march already out gives 3 >= 3 and the attack is refused
        // before anything is sent; with 2 out it goes on. The check needs the soldier proxy and is
        // passed over without it.
        if (soldiers && soldiers->getMarchCount() >= soldiers->getTroopCount()) {
            showSysMessage(getTextWord(FULL_QUEUES_TEXT));
            return;
        }
        // The marches tab is shown at once, before the server has answered the attack.
        getTeamView()->onJumpToWorkPanel();
        sendServerMessage(WORLD_MODULE, ATTACK_CMD,
                          Value::map({{"team", record["infos"]},
                                      {"x", _worldTarget["tileX"]},
                                      {"y", _worldTarget["tileY"]}}));
        return;
    }
    // Only one fight can wait at a time; a new request replaces the record kept before.
    _pendingFight = record;
    const int64_t battleType = record["type"].asInt();
    // A type of zero or below asks the server nothing, so no battle follows from it.
    if (battleType <= 0) return;
    if (battleType == BattleType::legion) {
        sendServerMessage(LEGION_DUNGEON_MODULE, LEGION_PRE_FIGHT_CMD,
                          Value::map({{"id", record["id"]}}));
        return;
    }
    sendServerMessage(EVENT_MODULE, PRE_FIGHT_CMD,
                      Value::map({{"battleType", battleType}, {"evendId", record["id"]}}));
}

// An answer with no fight waiting is ignored, as is a failed one, which leaves the screen open.
void TeamModule::onPreFightResp(const Value& reply) {
    if (!framework::replySucceeded(reply) || _pendingFight.isNull()) return;
    // The record is copied out and the field cleared before the battle starts, so a second answer
    // finds nothing pending and can't start the same battle twice.
    const Value fight = _pendingFight;
    _pendingFight = Value();
    if (auto* battles = proxy<BattleProxy>()) battles->startBattleReq(fight);
    onHideSelfHandler();
}

void TeamModule::onKeepTeamReq(const Value& record) {
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->onTriggerNet70001Req(record);
}

void TeamModule::onRepairReq(const Value& record) {
    sendServerMessage(SOLDIER_MODULE, REPAIR_CMD, record);
}

void TeamModule::onAddSpeedReq(const Value& record) {
    sendServerMessage(WORLD_MODULE, SPEED_UP_CMD, record);
}

void TeamModule::onSleepReq(const Value& record) { sendServerMessage(EVENT_MODULE, SWEEP_CMD, record); }

// The dungeon is the campaign's current one, read at the moment of the request; without the
// dungeon proxy its id goes out as 0.
void TeamModule::onBuyTimesReq(const Value& kind) {
    auto* dungeons = proxy<DungeonAccess>();
    sendServerMessage(EVENT_MODULE, BUY_TIMES_CMD,
                      Value::map({{"type", kind.asInt()},
                                  {"dungeoId", dungeons ? dungeons->getCurrType().dungeonId : 0}}));
}

void TeamModule::onRunTimeResp(const Value& reply) {
    if (framework::replySucceeded(reply)) getTeamView()->onGetRunTimeResp(reply);
}

// The proxy takes the reply first, because onAllRepaireList is given no data; calling it earlier
// would come before the repaired counts are stored.
void TeamModule::onRepairResp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->onBadSolidersListResp(reply);
    getTeamView()->onAllRepaireList();
}

// Unlike a failed repair, a failed sweep fight is still passed on, as a null Value, so the view
// learns that its request was answered. On success the soldier counts are stored before the view
// handles the reply, so a next fight can be set up from current numbers.
void TeamModule::onSleepResp(const Value& reply) {
    if (!framework::replySucceeded(reply)) {
        getTeamView()->onSleepRespHandle(Value());
        return;
    }
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->updateSoldiersList(reply["soldierInfo"]);
    getTeamView()->onSleepRespHandle(reply);
}

// The reply serves only as a signal: neither its result nor its contents are read here.
void TeamModule::onWoundedListResp(const Value& /*reply*/) { getTeamView()->onListenCountResp(); }

}  // namespace game
