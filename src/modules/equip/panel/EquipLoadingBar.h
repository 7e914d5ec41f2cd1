#pragma once
// The experience bar of the equipment upgrade and of the general level-up:
// the bar picture laid in the place of a loading-bar widget of the layout
// (its position, z order, parent, colour, opacity and direction), which runs
// from its percent to a target through every level gained. A level fills the
// bar to 100, calls the level step with its number (1 to n) and starts again
// from 0; a run without a level lasts at least MIN_SECONDS. One sine ease-out
// covers the whole run, after which the end callback given at creation runs.
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/draw/ProgressTimer.h"

namespace engine {
class LoadingBar;
}

namespace component {
struct UiServices;
}

namespace game {

class EquipLoadingBar : public engine::Ref {
public:
    static constexpr double MIN_SECONDS = 0.5;
    // A whole bar's worth of experience, 0 to 100, takes a second.
    static constexpr double SECONDS_PER_PERCENT = 0.01;

    EquipLoadingBar(component::UiServices& services, engine::LoadingBar* widget,
                    const std::string& image, engine::Callback onEnd);

    // levelStep is called with the level's number, from 1.
    void runActions(double targetPercent, int levels, const engine::Callback& levelStep);
    double getCurrentPercent() const;
    void setPercentage(double percent);
    void stopAllActions();
    // The bar on screen; null when the widget had no parent.
    engine::ProgressTimer* getBar() const { return _bar.get(); }

private:
    void onRunEnd();

    engine::RefPtr<engine::ProgressTimer> _bar;
    engine::Callback _onEnd;
};

}  // namespace game
