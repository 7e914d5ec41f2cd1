/*
 * Logs a player in, opens the buffs screen, feeds it buffs and reads back what its rows display.
 * enter() has to come first, because the proxies and the module are looked up in the running game,
 * and openGain() has to come before the row readers, which reach the list through the module's
 * view. Pushes go straight to the proxy's handler, so a row can be checked without stepping the
 * game.
 */
#pragma once
// The buffs screen in the screens' state over the game's real proxies and an
// in-process game server: buff() hands the buff store one buff push (90003),
// desc() and bar() read a row's entry by its type.
#include <string>
#include <vector>

#include "CityScreenFixture.h"
#include "engine/ui/LoadingBar.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/ItemBuffProxy.h"
#include "modules/gain/GainModule.h"
#include "modules/gain/panel/GainInfoPanel.h"
#include "modules/gain/view/GainView.h"

namespace entrytest {

namespace P = game::PlayerPowerDefine;

struct GainFixture : CityScreenFixture {
    void enter(const std::map<int, int64_t>& attrs = {}) {
        start();
        login({}, attrs);
        step(0.25);
    }
    void openGain() { openModule("GainModule"); }
    // time is the whole duration and remain the part still to run, both in seconds; a duration of
    // 0 is allowed.
    static engine::Value buffRecord(int64_t itemId, int64_t powerId, int64_t value, int64_t time,
                                    int64_t remain, int64_t type = 1) {
        return engine::Value::map({{"itemId", itemId},
                                   {"type", type},
                                   {"powerId", powerId},
                                   {"value", value},
                                   {"time", time},
                                   {"remainTime", remain}});
    }
    // A buff push as the store receives it, with no time passing.
    void buff(const engine::Value& record) {
        // Needs a running game that has the ItemBuff proxy, since the cast result is used
        // directly.
        dynamic_cast<game::ItemBuffProxy*>(game->getProxy("ItemBuff"))
            ->onTriggerNet90003Resp(
                engine::Value::map({{"rs", 0}, {"itemBuffInfo", engine::Value::list({record})}}));
    }
    game::GainModule* gain() {
        return dynamic_cast<game::GainModule*>(state()->getModule("GainModule"));
    }
    game::GainInfoPanel& list() { return *gain()->getGainView()->getGainInfoPanel(); }
    std::string desc(int64_t type) {
        engine::Widget* entry = list().getEntry(type);
        auto* label =
            entry ? dynamic_cast<engine::Text*>(entry->getChildByName("Label_desc")) : nullptr;
        return label ? label->getString() : "<none>";
    }
    // -1 lies outside the percent range, so a missing bar cannot pass for one standing at 0.
    double bar(int64_t type) {
        engine::Widget* entry = list().getEntry(type);
        auto* loading = entry ? dynamic_cast<engine::LoadingBar*>(
                                    engine::findWidgetByPath(entry, "Panel_progress/ProgressBar"))
                              : nullptr;
        return loading ? loading->getPercent() : -1;
    }
    std::string timeLabel(int64_t type) {
        engine::Widget* entry = list().getEntry(type);
        auto* label = entry ? dynamic_cast<engine::Text*>(
                                  engine::findWidgetByPath(entry, "Panel_progress/Label_time"))
                            : nullptr;
        return label ? label->getString() : "<none>";
    }
    // False also covers a row that does not exist, so tests pair it with desc() on the same type.
    bool progressShown(int64_t type) {
        engine::Widget* entry = list().getEntry(type);
        engine::Node* progress = entry ? entry->getChildByName("Panel_progress") : nullptr;
        return progress && progress->isVisible();
    }
};

}  // namespace entrytest
