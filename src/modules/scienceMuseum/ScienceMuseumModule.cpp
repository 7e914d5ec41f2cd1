/*
 * Sets how the screen opens in its constructor, then builds the view on the module's root node
 * once the base module has initialised.
 */
#include "modules/scienceMuseum/ScienceMuseumModule.h"

#include "modules/ItemReplyToasts.h"
#include "modules/scienceMuseum/event/ScienceMuseumEvent.h"
#include "modules/scienceMuseum/view/ScienceMuseumView.h"

namespace game {

ScienceMuseumModule::ScienceMuseumModule(const std::string& stateName)
    : BasicModule(stateName, "ScienceMuseumModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

ScienceMuseumView* ScienceMuseumModule::getScienceMuseumView() const {
    return static_cast<ScienceMuseumView*>(getView());
}

void ScienceMuseumModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<ScienceMuseumView>(
        engine::RefPtr<engine::Node>(getRootNode())));
    // Hooks up the item reply toasts after the view is set, with this module as the listener.
    ItemReplyToasts::listen(*this);
}

}  // namespace game
