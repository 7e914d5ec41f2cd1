// The heroes screen: the six slots with their locks, heroes, levels and
// hints, the display that walks the placed heroes in a ring, the empty
// state, the hero list a slot or the change button lays over the screen and
// how it closes, and the buttons that leave for other screens.
#include "modules/hero/HeroModule.h"

#include <gtest/gtest.h>

#include "HeroScreenFixture.h"
#include "component/hero/UIHeroPanel.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "modules/hero/panel/HeroInfoPanel.h"
#include "modules/hero/panel/HeroTeamPanel.h"

namespace entrytest {
namespace {

using engine::Value;
using game::HeroPanel;

// Reads the screen by widget path: the slots along the edge, the display of the current hero and
// the list laid over both. A test logs in and opens the screen before using these helpers, since
// they go through main().
struct HeroModuleTest : HeroScreenFixture {
    engine::Widget* slot(int pos) {
        return main().child("mainPanel/slotPanel/btnItem" + std::to_string(pos));
    }
    engine::Widget* display(const std::string& path) {
        return main().child("mainPanel/heroPanel/" + path);
    }
    std::string shownName() { return text(display("namePanel"), "nameLab"); }
    // A slot that is missing or is not an image view gives a marker text, so a wrong path shows up
    // as a failed comparison.
    std::string slotPicture(int pos) {
        auto* image = dynamic_cast<engine::ImageView*>(slot(pos));
        return image ? image->getImage().name : "<none>";
    }
    bool shown(engine::Node* node) { return node && node->isVisible(); }
    // The list pointer is tested first because the screen may have no list before a slot or the
    // change button asks for it.
    bool listShown() {
        component::UIHeroPanel* list = main().getHeroList();
        return list && list->isShown();
    }
    // Positions 1 to 5 open; heroes of type 1 (廖化) on 2 and type 3 (裴元绍) on 5.
    void loginWithTwoAndFive(Value extra = Value::list()) {
        // The arguments are the record id, the hero type, the position and the level, so the first
        // hero is record 1 of type 1 on position 2 at level 7. Position 0 means held but not
        // placed.
        Value heroes = Value::list({hero(1, 1, 2, 7), hero(2, 3, 5, 3)});
        for (const Value& more : extra.items()) heroes.push(more);
        login(10, heroes);
        openHero();
    }
};

TEST_F(HeroModuleTest, TheDisplayWalksThePlacedHeroesOfTwoAndFiveInARing) {
    loginWithTwoAndFive();
    ASSERT_TRUE(main().isVisible());
    EXPECT_EQ(main().getCurPos(), 2) << "position 1 is empty: the first placed hero shows";
    EXPECT_EQ(shownName(), "廖化");
    EXPECT_EQ(text(display("namePanel"), "lvLab"), "Lv.7");
    engine::Node* frame = main().child("mainPanel/slotPanel/selectImg");
    ASSERT_TRUE(frame);
    // The selection frame has no number of its own; its place over a slot is what tells which
    // position is current.
    EXPECT_EQ(frame->getPosition(), slot(2)->getPosition());

    struct Step {
        const char* what;
        std::function<void()> act;
        int pos;
        const char* name;
    };
    // Drags from the middle of the portrait. The touch dispatcher works in world coordinates, so
    // the centre is converted from the portrait's own space first.
    const auto swipe = [this](double dx) {
        engine::Widget* portrait = display("portraitImg");
        const engine::Size size = portrait->getContentSize();
        const engine::Vec2 centre =
            portrait->convertToWorldSpace({size.width / 2, size.height / 2});
        stage.director.getTouchDispatcher().drag(centre, centre + engine::Vec2{dx, 0});
        step(0.5);
    };
    // The steps build on each other, so their order matters: each starts where the last one ended.
    // With heroes on 2 and 5 only, a move from 2 passes over the empty 3 and 4, and a move from 5
    // goes round to 2.
    for (const Step& s : {Step{"right", [this] { tap(display("rightBtn")); }, 5, "裴元绍"},
                          Step{"right again", [this] { tap(display("rightBtn")); }, 2, "廖化"},
                          Step{"left from 2", [this] { tap(display("leftBtn")); }, 5, "裴元绍"},
                          Step{"left from 5", [this] { tap(display("leftBtn")); }, 2, "廖化"},
                          Step{"swipe right", [&swipe] { swipe(80); }, 5, "裴元绍"},
                          Step{"swipe left", [&swipe] { swipe(-80); }, 2, "廖化"}}) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(main().getCurPos(), s.pos);
        EXPECT_EQ(shownName(), s.name);
        EXPECT_EQ(frame->getPosition(), slot(s.pos)->getPosition());
    }
    stage.render("HeroPanel-two-and-five");
}

TEST_F(HeroModuleTest, SlotsShowTheirLockTheirHeroOrTheirNumberAndTheHintWhileAHeroWaits) {
    // Positions 1 to 3 open; a hero stands on the closed position 6, one waits.
    login(4, Value::list({hero(1, 1, 2, 7), hero(2, 3, 6, 3), hero(3, 8, 0)}));
    openHero();
    struct Case {
        int pos;
        std::string picture;
        bool icon;
        std::string level, hint;
    };
    const std::string hint = word(391);
    // An open empty slot shows its number and, as a hero waits, the hint. A filled one swaps the
    // number for a blank picture under the hero's icon. The lock comes before the hero: position 6
    // is closed, so neither its icon nor its level 3 shows.
    for (const Case& c : {Case{1, "images/hero/1.png", false, "", hint},
                          Case{2, "images/gui/none.png", true, "7", ""},
                          Case{3, "images/hero/3.png", false, "", hint},
                          Case{4, "images/guiNew/Icon_lock.png", false, "", ""},
                          Case{6, "images/guiNew/Icon_lock.png", false, "", ""}}) {
        SCOPED_TRACE(c.pos);
        EXPECT_EQ(slotPicture(c.pos), c.picture);
        EXPECT_EQ(shown(engine::findWidgetByPath(slot(c.pos), "iconPanel")), c.icon);
        EXPECT_EQ(shown(engine::findWidgetByPath(slot(c.pos), "lvLab")), !c.level.empty());
        if (!c.level.empty()) {
            EXPECT_EQ(text(slot(c.pos), "lvLab"), c.level);
        }
        EXPECT_EQ(text(slot(c.pos), "tipLab"), c.hint);
    }
    tap(slot(4));
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "兵营7级后解锁");
    EXPECT_FALSE(listShown()) << "a locked slot only says when it opens";

    // The waiting hero placed: no hint is left.
    change(Value::list({hero(3, 8, 1)}));
    // Position 1 is now filled, while 3 is still open and empty but has nobody left to offer. The
    // hero on the closed position 6 does not count as waiting.
    for (int pos : {1, 3}) EXPECT_EQ(text(slot(pos), "tipLab"), "") << pos;
}

TEST_F(HeroModuleTest, WithNoHeroPlacedOnlyTheSlotsAndTheEmptyStateShowAndTheListClosesBackToIt) {
    // The only hero is held at position 0, so there is nothing to display, yet the list has
    // something to offer.
    login(10, Value::list({hero(1, 1, 0)}));
    openHero();
    EXPECT_FALSE(shown(main().child("mainPanel/heroPanel")));
    EXPECT_TRUE(shown(main().child("mainPanel/emptyPanel")));
    tap(slot(1));
    ASSERT_TRUE(listShown());
    EXPECT_EQ(main().getHeroList()->getMode(), component::UIHeroPanel::Battle);
    // The same handler closes one layer at a time: with the list open it takes away only the list,
    // and the second call below closes the module.
    main().onClosePanelHandler();
    step(0.25);
    EXPECT_FALSE(listShown());
    EXPECT_TRUE(main().isVisible()) << "closing the list leaves the screen open";
    EXPECT_TRUE(shown(main().child("mainPanel/emptyPanel")));
    main().onClosePanelHandler();
    step(0.25);
    EXPECT_EQ(notes.back(), "close HeroModule");
}

TEST_F(HeroModuleTest, ClosingTheListOpenedOnAnEmptySlotMovesOnToTheNextPlacedHero) {
    loginWithTwoAndFive();
    struct Case {
        const char* what;
        bool asChange;
        int pos;
    };
    // Opened as a change the list leaves the empty position current.
    for (const Case& c : {Case{"by the slot", false, 5}, Case{"as a change", true, 3}}) {
        SCOPED_TRACE(c.what);
        tap(slot(3));
        // Called while the list is already open from the slot tap; it turns that opening into a
        // change, and the position then stays at 3.
        if (c.asChange) main().onChangeTouch();
        ASSERT_TRUE(listShown());
        main().onClosePanelHandler();
        step(0.25);
        EXPECT_FALSE(listShown());
        EXPECT_EQ(main().getCurPos(), c.pos);
        EXPECT_TRUE(main().isVisible()) << "the screen stays open";
    }
}

TEST_F(HeroModuleTest, APutOnFromTheListClosesItAndTheDisplayFollowsTheChangePush) {
    loginWithTwoAndFive(Value::list({hero(3, 8, 0)}));
    // The reply only reports success and carries no hero records, so the display cannot change
    // until the push arrives.
    gameServer.answer(30, 300000, Value::map({{"rs", 0}}));
    tap(slot(3));
    component::UIHeroPanel* list = main().getHeroList();
    ASSERT_TRUE(list && list->isShown());
    ASSERT_EQ(list->getRows().size(), 3u);
    // The rows are indexed from 0 but rowButton counts from 1: the waiting hero, sorted behind the
    // two placed ones, is at index 2 and has button 3.
    EXPECT_EQ(list->getRows().at(2)["heroId"].asInt(), 8) << "placed heroes stand first";
    stage.render("HeroPanel-list");
    tap(list->rowButton(3));
    const std::vector<std::string> requests = sent(300000);
    ASSERT_EQ(requests.size(), 1u);
    // The request must name the slot that opened the list, not the position shown before it.
    EXPECT_NE(requests[0].find(R"("position":3)"), std::string::npos) << requests[0];
    EXPECT_FALSE(list->isShown());
    EXPECT_EQ(toasts.back(), "英雄上阵成功");
    EXPECT_EQ(shownName(), "廖化") << "the records change only with the push";

    // The push puts the hero on position 3, which the slot tap had made current, so the display
    // shows the new hero and no longer falls back to the one on 2.
    change(Value::list({hero(3, 8, 3)}));
    EXPECT_EQ(main().getCurPos(), 3);
    EXPECT_EQ(shownName(), "徐盛");
    EXPECT_EQ(slotPicture(3), "images/gui/none.png");
}

TEST_F(HeroModuleTest, TheButtonsLeaveForTheTrainingTheEncyclopediaTheDetailAndTheArrangement) {
    loginWithTwoAndFive();
    tap(main().child("mainPanel/btnPanel/pokedexBtn"));
    EXPECT_EQ(notes.back(), "open HeroPokedexModule");
    // The encyclopedia covers this screen until it closes.
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
         Value::map({{"moduleName", "HeroPokedexModule"}}));
    step(0.5);
    tap(main().child("mainPanel/btnPanel/teamBtn"));
    EXPECT_TRUE(view().shownPanel(game::HeroView::TEAM_PANEL));
    // Closes the arrangement so that the next tap meets the portrait of the main panel.
    panel<game::HeroTeamPanel>().onClosePanelHandler();
    step(0.25);
    tap(display("portraitImg"));
    ASSERT_TRUE(view().shownPanel(game::HeroView::INFO_PANEL));
    // The detail opens for the hero on display. After login that is the one on position 2, the
    // first placed, whose type is 1.
    EXPECT_EQ(panel<game::HeroInfoPanel>().getHero()["heroId"].asInt(), 1);
    stage.render("HeroInfoPanel-detail");
    panel<game::HeroInfoPanel>().onClosePanelHandler();
    step(0.5);
    // Last: the training screen covers this one.
    tap(main().child("mainPanel/btnPanel/trainBtn"));
    EXPECT_EQ(notes.back(), "open HeroTrainModule");
}

}  // namespace
}  // namespace entrytest
