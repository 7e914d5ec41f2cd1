/*
 * Connects the dungeon view with the dungeon proxy. Opening the module fixes the kind and id of
 * the dungeon shown, and the later handlers use these two fields to store records, filter replies
 * and fill in requests. Replies come in as proxy events, are checked for their result code where
 * they carry one, and are then passed to the view; the view's own events go out as requests
 * through the proxy.
 */
#include "modules/dungeon/DungeonModule.h"

#include "framework/module/ReplyCode.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"
#include "game/manager/AudioManager.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/DungeonProxy.h"
#include "modules/dungeon/event/DungeonEvent.h"
#include "modules/dungeon/view/DungeonView.h"

namespace game {

using engine::Value;

namespace {

// The two reply codes that onBuyTimes lets through to the view.
constexpr int64_t GRANTED = 0, TOO_POOR = 2;
constexpr const char* AUTO_BATTLE_OFF = "no";

}  // namespace

DungeonModule::DungeonModule(const std::string& stateName)
    : BasicModule(stateName, "DungeonModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::Animation;
}

DungeonView* DungeonModule::getDungeonView() const { return static_cast<DungeonView*>(getView()); }

void DungeonModule::initModule() {
    BasicModule::initModule();
    Services* s = services();
    // The literal key stands in when the services are not available, so the switch is written
    // either way.
    setLocalData(s ? s->gameConfig().isAutoBattle : "isAutoBattle", Value(AUTO_BATTLE_OFF));
    setView(framework::BasicView::create<DungeonView>(engine::RefPtr<engine::Node>(getRootNode())));
    // The view must be set before this point, as the listeners are attached to it.
    getView()->addEventListener(DungeonEvent::BUYTIMES_REQ,
                                engine::Callback::of<&DungeonModule::onBuyTimesReq>(this));
    getView()->addEventListener(DungeonEvent::GET_REWARD_REQ,
                                engine::Callback::of<&DungeonModule::onGetRewardReq>(this));
    const std::string dungeon(GameProxys::Dungeon);
    addProxyEventListener(dungeon, std::string(AppEvent::PROXY_DUNGEON_GET_INFOS),
                          engine::Callback::of<&DungeonModule::onGetInfos>(this));
    addProxyEventListener(dungeon, std::string(AppEvent::PROXY_DUNGEON_FIGHT_OVER),
                          engine::Callback::of<&DungeonModule::onFightOver>(this));
    addProxyEventListener(dungeon, std::string(AppEvent::PROXY_DUNGEON_GET_BOXREWARD),
                          engine::Callback::of<&DungeonModule::onBoxReward>(this));
    addProxyEventListener(dungeon, std::string(AppEvent::PROXY_DUNGEON_RESET_DATA),
                          engine::Callback::of<&DungeonModule::onResetData>(this));
    addProxyEventListener(dungeon, std::string(AppEvent::PROXY_DUNGEON_BUY_TIMES),
                          engine::Callback::of<&DungeonModule::onBuyTimes>(this));
    addProxyEventListener(dungeon, std::string(AppEvent::PROXY_DUNGEON_FIRST_PASS),
                          engine::Callback::of<&DungeonModule::onFirstPass>(this));
    addProxyEventListener(dungeon, std::string(AppEvent::PROXY_DUNGEON_GET_NEWGIFT),
                          engine::Callback::of<&DungeonModule::onNewGift>(this));
    // This one comes from the role proxy, not the dungeon proxy: a change in the role's data may
    // alter the energy on display.
    addProxyEventListener(std::string(GameProxys::Role),
                          std::string(AppEvent::PROXY_UPDATE_ROLE_INFO),
                          engine::Callback::of<&DungeonModule::onRoleInfoUpdate>(this));
}

void DungeonModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    auto* dungeons = proxy<DungeonProxy>();
    if (!dungeons) return;
    const DungeonAccess::CurrType current = dungeons->getCurrType();
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->setMaxFighAndWeight();
    // Any type other than ADVENTURE counts as a chapter, so a type of 0 or 3 gives kind 1.
    _kind = current.type == ADVENTURE ? ADVENTURE : CHAPTER;
    _dungeonId = current.dungeonId;
    // Open data that is not a map, or has no map under "info", leaves the row null, which also
    // clears the row of an earlier opening.
    _row = data.isMap() && data["info"].isMap() ? data["info"] : Value();
    int64_t background = _row["bgicon"].asInt();
    // The config table is read only when the opener gave no row; the kind picks the table and the
    // id picks the row. A row that was passed in is used as it is.
    if (_row.isNull()) {
        if (Services* s = services()) {
            background = s->configData()
                             .getConfigById(_kind == CHAPTER ? "ChapterConfig" : "AdventureConfig",
                                            Value(_dungeonId))
                             .getInt("bgicon");
        }
    }
    getDungeonView()->setBackground(background);
    // A stored record is drawn at once. Otherwise the server is asked, and the map is drawn when
    // the reply reaches onGetInfos, which relies on _dungeonId having been set above.
    const Value record = dungeons->getDungeonById(_dungeonId);
    if (!record.isNull()) {
        getDungeonView()->drawMap(_kind, record);
    } else {
        dungeons->onTriggerNet60001Req(Value::map({{"id", _dungeonId}}));
    }
    if (Game* game = gameOf(getGameState())) game->uiServices().audio.playDungeonMusic();
}

void DungeonModule::onHideModule() {
    Game* game = gameOf(getGameState());
    if (!game) return;
    AudioManager& audio = game->uiServices().audio;
    // The main scene is tested first, so its music wins if both modules are shown; if neither is,
    // the current music is left alone.
    if (isModuleShow(std::string(ModuleName::MainSceneModule))) {
        audio.playSceneMusic();
    } else if (isModuleShow(std::string(ModuleName::MapModule))) {
        audio.playWorldMusic();
    }
}

void DungeonModule::onHideSelfHandler() {
    _row = Value();
    BasicModule::onHideSelfHandler();
}

void DungeonModule::onGetInfos(const Value& record) {
    if (!framework::replySucceeded(record)) return;
    // Another dungeon's record (pushed while this one shows) must not be
    // stored under this one's id nor drawn over its map.
    if (record.has("dungeoId") && record["dungeoId"].asInt() != _dungeonId) return;
    auto* dungeons = proxy<DungeonProxy>();
    if (!dungeons) return;
    dungeons->updateOnedungeonInfoById(_dungeonId, record);
    // Draws what the proxy now holds for this id, not the reply itself, so the map follows the
    // stored record.
    getDungeonView()->drawMap(_kind, dungeons->getDungeonById(_dungeonId));
}

void DungeonModule::onFightOver() { getDungeonView()->hideCityPanel(); }

void DungeonModule::onBoxReward(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    if (auto* dungeons = proxy<DungeonProxy>()) {
        Value record = dungeons->getDungeonById(_dungeonId);
        // A reply whose boxes are not a list puts an empty list in the record, while the view
        // below is handed the field just as it came. The view is told even when there is no
        // record.
        if (!record.isNull())
            record.set("boxes", reply["boxes"].isList() ? reply["boxes"] : Value::list());
    }
    getDungeonView()->onBoxReward(reply["boxes"]);
}

void DungeonModule::onResetData(const Value& times) {
    // The count is passed on for an adventure only; while a chapter is shown the event changes
    // nothing.
    if (_kind == ADVENTURE) getDungeonView()->showCount(times.asInt());
}

void DungeonModule::onBuyTimes(const Value& reply) {
    const int64_t rs = framework::replyCode(reply);
    // Code 2 passes as well as 0, because the view also has to answer a player who cannot pay; any
    // other code ends here.
    if (rs != GRANTED && rs != TOO_POOR) return;
    // The reply is ignored while the team module is shown. That is why onBuyTimesReq asks for that
    // module to close before it sends its request.
    if (isModuleShow(std::string(ModuleName::TeamModule))) return;
    getDungeonView()->onBuyTimes(reply);
}

void DungeonModule::onFirstPass(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    showMessageBox(getTextWord(FIRST_PASS_TEXT),
                   engine::Callback::bind(
                       this,
                       [this] {
                           // Runs when the message box calls back, not when the reply arrives.
                           // This module hides itself first, which also drops the opener's row,
                           // and then the region module is opened.
                           onHideSelfHandler();
                           sendNotification(Value(AppEvent::MODULE_EVENT),
                                            Value(AppEvent::MODULE_OPEN_EVENT),
                                            Value::map({{"moduleName", ModuleName::RegionModule}}));
                       },
                       "dungeon first pass"));
}

void DungeonModule::onNewGift(const Value& reply) {
    if (framework::replySucceeded(reply)) getDungeonView()->showKnife();
}

void DungeonModule::onRoleInfoUpdate() { getDungeonView()->onEnergyUpdate(); }

void DungeonModule::onBuyTimesReq(const Value& type) {
    // Sent before the request, since a reply that found the team module still shown would be
    // dropped by onBuyTimes.
    sendNotification(Value(AppEvent::MODULE_EVENT), Value(AppEvent::MODULE_CLOSE_EVENT),
                     Value::map({{"moduleName", ModuleName::TeamModule}}));
    if (auto* dungeons = proxy<DungeonProxy>())
        dungeons->onTriggerNet60004Req(
            Value::map({{"type", type.asInt()}, {"dungeoId", _dungeonId}}));
}

void DungeonModule::onGetRewardReq(const Value& record) {
    // The record goes to the proxy unchanged, so the view has to supply both the box number and
    // the dungeon id.
    if (auto* dungeons = proxy<DungeonProxy>()) dungeons->onTriggerNet60003Req(record);
}

}  // namespace game
