/*
 * Builds the whole run as one sequence of progress moves and calls on the bar, so that stopping
 * the bar's actions cancels the moves, the level steps still to come and the end callback
 * together. Without a bar a run does nothing, the percent reads 0, and no callback is made.
 */
#include "modules/equip/panel/EquipLoadingBar.h"

#include <algorithm>
#include <vector>

#include "component/ComponentUtils.h"
#include "engine/action/CallFunc.h"
#include "engine/action/EaseActions.h"
#include "engine/action/Sequence.h"
#include "engine/draw/ProgressActions.h"
#include "engine/ui/LoadingBar.h"

namespace game {

EquipLoadingBar::EquipLoadingBar(component::UiServices& services, engine::LoadingBar* widget,
                                 const std::string& image, engine::Callback onEnd)
    : Ref("EquipLoadingBar"),
      _bar(component::ComponentUtils::addProgressbar(services, widget, image)),
      _onEnd(std::move(onEnd)) {}

void EquipLoadingBar::runActions(double targetPercent, int levels,
                                 const engine::Callback& levelStep) {
    if (!_bar) return;
    // Two runs must not drive the percent at once. The bar keeps its place when stopped, so the
    // new run starts from there.
    stopAllActions();
    const double from = getCurrentPercent();
    std::vector<engine::RefPtr<engine::FiniteTimeAction>> steps;
    auto move = [&steps](double seconds, double a, double b) {
        steps.push_back(engine::ProgressFromTo::create(seconds, a, b));
    };
    // The level step is copied into the action, because it is called long after runActions has
    // returned.
    auto step = [this, &steps, levelStep](int level) {
        steps.push_back(engine::CallFunc::create(engine::Callback::bind(
            this, [levelStep, level](const engine::Value&) { levelStep(engine::Value(level)); })));
    };
    if (levels <= 0) {
        // From 20 to 80 takes 0.6 s; from 20 to 30 would take 0.1 s and is raised to 0.5. A target
        // below the start gives a negative time, which is raised as well.
        move(std::max((targetPercent - from) * SECONDS_PER_PERCENT, MIN_SECONDS), from,
             targetPercent);
    } else {
        // From 40 through 2 levels to 30: 0.6 s to fill, step 1, a whole bar in 1 s, step 2, then
        // 0.3 s up to 30. With 1 level the loop adds nothing.
        move((100 - from) * SECONDS_PER_PERCENT, from, 100);
        step(1);
        for (int level = 2; level <= levels; ++level) {
            move(100 * SECONDS_PER_PERCENT, 0, 100);
            step(level);
        }
        move(targetPercent * SECONDS_PER_PERCENT, 0, targetPercent);
    }
    steps.push_back(
        engine::CallFunc::create(engine::Callback::of<&EquipLoadingBar::onRunEnd>(this)));
    _bar->runAction(engine::EaseSineOut::create(engine::Sequence::create(std::move(steps))));
}

void EquipLoadingBar::onRunEnd() {
    if (_onEnd) _onEnd();
}

double EquipLoadingBar::getCurrentPercent() const { return _bar ? _bar->getPercentage() : 0; }

void EquipLoadingBar::setPercentage(double percent) {
    if (_bar) _bar->setPercentage(percent);
}

void EquipLoadingBar::stopAllActions() {
    if (_bar) _bar->stopAllActions();
}

}  // namespace game
