// End to end against the development server: a new role opens the activity
// hall from the toolbar, claims the first login day's reward from its row
// and redeems the server's gift code in the gift-code entry; then the
// activity centre's VIP chest row opens the VIP chest on that activity.
#include <gtest/gtest.h>

#include <string>

#include "ClientRun.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"
#include "game/proxy/VIPBoxProxy.h"
#include "modules/activity/ActivityModule.h"
#include "modules/activity/panel/ActivityPanel.h"
#include "modules/activity/view/ActivityView.h"
#include "modules/activityCenter/ActivityCenterModule.h"
#include "modules/activityCenter/panel/ActivityFirstPanel.h"
#include "modules/activityCenter/view/ActivityCenterView.h"
#include "modules/toolbar/panel/ToolbarPanel.h"
#include "support/devserver/DevActivities.h"
#include "support/devserver/DevGiftCodeRules.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevVip.h"

namespace {

using namespace entrytest;
using engine::Value;

// The key passed to the server role's attr(). The gold checks below read the server's own balance,
// not what the client displays.
constexpr int GOLD = 206;

// Gives null while the module is missing, has no activity panel yet or has that panel hidden, so a
// wait can poll it from the moment the toolbar button is pressed.
game::ActivityPanel* hallPanel(ClientRun& run) {
    auto* hall = dynamic_cast<game::ActivityModule*>(run.state()->getModule("ActivityModule"));
    game::ActivityPanel* panel = hall ? hall->getActivityView()->getActivityPanel() : nullptr;
    return panel && panel->isVisible() ? panel : nullptr;
}

// The visible items of a list, top first.
std::vector<engine::Widget*> itemsOf(engine::ListView* list) {
    std::vector<engine::Widget*> out;
    // A list that can't be found yet counts as empty, which lets the waits pass a child lookup
    // straight in.
    if (!list) return out;
    // Hidden items are skipped, so index 0 is the first row on screen, which need not be the
    // list's first item. The pointers are borrowed: the list keeps ownership, and they are good
    // for as long as it holds those items.
    for (const auto& item : list->getItems())
        if (item->isVisible()) out.push_back(item.get());
    return out;
}

TEST(EntryToCityTest, ActivityRewardClaimed) {
    ClientRun run;
    testsupport::DevRole* role = enterTheCityAsANewRole(run);
    ASSERT_NE(role, nullptr);
    run.stepSeconds(1);
    press(toolbarOf(run)->child<engine::Widget>("funcPanel3/activBtn/btn"));
    game::ActivityPanel* hall = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        hall = hallPanel(run);
        return hall && hall->getActivityId() == Value(testsupport::DevActivities::LOGIN_DAYS);
    })) << "the hall opens on its first activity, the login days";
    // Kept outside the wait because the press on the claim button below uses the rows found by the
    // last poll.
    std::vector<engine::Widget*> rows;
    ASSERT_TRUE(run.pumpUntil([&] {
        rows = itemsOf(hall->child<engine::ListView>("rightLv1"));
        engine::Widget* claim = rows.empty() ? nullptr : framework::BasicPanel::child(rows[0], "getBtn");
        // The button must be enabled as well as visible: a claimed row keeps its button on show
        // but disabled, as the check after the claim expects.
        return claim && claim->isVisible() && claim->isEnabled();
    })) << "the first day's row can be claimed";
    run.stepSeconds(1);  // the hall's slide ends
    run.stage.render("activity-hall-login-days");

    // Read before the press, since the reward is checked as a difference: a balance of 500 must
    // become exactly 520.
    const int64_t gold = role->attr(GOLD);
    press(framework::BasicPanel::child(rows[0], "getBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return role->attr(GOLD) == gold + 20; })) << "the day's 20 gold";
    EXPECT_TRUE(run.pumpUntil([&] {
        // The list is read again on each poll instead of reusing rows, so the check doesn't depend
        // on the row widgets surviving the refresh after the claim.
        engine::Widget* claim = framework::BasicPanel::child(itemsOf(hall->child<engine::ListView>("rightLv1"))[0], "getBtn");
        return claim && claim->isVisible() && !claim->isEnabled();
    })) << "and the row shows it claimed";

    // The gift-code entry stands last.
    const std::vector<engine::Widget*> entries = itemsOf(hall->getLeftList());
    // back() on an empty vector is undefined, so the test stops here if the left list shows
    // nothing.
    ASSERT_FALSE(entries.empty());
    run.stepSeconds(1);
    press(framework::BasicPanel::child(entries.back(), "itemBtn"));
    // The field is waited for because the next line dereferences it.
    ASSERT_TRUE(run.pumpUntil([&] { return hall->getCodeField() != nullptr; }));
    // The text is set directly, without the keyboard, and comes from the server's own constant, so
    // both sides agree on the code.
    hall->getCodeField()->setText(testsupport::DevGiftCodeRules::CODE);
    run.stepSeconds(1);
    run.stage.render("activity-hall-gift-code");
    // A fresh baseline that already includes the login day's 20 gold. Starting from 500, this
    // reads 520 and the code must bring it to 620.
    const int64_t before = role->attr(GOLD);
    press(hall->child<engine::Widget>("Panel_bg/bgImg10/getBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return role->attr(GOLD) == before + 100; })) << "the code's reward";

    run.stepSeconds(1);
    press(dynamic_cast<engine::Widget*>(hall->getCloseBtn()));
    // The hall has to be gone before the toolbar is pressed again for the activity centre.
    ASSERT_TRUE(run.pumpUntil([&] { return !run.state()->isModuleShow("ActivityModule"); }));

    run.stepSeconds(1);
    press(toolbarOf(run)->child<engine::Widget>("funcPanel3/activityCenter/btn"));
    game::ActivityFirstPanel* limited = nullptr;
    std::vector<engine::Widget*> limitedRows;
    ASSERT_TRUE(run.pumpUntil([&] {
        auto* centre = dynamic_cast<game::ActivityCenterModule*>(run.state()->getModule("ActivityCenterModule"));
        limited = centre ? centre->getActivityCenterView()->getActivityFirstPanel() : nullptr;
        // Until the panel is visible the vector keeps its initial empty value, so a non-empty
        // result also proves that limited is set and on screen.
        limitedRows = limited && limited->isVisible() ? itemsOf(limited->child<engine::ListView>("ListView")) : limitedRows;
        return !limitedRows.empty();
    })) << "the centre lists the limited activities";
    press(framework::BasicPanel::child(limitedRows[0], "Button_buy"));
    ASSERT_TRUE(run.pumpUntil([&] { return run.state()->isModuleShow("VipBoxModule"); })) << "the VIP chest opens";
    auto* chest = dynamic_cast<game::VIPBoxProxy*>(run.boot->game()->getProxy("VIPBox"));
    ASSERT_NE(chest, nullptr);
    // Polled separately from the module's opening, so the id may reach the proxy later than the
    // screen appears. It ties the chest to the row tapped above, which was picked just by being
    // first.
    EXPECT_TRUE(run.pumpUntil([&] { return chest->getActivityId() == Value(testsupport::DevVip::CHEST_ACTIVITY); }))
        << "on the tapped activity";
    run.stepSeconds(1);
    run.stage.render("activity-centre-vip-chest");
}

}  // namespace
