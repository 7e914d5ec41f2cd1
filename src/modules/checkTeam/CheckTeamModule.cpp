/*
 * Sets the module up as a free-level window on the third UI layer that does not fill the screen.
 * The base initializes first, and then the view is created on the module's root node.
 */
#include "modules/checkTeam/CheckTeamModule.h"

#include "modules/checkTeam/view/CheckTeamView.h"

namespace game {

CheckTeamModule::CheckTeamModule(const std::string& stateName)
    : BasicModule(stateName, "CheckTeamModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    isFullScreen = false;
}

CheckTeamView* CheckTeamModule::getCheckTeamView() const {
    return static_cast<CheckTeamView*>(getView());
}

void CheckTeamModule::initModule() {
    BasicModule::initModule();
    setView(
        framework::BasicView::create<CheckTeamView>(engine::RefPtr<engine::Node>(getRootNode())));
}

}  // namespace game
