/*
 * Highlights a target and passes the player's tap on to the target's own touch handler. A record
 * may first have its widget name computed in prepare; the inherited polling then resolves the name
 * to _widget, renderView gives that to the overlay, and the overlay's tap comes back through
 * callback.
 */
#include "game/manager/guide/action/AreaClickAction.h"

#include "engine/scene/Node.h"
#include "framework/module/GameInterface.h"
#include "game/manager/AudioManager.h"
#include "game/manager/guide/GuideManager.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/guide/Guide.h"
#include "game/manager/guide/GuideOverlay.h"
#include "modules/mainScene/panel/MainScenePanel.h"

namespace game {

namespace {
// The fallback plot of each choice, when the city has no empty one.
constexpr int ANY_PLOT_FALLBACK = 8;
}  // namespace

bool pressTarget(engine::Node* target, const engine::Value& arg) {
    if (!target) return false;
    // The handler is read from the node at press time. The "value" key is added only for a
    // non-null argument.
    engine::Callback handler = target->getProperty("touchCallback").asFunction();
    if (!handler) return false;
    engine::Value touch = engine::Value::map({{"event", "ended"}});
    if (!arg.isNull()) touch.set("value", arg);
    handler(touch);
    return true;
}

AreaClickAction::AreaClickAction(const GuideStepData& data, std::string kind)
    : DialogueAction(data, std::move(kind)) {
    isShowArrow = data.isShowArrow.value_or(true);
}

void AreaClickAction::prepare(Guide& guide) {
    if (!_data.emptyPlot) return;
    auto* city = dynamic_cast<MainScenePanel*>(
        guide.getPanel(std::string(ModuleName::MainSceneModule), MainScenePanel::NAME));
    // A wanted value of 0 means any empty plot. Without a city panel, 0 yields "buildingPos8" and
    // 3 yields "buildingPos3".
    const int64_t wanted = *_data.emptyPlot;
    int plot = wanted == 0 ? ANY_PLOT_FALLBACK : static_cast<int>(wanted);
    if (city) plot = wanted == 0 ? city->getOneOfAllLand2() : city->getOneOfAllLand(static_cast<int>(wanted));
    widgetName = "buildingPos" + std::to_string(plot);
}

void AreaClickAction::renderView(GuideOverlay& view) {
    view.updateAreaClick(_widget.get(), completion(), info, isMove, arrowDir);
}

void AreaClickAction::callback(const engine::Value& arg) {
    // The base callback repeats this guard, but it is needed here too: otherwise a second tap
    // would press the target again.
    if (_iscallback || isFinalize || !_guide) return;
    if (GuideOverlay* view = _guide->getView()) view->resetView(isShowArrow);
    engine::Node* target = _widget.get();
    if (target && target->getProperty("touchCallback").asFunction()) {
        _guide->manager().game().audioManager().playButtonEffect();
        pressTarget(target, arg);
    }
    DialogueAction::callback(arg);
}

}  // namespace game
