// The event set-up over the real layout and the shipped tables, on a host
// panel of the troop screen: the enemy group's side, the stars, loss and
// sweep button each type shows, the automatic-battle switch and the keys it
// reads and writes, the fight handed to the host's callback or asked of
// the server, the means checked first, the sweep's refusals, and the
// challenge-time purchase.
#include "component/team/UITeamDetailPanel.h"

#include <gtest/gtest.h>

#include "TeamDetailFixture.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"

namespace entrytest {
namespace {

using game::UITeamDetailPanel;

// Nothing is added to the fixture; the type exists to give these tests their own suite name. The
// shared helpers open the host, build the set-up in `detail` and record the calls made to the
// neighbouring stores.
struct UITeamDetailPanelTest : TeamDetailFixture {};

TEST_F(UITeamDetailPanelTest, TheEnemySideIsTheGroupFacingThePlayer) {
    openOn();
    make(campData(), UITeamDetailPanel::BANDIT);
    struct Case {
        int slot;
        int64_t model;  // 0: empty
        int64_t count;
    };
    // The group fills slots 1 and 2 and leaves 3 and 6 empty, so both looks of a slot are checked.
    for (const Case& c : {Case{1, 101, 8}, Case{2, 101, 4}, Case{3, 0, 0}, Case{6, 0, 0}}) {
        SCOPED_TRACE(c.slot);
        engine::Widget* slot = detail->getEnemySlot(c.slot);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->getProperty("isShowPuppet").asBool(), c.model > 0);
        // Enemy slots take no touches, whether filled or empty, and show no lock.
        EXPECT_FALSE(slot->isTouchEnabled());
        EXPECT_FALSE(shown(framework::BasicPanel::child(slot, "suoImg")));
        if (c.model > 0) {
            EXPECT_EQ(slot->getProperty("modeId").asInt(), c.model);
            EXPECT_EQ(slot->getProperty("num").asInt(), c.count);
            // A negative x scale flips the figure, so that the enemy faces the player's side.
            EXPECT_LT(framework::BasicPanel::child(slot, "dot")->getScaleX(), 0) << "mirrored";
        } else {
            auto* number =
                framework::BasicPanel::child<engine::TextAtlas>(slot, "AtlasLabel");
            EXPECT_TRUE(shown(number));
            EXPECT_EQ(number->getString(), std::to_string(c.slot)) << "an empty slot shows its number";
        }
    }
    EXPECT_EQ(textOf("topPanel/PanelR/fightWight"), "2.8K");
    EXPECT_EQ(rewards(), "击败山贼可获得丰厚奖励");
    // The player's own side is read before any soldiers are placed, hence 0 of 6000 and no load.
    EXPECT_EQ(lines(part("topPanel/PanelL")), (std::vector<std::string>{"目标:Lv.4 黄巾山贼", "带兵数量:0/6000",
                                                         "负重:0"}));
    detail->setSoliderList(Value::list({member(1, 401, 1000), member(2, 402, 800)}));
    step(1);
    stage.render("UITeamDetailPanel-bandit");
}

TEST_F(UITeamDetailPanelTest, ThePanelsFitBetweenTheHostsTopBarAndTheBottomMargin) {
    openOn();
    // Hosted on the troop screen's main panel, which has the top bar.
    detail = engine::make<UITeamDetailPanel>(game->uiServices(), tabs(), campData(),
                                             UITeamDetailPanel::BANDIT, engine::Callback());
    step(0.1);
    // The panels have different parents, so heights are compared in world coordinates; y is
    // measured from the node's own bottom.
    auto worldY = [](engine::Node* node, double y) {
        return node->convertToWorldSpace({0, y}).y;
    };
    engine::Node* bar = tabs().topAdaptivePanel();
    ASSERT_NE(bar, nullptr);
    engine::Widget* top = part("topPanel");
    engine::Widget* bottom = part("DownPanel");
    // A bounding box is given in the parent's coordinates, so it is the parent that has to convert
    // it.
    const double barBottom = bar->getParent()->convertToWorldSpace(bar->getBoundingBox().origin).y;
    EXPECT_NEAR(worldY(top, top->getContentSize().height), barBottom, 0.5);
    EXPECT_NEAR(worldY(bottom, 0), game::GlobalConfig::downHeight, 0.5);
    // The top edge of the bottom panel must meet the bottom edge of the top panel, leaving neither
    // a gap nor an overlap beyond half a point.
    EXPECT_NEAR(worldY(bottom, bottom->getContentSize().height), worldY(top, 0), 0.5)
        << "the bottom panel reaches up to the top panel";
}

TEST_F(UITeamDetailPanelTest, EachTypeShowsItsStarsLossAndSweep) {
    struct Case {
        const char* name;
        int type;
        Value data;
        // Type 0 serves both the campaign and the adventure; the dungeon type, 1 or 2, is what
        // tells them apart.
        int64_t dungeonType;
        bool stars;
        // One digit for each star: "110" means the first two are lit and the third is not. It is
        // empty where the star panel is hidden.
        const char* lit;  // the stars lit, in order
        const char* loss;  // null: no loss panel
        bool sweep;
    };
    const std::vector<Case> cases = {
        {"campaign city, two stars", 0, eventData(101, Value(2)), 1, true, "110", "0%", true},
        {"adventure city, three stars", 0, eventData(5, Value(3)), 2, true, "111", "0%", true},
        {"city without stars yet", 0, eventData(101, Value()), 1, false, "", "0%", true},
        {"limited expedition", 2, eventData(5, Value(1), hidden(false)), 0, false, "", nullptr, false},
        {"legion dungeon", 6, eventData(5, Value(1), hidden(false)), 6, false, "", nullptr, false},
        {"bandit camp", 9, campData(), 0, false, "", "20%", false},
    };
    openOn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dungeon is set before the set-up is built, so the set-up meets the right kind from
        // its first fill.
        current(c.dungeonType, 1, 101);
        make(c.data, c.type);
        EXPECT_EQ(shown(part("middlePanel/starPanel")), c.stars);
        std::string lit;
        // The loop does not run when no stars are expected, so `lit` stays empty and matches the
        // case.
        for (int i = 1; c.stars && i <= 3; ++i)
            lit += shown(part("middlePanel/starPanel/starBg" + std::to_string(i) + "/starImg")) ? "1" : "0";
        EXPECT_EQ(lit, c.lit);
        EXPECT_EQ(shown(part("middlePanel/looseBgImg")), c.loss != nullptr);
        if (c.loss) {
            EXPECT_EQ(textOf("middlePanel/looseBgImg/looseTxt"), c.loss);
        }
        EXPECT_EQ(shown(part("DownPanel/sleepBtn")), c.sweep);
        // The legion dungeon offers two rewards, joined here with a bar; the camp has a sentence
        // of its own and all other types show the first-win reward.
        EXPECT_EQ(rewards(), c.type == 6 ? "军团奖励|个人奖励" : c.type == 9 ? "击败山贼可获得丰厚奖励" : "首胜奖励");
    }
}

TEST_F(UITeamDetailPanelTest, TheSwitchReadsAndWritesTheKeysOfItsKind) {
    struct Case {
        const char* name;
        int type;
        Value data;
        // The first key of each list is the one followed to the end of the pass, where it must
        // have gone back to "no".
        std::vector<const char*> written;  // every key a tick stores "yes" under
        int64_t dungeonType;
        int traffic;  // getSaveTrafficState after the tick
    };
    const std::vector<Case> cases = {
        {"campaign level", 0, eventData(101, Value(1)), {"isAutoBattle"}, 1, 1},
        {"adventure city", 0, eventData(5, Value(1)), {"isAutoExperience"}, 2, 1},
        {"bandit camp", 9, campData(), {"isAutoExperience", "isAutoBytype9"}, 0, 1},
        {"legion stage", 6, eventData(5, Value(1), hidden(false)),
         {"isAutoExperience", "isAutoBytype6"}, 6, 1},
        {"limited expedition", 2, eventData(5, Value(1), hidden(false)), {"isAutoExperience"}, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys stored by one case would reach the next, so every case gets a game of its own.
        restart();
        openOn();
        const char* const keys[] = {"isAutoBattle", "isAutoExperience", "isAutoBytype9",
                                    "isAutoBytype6"};
        // All four keys start as "no", so a tick that writes one key too many is noticed as
        // clearly as one that writes too few.
        for (const char* key : keys) setTab().setLocalData(key, Value("no"));
        current(c.dungeonType, 1, 101);
        make(c.data, c.type);
        EXPECT_FALSE(ticked());
        EXPECT_EQ(detail->getSaveTrafficState(), 0);
        tap(part("DownPanel/touchPanel"));
        EXPECT_TRUE(ticked());
        for (const char* key : keys) {
            // The keys are C strings, so one side is turned into a std::string; comparing the
            // pointers would not compare the text.
            const bool written = std::find_if(c.written.begin(), c.written.end(), [&](const char* k) {
                                     return std::string(k) == key;
                                 }) != c.written.end();
            EXPECT_EQ(stored(key), written ? "yes" : "no") << key;
        }
        // The limited expedition is the exception: its switch is ticked, yet the state stays 0.
        EXPECT_EQ(detail->getSaveTrafficState(), c.traffic);
        // A fresh set-up of the same kind reads its own key back.
        make(c.data, c.type);
        // The switch was not touched since the set-up was built again, so the tick can only come
        // from the stored key.
        EXPECT_TRUE(ticked());
        tap(part("DownPanel/touchPanel"));
        EXPECT_EQ(stored(c.written.front()), "no");
    }
}

TEST_F(UITeamDetailPanelTest, TheSameGroupAndStarsLeaveTheEnemySideAsDrawn) {
    openOn();
    current(1, 1, 101);
    make(eventData(101, Value(2)), UITeamDetailPanel::CITY);
    auto* force = dynamic_cast<engine::Text*>(part("topPanel/PanelR/fightWight"));
    // The text serves as a marker: any redraw of the enemy side would put the group's force back
    // over it.
    force->setString("untouched");
    // The stored key changes behind the set-up's back, and one soldier is placed, so the update
    // below has both something to read again and something to clear.
    setTab().setLocalData("isAutoBattle", Value("yes"));
    detail->setSoliderList(Value::list({member(1, 401, 1000)}));
    detail->onUpdateData(eventData(101, Value(2)));
    EXPECT_EQ(force->getString(), "untouched");
    EXPECT_TRUE(ticked()) << "the switch is read again on every update";
    // Skipping the redraw concerns the enemy side only; the soldier placed above is gone after the
    // same update.
    EXPECT_EQ(detail->getMemberList().size(), 0u) << "the player's slots start empty";

    // Only the stars differ from the data before, 3 instead of 2, and that is enough for a full
    // redraw.
    detail->onUpdateData(eventData(101, Value(3)));
    EXPECT_EQ(force->getString(), "2.8K") << "new stars redraw the enemy side";
    EXPECT_TRUE(shown(part("middlePanel/starPanel/starBg3/starImg")));
}

TEST_F(UITeamDetailPanelTest, TheFightGoesToTheCallbackOrAsksTheServer) {
    struct Case {
        const char* name;
        int64_t dungeonType;
        // This is the call expected last: the campaign asks with the battle type and the event,
        // the legion with the id alone.
        const char* question;
    };
    openOn();
    for (const Case& c :
         {Case{"campaign", 1, R"(TeamDetail.onTriggerNet60002Req {"battleType":1,"evendId":101})"},
          Case{"legion", 6, R"(TeamDetail.onTriggerNet270001Req {"id":101})"}}) {
        SCOPED_TRACE(c.name);
        current(c.dungeonType, 1, 101);
        make(eventData(101, Value(3)), c.dungeonType == 6 ? 6 : 0);
        // Called for its effect: it drops the calls recorded while the set-up was built, so the
        // lists below hold just what the button caused.
        fightCalls();
        toasts.clear();
        press("fightBtn");
        // With no soldiers placed, the notice comes first and nothing is stored or asked.
        EXPECT_EQ(toasts, std::vector<std::string>{word(747)}) << "an empty formation";
        EXPECT_TRUE(fightCalls().empty());
        detail->setSoliderList(Value::list({member(1, 401, 1000)}));
        press("fightBtn");
        // The order counts. The formation and the current panel are handed over before the server
        // is asked, so they are in place when its answer comes.
        EXPECT_EQ(fightCalls(),
                  (std::vector<std::string>{
                      "TeamDetail.setSendData {\"type\":" + std::to_string(c.dungeonType) +
                          R"(,"id":101,"infos":[{"post":1,"typeid":401,"num":1000}]})",
                      "TeamDetail.setCurPanel \"panel\"", c.question}));
    }

    // A camp is no dungeon, so the current one is cleared before the set-up is built.
    current(0, 0, 0);
    std::vector<std::string> called;
    // With a callback given, the fight button hands over the host and stops there. The callback
    // reads the formation from the set-up, which therefore still has to hold it at that moment.
    make(campData(), UITeamDetailPanel::BANDIT, engine::Callback::lambda([&](const Value& host) {
             called.push_back(host.asObject() == &setTab() ? "host" : "other");
             called.push_back(detail->getFightElementInfos().toJson());
         }));
    detail->setSoliderList(Value::list({member(2, 402, 300)}));
    fightCalls();
    press("fightBtn");
    EXPECT_EQ(called, (std::vector<std::string>{"host", R"([{"post":2,"typeid":402,"num":300}])"}));
    EXPECT_TRUE(fightCalls().empty()) << "the camp's host sends its own attack";
}

TEST_F(UITeamDetailPanelTest, MeansAreCheckedBeforeTheFight) {
    struct Case {
        const char* name;
        int type;
        int64_t dungeonType, dungeonId, times;
        std::map<int, int64_t> attrs;
        uint32_t bought;           // the purchase a confirmed box sends; 0: none
        // A null here means that a purchase box is expected; the last case has no box and asks the
        // store for the price directly.
        const char* fightCall;     // the call instead of the question
    };
    const std::vector<Case> cases = {
        {"no crusade energy at a camp", 9, 0, 0, 5, {{P::POWER_crusadeEnergy, 0}}, 20018, nullptr},
        {"no energy in the campaign", 0, 1, 1, 5, {{P::POWER_energy, 0}}, 20011, nullptr},
        {"no times in adventure 3", 0, 2, 3, 0, {}, 0, "TeamDetail.buyChallengeTimes 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The attributes are given at the start of a game, so each case needs a new one.
        restart();
        openOn(c.attrs);
        current(c.dungeonType, c.dungeonId, 101, c.times);
        // The camp's callback reports a failure if it is ever reached, which proves that the fight
        // was held back. The other cases pass an empty callback and are judged by the recorded
        // calls.
        make(c.type == 9 ? campData() : eventData(5, Value(3)), c.type,
             c.type == 9 ? engine::Callback::lambda([] { ADD_FAILURE() << "no fight"; })
                         : engine::Callback());
        // A formation is needed here, or the notice about an empty one would come before the means
        // are looked at.
        detail->setSoliderList(Value::list({member(1, 401, 1000)}));
        fightCalls();
        press("fightBtn");
        // Energy is offered for purchase in a box, and confirming it sends exactly one request.
        // The fight does not follow by itself, so no calls are recorded.
        if (c.bought) {
            tapBox("okBtn");
            step(0.1);
            EXPECT_EQ(sent(c.bought).size(), 1u);
            EXPECT_TRUE(fightCalls().empty());
        } else {
            EXPECT_EQ(fightCalls(), std::vector<std::string>{c.fightCall});
        }
    }
}

TEST_F(UITeamDetailPanelTest, TheSweepWantsThreeStarsAndNoWounded) {
    openOn();
    current(1, 1, 101);
    make(eventData(101, Value(2)), UITeamDetailPanel::CITY);
    detail->setSoliderList(Value::list({member(1, 401, 1000)}));
    toasts.clear();
    press("sleepBtn");
    // Two stars are refused with a notice and no box. There are no wounded yet, so the stars alone
    // are the reason.
    EXPECT_EQ(toasts, std::vector<std::string>{word(200100)});

    wounded({{401, 20, 100, 5}});
    // The set-up is built again with three stars, so that only the wounded stand in the way of the
    // sweep.
    make(eventData(101, Value(3)), UITeamDetailPanel::CITY);
    detail->setSoliderList(Value::list({member(1, 401, 1000)}));
    press("sleepBtn");
    // The wounded bring up a box to confirm, unlike the missing star, because the player can do
    // something about them at once.
    EXPECT_EQ(boxText(), word(7075));
    // The event screens that host the set-up lie outside the troop screen.
    closeTeam();
    tapBox("okBtn");
    step(0.5);
    EXPECT_TRUE(tabShown("TeamReparePanel")) << "the wounded are repaired first";
}

TEST_F(UITeamDetailPanelTest, APriceReplyOffersTheTimesOnlyForTheFirstTwoAdventures) {
    openOn();
    current(2, 1, 101, 0);
    make(eventData(5, Value(3)), UITeamDetailPanel::CITY);
    // The reply is raised as the dungeon store would raise it, without a server round trip; the
    // step leaves time for the box to appear. Type 1 brings the price, type 2 the result of the
    // purchase.
    auto reply = [this](const Value& r) {
        game->getProxy("Dungeon")->sendNotification(game::AppEvent::PROXY_DUNGEON_BUY_TIMES, r);
        step(0.25);
    };
    reply(Value::map({{"rs", 0}, {"type", 1}, {"money", 30}, {"dungeoId", 3}}));
    EXPECT_EQ(boxText(), "") << "adventure 3 has no box to confirm";
    reply(Value::map({{"rs", 0}, {"type", 1}, {"money", 30}, {"dungeoId", 1}}));
    // The price from the reply stands between two fixed words, so the text also shows that the 30
    // was taken over.
    EXPECT_EQ(boxText(), word(200105) + "30" + word(200106));
    fightCalls();
    tapBox("okBtn");
    // Confirming does not fight or set any times; it asks the store for the purchase itself, with
    // 2 where the price was asked with 1.
    EXPECT_EQ(fightCalls(), std::vector<std::string>{"TeamDetail.buyChallengeTimes 2"});

    neighbourCalls.clear();
    reply(Value::map({{"rs", 7}, {"type", 2}, {"dungeoId", 1}}));
    EXPECT_TRUE(neighbourCalls.empty()) << "a refused purchase changes no times";
    reply(Value::map({{"rs", 0}, {"type", 2}, {"dungeoId", 1}, {"advanceTimes", 5}}));
    // The new number of times, 5, is stored twice: under the adventure's id and as the current
    // dungeon's, since adventure 1 is the one that is open.
    EXPECT_EQ(neighbourCalls,
              (std::vector<std::string>{"Dungeon.setTimesById [1,5]", "Dungeon.setCurrentTimes 5"}));
}

}  // namespace
}  // namespace entrytest
