// Slot drag and swap: slots copied from the slot template onto one board,
// each with its drag, driven by fingers through the engine's touch
// dispatcher. What is told to the user (clicks, moved widgets) and where the
// widgets come to rest.
#include <gtest/gtest.h>

#include <set>

#include "UiKitFixture.h"
#include "component/IDrag.h"
#include "component/UISoldilerMainPos.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Layout.h"

namespace {

using component::IDrag;
using engine::TouchPhase;
using engine::Value;
using engine::Vec2;

// The slot for which callback1 answers false. It can't be dragged or clicked, and a widget dropped
// on it goes home.
constexpr int CLOSED_SLOT = 3;

// Sets six clones in two rows of three, slots 1 to 3 at y 560 and 4 to 6 at y 300, and plays
// touches on them one event a frame. heard collects the clicks and moves in the order they are
// told.
class SlotDragTest : public frameworktest::UiKitFixture {
protected:
    SlotDragTest() {
        board = engine::Layout::create();
        board->setContentSize({640, 960});
        stage.director.getRunningScene()->addChild(board);
        component::UISoldilerMainPos holder(reader);
        const Vec2 homes[] = {{40, 560}, {240, 560}, {440, 560}, {40, 300}, {240, 300}, {440, 300}};
        for (int i = 1; i <= 6; ++i) {
            engine::RefPtr<engine::Widget> slot = holder.getChildByName("imgPos")->clone();
            // The slot gets its place and number before its IDrag is made, so the drag starts from
            // a finished slot. Numbers run from 1, the array from 0.
            slot->setPosition(homes[i - 1]);
            slot->setProperty("pos", i);
            board->addChild(slot);
            IDrag::Options options;
            options.callback1 = engine::Callback::lambda(
                [](const Value& pos) { return Value(pos.asInt() != CLOSED_SLOT); });
            options.callback2 = engine::Callback::lambda(
                [this](const Value& pos) { heard.push_back("click " + pos.toJson()); });
            options.callback3 = engine::Callback::lambda([this](const Value& w) {
                auto* moved = dynamic_cast<engine::Widget*>(w.asObject());
                // Reads pos at the time of the call, when the swap has already changed it, so the
                // line shows the new slot number.
                heard.push_back("moved " + moved->getName() + " to " +
                                moved->getProperty("pos").toJson());
            });
            // The name keeps the first number for good while pos changes with a swap; that is how
            // heard tells the widget from the slot it stands for.
            slot->setName("slot" + std::to_string(i));
            drags.push_back(engine::make<IDrag>(slot.get(), std::move(options)));
            slots.push_back(slot.get());
        }
        // The template is let go only after the last clone has been taken from it.
        holder.finalize();
    }
    ~SlotDragTest() override {
        // Ends the drags while the board and its widgets are still there, since the drags work on
        // those widgets.
        for (auto& drag : drags) drag->finalize();
    }
    // The middle lies 80 right of and 80 above the slot's position: slot 1 at (40, 560) is touched
    // at (120, 640).
    static Vec2 centre(const engine::Widget* slot) { return slot->getPosition() + Vec2{80, 80}; }
    void finger(TouchPhase phase, const Vec2& at, int id = 0) {
        // The touch is only queued here; the frame hands it out. Each event thus takes 10 ms,
        // which counts towards how long a touch lasts.
        stage.director.getTouchDispatcher().queueTouches(phase, {{id, at}});
        stage.director.stepFrame(0.010);
    }
    // Down on `from`, through each point, up at the last.
    void gesture(const Vec2& from, const std::vector<Vec2>& through) {
        finger(TouchPhase::Began, from);
        for (const Vec2& p : through) finger(TouchPhase::Moved, p);
        // Without points the finger lifts where it came down, which makes a plain tap.
        finger(TouchPhase::Ended, through.empty() ? from : through.back());
    }
    // Takes 1 to 6 and finds the widget by its first number, not by its present pos: after a swap
    // slot(2) is still the same widget.
    engine::Widget* slot(int i) const { return slots[static_cast<std::size_t>(i - 1)]; }
    static std::string at(const engine::Widget* w) {
        return std::to_string(static_cast<int>(w->getPositionX())) + "," +
               std::to_string(static_cast<int>(w->getPositionY()));
    }

    engine::RefPtr<engine::Layout> board;
    std::vector<engine::RefPtr<IDrag>> drags;
    // Plain pointers; the board holds the widgets as its children.
    std::vector<engine::Widget*> slots;
    std::vector<std::string> heard;
};

TEST_F(SlotDragTest, AShortTouchIsAClickHoweverFarItWanderedOnTheWay) {
    const Vec2 c = centre(slot(2));
    // Wanders up to 120 across and 150 down but lifts only (6, 5) from the start, after five
    // events or 50 ms. The end point makes it a click, not the path.
    gesture(c, {c + Vec2{120, 0}, c + Vec2{120, -150}, c + Vec2{6, 5}});
    stepMs(300);
    EXPECT_EQ(heard, std::vector<std::string>{"click 2"});
    EXPECT_EQ(at(slot(2)), "240,560") << "the clicked slot stands at home";
    EXPECT_EQ(slot(2)->getLocalZOrder(), 0);
}

TEST_F(SlotDragTest, ADropOnAnotherOpenSlotSwapsSlotNumbersAndHomes) {
    gesture(centre(slot(2)), {{400, 500}, {300, 420}, centre(slot(5)) + Vec2{3, 2}});
    // Checked before any further time passes: the moves are told at the drop, while the widgets
    // are still on their way to rest.
    EXPECT_EQ(heard, (std::vector<std::string>{"moved slot2 to 5", "moved slot5 to 2"}))
        << "the dragged widget first, then the one it landed on";
    EXPECT_EQ(slot(2)->getProperty("pos").asInt(), 5);
    EXPECT_EQ(slot(5)->getProperty("pos").asInt(), 2);
    stepMs(300);
    EXPECT_EQ(at(slot(2)), "240,300") << "the first widget at the home of slot 5";
    EXPECT_EQ(at(slot(5)), "240,560");
    // The stored home has moved with the widget, so a later drag that fails returns it to slot 5's
    // place and not to its first one.
    EXPECT_EQ(IDrag::srcPosOf(slot(2)).y, 300);
    EXPECT_EQ(slot(2)->getLocalZOrder(), 0) << "back at its own depth";

    // The widgets now stand for the other slots: a second drag swaps back.
    heard.clear();
    // centre() reads the present positions, so the drag starts at (320, 640), where slot5 now
    // rests, and ends at (320, 380) on slot2.
    gesture(centre(slot(5)), {{400, 450}, centre(slot(2))});
    EXPECT_EQ(heard, (std::vector<std::string>{"moved slot5 to 5", "moved slot2 to 2"}));
}

TEST_F(SlotDragTest, EveryOtherEndingSendsTheStackHomeAndTellsNobody) {
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    // Taken once, as (120, 640) and (320, 380). The cases share one board, so each must leave it
    // as it was or the next would start off the slot.
    const Vec2 from = centre(slot(1));
    const Vec2 away = centre(slot(5));
    // The first case lifts 30 from its start, still over slot 1, yet counts as no click, unlike
    // the (6, 5) of the click test. The empty spot (320, 150) lies below the lower row, which
    // begins at y 300.
    const std::vector<Case> cases = {
        {"dropped on its own place", [&] { gesture(from, {away, from + Vec2{30, 0}}); }},
        {"dropped on empty space", [&] { gesture(from, {{320, 150}}); }},
        {"dropped on a closed slot", [&] { gesture(from, {centre(slot(CLOSED_SLOT))}); }},
        {"cancelled by the system",
         [&] {
             finger(TouchPhase::Began, from);
             finger(TouchPhase::Moved, away);
             finger(TouchPhase::Cancelled, away);
         }},
        {"cancelled before any move",
         [&] {
             finger(TouchPhase::Began, from);
             finger(TouchPhase::Cancelled, from);
         }},
        {"a second finger comes down",
         [&] {
             finger(TouchPhase::Began, from);
             finger(TouchPhase::Moved, away);
             // The second finger, id 1, ends the drag for good: the first one later lifts at (322,
             // 382), over open slot 5, and still no swap may follow.
             finger(TouchPhase::Began, {600, 900}, 1);
             finger(TouchPhase::Moved, away + Vec2{2, 2});
             finger(TouchPhase::Ended, away + Vec2{2, 2});
             finger(TouchPhase::Ended, {600, 900}, 1);
         }},
    };
    for (const Case& c : cases) {
        heard.clear();
        c.run();
        stepMs(200);
        EXPECT_TRUE(heard.empty()) << c.what << ": " << (heard.empty() ? "" : heard[0]);
        EXPECT_EQ(at(slot(1)), "40,560") << c.what;
        EXPECT_EQ(slot(1)->getProperty("pos").asInt(), 1) << c.what;
        EXPECT_EQ(slot(5)->getProperty("pos").asInt(), 5) << c.what;
        EXPECT_EQ(slot(1)->getLocalZOrder(), 0) << c.what;
    }
}

TEST_F(SlotDragTest, AClosedSlotCanBeNeitherDraggedNorClicked) {
    const Vec2 c = centre(slot(CLOSED_SLOT));
    gesture(c, {});
    // After the tap, a drag from the closed slot to an open one: the refusal must hold at the
    // start of a gesture, not only where it ends.
    gesture(c, {centre(slot(1))});
    stepMs(300);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(at(slot(CLOSED_SLOT)), "440,560");
    EXPECT_EQ(slot(1)->getProperty("pos").asInt(), 1);
}

TEST_F(SlotDragTest, TheEdgeMarginFreezesTheStackUntilTheFingerComesBack) {
    const Vec2 c = centre(slot(4));  // (120, 380)
    finger(TouchPhase::Began, c);
    // The finger is at (160, 390) and took hold 80 right of and 80 above the slot's position, so
    // the widget stands at (80, 310).
    finger(TouchPhase::Moved, c + Vec2{40, 10});
    EXPECT_EQ(at(slot(4)), "80,310") << "the stack follows the finger at its grab offset";
    finger(TouchPhase::Moved, {30, 390});
    EXPECT_EQ(at(slot(4)), "80,310") << "inside the left margin: frozen where it was";
    finger(TouchPhase::Moved, {200, 40});
    EXPECT_EQ(at(slot(4)), "80,310") << "inside the bottom margin too";
    // The place is worked out from the finger and the grab offset, not from the distance moved
    // while frozen: (150, 400) less (80, 80) is (70, 320), with no jump left over.
    finger(TouchPhase::Moved, {150, 400});
    EXPECT_EQ(at(slot(4)), "70,320") << "out of the margin it follows again";
    // Lifts (30, 20) from the start, still over slot 4 itself, so the widget goes home.
    finger(TouchPhase::Ended, {150, 400});
    stepMs(200);
    EXPECT_EQ(at(slot(4)), "40,300");
}

}  // namespace
