// The troop set-up component on the troop screen's set-up tab, over the
// real layout and the shipped tables: the buttons of each mode, the
// information lines with line 3's limit, the food and loss panels of a
// world attack, taps and drags on the slots, the best line-ups and their
// glow, the wave of slot draws, the defence-team button and the member list.
#include "component/team/UITeamMiPanel.h"
#include "framework/utils/NodeUtils.h"

#include <gtest/gtest.h>

#include "TeamModuleFixture.h"
#include "engine/ui/ImageView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::UITeamMiPanel;

struct UITeamMiPanelTest : TeamModuleFixture {
    void openOn(int barracksLevel = 15, int64_t command = 1000) {
        startTroops();
        loginTroops(barracksLevel, command);
        own({{401, 5000}, {402, 5000}, {403, 5000}});
        openTeam();
    }
    std::string buttons(UITeamMiPanel& c) {
        std::string out;
        for (const char* b : {"SqureBtn", "maxFightBtn", "maxWeightBtn", "protectBtn", "fightBtn",
                              "sleepBtn", "signUpBtn", "EquipBtn", "PeijianBtn"})
            if (shown(bar(c, b))) out += (out.empty() ? "" : " ") + std::string(b);
        return out;
    }
    static std::string caption(UITeamMiPanel& c, const char* button) {
        auto* b = dynamic_cast<engine::Button*>(bar(c, button));
        return b ? b->getTitleText() : "<none>";
    }
    bool glowing(UITeamMiPanel& c) {
        for (const auto& node : bar(c, "maxFightBtn")->getChildren())
            if (node->getName() == "rpg_button_light") return node->isVisible();
        return false;
    }
};

TEST_F(UITeamMiPanelTest, EachModeShowsItsButtons) {
    struct Case {
        int mode;
        const char* buttons;
        const char* defenceCaption;
        const char* saveCaption;  // null: the layout's
    };
    const std::vector<Case> cases = {
        {0, "SqureBtn maxFightBtn fightBtn EquipBtn PeijianBtn", "防守阵型", nullptr},
        {1, "maxFightBtn protectBtn EquipBtn PeijianBtn", "防守阵型", "保存阵型"},
        {2, "SqureBtn maxFightBtn protectBtn EquipBtn PeijianBtn", "防守阵型", nullptr},
        {3, "SqureBtn maxFightBtn protectBtn EquipBtn PeijianBtn", "历史记录", "保存阵型"},
        {4, "SqureBtn maxFightBtn protectBtn EquipBtn PeijianBtn", "防守阵型", "保存阵型"},
        {5, "SqureBtn maxFightBtn sleepBtn EquipBtn PeijianBtn", "防守阵型", nullptr},
        {7, "SqureBtn maxFightBtn signUpBtn EquipBtn PeijianBtn", "防守阵型", nullptr},
        {8, "SqureBtn maxFightBtn fightBtn EquipBtn PeijianBtn", "防守阵型", nullptr},
        {9, "SqureBtn maxFightBtn protectBtn EquipBtn PeijianBtn", "防守阵型", "驻守"},
    };
    openOn();
    const std::string layoutSave = caption(setUp(), "protectBtn");
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        setUp().onUpdateData(Value::map({{"city", "洛阳"}}), c.mode);
        EXPECT_EQ(buttons(setUp()), c.buttons);
        EXPECT_EQ(caption(setUp(), "SqureBtn"), c.defenceCaption);
        if (c.mode != 0 && c.mode != 5 && c.mode != 7 && c.mode != 8) {
            EXPECT_EQ(caption(setUp(), "protectBtn"), c.saveCaption ? c.saveCaption : layoutSave);
        }
        // The best-fight and best-load buttons alternate where the pair does.
        press(setUp(), "maxFightBtn");
        const bool pair = c.mode == 0 || c.mode == 1 || c.mode == 2 || c.mode == 8 || c.mode == 9;
        EXPECT_EQ(shown(bar(setUp(), "maxWeightBtn")), pair);
        EXPECT_EQ(shown(bar(setUp(), "maxFightBtn")), !pair);
    }
}

TEST_F(UITeamMiPanelTest, AReadOnlyViewHasNoBarNoTopAndNoFingers) {
    openOn();
    auto view = engine::make<UITeamMiPanel>(game->uiServices(), setTab(), Value(),
                                            UITeamMiPanel::READ_ONLY);
    EXPECT_EQ(view->getChildByName("DownPanel"), nullptr);
    EXPECT_FALSE(shown(view->getChildByName("Panel_36/TopPanel")));
    view->setSoliderList(Value::list({member(1, 401, 300)}));
    setUp().setVisible(false);
    dragSlot(*view, 1, 2);
    EXPECT_EQ(view->getSlotWidget(1)->getProperty("modeId").asInt(), 401) << "nothing moves";
    EXPECT_EQ(view->getMemberList().size(), 0u) << "a read-only view keeps no slot map";
    view->finalize();
}

// Without a top reference the background fills the height between the top panel under the
// design top and the bottom margin; a millisecond later every mode but the read-only view
// adjusts it to the screen's shape (the world boss its second background).
TEST_F(UITeamMiPanelTest, TheBackgroundFitsUnderTheTopAndFollowsTheScreensShape) {
    struct Placed {
        double y, height, topY;
    };
    openOn();
    auto place = [&](int mode, const char* background) {
        auto c = engine::make<UITeamMiPanel>(game->uiServices(), setTab(), Value(), mode);
        engine::Widget* bg = c->getChildByName(background);
        EXPECT_EQ(bg->getContentSize().height, 680) << "nothing moves before the millisecond";
        step(0.1);
        const Placed after{bg->getPositionY(), bg->getContentSize().height,
                           c->getChildByName("Panel_36")->getPositionY()};
        c->finalize();
        return after;
    };
    // The design's own shape: fitted from 25 up to the top panel at 716, then 2 lower.
    const Placed view = place(UITeamMiPanel::READ_ONLY, "Image_105");
    EXPECT_EQ(view.topY, 716) << "the top panel's top edge at the design top, 886";
    EXPECT_EQ(view.y, 25);
    EXPECT_EQ(view.height, 691);
    const Placed team = place(UITeamMiPanel::ATTACK_TEAM, "Image_105");
    EXPECT_EQ(team.y, 23);
    EXPECT_EQ(team.height, 691);
    const Placed bossOnDesign = place(UITeamMiPanel::WORLD_BOSS, "Image_105_0");
    EXPECT_EQ(bossOnDesign.y, -2);
    EXPECT_EQ(bossOnDesign.height, 680);

    // A narrower screen shows more height: the background grows and goes further down.
    stage.director.setFrameSize({1080, 1920});
    const double ratio = framework::NodeUtils::getAdaptiveScale();
    ASSERT_GT(ratio, 1);
    const Placed fitted = place(UITeamMiPanel::READ_ONLY, "Image_105");
    const Placed narrow = place(UITeamMiPanel::ATTACK_TEAM, "Image_105");
    EXPECT_EQ(narrow.y, fitted.y - 15);
    EXPECT_EQ(narrow.height, fitted.height + 10);
    const Placed boss = place(UITeamMiPanel::WORLD_BOSS, "Image_105_0");
    EXPECT_EQ(boss.y, -15);
    EXPECT_DOUBLE_EQ(boss.height, 680 + 10 * ratio + 20);
    stage.director.setFrameSize({640, 960});
}

TEST_F(UITeamMiPanelTest, LineThreeIsTheSoldiersOverCommandTimesTheOpenSlots) {
    struct Case {
        int barracks;
        int64_t command;
        const char* line3;
    };
    for (const Case& c : {Case{1, 1000, "带兵数量:1300/2000"}, Case{7, 1000, "带兵数量:1300/4000"},
                          Case{15, 250, "带兵数量:1300/1500"}}) {
        SCOPED_TRACE(c.line3);
        if (game) endGame();
        openOn(c.barracks, c.command);
        setUp().setSoliderList(Value::list({member(1, 401, 1000), member(2, 402, 300)}));
        const auto shownLines = lines(setUp());
        ASSERT_EQ(shownLines.size(), 3u);
        EXPECT_EQ(shownLines[0], "目标:主城/0,0");
        EXPECT_EQ(shownLines[1], c.line3);
    }
}

TEST_F(UITeamMiPanelTest, LinesFollowTheMode) {
    openOn();
    setUp().setSoliderList(Value::list({member(1, 401, 1000)}));
    EXPECT_EQ(lines(setUp()),
              (std::vector<std::string>{"目标:主城/0,0", "带兵数量:1000/6000", "负重:350.0K"}));
    setUp().onUpdateData(Value(), UITeamMiPanel::ARENA);
    setUp().setSoliderList(Value::list({member(1, 401, 1000)}));
    EXPECT_EQ(lines(setUp()), (std::vector<std::string>{"目标:竞技场", "带兵数量:1000/6000"}))
        << "the arena has no load line";
    setUp().onUpdateData(Value(), UITeamMiPanel::SIGN_UP);
    setUp().setSolidertime(Value(120));
    EXPECT_EQ(lines(setUp()), std::vector<std::string>{"带兵数量:1000/6000"})
        << "a sign-up shows line 3 only, over the slots as they were";
    setUp().onUpdateData(Value::map({{"city", "洛阳"}}), UITeamMiPanel::WORLD_ATTACK);
    setUp().setSolidertime(Value(160));
    EXPECT_EQ(lines(setUp()),
              (std::vector<std::string>{"目标:洛阳", "行军时间:2m40s", "带兵数量:0/6000", "负重:0"}))
        << "a world attack starts empty";
    setUp().setSolidertime(Value("later"));
    EXPECT_EQ(lines(setUp()).size(), 3u) << "anything but a number removes the march time";
}

TEST_F(UITeamMiPanelTest, AWorldAttackShowsItsFoodAndItsLoss) {
    openOn();
    setUp().onUpdateData(Value::map({{"city", "洛阳"}}), UITeamMiPanel::WORLD_ATTACK);
    setUp().setSoliderList(
        Value::list({member(1, 401, 1000), member(2, 402, 1000), member(4, 403, 1000)}));
    EXPECT_TRUE(shown(setUp().getChildByName("Panel_36/TopPanel/worldNeedPanel")));
    EXPECT_EQ(text(setUp(), "Panel_36/TopPanel/worldNeedPanel/needTxt"), "31.0K")
        << "1000 x 1 + 1000 x 10 + 1000 x 20";
    EXPECT_TRUE(shown(setUp().getChildByName("Panel_36/TopPanel/looseBgImg")));
    EXPECT_EQ(text(setUp(), "Panel_36/TopPanel/looseBgImg/looseTxt"), "20%");
    step(1);
    stage.render("UITeamMiPanel-world-attack");

    setUp().onUpdateData(Value(), UITeamMiPanel::ATTACK_TEAM);
    EXPECT_FALSE(shown(setUp().getChildByName("Panel_36/TopPanel/worldNeedPanel")));
    EXPECT_FALSE(shown(setUp().getChildByName("Panel_36/TopPanel/looseBgImg")));
}

TEST_F(UITeamMiPanelTest, AFingerTapsEmptiesSwapsOrSendsAStackHome) {
    openOn();
    setUp().setSoliderList(Value::list({member(1, 401, 1000), member(2, 402, 300)}));
    step(1);
    ASSERT_EQ(members(setUp()), "1:401:1000 2:402:300");

    dragSlot(setUp(), 1, 2);
    EXPECT_EQ(members(setUp()), "1:402:300 2:401:1000") << "the stacks trade slots";
    EXPECT_EQ(setUp().getSlotWidget(2)->getProperty("modeId").asInt(), 401);

    dragSlot(setUp(), 2, setUp().getSlotWidget(2)->convertToWorldSpace({120, 120}));
    EXPECT_EQ(members(setUp()), "1:402:300 2:401:1000") << "dropped on its own place";
    dragSlot(setUp(), 2, {320, 900});
    EXPECT_EQ(members(setUp()), "1:402:300 2:401:1000") << "dropped outside every slot";
    EXPECT_EQ(sent(70001).size(), 0u);

    tapSlot(setUp(), 2);
    EXPECT_EQ(members(setUp()), "1:402:300") << "a tap empties a filled slot";
    EXPECT_EQ(setUp().getSelectedSlot(), setUp().getSlotWidget(2));

    own({{401, 0}, {402, 300}, {403, 0}});
    toasts.clear();
    tapSlot(setUp(), 3);
    EXPECT_EQ(toasts, std::vector<std::string>{"没有可出战的士兵"})
        << "no soldier is free for an empty slot";
}

TEST_F(UITeamMiPanelTest, FilledSlotsAreDrawnInAWaveWhileTheTotalsAreRightAtOnce) {
    openOn();
    setUp().setSoliderList(Value::list({member(2, 401, 100), member(5, 402, 100)}));
    EXPECT_EQ(setUp().getTotalSoldiers(), 200);
    EXPECT_EQ(lines(setUp())[1], "带兵数量:200/6000");
    auto drawn = [this](int slot) {
        return setUp().getSlotWidget(slot)->getProperty("isShowPuppet").asBool();
    };
    auto stepMs = [this](int ms) {
        for (int done = 0; done < ms; done += 10) stage.director.stepFrame(0.010);
    };
    stepMs(150);
    EXPECT_FALSE(drawn(2));
    stepMs(20);
    EXPECT_TRUE(drawn(2)) << "slot 2 after 160 ms";
    stepMs(220);
    EXPECT_FALSE(drawn(5));
    stepMs(20);
    EXPECT_TRUE(drawn(5)) << "slot 5 after 400 ms";

    // A slot emptied before its draw stays empty.
    setUp().setSoliderList(Value::list({member(6, 401, 100)}));
    setUp().setPuppetById(6, 0, 0);
    step(1);
    EXPECT_FALSE(drawn(6));
}

TEST_F(UITeamMiPanelTest, TheBestFightFillsTheOpenSlotsAndPutsOutTheGlow) {
    openOn(4);
    EXPECT_TRUE(glowing(setUp())) << "an empty formation glows on the best-fight button";
    EXPECT_EQ(text(setUp(), "Panel_36/TopPanel/fightWight"), "0");
    press(setUp(), "maxFightBtn");
    step(1);
    const Value best = soldiers().getMaxFight();
    ASSERT_EQ(best.size(), 3u) << "three open slots";
    EXPECT_EQ(setUp().getMemberList().size(), 3u);
    for (const Value& stack : best.items())
        EXPECT_EQ(setUp().getSlotWidget(stack["post"].asInt32())->getProperty("modeId").asInt(),
                  stack["typeid"].asInt());
    EXPECT_FALSE(glowing(setUp()));
    EXPECT_NE(text(setUp(), "Panel_36/TopPanel/fightWight"), "0");
    auto* lock = setUp().getSlotWidget(4)->getChildByName("suoImg");
    EXPECT_TRUE(shown(lock)) << "slot 4 waits for a higher barracks";
    EXPECT_EQ(label(setUp().getSlotWidget(4), "suoImg/suoLabel"), "兵营7级开放");
}

TEST_F(UITeamMiPanelTest, TheDefenceTeamButtonTakesTeamOneWithItsCounsellor) {
    openOn();
    counsellors->owned = Value::map({{"501", Value::map({{"num", 1}, {"fightnum", 0}})}});
    saveTeamOne(Value::list({member(1, 401, 800), member(3, 403, 200), member(9, 501, 1)}));
    press(setUp(), "SqureBtn");
    EXPECT_EQ(members(setUp()), "1:401:800 3:403:200 9:501:1")
        << "the counsellor joins the members as post 9";
    EXPECT_EQ(setUp().getChildByName("movePanel/consuImg/dot")->getProperty("url").asText(),
              "images/consigliereImg/501.png")
        << "the seat shows the counsellor's portrait";
    press(setUp(), "protectBtn");
    const auto saved = sent(70001);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_NE(saved[0].find("{\"post\":9,\"typeid\":501,\"num\":1}"), std::string::npos) << saved[0];
}

TEST_F(UITeamMiPanelTest, TheEmptySeatOpensTheCounsellorScreenWhoseChoiceTakesIt) {
    addModule("ConsigliereModule");
    openOn();
    std::vector<std::string> opened;
    game->getMsgCenter().addEventListener(
        std::string(game::AppEvent::MODULE_EVENT), std::string(game::AppEvent::MODULE_OPEN_EVENT),
        engine::Callback::lambda([&opened](const Value& record) { opened.push_back(record.toJson()); }));
    press(setUp(), "maxFightBtn");
    step(1);
    const double bare = setUp().getCurrFight();
    engine::Widget* seat = setUp().getChildByName("movePanel/consuImg");
    tap(seat);
    step(0.25);
    EXPECT_EQ(opened, std::vector<std::string>{R"({"moduleName":"ConsigliereModule","extraMsg":{"UITeamMiPanel":true}})"});

    // The counsellor screen hands back its choice through the store.
    counsellors->sendNotification(game::AppEvent::PROXY_CONSUGOREQ, Value::map({{"typeId", 501}, {"num", 0}}));
    step(0.25);
    EXPECT_EQ(setUp().getConsuId(), 501);
    EXPECT_EQ(seat->getChildByName("dot")->getProperty("url").asText(), "images/consigliereImg/501.png");
    EXPECT_GT(setUp().getCurrFight(), bare) << "the counsellor enters every stack's value";
    EXPECT_NE(members(setUp()).find("9:501:1"), std::string::npos) << members(setUp());
    opened.clear();
    tap(seat);
    step(0.5);
    EXPECT_TRUE(opened.empty()) << "a seated counsellor opens no choice";
}

TEST_F(UITeamMiPanelTest, ADefenceTeamWithNothingLeftAsksToSetOneUp) {
    openOn();
    saveTeamOne(Value::list({member(1, 404, 800)}));
    press(setUp(), "SqureBtn");
    EXPECT_TRUE(onLayer("uiTopLayer", "还没有设置防守阵型，是否前往设置？"));
    tapBox("okBtn");
    step(0.5);
    EXPECT_TRUE(tabShown("TeamSquirePanel")) << "OK switches to the defence tab";
}

TEST_F(UITeamMiPanelTest, AnEmptyFormationIsHandedToNobody) {
    openOn();
    toasts.clear();
    press(setUp(), "protectBtn");
    EXPECT_EQ(toasts, std::vector<std::string>{"请先上阵士兵"});
    EXPECT_EQ(sent(70001).size(), 0u);
    EXPECT_TRUE(teamShown());
}

}  // namespace
}  // namespace entrytest
