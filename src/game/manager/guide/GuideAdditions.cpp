/*
 * Carries out the extra actions a guide step lists for its start or its completion. The one entry
 * point walks the list in order, runs an entry without delay on the spot and hands a delayed one
 * to the guide's timers. Either way the same dispatcher turns the entry into calls on the guide,
 * on proxies of its game state or on the manager's services. Modules, panels and proxies are
 * looked up when an entry runs, so a delayed one works with the screens as they are then.
 */
#include "game/manager/guide/GuideAdditions.h"

#include "framework/module/BasicModule.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/GameInterface.h"
#include "framework/module/GameStateInterface.h"
#include "game/manager/AudioManager.h"
#include "game/manager/guide/GuideManager.h"
#include "game/events/AppEvent.h"
#include "game/manager/ModuleJumpManager.h"
#include "game/manager/TimerManager.h"
#include "game/manager/access/BanditDungeonAccess.h"
#include "game/manager/guide/Guide.h"
#include "game/proxy/DungeonProxy.h"
#include "modules/map/panel/MapTileActions.h"

namespace game::GuideAdditions {

namespace {

// The panel is asked for only once the module is found. The cast gives null for a missing panel as
// well as for one of another type, so one test covers both, and without a camp the map stays where
// it is.
void centreOnBandit(Guide& guide) {
    auto* camps = guide.gameState().proxy<BanditDungeonAccess>();
    auto* map = dynamic_cast<MapTileActions*>(
        guide.getModule(std::string(ModuleName::MapModule)) ? guide.getPanel(std::string(ModuleName::MapModule), "MapPanel")
                                                            : nullptr);
    if (!camps || !map) return;
    if (std::optional<std::pair<int64_t, int64_t>> camp = camps->getOneBanditPosition()) {
        map->gotoTileXY(camp->first, camp->second);
    }
}

void runNow(const GuideAddition& a, Guide& guide) {
    framework::GameStateInterface& state = guide.gameState();
    framework::BasicModule* module = a.module.empty() ? nullptr : guide.getModule(a.module);
    switch (a.op) {
        case GuideOp::OpenModule:
            guide.sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
                                   engine::Value::map({{"moduleName", a.module}, {"isPerLoad", true}}));
            break;
        case GuideOp::FetchChapter:
            if (auto* dungeon = state.proxy<DungeonProxy>()) {
                dungeon->onTriggerNet60001Req(engine::Value::map({{"id", a.id}}));
            }
            break;
        case GuideOp::OpenNewestChapter:
            if (auto* dungeon = state.proxy<DungeonProxy>()) dungeon->onExterInstanceSender(0);
            break;
        case GuideOp::Jump: {
            std::optional<std::string> panel;
            // An empty panel name and a false flag are passed on as unset, not as values, so the
            // jump service can tell "not given" from "given".
            if (!a.panel.empty()) panel = a.panel;
            std::optional<bool> perLoad;
            if (a.isPerLoad) perLoad = true;
            guide.manager().jumps().jump(a.module, panel, perLoad);
            break;
        }
        case GuideOp::HideModule: guide.hideModule(a.module); break;
        case GuideOp::HidePanel:
            if (module) guide.hidePanel(a.module, a.panel);
            break;
        case GuideOp::CentreOnBandit: centreOnBandit(guide); break;
        case GuideOp::ClearSource:
            if (module) module->srcModule.clear();
            break;
        case GuideOp::PlaySound: guide.manager().game().audioManager().playEffect(a.sound); break;
        case GuideOp::ShowPanelPage:
            if (framework::BasicPanel* panel = module ? guide.getPanel(a.module, a.panel) : nullptr) {
                panel->show(engine::Value(a.page), a.replaces);
            }
            break;
    }
}

}  // namespace

void run(const std::vector<GuideAddition>& additions, Guide& guide) {
    for (const GuideAddition& a : additions) {
        if (a.delayMs <= 0) {
            runNow(a, guide);
            continue;
        }
        // The state's timers end with it, and with them the hold on the guide.
        engine::RefPtr<Guide> held(&guide);
        // The entry is captured by value because `a` refers into the caller's list, which may be
        // gone when the timer fires. Later entries do not wait for it: with delays of 500 and 0,
        // the second runs first.
        guide.timers().addOnce(a.delayMs, engine::Callback::lambda([held, a](const engine::Value&) {
                                   runNow(a, *held);
                               }),
                               nullptr);
    }
}

}  // namespace game::GuideAdditions
