/*
 * Scrolls the city to the next step's widget and holds the step until the scroll reports its end.
 * The inherited poll does the waiting, steered by the name it looks for.
 */
#include "game/manager/guide/action/MoveSceneAction.h"

#include "game/manager/guide/Guide.h"
#include "game/manager/guide/GuideOverlay.h"
#include "modules/mainScene/panel/MainScenePanel.h"

namespace game {

MoveSceneAction::MoveSceneAction(const GuideStepData& data) : AutoClickAction(data, "MoveSceneAction") {
    isTouchCall = false;
    delayTime = data.delayTime.value_or(PAUSE_AFTER);
}

void MoveSceneAction::onEnter(Guide& guide) {
    AutoClickAction::onEnter(guide);
    GuideAction* next = guide.getNextActionData();
    if (!next) return;
    moduleName = next->moduleName;
    panelName = next->panelName;
    // The poll is already running from the base entry and reads this name at each tick, so it
    // finds nothing until onScrolled puts the real one in.
    widgetName = UNPUBLISHED;
    _nextWidgetName = next->widgetName;
    const std::string module = moduleName.value_or("");
    const std::string panel = panelName.value_or("");
    auto* city = dynamic_cast<MainScenePanel*>(guide.getPanel(module, panel));
    engine::Node* widget = guide.getWidget(module, panel, _nextWidgetName.value_or(""), false);
    if (city && widget) city->moveToBuildingPanel(widget, engine::Callback::of<&MoveSceneAction::onScrolled>(this));
    if (GuideOverlay* view = guide.getView()) view->moveAreaClick();
}

void MoveSceneAction::onScrolled() { widgetName = _nextWidgetName; }

// Only marks and schedules; the overlay is not reset here but later, in nextAction.
void MoveSceneAction::callback(const engine::Value&) { complete(); }

}  // namespace game
