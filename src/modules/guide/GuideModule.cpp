/*
 * Sets up the overlay's module and forwards its opening, hiding and each scene entry to GuideView.
 */
#include "modules/guide/GuideModule.h"

#include "game/events/AppEvent.h"
#include "modules/guide/view/GuideView.h"

namespace game {

GuideModule::GuideModule(const std::string& stateName) : BasicModule(stateName, "GuideModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_TOP_LAYER);
    isFullScreen = false;
}

GuideView* GuideModule::getGuideView() const { return static_cast<GuideView*>(getView()); }

// The view is set before the scene listener is added, because onSceneEnter, like the open and hide
// handlers, uses getGuideView without a null check.
void GuideModule::initModule() {
    BasicModule::initModule();
    setLocalZOrder(ModuleLayer::UI_Z_ORDER_SEC_TOP);
    setView(framework::BasicView::create<GuideView>(engine::RefPtr<engine::Node>(getRootNode())));
    addEventListener(engine::Value(std::string(AppEvent::SCENE_EVENT)),
                     engine::Value(std::string(AppEvent::SCENE_ENTER_EVENT)),
                     engine::Callback::of<&GuideModule::onSceneEnter>(this));
}

// The base class handles the opening first, then the view shows itself.
void GuideModule::onOpenModule(const engine::Value& data) {
    BasicModule::onOpenModule(data);
    getGuideView()->onShow();
}

void GuideModule::onHideModule() { getGuideView()->onHide(); }

void GuideModule::onSceneEnter() { getGuideView()->onEnterScene(); }

}  // namespace game
