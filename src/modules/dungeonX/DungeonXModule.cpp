/*
 * Connects the legion dungeon's view to DungeonXProxy. Opening the module and the store's event
 * updates both lead to drawCurrentChapter, which reads the current chapter afresh and remembers
 * its id. The ask road has two halves: the request stores its sender, and the answer uses that
 * sender with the remembered chapter to set up the fight before the troop screen opens.
 */
#include "modules/dungeonX/DungeonXModule.h"

#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"
#include "game/proxy/DungeonProxy.h"
#include "game/proxy/DungeonXProxy.h"
#include "modules/dungeonX/event/DungeonXEvent.h"
#include "modules/dungeonX/view/DungeonXView.h"

namespace game {

using engine::Value;

DungeonXModule::DungeonXModule(const std::string& stateName) : BasicModule(stateName, "DungeonXModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::Animation;
}

DungeonXView* DungeonXModule::getDungeonXView() const { return static_cast<DungeonXView*>(getView()); }

void DungeonXModule::initModule() {
    BasicModule::initModule();
    // The view has to exist before the listeners below, which are attached to it or draw through
    // it.
    setView(framework::BasicView::create<DungeonXView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(DungeonXEvent::OPEN_TEAMMODULE,
                                engine::Callback::of<&DungeonXModule::onOpenTeamModule>(this));
    getView()->addEventListener(DungeonXEvent::ASKCHALLENGE_REQ,
                                engine::Callback::of<&DungeonXModule::onAskChallengeReq>(this));
    const std::string store(GameProxys::DungeonX);
    addProxyEventListener(store, std::string(AppEvent::PROXY_DUNGEONX_EVENT_UPDATE),
                          engine::Callback::of<&DungeonXModule::onEventUpdate>(this));
    addProxyEventListener(store, std::string(AppEvent::PROXY_DUNGEONX_BOX_UPDATE),
                          engine::Callback::of<&DungeonXModule::onBoxUpdate>(this));
    addProxyEventListener(store, std::string(AppEvent::PROXY_DUNGEONX_EVENT_ANSWER),
                          engine::Callback::of<&DungeonXModule::onEventAnswer>(this));
}

void DungeonXModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    getDungeonXView()->showMap();
    drawCurrentChapter();
}

void DungeonXModule::drawCurrentChapter() {
    auto* store = proxy<DungeonXProxy>();
    if (!store) return;
    // The chapter id may be empty; the view is then given 0, while the member stays empty.
    // onEventAnswer later reads the same member, so it names the chapter drawn last.
    _chapterId = store->getCurChapterID();
    getDungeonXView()->drawChapter(store->getOneChapterEventsInfoByID(_chapterId), _chapterId.value_or(0),
                                   store->getAllDungeonData());
}

void DungeonXModule::onEventUpdate() { drawCurrentChapter(); }

void DungeonXModule::onBoxUpdate(const Value& event) { getDungeonXView()->updateBox(event); }

void DungeonXModule::onAskChallengeReq(const Value& sender) {
    const int64_t eventId = sender["data"]["id"].asInt();
    // An ask whose event id is zero or negative is dropped before it can replace the remembered
    // sender.
    if (eventId <= 0) return;
    // The sender is stored before the request goes out, so that the answer handler finds it
    // however soon the answer comes.
    _askSender = sender;
    if (auto* store = proxy<DungeonXProxy>()) store->onTriggerNet270002Req(Value::map({{"id", eventId}}));
}

void DungeonXModule::onEventAnswer(const Value& /*reply*/) {
    // An answer is ignored as long as this module has remembered no ask.
    if (_askSender.isNull()) return;
    sendNotification(Value(AppEvent::MODULE_EVENT), Value(AppEvent::MODULE_CLOSE_EVENT),
                     Value::map({{"moduleName", ModuleName::TeamModule}}));
    // The event and chapter are put into DungeonProxy before the open notification is sent, so the
    // choice is already in place when the troop screen is asked to open.
    if (auto* dungeons = proxy<DungeonProxy>()) {
        dungeons->setCurrCityType(_askSender["data"]["id"].asInt());
        dungeons->setCurrType(_chapterId.value_or(0), LEGION_BATTLE);
    }
    onOpenTeamModule();
}

void DungeonXModule::onOpenTeamModule() {
    sendNotification(Value(AppEvent::MODULE_EVENT), Value(AppEvent::MODULE_OPEN_EVENT),
                     Value::map({{"moduleName", ModuleName::TeamModule}, {"extraMsg", "fight"}}));
}

}  // namespace game
