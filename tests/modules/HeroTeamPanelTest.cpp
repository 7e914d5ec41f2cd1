// The heroes screen's arrangement dialog: each slot's lock, hero or number,
// the drops that ask a swap and what they list, the drops that send a slot
// back, the reply that trades two slots or sends the dragged one back, and
// the touch lock of a swap whose reply never comes.
#include "modules/hero/panel/HeroTeamPanel.h"

#include <functional>

#include <gtest/gtest.h>

#include "HeroScreenFixture.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/ImageView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::HeroTeamPanel;

// Drags go through the touch dispatcher in world coordinates, and their effect is read from two
// sides: the slots' positions in the dialog and the swap requests the server received.
struct HeroTeamPanelTest : HeroScreenFixture {
    HeroTeamPanel& team() { return panel<HeroTeamPanel>(); }
    // The point is given in the node's own space, so half its size is its centre wherever the node
    // currently stands, even after a drag has moved it.
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // The drag starts at the slot's current centre, which need not be its home. The step
    // afterwards gives the request, its reply and any move back time to run before a test looks.
    void drag(int from, const engine::Vec2& to) {
        stage.director.getTouchDispatcher().drag(centreOf(team().getSlot(from)), to);
        step(0.5);
    }
    void drag(int from, int onto) { drag(from, centreOf(team().getSlot(onto))); }
    // Positions 1 to 5 open; heroes 11 (type 1) on 1, 12 (type 3) on 2 and 13 (type 6) on 5.
    void openTeam() {
        login(10, Value::list({hero(11, 1, 1), hero(12, 3, 2), hero(13, 6, 5)}));
        openHero();
        tap(main().child("mainPanel/btnPanel/teamBtn"));
        ASSERT_TRUE(team().isVisible());
    }
    // A hero id as the protocol carries it, eight bytes least significant first, as a number.
    static int64_t idNumber(const Value& id) {
        const std::string bytes = id.asText();
        int64_t n = 0;
        // The loop runs from the last byte to the first, so the most significant byte is shifted
        // in first. For id 11 the seven zero bytes leave n at 0 and the final byte makes it 11.
        // The cast keeps a byte of 0x80 or more from being sign-extended over the higher bits.
        for (std::size_t i = bytes.size(); i-- > 0;)
            n = (n << 8) | static_cast<unsigned char>(bytes[i]);
        return n;
    }
    // The swap requests sent since the last call, each as its "<hero>:<position>" entries.
    std::vector<std::vector<std::string>> newSwaps() {
        // Reading uses the requests up: a second call without a new swap returns an empty list.
        // Tests rely on this to tie each request to the drag just made.
        std::vector<std::vector<std::string>> requests;
        const auto all = gameServer.received();
        for (std::size_t i = _seen; i < all.size(); ++i) {
            // Other commands are skipped here but still counted in _seen, so they are not looked
            // at again.
            if (all[i].first.cmdId != 300005) continue;
            std::vector<std::string> entries;
            for (const Value& move : all[i].second["heroPositionInfo"].items())
                entries.push_back(std::to_string(idNumber(move["heroId"])) + ":" +
                                  std::to_string(move["position"].asInt()));
            requests.push_back(entries);
        }
        _seen = all.size();
        return requests;
    }
    // Index of the first received message not yet read, counted over messages of every command and
    // not over swaps alone.
    std::size_t _seen = 0;
};

TEST_F(HeroTeamPanelTest, SlotsShowTheirHeroTheirNumberOrTheirLock) {
    openTeam();
    struct Case {
        int pos;
        std::string frame, label;
        bool icon;
    };
    // Slot 1 holds hero 11, slot 3 is open but empty, and slot 6 lies beyond the five open
    // positions. The two without a hero share a frame and differ in their label.
    for (const Case& c : {Case{1, "images/gui/none.png", "1号位", true},
                          Case{3, "images/guiNew/GoodsFrame.png", "3号位", false},
                          Case{6, "images/guiNew/GoodsFrame.png", "未解锁", false}}) {
        SCOPED_TRACE(c.pos);
        engine::Widget* slot = team().getSlot(c.pos);
        EXPECT_EQ(dynamic_cast<engine::ImageView*>(slot)->getImage().name, c.frame);
        EXPECT_EQ(text(slot, "nameLab"), c.label);
        engine::Node* icon = engine::findWidgetByPath(slot, "iconPanel");
        // A slot may have no icon panel at all, which counts the same as a hidden one.
        EXPECT_EQ(icon && icon->isVisible(), c.icon);
    }
    auto* lock =
        dynamic_cast<engine::ImageView*>(engine::findWidgetByPath(team().getSlot(6), "slotImg"));
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->getImage().name, "images/guiNew/Icon_lock.png");
    stage.render("HeroTeamPanel-slots");
}

TEST_F(HeroTeamPanelTest, ADropOnAnotherOpenSlotAsksTheSwapTheTargetsHeroFirst) {
    openTeam();
    // Refused, so the slots stay as they are for the next case.
    gameServer.answer(30, 300005, Value::map({{"rs", -1}}));
    struct Case {
        const char* what;
        int from, onto;
        std::vector<std::string> entries;
    };
    // Only slots with a hero yield an entry, each naming the position that hero moves to. Dragging
    // 2 onto 5 gives "13:2" before "12:5", as hero 13 stands on the target; dragging empty slot 3
    // onto 1 moves just hero 11, to 3.
    for (const Case& c : {Case{"a hero onto an empty slot", 1, 4, {"11:4"}},
                          Case{"between two heroes", 2, 5, {"13:2", "12:5"}},
                          Case{"an empty slot onto a hero", 3, 1, {"11:3"}}}) {
        SCOPED_TRACE(c.what);
        drag(c.from, c.onto);
        // Comparing with a list of one request also proves that a drag does not send the swap
        // twice.
        EXPECT_EQ(newSwaps(), std::vector<std::vector<std::string>>{c.entries});
    }
}

TEST_F(HeroTeamPanelTest, DropsThatAskNothingSendTheSlotBack) {
    openTeam();
    struct Case {
        const char* what;
        int from;
        engine::Vec2 to;
    };
    // The points are taken once, before any drag. They stay valid because each of these drops puts
    // its slot back.
    const engine::Vec2 lockedSix = centreOf(team().getSlot(6));
    const engine::Vec2 ownPlace = centreOf(team().getSlot(1)) + engine::Vec2{20, 10};
    const engine::Vec2 emptySpace = centreOf(team().getSlot(1)) + engine::Vec2{0, 300};
    const engine::Vec2 emptyFour = centreOf(team().getSlot(4));
    for (const Case& c :
         {Case{"on a locked slot", 1, lockedSix}, Case{"on its own place", 1, ownPlace},
          Case{"on empty space", 1, emptySpace},
          Case{"an empty slot on an empty one", 3, emptyFour}}) {
        SCOPED_TRACE(c.what);
        drag(c.from, c.to);
        EXPECT_EQ(team().getSlot(c.from)->getPosition(), team().getHome(c.from));
        EXPECT_TRUE(newSwaps().empty());
        EXPECT_FALSE(team().isAwaitingSwap());
    }
}

TEST_F(HeroTeamPanelTest, AnAgreedSwapTradesTheSlotsAndARefusedOneSendsTheDraggedSlotBack) {
    openTeam();
    struct Case {
        int rs;
        bool traded;
    };
    // The refusal comes first because it leaves heroes 12 and 13 in place, so the agreed swap can
    // start from the same arrangement.
    for (const Case& c : {Case{-3, false}, Case{0, true}}) {
        SCOPED_TRACE(c.rs);
        gameServer.answer(30, 300005, Value::map({{"rs", c.rs}}));
        // The widgets are remembered before the drag. getSlot() looks up by position, so after a
        // trade getSlot(5) returns the widget that stood on 2, and that widget must rest at the
        // home of 5.
        engine::Widget* two = team().getSlot(2);
        engine::Widget* five = team().getSlot(5);
        drag(2, 5);
        EXPECT_EQ(newSwaps().size(), 1u);
        EXPECT_FALSE(team().isAwaitingSwap()) << "the reply lifts the lock";
        EXPECT_EQ(team().getSlot(5), c.traded ? two : five);
        EXPECT_EQ(team().getSlot(2), c.traded ? five : two);
        EXPECT_EQ(two->getPosition(), team().getHome(c.traded ? 5 : 2));
        EXPECT_EQ(five->getPosition(), team().getHome(c.traded ? 2 : 5));
        // Slot 3 is empty and slot 1 holds a hero, so this drop asks a swap, provided that the
        // lock is gone.
        drag(3, 1);
        EXPECT_EQ(newSwaps().size(), 1u) << "the slots take drags again";
    }
}

TEST_F(HeroTeamPanelTest, ASwapWhoseReplyIsLostLocksTheSlotsOnlyUntilTheNextShowOrReconnection) {
    openTeam();
    // The server still records the requests but sends no reply, so the lock from the next drag
    // stays on.
    gameServer.setSilent(true);
    drag(2, 5);
    ASSERT_EQ(newSwaps().size(), 1u);
    // Taken after the drop, this is where slot 2 was let go and not its home; the refused second
    // drag must leave it unchanged.
    const engine::Vec2 dropped = team().getSlot(2)->getPosition();
    drag(1, 4);
    EXPECT_TRUE(newSwaps().empty()) << "the slots wait for the swap's reply";
    EXPECT_EQ(team().getSlot(1)->getPosition(), team().getHome(1)) << "a second drag moves nothing";
    EXPECT_EQ(team().getSlot(2)->getPosition(), dropped) << "the dropped slot waits where it fell";

    struct Lift {
        const char* what;
        std::function<void()> lift;
        int from, onto;
    };
    // The cases depend on each other: the drag at the end of one sets the lock that the next must
    // find. Both drags take an empty slot onto a hero, 3 onto 1 and 4 onto 2, since two empty
    // slots would ask nothing.
    for (const Lift& l : {Lift{"a show",
                               [this] {
                                   team().onClosePanelHandler();
                                   step(0.25);
                                   tap(main().child("mainPanel/btnPanel/teamBtn"));
                               },
                               3, 1},
                          Lift{"a reconnection",
                               [this] {
                                   send(game::AppEvent::NET_EVENT,
                                        game::AppEvent::NET_SUCCESS_RECONNECT, Value());
                               },
                               4, 2}}) {
        SCOPED_TRACE(l.what);
        ASSERT_TRUE(team().isAwaitingSwap());
        l.lift();
        step(0.25);
        EXPECT_FALSE(team().isAwaitingSwap());
        // Lifting the lock also sends the waiting slot home, so all six are checked and not just
        // the one that was dragged.
        for (int pos = 1; pos <= 6; ++pos)
            EXPECT_EQ(team().getSlot(pos)->getPosition(), team().getHome(pos)) << pos;
        drag(l.from, l.onto);
        EXPECT_TRUE(team().isAwaitingSwap()) << "the lock is lifted, and set again by the new swap";
        EXPECT_NE(team().getSlot(l.from)->getPosition(), team().getHome(l.from))
            << "the new drop waits where it fell";
    }
}

}  // namespace
}  // namespace entrytest
