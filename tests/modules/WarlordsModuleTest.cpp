// The legion melee lobby over the real stores: the state view by the melee's
// phase with its countdown, the failed melee and the sign-up count; the
// sign-up panel's buttons by phase, sign-up and cool-down, its members, and
// the cancel; the scene notices.
#include "modules/warlords/WarlordsModule.h"

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/proxy/BattleActivityProxy.h"
#include "modules/warlords/panel/WarlordsPanel.h"
#include "modules/warlords/panel/WarlordsSignPanel.h"
#include "modules/warlords/view/WarlordsView.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// Brings the player into the lobby at a chosen phase of the melee and reads what the two panels
// offer.
struct WarlordsModuleTest : ShopFixture {
    void openLobby(const Value& melee) {
        start();
        // The answer is prepared before anything opens, because opening the lobby sends 30105.
        gameServer.answer(3, 30105, Value::map({{"rs", 0}}));
        // The player belongs to a legion; 77 is only an id.
        login({buildingRecord(1, 1, 5)}, {{P::POWER_LegionId, 77}, {P::POWER_level, 30}});
        step(0.5);
        store().onTriggerNet330000Req(int64_t{2});  // as the melee row and the toolbar's icon ask
        // The status comes in before the module opens, so that the first drawing already has the
        // phase.
        status(melee);
        openModule("WarlordsModule");
    }
    void status(const Value& melee) {
        gameServer.push(33, 330000, Value::map({{"rs", 0}, {"legionMelee", melee}}));
        step(0.25);
    }
    // A status with sign-up open, ten minutes left, no cool-down, the player not signed up and
    // three members who are. A case names just the fields that differ, and those replace the
    // defaults.
    static Value melee(const Value& with = Value::map()) {
        Value m = Value::map({{"state", 1}, {"stateReason", 0}, {"nextStateTime", 600}, {"nextDate", 1767225600},
                              {"enrollCoolTime", 0}, {"isEnroll", 0}, {"legionEnrollNum", 3}});
        for (const auto& [key, value] : with.entries()) m.set(key, value);
        return m;
    }
    game::WarlordsView& view() {
        return *dynamic_cast<game::WarlordsModule*>(state()->getModule("WarlordsModule"))->getWarlordsView();
    }
    game::WarlordsPanel& lobby() { return *view().getWarlordsPanel(); }
    game::WarlordsSignPanel& sign() { return *view().getWarlordsSignPanel(); }
    bool shown(framework::BasicPanel& p, const std::string& path) {
        // A missing widget reads as hidden, so a false does not prove that the widget exists.
        engine::Widget* w = p.child(path);
        return w && w->isVisible();
    }
    std::string label(framework::BasicPanel& p, const std::string& path) {
        auto* t = p.child<engine::Text>(path);
        return t ? t->getString() : "<none>";
    }
    // The shown labels and buttons of the state view, in the layout's order.
    std::vector<std::string> lobbyShows() {
        std::vector<std::string> out;
        // The fixed order of names lets a test compare the whole set at once, so a widget shown by
        // mistake fails as well as a missing one.
        for (const char* name : {"Label_second", "Label_time", "Label_failed", "Label_next", "Label_nextTime",
                                 "Label_now", "Label_people", "Image_sign", "btnSign", "btnFight"})
            if (shown(lobby(), std::string("Panel_1/") + name)) out.push_back(name);
        return out;
    }
    game::BattleActivityProxy& store() {
        return *dynamic_cast<game::BattleActivityProxy*>(game->getProxy("BattleActivity"));
    }
    // The sign-up panel is not opened by a tap here; the answer with the members brings it up.
    void openSign(const Value& members) {
        gameServer.push(33, 330001, Value::map({{"rs", 0}, {"memberInfos", members}, {"allMemberNum", 12}}));
        step(0.5);
    }
    // Enabled is apart from visible: after signing up the button is hidden and yet still enabled.
    bool signEnabled() {
        auto* b = sign().child<engine::Button>("btnSign");
        return b && b->isEnabled();
    }
};

TEST_F(WarlordsModuleTest, TheStateViewFollowsThePhase) {
    struct Case {
        const char* what;
        Value melee;
        std::vector<std::string> shows;
    };
    // State 0 is idle, 1 sign-up, 2 waiting and 3 fighting. Only sign-up offers btnSign, the
    // others btnFight. Fighting shows no countdown although 600 seconds are given, and the failed
    // melee shows no count although three had signed up.
    const Case cases[] = {
        {"sign-up", melee(),
         {"Label_second", "Label_time", "Label_people", "btnSign"}},
        {"waiting, signed up", melee(Value::map({{"state", 2}, {"isEnroll", 1}})),
         {"Label_second", "Label_time", "Label_people", "Image_sign", "btnFight"}},
        {"idle without sign-ups", melee(Value::map({{"state", 0}, {"nextStateTime", 0}, {"legionEnrollNum", 0}})),
         {"Label_next", "Label_nextTime", "btnFight"}},
        {"fighting", melee(Value::map({{"state", 3}})), {"Label_now", "Label_people", "btnFight"}},
        {"failed", melee(Value::map({{"state", 0}, {"stateReason", 1}, {"nextStateTime", 0}})),
         {"Label_failed", "Label_next", "Label_nextTime", "btnFight"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openLobby(c.melee);
        EXPECT_EQ(lobbyShows(), c.shows);
        // The texts are checked in one case only; the others compare just what is visible.
        if (std::string(c.what) == "sign-up") {
            EXPECT_EQ(label(lobby(), "Panel_1/Label_second"), "报名剩余：");
            EXPECT_EQ(label(lobby(), "Panel_1/Label_people"), "本军团已报名3人");
            stage.render("WarlordsPanel-lobby");
        }
        // openLobby starts a whole new game for each case, so the old one is ended and its events,
        // stores and requests are cleared. Otherwise they would carry over into the next case.
        endGame();
        journal.clear();
        setup.proxies.clear();
        forgetSent();
    }
}

// The countdown runs on the client between two status messages and changes no phase by itself.
TEST_F(WarlordsModuleTest, TheCountdownRunsToTheNextPhaseAndHidesAtZero) {
    openLobby(melee(Value::map({{"nextStateTime", 3}})));
    EXPECT_EQ(label(lobby(), "Panel_1/Label_time"), "00:00:03");
    step(1.1);
    EXPECT_EQ(label(lobby(), "Panel_1/Label_time"), "00:00:02");
    // 4.1 seconds have passed against the 3 given, so the count is over. The time and its caption
    // go together.
    step(3);
    EXPECT_FALSE(shown(lobby(), "Panel_1/Label_time"));
    EXPECT_FALSE(shown(lobby(), "Panel_1/Label_second"));
    EXPECT_TRUE(shown(lobby(), "Panel_1/btnSign")) << "nothing else changes until the next status";
}

TEST_F(WarlordsModuleTest, OpeningAndClosingTellTheServer) {
    openLobby(melee());
    // Type 0 reports entering and type 1 leaving, both for scene 2.
    EXPECT_EQ(sent(30105), std::vector<std::string>{R"({"type":0,"scene":2})"});
    // The notice of entering is forgotten, so the second comparison sees the leaving one alone.
    forgetSent();
    lobby().onClosePanelHandler();
    step(0.5);
    EXPECT_EQ(sent(30105), std::vector<std::string>{R"({"type":1,"scene":2})"});
    // openLobby asked for the status, and the store may keep asking; no such repeat may be left
    // once the lobby is closed.
    EXPECT_FALSE(store().hasStatusReask()) << "hiding stops the status re-ask";
}

TEST_F(WarlordsModuleTest, TheSignUpPanelOffersWhatThePhaseAndTheSignUpAllow) {
    struct Case {
        const char* what;
        Value melee;
        bool signShown, signEnabled, lookAndCancel;
        const char* status;
        bool coolShown;
    };
    // Once signed up, looking and cancelling take the place of the sign-up button. In all other
    // cases the button stays visible but works only in state 1 without a cool-down; the 30 seconds
    // disable it and show the time on it.
    const Case cases[] = {
        {"open, not signed up", melee(), true, true, false, "未报名", false},
        {"open, signed up", melee(Value::map({{"isEnroll", 1}})), false, true, true, "已报名", false},
        {"open, cooling down", melee(Value::map({{"enrollCoolTime", 30}})), true, false, false, "未报名", true},
        {"waiting", melee(Value::map({{"state", 2}})), true, false, false, "未报名", false},
        {"fighting", melee(Value::map({{"state", 3}})), true, false, false, "未报名", false},
        {"idle", melee(Value::map({{"state", 0}})), true, false, false, "未报名", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openLobby(c.melee);
        // The buttons follow the status and not the members, so an empty list will do.
        openSign(Value::list());
        ASSERT_TRUE(sign().isVisible());
        EXPECT_FALSE(lobby().isVisible()) << "the sign-up panel takes the state view's place";
        EXPECT_EQ(shown(sign(), "btnSign"), c.signShown);
        EXPECT_EQ(signEnabled(), c.signEnabled);
        EXPECT_EQ(shown(sign(), "btnLook"), c.lookAndCancel);
        EXPECT_EQ(shown(sign(), "btnCancle"), c.lookAndCancel);
        EXPECT_EQ(label(sign(), "Label_status"), c.status);
        EXPECT_EQ(shown(sign(), "btnSign/time"), c.coolShown);
        endGame();
        journal.clear();
        setup.proxies.clear();
        forgetSent();
    }
}

TEST_F(WarlordsModuleTest, TheMembersListAndTheCancel) {
    // isEnroll is 1 because the cancel button shows only to a player who has signed up.
    openLobby(melee(Value::map({{"isEnroll", 1}})));
    // The weaker member comes first, 1500 before 9000, so that the expected order can only come
    // from sorting.
    openSign(Value::list({Value::map({{"name", "马超"}, {"level", 20}, {"capacity", 1500}, {"enrollTime", 0}}),
                          Value::map({{"name", "关羽"}, {"level", 25}, {"capacity", 9000}, {"enrollTime", 0}})}));
    // The count is the length of the member list, while the number after the slash is the answer's
    // allMemberNum.
    EXPECT_EQ(label(sign(), "Label_count"), "2");
    EXPECT_EQ(label(sign(), "Label_Tatal"), "/12");
    auto* list = sign().child<engine::ListView>("ListView");
    // The path finds the first row of that name, which is the top one.
    EXPECT_EQ(label(sign(), "ListView/Panel_row/Label_name"), "关羽") << "capacity first";
    // The background alternates: row 0 has it, row 1 does not.
    EXPECT_TRUE(framework::BasicPanel::child(list->getItem(0), "bgImg")->isVisible());
    EXPECT_FALSE(framework::BasicPanel::child(list->getItem(1), "bgImg")->isVisible());

    forgetSent();
    tap(sign().child("btnCancle"));
    step(0.5);
    // Type 1 is the cancel, sent for activity 2, the same activity the status was asked for.
    EXPECT_EQ(sent(330003), std::vector<std::string>{R"({"type":1,"activityId":2})"});
}

}  // namespace
}  // namespace entrytest
