// The reward push: how a gain is shown, by its reason or by the screen on
// top, what each presentation lists, and the hand-over of the push's lists.
#include <gtest/gtest.h>

#include "FakeNeighbours.h"
#include "PlayerDataFixture.h"
#include "engine/ui/Text.h"
#include "framework/ScreenFixture.h"
#include "framework/utils/StringUtils.h"
#include "game/events/AppEvent.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/RoleProxy.h"
#include "support/LogCapture.h"

namespace {

using engine::Value;
using game::AppEvent;
using game::RoleProxy;

// The num of an item is the new total held, not an amount to add, so the gain in a push is num
// minus what the bag already holds. The order of the keys matters as well: the JSON expected from
// the fakes below prints typeid before num.
Value item(int64_t typeId, int64_t num) { return Value::map({{"typeid", typeId}, {"num", num}}); }
Value attr(int id, int64_t value) { return Value::map({{"typeid", id}, {"value", value}}); }

// Members are initialised in the order they are declared and before the constructor body, so the
// role proxy is registered first, then the item proxy, and only then is the kit handed to the game
// state.
class RoleProxyRewardTest : public modulestest::PlayerDataFixture {
protected:
    RoleProxyRewardTest() { game.state.uiKit = &kit; }

    // Sets the baseline that the expected gains are counted from: attribute 201 at 100, two of
    // item 101 and four of item 102. The journal is cleared last, so events raised by logging in
    // never show up in a test's expectations. An empty name gives a role that has its data but is
    // not named yet.
    void login(const std::string& name = "曹操") {
        role.syncNetRecv(
            20000,
            Value::map({{"actorInfo", Value::map({{"attrInfos", Value::list({attr(201, 100)})},
                                                  {"name", name}})}}));
        items.onRoleInfoResp(Value::map({{"itemList", Value::list({item(101, 2), item(102, 4)})}}));
        journal.clear();
    }
    // Runs the effect queue dry: each gain fly completes as soon as it is shown.
    void playQueue() { step(5); }

    // The fake proxies of one test all append to this one list, which makes the order of calls
    // across different proxies visible.
    std::vector<std::string> calls;
    // Not the game's kit: the flies are built without their item icons.
    frameworktest::FakeUiKit kit;
    RoleProxy& role = add(engine::make<RoleProxy>());
    game::ItemProxy& items = add(engine::make<game::ItemProxy>());
};

// Reason 1000 has no presentation of its own, so the screen decides: the shop gives only the
// popup, while the main scene gives flies, popup and bag fly. Reason 21 has its own, so it flies
// even over the shop. Reasons 59 and 93 are listed with nothing to show, which is not the same as
// being unlisted.
TEST_F(RoleProxyRewardTest, PresentationByReasonOrByTheScreenOnTop) {
    struct Case {
        int64_t gettype;
        const char* screen;
        bool flies, popup, bagFly, guidePanel;
    };
    const Case cases[] = {
        {21, "ShopModule", true, false, false, false},  // a row overrides the screen
        {6, "MainSceneModule", false, true, false, false},
        {15, "MainSceneModule", false, false, true, false},
        {58, "MainSceneModule", false, false, false, true},
        {59, "MainSceneModule", false, false, false, false},
        {93, "MainSceneModule", false, false, false, false},
        {1000, "ShopModule", false, true, false, false},
        {1000, "MainSceneModule", true, true, true, false},
        {1000, "HeroModule", true, false, true, false},
        {1000, "LimitExpModule", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gettype) + " on " + c.screen);
        // The screen has to be set before the query, because getPresentation takes only the reason
        // and finds the top screen in the game state.
        game.state.shownModule = c.screen;
        const RoleProxy::Presentation shown = role.getPresentation(c.gettype);
        EXPECT_EQ(shown.flies, c.flies);
        EXPECT_EQ(shown.popup, c.popup);
        EXPECT_EQ(shown.bagFly, c.bagFly);
        EXPECT_EQ(shown.guidePanel, c.guidePanel);
    }
}

TEST_F(RoleProxyRewardTest, GainsFlyLeftRightLeftMeasuredBeforeTheListsApply) {
    login();
    testsupport::LogCapture log;
    // Against the login bag, 101 goes from 2 to 5 (+3), 102 stays at 4 and then drops to 3 (no
    // gain either time), and 103 and 104 are new (+1 and +2). Had the lists been applied first,
    // each difference would be measured against the new totals and the gains would be lost.
    role.syncNetRecv(
        20007,
        Value::map({{"gettype", 21},
                    {"itemList", Value::list({item(101, 5), item(102, 4), item(103, 1),
                                              item(104, 2), item(4045, 9), item(102, 3)})}}));
    EXPECT_EQ(game.effects->waiting(), 3u)
        << "gains of 3, 1 and 2; 102 unchanged and then used up, 4045 unlisted";
    EXPECT_EQ(items.getItemNumByType(101), 5) << "applied after the gains were measured";
    EXPECT_EQ(items.getItemNumByType(102), 3);
    playQueue();
    std::vector<std::string> flies;
    // Keeps the text from "gain fly" onwards, so anything the logger puts in front of it does not
    // matter.
    for (const std::string& line : log.texts())
        if (line.find("gain fly") != std::string::npos)
            flies.push_back(line.substr(line.find("gain fly")));
    // Each line gives the reward kind, the type id, the gain rather than the new total, and the
    // start point. Only x alternates, 200, 350, 200, in the order of the flies; the skipped
    // entries do not use up a side.
    EXPECT_EQ(flies, (std::vector<std::string>{"gain fly 401/101 +3 at 200,400",
                                               "gain fly 401/103 +1 at 350,400",
                                               "gain fly 401/104 +2 at 200,400"}));
    EXPECT_TRUE(game.effects->isComplete());
}

TEST_F(RoleProxyRewardTest, EachGainFlyPutsItsAmountOnThePopLayerAndTheNextFollowsOnceItShows) {
    auto layer = engine::make<engine::Node>();
    // The game state holds a plain pointer while the test owns the layer, so the pointer is reset
    // at the end, before the layer is destroyed.
    game.state.layer = layer.get();
    login();
    role.syncNetRecv(20007, Value::map({{"gettype", 21},
                                        {"itemList", Value::list({item(101, 5), item(103, 2)})}}));
    // Reads the amount from the first child of each fly. The cast to a reference throws if that
    // child is not a text, so a changed node layout fails the test instead of reading something
    // else.
    auto amounts = [&] {
        std::vector<std::string> shown;
        for (const auto& fly : layer->getChildren()) {
            EXPECT_FALSE(fly->isVisible()) << "shown only after the interval";
            shown.push_back(dynamic_cast<engine::Text&>(*fly->getChildren().at(0)).getString());
        }
        return shown;
    };
    // The steps add up: 0.125, then 0.5, then 0.75 seconds. The second fly joins the layer only
    // between the last two, once the first has been shown.
    step(0.125);
    EXPECT_EQ(amounts(), (std::vector<std::string>{"+3"}));
    step(0.375);
    EXPECT_EQ(amounts(), (std::vector<std::string>{"+3"})) << "the first is not shown yet";
    step(0.25);
    EXPECT_EQ(amounts(), (std::vector<std::string>{"+3", "+2"}));
    game.state.layer = nullptr;
}

TEST_F(RoleProxyRewardTest, ThePopupListsGainsOnceEachWithTheirAttributes) {
    login();
    const Value push =
        Value::map({{"gettype", 6},
                    {"diffs", Value::list({attr(201, 150), attr(202, 0)})},
                    {"itemList", Value::list({item(101, 3), item(101, 4), item(102, 1)})}});
    // Each entry is compared with the bag as it was at login, even when an id repeats: 101 gives 3
    // - 2 = 1 and 4 - 2 = 2, and 102 gives 1 - 4 = -3. Attributes follow the items under kind 407:
    // 201 gives 150 - 100 = 50, and 202 stays at 0. Losses and zeros are still listed at this
    // stage.
    const Value listed = role.getPresentationList(push, true);
    EXPECT_EQ(listed.toJson(),
              R"([{"power":401,"num":1,"typeid":101},{"power":401,"num":2,"typeid":101},)"
              R"({"power":401,"num":-3,"typeid":102},{"power":407,"num":50,"typeid":201},)"
              R"({"power":407,"num":0,"typeid":202}])");
    EXPECT_EQ(role.getPresentationList(push, false).size(), 3u) << "flies never list attributes";
    // Merging adds up entries of the same kind and id, 1 + 2 = 3 for item 101, and leaves out 102
    // at -3 and 202 at 0, so the popup shows gains only.
    EXPECT_EQ(RoleProxy::mergeRewards(listed).toJson(),
              R"([{"power":401,"num":3,"typeid":101},{"power":407,"num":50,"typeid":201}])");
    EXPECT_EQ(listed[0]["num"], Value(1)) << "merging leaves the list it read alone";

    // Building the lists changed no data; attribute 201 takes its new total only when the push
    // itself is received.
    role.syncNetRecv(20007, push);
    EXPECT_EQ(role.getRoleAttrValue(201), 150);
}

TEST_F(RoleProxyRewardTest, BeforeTheRoleHasANameOnlyFliesPlay) {
    login("");
    game.state.shownModule = "MainSceneModule";
    // On the main scene, reason 1000 would otherwise bring the popup and the bag fly too. Item 101
    // rises from 2 to 3, so the one waiting effect is its fly.
    role.syncNetRecv(20007,
                     Value::map({{"gettype", 1000}, {"itemList", Value::list({item(101, 3)})}}));
    EXPECT_EQ(game.effects->waiting(), 1u);
}

TEST_F(RoleProxyRewardTest, ListsGoToTheirOwnersInOrderAndNewHeroesAreRevealed) {
    add(engine::make<modulestest::FakeSoldier>(calls));
    add(engine::make<modulestest::FakeParts>(calls));
    add(engine::make<modulestest::FakeEquip>(calls));
    add(engine::make<modulestest::FakeConsigliere>(calls));
    auto& hero = add(engine::make<modulestest::FakeHero>(calls));
    // Marks hero 90 as an experience card, which keeps it out of the reveal.
    hero.expCards[90] = true;
    const std::string knownDbId = framework::StringUtils::int32ToFixed64(5);
    // Owned heroes are keyed by their database id, so the entry for hero 12 in the push counts as
    // already known.
    hero.owned = Value::map({{knownDbId, Value::map({{"heroId", 12}})}});
    login();
    listen({AppEvent::PROXY_UPDATE_BUFF_NUM, AppEvent::PROXY_ITEMINFO_UPDATE});
    listenModuleOpens();
    // One hero for each rule: 11 is new, 12 is owned, 90 is an experience card and 0 is no hero
    // id. Only 11 may be revealed, yet the hero proxy still receives the whole list.
    const Value heroes = Value::list(
        {Value::map({{"heroId", 11}, {"heroDbId", framework::StringUtils::int32ToFixed64(6)}}),
         Value::map({{"heroId", 12}, {"heroDbId", knownDbId}}),
         Value::map({{"heroId", 90}, {"heroDbId", framework::StringUtils::int32ToFixed64(8)}}),
         Value::map({{"heroId", 0}, {"heroDbId", framework::StringUtils::int32ToFixed64(9)}})});
    role.syncNetRecv(
        20007, Value::map({{"gettype", 59},
                           {"diffs", Value::list({attr(201, 300)})},
                           {"soldierList", Value::list({item(401, 10)})},
                           {"itemList", Value::list({item(101, 3)})},
                           {"odInfos", Value::list({Value::map({{"id", 1}, {"typeid", 3}})})},
                           {"equipinfos", Value::list({Value::map({{"id", 2}, {"typeid", 4}})})},
                           {"generals", Value::list({Value::map({{"generalId", 5}})})},
                           {"odpInfos", Value::list({item(302, 6)})},
                           {"adviserInfos", Value::list({Value::map({{"typeId", 7}, {"num", 1}})})},
                           {"heros", heroes}}));
    EXPECT_EQ(calls, (std::vector<std::string>{
                         R"(Soldier.updateSoldiersList [{"typeid":401,"num":10}])",
                         R"(Parts.updateOrdnanceInfos [{"id":1,"typeid":3}])",
                         R"(Equip.updateAllEquips [{"id":2,"typeid":4}])",
                         R"(Equip.updateAllGenerals [{"generalId":5}])",
                         R"(Parts.updatePieceInfos [{"typeid":302,"num":6}])",
                         R"(Consigliere.onNewInfoResp [{"typeId":7,"num":1}])",
                         "Hero.updateHeroInfo " + heroes.toJson(),
                     }));
    EXPECT_EQ(role.getRoleAttrValue(201), 300) << "gettype 59 shows nothing but applies everything";
    EXPECT_EQ(items.getItemNumByType(101), 3);
    // An ASSERT, because the next line reads journal[1]. The size of two also shows that no module
    // opened while the push was handled: the reveal waits in the effect queue.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[1], "proxy_update_buff_num");
    EXPECT_EQ(game.effects->waiting(), 1u) << "only the hero reveal";
    journal.clear();
    playQueue();
    EXPECT_EQ(journal,
              (std::vector<std::string>{R"(open:{"moduleName":"HeroGetModule","extraMsg":[11]})"}));
}

TEST_F(RoleProxyRewardTest, ABagFlyBeforeTheToolbarRegisteredIsSkippedWithOneLine) {
    login();
    testsupport::LogCapture log;
    // Reason 15 asks for the bag fly alone, so the log line is the only trace of the presentation.
    // Skipping it must not stop the item list from being applied.
    role.syncNetRecv(20007,
                     Value::map({{"gettype", 15}, {"itemList", Value::list({item(101, 3)})}}));
    EXPECT_EQ(log.count("bag fly skipped: the toolbar has not registered"), 1u);
    EXPECT_EQ(items.getItemNumByType(101), 3);
}

TEST_F(RoleProxyRewardTest, TheTutorialRewardShowsNothingOfThePush) {
    login();
    testsupport::LogCapture log;
    // The push holds a real gain, 101 from 2 to 3, so the empty queue comes from the reason and
    // not from a lack of anything to show.
    role.syncNetRecv(20007, Value::map({{"gettype", RoleProxy::GUIDE_REWARD_TYPE},
                                        {"itemList", Value::list({item(101, 3)})}}));
    EXPECT_EQ(game.effects->waiting(), 0u);
    EXPECT_EQ(log.count("获得物品"), 0u);
    EXPECT_EQ(items.getItemNumByType(101), 3);
}

}  // namespace
