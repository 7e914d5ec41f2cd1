// The ordnance forging event over the real role store and a stand-in
// activity store: the free mark choosing the free or the single forge, the
// gold check before a paid forge, the forge's reveal of ten prizes (slot 8
// first) or of one, the return to the buttons, the ranking asked on every
// show and every 300 s while shown, and what the rank button opens with.
#include <gtest/gtest.h>

#include <algorithm>

#include "ActivityScreenFixture.h"
#include "component/UIIcon.h"
#include "component/UIRankPanel.h"
#include "engine/ui/Text.h"
#include "game/events/AppEvent.h"
#include "modules/partsGod/PartsGodModule.h"
#include "modules/partsGod/panel/PartsGodCreatePanel.h"
#include "modules/partsGod/view/PartsGodView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::PartsGodCreatePanel;
namespace P = game::PlayerPowerDefine;

// The expected requests below spell this id out as 41 inside their JSON text, so changing it here
// means changing those strings as well.
constexpr int64_t ACTIVITY = 41;
constexpr const char* MODULE = "PartsGodModule";

struct PartsGodTest : ActivityScreenFixture {
    // The forging activity current, its record with the free mark or without.
    PartsGodCreatePanel& open(int64_t gold, bool free) {
        // open() runs once per case inside the loops, so what earlier openings recorded is dropped
        // here and requests() sees only the current one.
        calls.clear();
        // The factory must be registered before start(). It takes the free argument by value
        // because it runs after this line and must not depend on the caller's variable.
        setup.proxies["Activity"] = [this, free] {
            auto store = engine::make<modulestest::FakeActivity>(calls);
            store->current = Value::map({{"activityId", ACTIVITY}, {"startTime", ACTIVITY_START},
                                         {"endTime", ACTIVITY_END}});
            // The forging record is a clone, so the mark set on the next line lands on partsGod
            // and leaves the current activity's record without it.
            store->partsGod = store->current.clone();
            // The mark is the presence of the key: without it ordnanceTime is absent, not false.
            // The first test checks with has() that the key goes away once it is used up.
            if (free) store->partsGod.set("ordnanceTime", true);
            // A raw pointer is kept for reply() and for reading the record back. The returned
            // reference does the owning, so the pointer is good only as long as the game keeps
            // this store, and the next open() overwrites it.
            activity = store.get();
            return engine::RefPtr<framework::BasicProxy>(store);
        };
        addModule("RechargeModule");
        start();
        // The gold arrives in the login message instead of being written into a store, so the
        // price check reads what the role store has merged.
        game->netChannel().deliver(
            2, 20000,
            Value::map({{"actorInfo", actorRecord("赵云", {{P::POWER_gold, gold}})},
                        {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})}}));
        step(0.5);
        show();
        return panel();
    }
    // Also used on its own after hide(), to show the screen again within the same game. The
    // activity id travels in extraMsg, next to the module's name.
    void show() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
             Value::map({{"moduleName", MODULE}, {"extraMsg", Value::map({{"activityId", ACTIVITY}})}}));
        step(0.5);
    }
    void hide() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", MODULE}}));
        step(0.5);
    }
    PartsGodCreatePanel& panel() {
        // The cast result is used without a null test, so this may be called only once show() has
        // opened the module.
        auto* module = dynamic_cast<game::PartsGodModule*>(state()->getModule(MODULE));
        return *module->getPartsGodView()->getCreatePanel();
    }
    // A path that names no widget counts as not shown, which lets the checks ask about any path
    // without a null test of their own.
    bool shown(const char* path) {
        engine::Widget* widget = panel().child(path);
        return widget && widget->isVisible();
    }
    // The requests the screen sent through the store for a command.
    std::vector<std::string> requests(int64_t command) {
        // The prefix ends with a blank, so what remains after it is just the request's JSON. For
        // 230017 the entry "Activity.onTriggerNet230017Req {...}" yields "{...}".
        const std::string prefix = "Activity.onTriggerNet" + std::to_string(command) + "Req ";
        std::vector<std::string> found;
        for (const std::string& call : calls)
            if (call.rfind(prefix, 0) == 0) found.push_back(call.substr(prefix.size()));
        return found;
    }
    // Taps a forge button and confirms when a box asks.
    void forge(const char* button) {
        // boxText() is empty when no box came up; the tap alone is then taken as the whole action.
        // With a box open, the request goes out only after okBtn.
        tap(panel().child(button));
        step(0.2);
        if (!boxText().empty()) tapBox("okBtn");
        step(0.2);
    }
    // Stands for the server's answer by sending the store's notification directly. The order of
    // ids matters: the first id belongs to slot 1, the second to slot 2 and so on, whatever order
    // the slots appear in. jifen carries the score that the rank popup shows later.
    void reply(std::vector<int64_t> ids, int64_t score) {
        Value list = Value::list();
        for (int64_t id : ids) list.push(id);
        activity->sendNotification(game::AppEvent::PROXY_ACTIVITY_PARTSGOD_GETREWARD,
                                   Value::map({{"rs", 0}, {"rewardId", list}, {"jifen", score}}));
    }
    // Short frames, so that the slots' delays a tenth of a second apart are told apart.
    void run(double seconds) {
        for (double done = 0; done < seconds; done += 0.01) stage.director.stepFrame(0.01);
    }
    // The typeid a reveal or wall icon shows; 0 without one.
    static int64_t shownType(component::UIIcon* icon) { return icon ? icon->_data["typeid"].asInt() : 0; }
    // The typeid of the prize a CurrentRewardConfig row gives.
    int64_t prizeType(int64_t rewardId) {
        // Expected types are looked up in the same tables the game uses: the reward id gives a
        // CurrentRewardConfig row, the first entry of its item list gives a reward, and that
        // reward gives the typeid. No type numbers have to be written into the tests.
        auto& tables = game->uiServices().configData;
        const game::ConfigRow row = tables.getConfigById("CurrentRewardConfig", Value(rewardId));
        return tables.getRewardConfigById(row.getJson("item").at(0))["typeid"].asInt();
    }

    // Set by the factory in open() and null until it has run, so reply() needs an open screen.
    modulestest::FakeActivity* activity = nullptr;
};

TEST_F(PartsGodTest, TheFreeMarkChoosesTheFreeOrTheSingleForgeUntilAConfirmUsesItUp) {
    // The button, the type in the request and the number of ids belong together: type 0 and type 1
    // are answered with one prize, type 10 with ten. freeAfter is true only for the ten-forge,
    // which must leave an unused free mark alone.
    struct Case {
        const char* what;
        bool free;
        const char* button;
        std::vector<int64_t> ids;
        std::string request;
        bool freeAfter;
    };
    // Ids 3, 1 and 5 each occur twice, so the reveal also has to cope with the same prize in two
    // slots.
    const std::vector<int64_t> ten = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3};
    for (const Case& c : {Case{"a free forge", true, PartsGodCreatePanel::FREE_BTN, {7},
                               R"({"type":0,"activityId":41})", false},
                          Case{"a ten-forge while free", true, PartsGodCreatePanel::TEN_BTN, ten,
                               R"({"type":10,"activityId":41})", true},
                          Case{"a single forge", false, PartsGodCreatePanel::ONE_BTN, {7},
                               R"({"type":1,"activityId":41})", false}}) {
        SCOPED_TRACE(c.what);
        PartsGodCreatePanel& forging = open(1000, c.free);
        ASSERT_TRUE(forging.isVisible());
        // The free and the single button replace each other, so exactly one of them is expected,
        // while the ten and the rank button stay in both states.
        EXPECT_EQ(shown(PartsGodCreatePanel::FREE_BTN), c.free);
        EXPECT_EQ(shown(PartsGodCreatePanel::ONE_BTN), !c.free);
        EXPECT_TRUE(shown(PartsGodCreatePanel::TEN_BTN));
        EXPECT_TRUE(shown(PartsGodCreatePanel::RANK_BTN));
        // The text comes from the start and end times set in open(). Month and day have no leading
        // zero, but hour and minute do, as in "1/5 09:03".
        EXPECT_EQ(forging.child<engine::Text>("top_panel/time_label")->getString(), "1/5 09:03 - 1/12 21:30");

        forge(c.button);
        // Comparing the whole list checks both the content and that a single request went out.
        EXPECT_EQ(requests(230017), std::vector<std::string>{c.request});
        // The two checks after this come without a step in between: the bottom buttons and the
        // close button must be gone as soon as the reply is handled, before a frame has run.
        reply(c.ids, 40);
        EXPECT_FALSE(shown(PartsGodCreatePanel::BOTTOM));
        EXPECT_FALSE(forging.getCloseBtn()->isVisible()) << "no closing while the forge plays";
        // Four seconds are enough for the reveal in all three cases. The confirm button is
        // asserted and not just expected, because the tap that follows needs it.
        run(4);
        ASSERT_TRUE(shown(PartsGodCreatePanel::SURE_BTN));
        tap(forging.child(PartsGodCreatePanel::SURE_BTN));
        EXPECT_FALSE(shown(PartsGodCreatePanel::ONE_BTN)) << "the buttons wait for the wall";
        // The buttons come back only after the wall has returned, so the state after the forge can
        // be read only once this time has passed.
        run(2);
        EXPECT_TRUE(shown(PartsGodCreatePanel::WALL));
        EXPECT_TRUE(forging.getCloseBtn()->isVisible());
        EXPECT_EQ(shown(PartsGodCreatePanel::FREE_BTN), c.freeAfter);
        EXPECT_EQ(shown(PartsGodCreatePanel::ONE_BTN), !c.freeAfter);
        EXPECT_TRUE(shown(PartsGodCreatePanel::TEN_BTN));
        EXPECT_TRUE(shown(PartsGodCreatePanel::RANK_BTN));
        // This reads the store's record, not the widgets: the mark must be gone from the data too,
        // or the next show would offer the free forge again.
        EXPECT_EQ(activity->partsGod.has("ordnanceTime"), c.freeAfter);
        endRun();
    }
}

TEST_F(PartsGodTest, APaidForgeBelowItsPriceOpensTheRechargePromptInstead) {
    // Each price is tried from both sides. For one forge 64 gold is too little and 65 is enough,
    // and for ten the border lies between 574 and 575, so gold equal to the price must pass.
    struct Case {
        const char* button;
        int64_t gold;
        std::string box;  // empty: the prompt instead
    };
    for (const Case& c : {Case{PartsGodCreatePanel::ONE_BTN, 64, ""},
                          Case{PartsGodCreatePanel::ONE_BTN, 65, "是否花费65元宝？"},
                          Case{PartsGodCreatePanel::TEN_BTN, 574, ""},
                          Case{PartsGodCreatePanel::TEN_BTN, 575, "是否花费575元宝？"}}) {
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.gold));
        PartsGodCreatePanel& forging = open(c.gold, false);
        tap(forging.child(c.button));
        step(0.2);
        EXPECT_EQ(boxText(), c.box);
        // The prompt may not exist when the gold is enough, so a null pointer counts as not
        // visible in the comparison below.
        game::UIRecharge* shownPrompt = prompt(forging);
        EXPECT_EQ(shownPrompt && shownPrompt->isVisible(), c.box.empty());
        if (!c.box.empty()) tapBox("okBtn");
        step(0.2);
        // Below the price the count must be 0: opening the prompt takes the place of the request
        // and does not come on top of it.
        EXPECT_EQ(requests(230017).size(), c.box.empty() ? 0u : 1u);
        endRun();
    }
}

TEST_F(PartsGodTest, TenPrizesComeOutSlotEightFirstAndOnePrizeInTheSingleSlot) {
    PartsGodCreatePanel& forging = open(1000, false);
    // Wall icon n shows the prize of reward id n; the first and the last of the twenty are taken
    // as samples.
    EXPECT_EQ(shownType(forging.wallIcon(1)), prizeType(1));
    EXPECT_EQ(shownType(forging.wallIcon(20)), prizeType(20));
    stage.render("PartsGodCreatePanel");

    const std::vector<int64_t> ids = {3, 1, 4, 1, 5, 9, 2, 6, 5, 20};
    forge(PartsGodCreatePanel::TEN_BTN);
    reply(ids, 48);
    std::vector<int> order;
    // The loop stops once all ten slots were seen, or after 400 frames of 0.01 s, which is four
    // seconds. The cap makes a slot that stays hidden fail the comparison below with a partial
    // order, where the loop would otherwise run on without end.
    for (int frame = 0; frame < 400 && order.size() < 10; ++frame) {
        run(0.01);
        // The slots are scanned from 1 to 10 after every single frame, so two slots appearing in
        // one frame would be listed by number. A slot counts as out once its opacity is above 0,
        // and the search in order keeps it from being added again in later frames.
        for (int n = 1; n <= 10; ++n) {
            engine::Widget* slot = forging.child("top_panel/gift_panel/ten_panel/Panel" + std::to_string(n));
            if (shown("top_panel/gift_panel/ten_panel") && slot->getOpacity() > 0 &&
                std::find(order.begin(), order.end(), n) == order.end())
                order.push_back(n);
        }
    }
    EXPECT_EQ(order, (std::vector<int>{8, 7, 9, 6, 10, 3, 2, 4, 1, 5}));
    EXPECT_FALSE(shown(PartsGodCreatePanel::WALL));
    EXPECT_FALSE(shown(PartsGodCreatePanel::GIFT_SINGLE));
    // The reveal order does not shift the prizes: slot 8 comes out first but shows the eighth id,
    // 6, and slot 10 shows the tenth, 20.
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(shownType(forging.giftIcon(n)), prizeType(ids[n - 1])) << n;
    EXPECT_FALSE(shown(PartsGodCreatePanel::SURE_BTN)) << "the confirm waits for the last flash";
    run(3);
    EXPECT_TRUE(shown(PartsGodCreatePanel::SURE_BTN));
    stage.render("PartsGodCreatePanel-ten");
    // The buttons have to be back before the single forge can be tapped, so the ten-forge is
    // confirmed and given time to return to the wall.
    tap(forging.child(PartsGodCreatePanel::SURE_BTN));
    run(2);

    forge(PartsGodCreatePanel::ONE_BTN);
    reply({12}, 72);
    run(4);
    EXPECT_TRUE(shown(PartsGodCreatePanel::GIFT_SINGLE));
    EXPECT_FALSE(shown(PartsGodCreatePanel::GIFT_TEN));
    // Index 0 is the single slot; 1 to 10 are the slots of the ten-forge.
    EXPECT_EQ(shownType(forging.giftIcon(0)), prizeType(12));
    EXPECT_TRUE(shown(PartsGodCreatePanel::SURE_BTN));
}

TEST_F(PartsGodTest, TheRankingIsAskedOnEachShowAndEveryFiveMinutesWhileShown) {
    open(1000, false);
    const std::vector<std::string> once = {R"({"activityid":41})"};
    // The key is spelled activityid here, all in lower case, unlike the activityId of the forge
    // requests.
    EXPECT_EQ(requests(230019), once);
    // open() has already run half a second after the show, so this reaches about 299.5 s and must
    // not ask again. The two seconds that follow pass the 300 s mark and bring exactly one more
    // request.
    step(299);
    EXPECT_EQ(requests(230019).size(), 1u);
    step(2);
    EXPECT_EQ(requests(230019).size(), 2u);
    hide();
    // 900 s would hold three periods, so a timer still running behind the hidden screen would show
    // up clearly in the count.
    step(900);
    EXPECT_EQ(requests(230019).size(), 2u) << "hidden, the screen asks nothing";
    show();
    EXPECT_EQ(requests(230019).size(), 3u);
    // The period starts anew with the show: one request came at once and this stretch adds just
    // one.
    step(301);
    EXPECT_EQ(requests(230019).size(), 4u);
}

TEST_F(PartsGodTest, TheRankButtonNamesTheConditionsAndTheLatestScore) {
    PartsGodCreatePanel& forging = open(1000, false);
    const Value ranking = Value::map(
        {{"activityRankInfos", Value::list({Value::map({{"rank", 1}, {"name", "关羽"}, {"rankValue", 96}})})},
         {"myRankInfo", Value::map({{"rank", 0}, {"rankValue", 16}})}});
    // The ranking is placed in the store under the activity's id written as text; no reply to the
    // ranking request is delivered in this test.
    activity->ranks.set(std::to_string(ACTIVITY), ranking);
    const std::string tip = "积分达到500且等级达到10级方可上榜，排行榜显示前20名";
    tap(forging.child(PartsGodCreatePanel::RANK_BTN));
    // num is null as long as no forge has given a score, and the popup then shows the rankValue of
    // myRankInfo, 16.
    Value expected = Value::map({{"rankData", ranking}, {"num", Value()}, {"tipText", tip}, {"rankID", 1}});
    EXPECT_EQ(forging.rankRecord().toJson(), expected.toJson());
    component::UIRankPanel* popup = forging.getRankPanel();
    ASSERT_NE(popup, nullptr);
    const auto score = [&] {
        auto* label = dynamic_cast<engine::Text*>(popup->getChildByName("mainPanel/score_label"));
        return label ? label->getString() : "<none>";
    };
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(score(), "16") << "before any forge the score is the ranking's own";
    EXPECT_TRUE(popup->getChildByName("mainPanel/tip_btn")->isVisible());
    // Closing the popup here gives the later visibility check its meaning, since the second tap
    // has to bring it back.
    popup->onCloseTouch();

    forge(PartsGodCreatePanel::ONE_BTN);
    // 24 differs from the ranking's 16, so the last check can tell which of the two sources the
    // popup used.
    reply({2}, 24);
    run(4);
    tap(forging.child(PartsGodCreatePanel::SURE_BTN));
    run(2);
    tap(forging.child(PartsGodCreatePanel::RANK_BTN));
    EXPECT_EQ(forging.getRankPanel(), popup) << "made once";
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(score(), "24") << "the latest forge's score";
}

}  // namespace
}  // namespace entrytest
