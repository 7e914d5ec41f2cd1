// The generals' positions panel: each card's lock, general and strongest
// two attributes, the storage's red dot, a tap against a drag, the swap of
// two open positions with its request, the drops that send a card back,
// and the touch lock of a swap whose reply never comes.
#include "modules/equip/panel/EquipHeroChangePanel.h"

#include <functional>

#include <gtest/gtest.h>

#include "EquipScreenFixture.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "modules/equip/event/EquipEvent.h"

namespace entrytest {
namespace {

using engine::Value;
using game::EquipHeroChangePanel;

// Drives the cards with real touches through the dispatcher, so the panel itself has to tell a tap
// from a drag. Positions count from 1.
struct EquipHeroChangePanelTest : EquipScreenFixture {
    EquipHeroChangePanel& positions() { return panel<EquipHeroChangePanel>(); }
    // Half the size is the middle in the node's own coordinates; the dispatcher wants world
    // coordinates, hence the conversion.
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // Asks the panel which widget stands at the position now. After a swap the same number gives
    // another widget, so a test that follows a card must keep its pointer.
    engine::Widget* card(int pos) { return positions().getCardAt(pos); }
    std::string cardText(int pos, const std::string& path) {
        auto* label = dynamic_cast<engine::Text*>(engine::findWidgetByPath(card(pos), path));
        return label ? label->getString() : "<none>";
    }
    // The touch starts at the middle of the card, so the distance dragged is the distance of the
    // target from that middle. The half second afterwards lets the card come to rest before its
    // place is read.
    void drag(int from, const engine::Vec2& to) {
        stage.director.getTouchDispatcher().drag(centreOf(card(from)), to);
        step(0.5);
    }
    void drag(int from, int onto) { drag(from, centreOf(card(onto))); }
    bool mainShown() { return view().shownPanel(game::EquipView::MAIN_PANEL) != nullptr; }
    // The generals of positions 2 and 5 and a stored item.
    void loginAtLevel(int64_t level) {
        // Item 1 is worn on position 2 and adds to that card's attributes; item 2 is in position
        // 0, the storage, and lights the red dot. The level decides which positions are open.
        login(level, Value::list({item(1, 41, 2, 12, 4, 10), item(2, 13, 0, 4)}),
              Value::list({general(1, 2, 7), general(2, 5, 3)}));
        openEquip();
    }
};

TEST_F(EquipHeroChangePanelTest, CardsShowTheirLockTheirGeneralAndTheStrongestTwoAttributes) {
    // At level 4 the positions that open at 1 and 3 are free, and those that open at 5 and 10 are
    // locked. The lock's text is filled in on open cards too, where it is merely hidden.
    loginAtLevel(4);
    ASSERT_TRUE(positions().isVisible());
    struct Case {
        int pos;
        bool locked;
        std::string lock, name, level;
    };
    for (const Case& c : {Case{1, true, "主公5级开启", "无武将", "Lv.0"},
                          Case{2, false, "主公1级开启", "程远", "Lv.7"},
                          Case{4, true, "主公10级开启", "无武将", "Lv.0"},
                          Case{5, false, "主公3级开启", "韩烈", "Lv.3"}}) {
        SCOPED_TRACE(c.pos);
        engine::Node* lock = engine::findWidgetByPath(card(c.pos), "lockPanel");
        // A missing lock panel counts as an open card.
        EXPECT_EQ(lock && lock->isVisible(), c.locked);
        for (const char* label : {"infoPanel/infoLab1", "infoPanel/valueLab2"}) {
            engine::Node* shown = engine::findWidgetByPath(card(c.pos), label);
            EXPECT_EQ(shown && shown->isVisible(), !c.locked) << label << ": the lock stands alone";
        }
        EXPECT_EQ(cardText(c.pos, "lockPanel/lockLvLab"), c.lock);
        EXPECT_EQ(cardText(c.pos, "lvNamePanel/nameLab"), c.name);
        EXPECT_EQ(cardText(c.pos, "lvNamePanel/lvLab"), c.level);
    }
    // Position 2: the purple level-10 sword's 7.6 % attack above the general's three 5 %.
    EXPECT_EQ(cardText(2, "infoPanel/infoLab1"), word(732));
    EXPECT_EQ(cardText(2, "infoPanel/valueLab1"), "7.6%");
    // Several of the general's attributes tie at 5 %, so the second line is checked by its value
    // and not by its caption.
    EXPECT_EQ(cardText(2, "infoPanel/valueLab2"), "5%");
    stage.render("EquipHeroChangePanel-positions");
    // One stored item: the storage's red dot shows it.
    engine::Node* dot = positions().getChildByName("mainPanel/equipImg/redDot");
    ASSERT_TRUE(dot);
    EXPECT_TRUE(dot->isVisible());
    Value removed = Value::list();
    // Type id 0 marks the stored item as gone; with item 1 worn, nothing is left in the storage.
    removed.push(Value::map({{"id", idOf(2)}, {"typeid", 0}, {"position", 0}, {"upproperty", 4}}));
    change(removed);
    EXPECT_FALSE(dot->isVisible()) << "an empty storage hides the dot";
}

TEST_F(EquipHeroChangePanelTest, DraggingCardTwoOntoFiveTradesTheirPlacesAndAsksTheSwap) {
    loginAtLevel(4);
    gameServer.answer(13, 130006, Value::map({{"rs", 0}}));
    // Both widgets and their places are taken before the drag, because card(2) and card(5) change
    // their answers with the swap.
    engine::Widget* two = card(2);
    engine::Widget* five = card(5);
    const engine::Vec2 placeOfTwo = two->getPosition(), placeOfFive = five->getPosition();
    drag(2, 5);
    // The position dropped on goes out as "posione" and the dragged card's as "positwo". Comparing
    // the whole list also proves that the request is sent once.
    EXPECT_EQ(sent(130006), std::vector<std::string>{R"({"posione":5,"positwo":2})"});
    EXPECT_EQ(two->getPosition(), placeOfFive);
    EXPECT_EQ(five->getPosition(), placeOfTwo);
    EXPECT_EQ(card(5), two) << "the dragged card now stands at position 5's place";
    EXPECT_EQ(card(2), five);
    // The number picture sits inside the card and travels with it, so it has to be changed to the
    // new position's.
    auto* index = dynamic_cast<engine::ImageView*>(engine::findWidgetByPath(two, "infoPanel/indexImg"));
    ASSERT_TRUE(index);
    EXPECT_EQ(index->getImage().name, "images/equip/num5.png");
    EXPECT_FALSE(mainShown());
}

TEST_F(EquipHeroChangePanelTest, AReleaseUnderTenPointsIsATapAndEveryOtherEndingSendsTheCardBack) {
    // With onto at 0 the offset decides where the card is dropped; any other value names the card
    // to drop on and the offset is ignored.
    struct Case {
        const char* what;
        int from;
        engine::Vec2 offset;  // from the card's centre, or onto another card
        int onto;
        bool opensMain;
    };
    loginAtLevel(4);
    // The tap comes last: it leaves the panel.
    for (const Case& c : {Case{"10 points", 2, {10, 0}, 0, false},
                          Case{"empty space", 2, {-150, 0}, 0, false},
                          Case{"a locked card", 2, {}, 1, false},
                          Case{"from a locked card", 1, {}, 2, false},
                          Case{"9 points", 2, {9, 0}, 0, true}}) {
        SCOPED_TRACE(c.what);
        engine::Widget* dragged = card(c.from);
        const engine::Vec2 home = dragged->getPosition();
        // The two point cases meet at the limit: 9 points to the side still open the main panel,
        // 10 points already count as a drag and the card goes home.
        const engine::Vec2 to = c.onto ? centreOf(card(c.onto)) : centreOf(dragged) + c.offset;
        drag(c.from, to);
        EXPECT_EQ(mainShown(), c.opensMain);
        // Holds for the tap as well: a card moved by 9 points must not stay displaced.
        EXPECT_EQ(dragged->getPosition(), home);
        EXPECT_TRUE(sent(130006).empty());
    }
}

TEST_F(EquipHeroChangePanelTest, ASwapWhoseReplyIsLostLocksTheCardsOnlyUntilTheNextShowOrReconnection) {
    // Level 10 is needed because the drags below use positions 1 and 4, which are locked at level
    // 4.
    loginAtLevel(10);
    int swaps = 0;
    // Counts the swap event raised in the view, which tells whether a drag was accepted even
    // though no reply is ever prepared.
    view().addEventListener(game::EquipEvent::POS_EXCHANGE_REQ,
                            engine::Callback::lambda([&swaps] { ++swaps; }));
    // The server never answers the swap.
    drag(2, 5);
    ASSERT_EQ(swaps, 1);
    drag(3, 4);
    EXPECT_EQ(swaps, 1) << "the cards wait for the swap's reply";

    struct Lift {
        const char* what;
        std::function<void()> lift;
    };
    // Each round begins with the cards locked: the first by the drag from 2 to 5, the later ones
    // by the drag from 1 to 6 that ends the round before.
    for (const Lift& l : {Lift{"a show", [this] { positions().show(); }},
                          Lift{"a reconnection",
                               [this] {
                                   // The event alone plays the reconnection; the connection is not
                                   // really cut.
                                   send(game::AppEvent::NET_EVENT,
                                        game::AppEvent::NET_SUCCESS_RECONNECT, Value());
                               }},
                          Lift{"the reply", [this] {
                                   // Pushed by the test when it chooses, so the wait before the
                                   // reply is under its control.
                                   gameServer.push(13, 130006, Value::map({{"rs", 0}}));
                               }}}) {
        SCOPED_TRACE(l.what);
        l.lift();
        step(0.25);
        const int before = swaps;
        // One swap goes through and takes the lock again, so the drag after it must leave the
        // count alone. A round adds exactly one: 1 after the first drag, 4 after all three rounds.
        drag(3, 4);
        EXPECT_EQ(swaps, before + 1) << "the lock is lifted";
        drag(1, 6);
        EXPECT_EQ(swaps, before + 1) << "and set again by the new swap";
    }
}

}  // namespace
}  // namespace entrytest
