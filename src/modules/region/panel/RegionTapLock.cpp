/*
 * Turns one tap into a tint, a delayed action and a delayed unlock, with both timers registered on
 * the panel.
 */
#include "modules/region/panel/RegionTapLock.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"
#include "game/const/GlobalConfig.h"
#include "game/manager/Services.h"
#include "game/manager/TimerManager.h"

namespace game {

namespace {
constexpr double TINT_SECONDS = 0.1;
}

bool RegionTapLock::tap(framework::BasicPanel& panel, engine::Node* tapped,
                        const engine::Callback& action) {
    if (_locked) return false;
    Services* services = panel.getView().services();
    if (!services) return false;
    // Set only once the services are known, since without a timer nothing would clear the lock
    // again.
    _locked = true;
    // The two tints take 0.2 seconds together, so they end just before the action at 220 ms.
    if (tapped)
        tapped->runAction(engine::Sequence::create(
            engine::TintTo::create(TINT_SECONDS, GlobalConfig::hitBuildColor),
            engine::TintTo::create(TINT_SECONDS, engine::Color3B::white())));
    services->timerManager().addOnce(ACTION_DELAY_MS, action, &panel);
    // The lock outlasts the action by 780 ms. The callback writes to this object, which must
    // therefore live as long as the panel.
    services->timerManager().addOnce(LOCK_MS,
                                     engine::Callback::bind(
                                         &panel, [this] { _locked = false; }, "region tap lock"),
                                     &panel);
    return true;
}

}  // namespace game
