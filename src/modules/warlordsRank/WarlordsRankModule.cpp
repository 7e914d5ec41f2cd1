/*
 * Builds the rankings' view and passes it the two ranking answers of the battle activity store,
 * one event for players and one for legions. Each reply travels in the event itself and is handed
 * on unchanged, so the module keeps no ranking of its own.
 */
#include "modules/warlordsRank/WarlordsRankModule.h"

#include "game/events/AppEvent.h"
#include "modules/warlordsRank/view/WarlordsRankView.h"

namespace game {

using engine::Callback;
using engine::Value;

WarlordsRankModule::WarlordsRankModule(const std::string& stateName) : BasicModule(stateName, "WarlordsRankModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
}

WarlordsRankView* WarlordsRankModule::getWarlordsRankView() const { return static_cast<WarlordsRankView*>(getView()); }

// The view has to be in place before the listeners are added, since the handlers use it without a
// null test.
void WarlordsRankModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<WarlordsRankView>(engine::RefPtr<engine::Node>(getRootNode())));
    const std::string store(GameProxys::BattleActivity);
    addProxyEventListener(store, std::string(AppEvent::PROXY_WINSRANKMEMBERS),
                          Callback::of<&WarlordsRankModule::onMembers>(this));
    addProxyEventListener(store, std::string(AppEvent::PROXY_WINSRANKLEGIONS),
                          Callback::of<&WarlordsRankModule::onLegions>(this));
}

// Runs at each opening, so a legion tab left selected earlier gives way to the win streaks.
void WarlordsRankModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    getWarlordsRankView()->selectWinStreaks();
}

void WarlordsRankModule::onMembers(const Value& reply) { getWarlordsRankView()->onMembers(reply); }
void WarlordsRankModule::onLegions(const Value& reply) { getWarlordsRankView()->onLegions(reply); }

}  // namespace game
