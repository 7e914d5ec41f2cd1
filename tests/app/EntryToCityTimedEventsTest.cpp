// The timed events against the development server: a new role draws once on
// the daily turntable from the activity centre, the wheel stops on the slot
// the server drew and lists it; once the open-server days are behind it, the
// toolbar's open-server button opens the daily login gift, whose draw the
// server answers with three rewards, and red dot 12 clears.
#include <gtest/gtest.h>

#include "ClientRun.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicModule.h"
#include "game/Game.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/activityCenter/ActivityCenterModule.h"
#include "modules/activityCenter/panel/ActivityFirstPanel.h"
#include "modules/activityCenter/view/ActivityCenterView.h"
#include "modules/dayTurntable/panel/DayTurntablePanel.h"
#include "modules/tigerMachine/panel/TigerMachinePanel.h"
#include "modules/toolbar/panel/ToolbarPanel.h"
#include "support/devserver/DevDailyGifts.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTimedEvents.h"

namespace {

using namespace entrytest;

template <class P>
P* shownPanel(ClientRun& run, const char* module) {
    framework::BasicModule* m = run.state()->getModule(module);
    auto* panel = m ? dynamic_cast<P*>(m->getPanel(P::NAME)) : nullptr;
    return panel && panel->isVisible() ? panel : nullptr;
}

// The activity centre's row of the named activity.
engine::Widget* activityRow(ClientRun& run, const std::string& name) {
    auto* centre = dynamic_cast<game::ActivityCenterModule*>(run.state()->getModule("ActivityCenterModule"));
    game::ActivityFirstPanel* first = centre ? centre->getActivityCenterView()->getActivityFirstPanel() : nullptr;
    auto* list = first && first->isVisible() ? first->child<engine::ListView>("ListView") : nullptr;
    if (!list) return nullptr;
    for (const auto& row : list->getItems()) {
        auto* label = framework::BasicPanel::child<engine::Text>(row.get(), "Label_name");
        if (label && label->getString() == name) return row.get();
    }
    return nullptr;
}

int64_t giftDot(ClientRun& run) {
    auto* dots = dynamic_cast<game::RedPointProxy*>(run.boot->game()->getProxy("RedPoint"));
    return dots ? dots->getRedPointInfos()[11].num : -1;
}

}  // namespace

TEST(EntryToCityTest, DailyTurntableAndLoginGift) {
    ClientRun run;
    testsupport::DevRole* role = enterTheCityAsANewRole(run);
    ASSERT_NE(role, nullptr);

    run.openModule("ActivityCenterModule");
    engine::Widget* row = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] { return (row = activityRow(run, "每日转盘")) != nullptr; }))
        << "the activity centre lists the turntable";
    press(row);
    game::DayTurntablePanel* wheel = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        wheel = shownPanel<game::DayTurntablePanel>(run, "DayTurntableModule");
        return wheel != nullptr;
    }));
    run.stepSeconds(0.5);
    EXPECT_EQ(wheel->getAvailable(), 1) << "a new role's one draw of the day";
    press(wheel->child("topPanel/startImg"));
    ASSERT_TRUE(run.pumpUntil([&] {
        component::UIGetProp* popup = wheel->getRewardPopup();
        return popup && popup->getLayer() && popup->getLayer()->isVisible();
    }, 60 * 30)) << "the wheel stopped and lists the reward";
    EXPECT_EQ(role->state<testsupport::DevTimedEvents>().turnsLeft(), 0);
    EXPECT_EQ(wheel->getAvailable(), 0);

    // The open-server days are over for this role: the next login brings the daily login gift.
    role->state<testsupport::DevDailyGifts>().firstLook -= testsupport::DevDailyGifts::DAYS * 24 * 3600;
    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1 && cityOnScreen(run); }, 3600));
    ASSERT_TRUE(run.pumpUntil([&] { return giftDot(run) == 1; })) << "today's draw is open";
    game::TigerMachinePanel* gift = shownPanel<game::TigerMachinePanel>(run, "TigerMachineModule");
    if (!gift) press(toolbarOf(run)->child("funcPanel3/openServerBtn"));
    ASSERT_TRUE(run.pumpUntil([&] {
        gift = shownPanel<game::TigerMachinePanel>(run, "TigerMachineModule");
        return gift != nullptr;
    }));
    run.stepSeconds(0.5);
    press(gift->child("mainPanel/drawBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return !gift->child("mainPanel/drawBtn")->isVisible(); }))
        << "the server handed out the day's rewards";
    EXPECT_EQ(giftDot(run), 0);
    auto* roleStore = dynamic_cast<game::RoleProxy*>(run.boot->game()->getProxy("Role"));
    EXPECT_EQ(roleStore->getOpenServerData()["allDay"].asInt(), -1);
    EXPECT_FALSE(visibleIn(toolbarOf(run), "funcPanel3/openServerBtn/dot"));
}
