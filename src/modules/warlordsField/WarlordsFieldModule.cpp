/*
 * Builds the battlefield's view and ties two events of the battle activity store to it. Changed
 * reports redraw the tabs on show, while combat progress goes to the whole server's tab alone. The
 * handlers only forward, so the choice of what to redraw lies in the view.
 */
#include "modules/warlordsField/WarlordsFieldModule.h"

#include "game/events/AppEvent.h"
#include "modules/warlordsField/view/WarlordsFieldView.h"

namespace game {

using engine::Callback;

WarlordsFieldModule::WarlordsFieldModule(const std::string& stateName) : BasicModule(stateName, "WarlordsFieldModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
}

WarlordsFieldView* WarlordsFieldModule::getWarlordsFieldView() const {
    return static_cast<WarlordsFieldView*>(getView());
}

// The view is set before the listeners are added, because both handlers go through getView without
// a null test.
void WarlordsFieldModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<WarlordsFieldView>(engine::RefPtr<engine::Node>(getRootNode())));
    const std::string store(GameProxys::BattleActivity);
    addProxyEventListener(store, std::string(AppEvent::PROXY_FIGHTREPORTS_CHANGE),
                          Callback::of<&WarlordsFieldModule::onFightInfosChange>(this));
    addProxyEventListener(store, std::string(AppEvent::PROXY_WARLORDSCOMBAT),
                          Callback::of<&WarlordsFieldModule::onComBatProgress>(this));
}

// The tab is chosen after the base has handled the opening, and on each opening, not just the
// first.
void WarlordsFieldModule::onOpenModule(const engine::Value& data) {
    BasicModule::onOpenModule(data);
    getWarlordsFieldView()->selectAllTab();
}

void WarlordsFieldModule::onFightInfosChange() { getWarlordsFieldView()->onFightInfosChange(); }
void WarlordsFieldModule::onComBatProgress() { getWarlordsFieldView()->onComBatProgress(); }

}  // namespace game
