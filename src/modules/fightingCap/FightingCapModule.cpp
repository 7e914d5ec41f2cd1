/*
 * Connects the fighting-capacity view to the ranking store and to the module events. Opening draws
 * the view from data already held and then asks for boards; the store's update event later
 * refreshes the place on the board.
 */
#include "modules/fightingCap/FightingCapModule.h"

#include "game/events/AppEvent.h"
#include "game/proxy/RankProxy.h"
#include "modules/fightingCap/view/FightingCapView.h"

namespace game {

using engine::Value;

FightingCapModule::FightingCapModule(const std::string& stateName) : BasicModule(stateName, "FightingCapModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

FightingCapView* FightingCapModule::getFightingCapView() const { return static_cast<FightingCapView*>(getView()); }

void FightingCapModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<FightingCapView>(engine::RefPtr<engine::Node>(getRootNode())));
    addProxyEventListener(std::string(GameProxys::Rank), std::string(AppEvent::PROXY_RANK_INFO_UPDATE),
                          engine::Callback::of<&FightingCapModule::onRankInfoUpdate>(this));
}

void FightingCapModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    getFightingCapView()->showAgain();
    // Asked for after the draw, so the screen does not wait for an answer; onRankInfoUpdate
    // corrects the place when newer boards arrive.
    if (auto* ranks = proxy<RankProxy>()) ranks->onTriggerNet210000Req();
}

void FightingCapModule::onShowOtherHandler(const Value& record) {
    // The source module is added to a clone, which leaves the panel's own record without the extra
    // key.
    Value open = record.clone();
    open.set("srcModule", std::string(ModuleName::FightingCapModule));
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT), open);
}

void FightingCapModule::onRankInfoUpdate() { getFightingCapView()->updateRankHandler(); }

}  // namespace game
