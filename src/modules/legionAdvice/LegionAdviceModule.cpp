/*
 * Sends the records request on every open but handles no reply itself: the legion store announces
 * new data by its event, and the view then redraws from the store.
 */
#include "modules/legionAdvice/LegionAdviceModule.h"

#include "game/events/AppEvent.h"
#include "modules/legionAdvice/view/LegionAdviceView.h"

namespace game {

LegionAdviceModule::LegionAdviceModule(const std::string& stateName)
    : BasicModule(stateName, "LegionAdviceModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

LegionAdviceView* LegionAdviceModule::getLegionAdviceView() const {
    return static_cast<LegionAdviceView*>(getView());
}

void LegionAdviceModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<LegionAdviceView>(
        engine::RefPtr<engine::Node>(getRootNode())));
    // Registered after setView, because onAdviceInfoUpdate calls straight through
    // getLegionAdviceView() without a null check. The event carries nothing that the handler
    // reads; the records come from the store.
    addProxyEventListener(std::string(GameProxys::Legion),
                          std::string(AppEvent::PROXY_LEGION_ADVICE_INFO_UPDATE),
                          engine::Callback::of<&LegionAdviceModule::onAdviceInfoUpdate>(this));
}

void LegionAdviceModule::onOpenModule(const engine::Value& data) {
    BasicModule::onOpenModule(data);
    sendServerMessage(LEGION_MODULE, ADVICE_CMD, engine::Value::map());
}

void LegionAdviceModule::onAdviceInfoUpdate() { getLegionAdviceView()->updateAdvice(); }

}  // namespace game
