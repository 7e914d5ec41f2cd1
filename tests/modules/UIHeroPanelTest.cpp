// The hero list a hero screen lays over itself: the rows of each mode in
// their order with their state pictures and button titles, the put-on and
// take-off requests of the battle mode, the ticks of the material mode up
// to the feed limit with the experience they add, the confirm that hands
// them on, the rebuild on a hero update and the training mode's buttons.
#include "component/hero/UIHeroPanel.h"

#include <gtest/gtest.h>

#include "HeroScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "game/GameOf.h"

namespace entrytest {
namespace {

using component::UIHeroPanel;
using engine::Value;

struct UIHeroPanelTest : HeroScreenFixture {
    ~UIHeroPanelTest() override {
        if (list) list->destory();
    }
    // Positions 1 to 5 open. Placed: 11 (type 1) on 3, 12 (type 3) on 1.
    // Waiting: 13 green (8), 14 orange (22), 15 blue (12) and the card 16 (101).
    void loginWithSix() {
        login(10, Value::list({hero(11, 1, 3), hero(12, 3, 1), hero(13, 8, 0, 4), hero(14, 22, 0),
                               hero(15, 12, 0), hero(16, 101, 0)}));
        openHero();
    }
    // A list of the given mode on the heroes screen, over the store's heroes less `leftOut`.
    UIHeroPanel& open(int mode, std::vector<int64_t> leftOut = {}, Value extra = Value()) {
        Value given = Value::list();
        for (const auto& entry : heroes().getAllHeroData().entries()) {
            bool out = false;
            for (int64_t id : leftOut) out = out || entry.second["heroDbId"] == idOf(id);
            if (!out) given.push(entry.second.clone());
        }
        list = engine::make<UIHeroPanel>(main(), game::gameOf(game.get())->uiServices(), given,
                                         mode, extra);
        step(0.25);
        return *list;
    }
    // The rows' hero ids (their heroDbId's first byte).
    std::vector<int> rowIds() {
        std::vector<int> ids;
        for (const Value& row : list->getRows().items())
            ids.push_back(static_cast<unsigned char>(row["heroDbId"].asText()[0]));
        return ids;
    }
    void tick(int row) { tap(list->rowCheckBox(row)); }
    bool ticked(int row) {
        auto* box = dynamic_cast<engine::CheckBox*>(list->rowCheckBox(row));
        return box && box->isSelected();
    }
    engine::RefPtr<UIHeroPanel> list;
};

TEST_F(UIHeroPanelTest, TheBattleAndTrainingRowsPutPlacedHeroesFirstThenTheRestByQuality) {
    loginWithSix();
    struct Row {
        std::string state;
        int title;
    };
    struct Case {
        int mode;
        std::vector<Row> rows;
    };
    const Row first{"images/component/hero_1.png", 290005},
        second{"images/component/hero_3.png", 290005};
    const Row waiting{"images/component/notBattle.png", 290004};
    for (const Case& c : {Case{UIHeroPanel::Battle, {first, second, waiting, waiting, waiting}},
                          Case{UIHeroPanel::Train,
                               {{first.state, 290003},
                                {second.state, 290003},
                                {waiting.state, 290003},
                                {waiting.state, 290003},
                                {waiting.state, 290003}}}}) {
        SCOPED_TRACE(c.mode);
        open(c.mode);
        EXPECT_EQ(rowIds(), (std::vector<int>{12, 11, 14, 15, 13}))
            << "no card; orange, blue, green";
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            SCOPED_TRACE(i + 1);
            auto* button = dynamic_cast<engine::Button*>(list->rowButton(static_cast<int>(i + 1)));
            ASSERT_TRUE(button);
            EXPECT_EQ(button->getTitleText(), word(c.rows[i].title));
            engine::Node* row = button->getParent();
            auto* state = dynamic_cast<engine::ImageView*>(
                engine::findWidgetByPath(dynamic_cast<engine::Widget*>(row), "stateImg"));
            ASSERT_TRUE(state);
            EXPECT_EQ(state->getImage().name, c.rows[i].state);
            EXPECT_EQ(main().getStoredWidget("trainBtn" + std::to_string(i + 1)), button);
        }
        engine::Widget* bottom = list->getBottomPanel();
        EXPECT_EQ(bottom->isVisible(), c.mode == UIHeroPanel::Train);
        list->destory();
    }
    list = nullptr;
}

TEST_F(UIHeroPanelTest, ABattleRowPutsAWaitingHeroOnTheCurrentPositionAndTakesAPlacedOneOff) {
    loginWithSix();
    gameServer.answer(30, 300000, Value::map({{"rs", 0}}));
    tap(main().child("mainPanel/slotPanel/btnItem2"));
    component::UIHeroPanel* shown = main().getHeroList();
    ASSERT_TRUE(shown && shown->isShown());
    tap(shown->rowButton(3));
    tap(main().child("mainPanel/slotPanel/btnItem2"));
    tap(main().getHeroList()->rowButton(1));
    const std::vector<std::string> requests = sent(300000);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[0].find(R"("position":2)"), std::string::npos) << requests[0];
    EXPECT_NE(requests[1].find(R"("position":0)"), std::string::npos) << requests[1];
    EXPECT_EQ(toasts.back(), "英雄卸下成功") << "worded by the request, not the reply";
}

TEST_F(UIHeroPanelTest, MaterialTicksStopAtTheFeedLimitAndAddUpTheExperienceTheHeroesGive) {
    loginWithSix();
    heroes().setChooseMaxNum(2);
    open(UIHeroPanel::Material, {}, Value(170));
    EXPECT_EQ(rowIds(), (std::vector<int>{16, 14, 15, 13})) << "the card first, no placed hero";
    engine::Widget* bottom = list->getBottomPanel();
    EXPECT_EQ(text(bottom, "lvLab"), "170");
    EXPECT_EQ(text(bottom, "expLab"), "0");
    // The card gives its 50; the green level-4 hero the green offer of level 4.
    struct Step {
        int row;
        bool ticked;
        std::string total;
        std::string toast;
    };
    for (const Step& s :
         {Step{1, true, "50", ""}, Step{4, true, "1187", ""}, Step{2, false, "1187", word(290006)},
          Step{1, false, "1137", ""}, Step{2, true, "26137", ""}}) {
        SCOPED_TRACE(s.row);
        toasts.clear();
        tick(s.row);
        EXPECT_EQ(ticked(s.row), s.ticked);
        EXPECT_EQ(text(bottom, "expLab"), s.total);
        EXPECT_EQ(toasts.empty() ? "" : toasts.back(), s.toast);
    }
    EXPECT_EQ(list->getChoice().size(), 2u);

    Value handed;
    heroes().addEventListener(game::AppEvent::PROXY_HEROLVUP_UPDATE_VIEW,
                              engine::Callback::lambda([&handed](const Value& v) { handed = v; }));
    tap(bottom->getChildByName("sureBtn")
            ? dynamic_cast<engine::Widget*>(bottom->getChildByName("sureBtn"))
            : nullptr);
    EXPECT_EQ(handed.size(), 2u);
    EXPECT_TRUE(handed.has(idOf(13).asText()));
    EXPECT_TRUE(handed.has(idOf(14).asText()));
    EXPECT_FALSE(list->isShown());
}

TEST_F(UIHeroPanelTest,
       AHeroUpdateRebuildsAnOpenMaterialListWithoutTheHeroesLeftOutAndClearsTheTicks) {
    loginWithSix();
    open(UIHeroPanel::Material, {13, 15});
    EXPECT_EQ(rowIds(), (std::vector<int>{16, 14}));
    tick(2);
    ASSERT_TRUE(ticked(2));
    change(Value::list({hero(17, 8, 0)}));
    EXPECT_EQ(rowIds(), (std::vector<int>{16, 14, 17}))
        << "the new hero joins, those left out stay out";
    EXPECT_EQ(list->getChoice().size(), 0u);
    EXPECT_FALSE(ticked(2));
    EXPECT_EQ(text(list->getBottomPanel(), "expLab"), "0");
}

TEST_F(UIHeroPanelTest,
       TheTrainingModesButtonsOpenTheTrainingTheHeroesScreenAndBelowLevelTwentyOnlyAToast) {
    loginWithSix();
    open(UIHeroPanel::Train);
    auto* bottom = list->getBottomPanel();
    tap(dynamic_cast<engine::Widget*>(bottom->getChildByName("zrBtn")));
    EXPECT_EQ(notes.back(), "open HeroModule");
    // At level 20 the buy button opens the draws; below it only says when.
    tap(dynamic_cast<engine::Widget*>(bottom->getChildByName("buyBtn")));
    EXPECT_EQ(notes.back(), "open TreasureModule");
    // The treasure screen it opened stands over this one until it closes.
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
         Value::map({{"moduleName", "TreasureModule"}}));
    step(0.5);
    attrs({{110, 19}});
    const std::size_t before = notes.size();
    tap(dynamic_cast<engine::Widget*>(bottom->getChildByName("buyBtn")));
    EXPECT_EQ(notes.size(), before);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), word(1867));
    // Last: the training screen covers this one.
    tap(list->rowButton(1));
    EXPECT_EQ(notes.back(), "open HeroTrainModule");
}

}  // namespace
}  // namespace entrytest
