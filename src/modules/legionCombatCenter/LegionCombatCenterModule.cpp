/*
 * Connects the combat centre's view with the two proxies behind it. initModule creates the view
 * and subscribes to the chapter and battle activity updates, whose handlers just forward to the
 * view. Opening selects the first panel and requests the chapters, and a panel's wish to open
 * another module is turned into a module event.
 */
#include "modules/legionCombatCenter/LegionCombatCenterModule.h"

#include "game/events/AppEvent.h"
#include "game/manager/access/DungeonXAccess.h"
#include "modules/legionCombatCenter/view/LegionCombatCenterView.h"

namespace game {

using engine::Callback;
using engine::Value;

LegionCombatCenterModule::LegionCombatCenterModule(const std::string& stateName)
    : BasicModule(stateName, "LegionCombatCenterModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::Animation;
}

// The cast relies on initModule having set a view of this class, so it has to run before any
// caller uses the result.
LegionCombatCenterView* LegionCombatCenterModule::getLegionCombatCenterView() const {
    return static_cast<LegionCombatCenterView*>(getView());
}

void LegionCombatCenterModule::initModule() {
    BasicModule::initModule();
    // Set before the listeners are added, because both handlers use the view without testing it.
    setView(framework::BasicView::create<LegionCombatCenterView>(engine::RefPtr<engine::Node>(getRootNode())));
    addProxyEventListener(std::string(GameProxys::DungeonX), std::string(AppEvent::PROXY_DUNGEONX_CHAPTER_UPDATE),
                          Callback::of<&LegionCombatCenterModule::onChapterUpdate>(this));
    addProxyEventListener(std::string(GameProxys::BattleActivity),
                          std::string(AppEvent::PROXY_BATTLEACTIVITY_UPDATE_LISTVIEW),
                          Callback::of<&LegionCombatCenterModule::onBattleActivityUpdate>(this));
}

void LegionCombatCenterModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    getLegionCombatCenterView()->setFirstPanelShow();
    // Sent with an empty map, after the tab is selected; without the dungeon proxy the window
    // still opens, but no request goes out.
    if (auto* dungeon = proxy<DungeonXAccess>()) dungeon->onTriggerNet270000Req(Value::map());
}

void LegionCombatCenterModule::onShowOtherHandler(const Value& data) {
    sendNotification(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT,
                     Value::map({{"moduleName", data["moduleName"]},
                                 {"extraMsg", Value::map({{"info", data["info"]}})}}));
}

void LegionCombatCenterModule::onChapterUpdate() { getLegionCombatCenterView()->onChapterUpdate(); }

void LegionCombatCenterModule::onBattleActivityUpdate() { getLegionCombatCenterView()->newBattleActivity(); }

}  // namespace game
