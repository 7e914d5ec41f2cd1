// The equipment recruiting screen over the real stores: the kinds' free
// draws, countdowns and prices, the first open turning to a free kind, the
// carousel's turns and swipes, a paid draw asked and gold checked, a free one
// sent at once, the refresh when a countdown ends, and the result view of a
// single and of the multi-draw.
#include "modules/lotteryEquip/panel/LotteryEquipPanel.h"

#include <gtest/gtest.h>

#include "engine/input/TouchDispatcher.h"

#include "ActivityScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/manager/TextureManager.h"
#include "modules/lotteryEquip/LotteryEquipModule.h"
#include "modules/lotteryEquip/view/LotteryEquipView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::LotteryEquipPanel;
namespace P = game::PlayerPowerDefine;

// One kind as the server sends it: the free draws left, the seconds until the next free one, the
// gold for one draw, and the draws left until a purple item is certain.
Value kind(int64_t type, int64_t freeTimes, int64_t time, int64_t cost, int64_t willNum = 0) {
    return Value::map({{"type", type},
                       {"freeTimes", freeTimes},
                       {"time", time},
                       {"cost", cost},
                       {"willNum", willNum}});
}

// Kind 1 with two free draws, kinds 2 and 3 resting.
Value restingKinds() {
    return Value::list({kind(1, 2, 0, 20), kind(2, 0, 3600, 50), kind(3, 0, 86400, 100, 9)});
}

// The helpers address widgets by their path in the panel and read what the player would see, so
// the tests run through the real module, stores and touch handling.
struct LotteryEquipTest : ActivityScreenFixture {
    // The level of 10 is high enough for the store to send its history requests at login, so a
    // test that checks sent commands must call forgetSent() after opening. EquipModule is added
    // for the look button, which opens it.
    LotteryEquipPanel& open(const Value& kinds, int64_t gold = 1000) {
        addModule("EquipModule");
        loginWith({{P::POWER_gold, gold}, {P::POWER_level, 10}}, "equipLotterInfos", kinds);
        openModule("LotteryEquipModule");
        // The module's atlas page loads first, behind the loading overlay.
        EXPECT_TRUE(pumpUntil([this] { return state()->getModule("LotteryEquipModule") != nullptr; }));
        // Lets the opening settle, so that positions and labels read by the tests are at rest.
        step(0.5);
        return panel();
    }
    LotteryEquipPanel& panel() {
        auto* module = dynamic_cast<game::LotteryEquipModule*>(state()->getModule("LotteryEquipModule"));
        return *module->getLotteryEquipView()->getLotteryEquipPanel();
    }
    std::string label(const std::string& path) {
        auto* text = panel().child<engine::Text>(path);
        return text ? text->getString() : "<none>";
    }
    // A path that does not exist counts as hidden. A check for hidden therefore proves something
    // only where the path is right.
    bool shown(const std::string& path) {
        engine::Widget* widget = panel().child(path);
        return widget && widget->isVisible();
    }
    std::string title(const std::string& path) {
        auto* button = panel().child<engine::Button>(path);
        return button ? button->getTitleText() : "<none>";
    }
    // Reads the address the texture manager notes on the widget, not the loaded texture. The path
    // must exist.
    std::string picture(const std::string& path) {
        return panel().child(path)->getProperty(game::TextureManager::URL_PROPERTY).asText();
    }
    // The touch begins at (320, 600) and ends `by` units to the side in the next frame, with no
    // move phase between. The 0.3 s afterwards let a started turn come to rest before the next
    // action.
    void swipe(double by) {
        const engine::Vec2 from{320, 600};
        for (engine::TouchPhase phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
            stage.director.getTouchDispatcher().queueTouches(
                phase, {engine::TouchPoint{0, phase == engine::TouchPhase::Began ? from : from + engine::Vec2{by, 0}}});
            stage.director.stepFrame(0.010);
        }
        step(0.3);
    }
    // The entry at index i is the slot of kind i + 1. {1, 2, 3} is the arrangement with kind 3 in
    // front.
    std::vector<int> slots() {
        return {panel().getItemPos(1), panel().getItemPos(2), panel().getItemPos(3)};
    }
};

TEST_F(LotteryEquipTest, AKindWithFreeDrawsComesToTheFrontAndDrawsWithoutAsking) {
    LotteryEquipPanel& lottery = open(restingKinds());
    EXPECT_EQ(lottery.getCurrType(), 1) << "the first open turns to the free kind";
    EXPECT_EQ(label("topPanel/item1/Image_23/freeCount"), "免费2次");
    // The free count and the countdown take each other's place: a kind with a free draw left hides
    // its countdown.
    EXPECT_FALSE(shown("topPanel/item1/Image_23/Label_25"));
    EXPECT_EQ(label("topPanel/item3/Label_18"), "再招募9次必得紫色以上装备");
    EXPECT_EQ(title("downPanel/normalBtn"), "免费");
    EXPECT_EQ(label("downPanel/normalBtn/freelabel"), "免费次数：2");
    EXPECT_FALSE(shown("downPanel/normalBtn/Label_10_0"));
    EXPECT_FALSE(shown("downPanel/normalBtn/Image_11_0"));
    EXPECT_FALSE(shown("downPanel/tenBtn")) << "only kind 3 draws nine";
    // While a free draw is left the price is 0, whatever the record's cost of 20 says.
    EXPECT_EQ(lottery.getNormalPrice(), 0);

    forgetSent();  // the login's history requests
    tap(lottery.child("downPanel/normalBtn"));
    // No box opens for a free draw; the request leaves with the tap itself.
    EXPECT_EQ(boxText(), "");
    EXPECT_EQ(sent(150001), std::vector<std::string>{R"({"type":1})"});
}

TEST_F(LotteryEquipTest, APaidDrawIsAskedAtItsPriceThenGoldChecked) {
    // An empty `sent` stands for a refusal for lack of gold, so it also decides whether the
    // recharge prompt is expected.
    struct Case {
        const char* button;
        int64_t gold;
        std::string question;
        std::vector<std::string> sent;
    };
    // Nine draws cost 9 x 100 = 900 and go out as type 4, while a single draw keeps its kind, 3.
    // Gold of exactly 900 is enough and 899 is not, which pins the comparison at its edge.
    for (const Case& c : {Case{"downPanel/tenBtn", 900, "是否花费900元宝？", {R"({"type":4})"}},
                          Case{"downPanel/tenBtn", 899, "是否花费900元宝？", {}},
                          Case{"downPanel/normalBtn", 100, "是否花费100元宝？", {R"({"type":3})"}},
                          Case{"downPanel/normalBtn", 57, "是否花费100元宝？", {}}}) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.gold));
        LotteryEquipPanel& lottery =
            open(Value::list({kind(1, 0, 600, 20), kind(2, 0, 3600, 50), kind(3, 0, 86400, 100, 9)}), c.gold);
        ASSERT_EQ(lottery.getCurrType(), 3) << "no free kind: kind 3 stays in front";
        EXPECT_EQ(label("downPanel/tenBtn/Label_10"), "900");
        EXPECT_EQ(title("downPanel/normalBtn"), "招募");
        EXPECT_EQ(label("downPanel/normalBtn/Label_10_0"), "100");
        // The login's history request uses command 150001 too, so without this the check for
        // nothing sent would fail.
        forgetSent();
        tap(lottery.child(c.button));
        step(0.5);
        EXPECT_EQ(boxText(), c.question);
        EXPECT_TRUE(sent(150001).empty()) << "nothing before the answer";
        // The gold is compared only after the player agrees: the question is the same with 900 and
        // with 899 gold, and the difference shows after this tap.
        tapBox("okBtn");
        step(0.5);
        EXPECT_EQ(sent(150001), c.sent);
        game::UIRecharge* shownPrompt = prompt(lottery);
        // A prompt that was never made counts as hidden, so the check holds for both outcomes:
        // either the request went out or the prompt shows, not both.
        EXPECT_EQ(shownPrompt && shownPrompt->isVisible(), c.sent.empty());
        endRun();
    }
}

TEST_F(LotteryEquipTest, ThreeTurnsOneWayRestoreTheCarouselAndShortSwipesDoNothing) {
    LotteryEquipPanel& lottery = open(Value::list({kind(1, 0, 600, 20), kind(2, 0, 600, 50), kind(3, 0, 600, 100)}));
    ASSERT_EQ(lottery.getCurrType(), 3);
    // Taken while the carousel rests, as the mark for the front place that later positions are
    // compared with.
    const engine::Vec2 front = lottery.child("topPanel/item3")->getPosition();
    const std::vector<int> fronts = {2, 1, 3};
    // Right turns bring kinds 2, 1 and 3 to the front in that order. Inside this loop `front` is a
    // kind's number and hides the position of the same name.
    for (int front : fronts) {
        tap(lottery.child("topPanel/rightBtn"));
        EXPECT_EQ(lottery.getCurrType(), front);
        step(0.11);  // past the button's lock, the turn still moving
    }
    // The slots change at the tap, not at the end of the movement, so they are back in order while
    // the cards still move. Positions and scales need the wait below.
    EXPECT_EQ(slots(), (std::vector<int>{1, 2, 3}));
    step(0.3);
    EXPECT_EQ(lottery.child("topPanel/item3")->getPosition(), front);
    EXPECT_DOUBLE_EQ(lottery.child("topPanel/item3")->getScaleX(), 1);
    EXPECT_DOUBLE_EQ(lottery.child("topPanel/item1")->getScaleX(), LotteryEquipPanel::BACK_SCALE);

    // A turn while the last one still moves puts every card where it was going first.
    tap(lottery.child("topPanel/leftBtn"));
    step(0.11);
    tap(lottery.child("topPanel/leftBtn"));
    EXPECT_EQ(lottery.getCurrType(), 2);
    // From kind 3, the first left turn sends kind 1 to the front and the second brings kind 2.
    // This must be read before any further frame, because the second turn then carries kind 1 away
    // from the front.
    EXPECT_EQ(lottery.child("topPanel/item1")->getPosition(), front) << "kind 1 was on its way to the front";

    step(0.3);
    // A swipe of 4 units does nothing in either direction, and 5 units turn the carousel, so the
    // limit lies between them.
    for (double by : {4.0, -4.0}) {
        swipe(by);
        EXPECT_EQ(lottery.getCurrType(), 2) << by;
    }
    // A swipe to the right turns like the right button, from kind 2 to kind 1, and one to the left
    // turns like the left button.
    swipe(5);
    EXPECT_EQ(lottery.getCurrType(), 1);
    swipe(-5);
    EXPECT_EQ(lottery.getCurrType(), 2);
}

TEST_F(LotteryEquipTest, ACountdownEndingWithoutAFreeDrawAsksForTheKindsOnce) {
    // Kinds 1 and 3 are both free, which shows the choice between several; only kind 2 counts
    // down, from 3 s.
    LotteryEquipPanel& lottery = open(Value::list({kind(1, 1, 0, 20), kind(2, 0, 3, 50), kind(3, 1, 0, 100)}));
    EXPECT_EQ(lottery.getCurrType(), 3) << "kind 3 is the highest free kind";
    forgetSent();
    step(1.1);
    // rfind with position 0 is a test for the beginning of the text. The last digit stays open
    // because opening the screen has already used up part of the 3 s.
    EXPECT_EQ(label("topPanel/item2/Image_23/Label_25").rfind("00:00:0", 0), 0u);
    EXPECT_EQ(label("topPanel/item2/Image_23/Label_25_0_1"), "后免费");
    // Runs well past the end of the countdown. The labels change over before the server has
    // answered, and the seconds after zero must add no second request.
    for (int i = 0; i < 6; ++i) step(1);
    EXPECT_FALSE(shown("topPanel/item2/Image_23/Label_25"));
    EXPECT_TRUE(shown("topPanel/item2/Image_23/freeCount"));
    EXPECT_EQ(sent(150000).size(), 1u);

    // The server's answer brings kind 2 with one free draw, and its label must follow without the
    // screen being opened again.
    game->netChannel().deliver(15, 150000,
                               Value::map({{"rs", 0},
                                           {"equipLotterInfos",
                                            Value::list({kind(1, 1, 0, 20), kind(2, 1, 0, 50), kind(3, 1, 0, 100)})}}));
    step(0.1);
    EXPECT_EQ(label("topPanel/item2/Image_23/freeCount"), "免费1次");
}

TEST_F(LotteryEquipTest, TheResultShowsNineItemsOrTheLastOneAndTheWayBack) {
    LotteryEquipPanel& lottery = open(Value::list({kind(1, 0, 600, 20), kind(2, 1, 0, 50), kind(3, 0, 86400, 100, 9)}));
    ASSERT_EQ(lottery.getCurrType(), 2) << "the free kind in front";
    // The records after the draw: kind 2 has spent its free draw and rests for 21600 s, and kind 3
    // is one draw nearer to its certain item. Both good replies below carry them.
    const Value after = Value::list({kind(1, 0, 600, 20), kind(2, 0, 21600, 50), kind(3, 0, 86400, 100, 8)});
    game->netChannel().deliver(
        15, 150001, Value::map({{"rs", 0}, {"type", 2}, {"equips", Value::list({21, 33})}, {"equipLotterInfos", after}}));
    step(1);
    EXPECT_FALSE(shown("topPanel"));
    EXPECT_FALSE(shown("downPanel"));
    EXPECT_TRUE(shown("Image_130"));
    EXPECT_FALSE(lottery.getCloseBtn()->isVisible());
    // A single draw uses the middle slot, 5, alone. Two items are sent so that the test can tell
    // the last, 33, from the first, 21.
    for (int slot = 1; slot <= 9; ++slot) EXPECT_EQ(shown("Image_130/item" + std::to_string(slot)), slot == 5) << slot;
    EXPECT_EQ(label("Image_130/item5/attr"), "精钢头盔") << "the last item drawn";
    EXPECT_EQ(picture("Image_130/item5/Image_54_0"), "images/general/33.png");
    EXPECT_EQ(picture("Image_130/item5/Image_166"), "images/gui/Frame_character3_none.png");
    EXPECT_EQ(picture("Image_130/item5/Image_118"), "images/equip/type3.png");
    EXPECT_EQ(lottery.getOnceAgainType(), 2);
    // Kind 2 offers only another single draw at 50; the labels for the certain item and the price
    // of nine stay hidden.
    EXPECT_EQ(label("downPanel9/Label_109"), "50");
    EXPECT_FALSE(shown("downPanel9/Label_106"));
    EXPECT_FALSE(shown("downPanel9/Label_108"));

    tap(lottery.child("downPanel9/exitBtn"));
    EXPECT_TRUE(shown("topPanel"));
    EXPECT_FALSE(shown("Image_130"));
    EXPECT_TRUE(lottery.getCloseBtn()->isVisible());
    EXPECT_EQ(title("downPanel/normalBtn"), "招募") << "the kinds were read again";

    tap(lottery.child("topPanel/rightBtn"));  // kind 1
    step(0.11);
    tap(lottery.child("topPanel/rightBtn"));  // kind 3
    step(0.3);
    Value nine = Value::list();
    // The first id, 41, must land in slot 1 and the last, 51, in slot 9, so the names checked
    // below prove the order.
    for (int64_t id : {41, 11, 12, 13, 14, 15, 16, 21, 51}) nine.push(id);
    game->netChannel().deliver(15, 150001,
                               Value::map({{"rs", 0}, {"type", 4}, {"equips", nine}, {"equipLotterInfos", after}}));
    step(1.5);
    for (int slot = 1; slot <= 9; ++slot) EXPECT_TRUE(shown("Image_130/item" + std::to_string(slot))) << slot;
    EXPECT_EQ(label("Image_130/item1/attr"), "龙鳞战刀");
    EXPECT_EQ(label("Image_130/item9/attr"), "麒麟战刀");
    // The result of type 4 is offered again as kind 3, the kind in front, with both prices: 900
    // for nine draws and 100 for one.
    EXPECT_EQ(lottery.getOnceAgainType(), 3);
    EXPECT_EQ(label("downPanel9/Label_106"), "再招募8次必得紫色以上装备");
    EXPECT_EQ(label("downPanel9/Label_108"), "900");
    EXPECT_EQ(label("downPanel9/Label_109"), "100");
    stage.render("LotteryEquipPanel-result");

    // The negative `rs` marks a refusal, so the nine items must stay on show.
    game->netChannel().deliver(15, 150001, Value::map({{"rs", -2}, {"type", 1}}));
    step(0.5);
    EXPECT_EQ(label("Image_130/item1/attr"), "龙鳞战刀") << "a refused draw changes nothing";
}

TEST_F(LotteryEquipTest, TheDrawViewAndTheLookAtEquipmentButton) {
    LotteryEquipPanel& lottery = open(restingKinds());
    tap(lottery.child("topPanel/rightBtn"));  // kind 3 in front again, resting
    step(1.3);
    // A day is 24:00:00, so a few seconds later the text begins with 23:59:5. The last digit is
    // left open, as the exact time spent opening may vary.
    EXPECT_EQ(label("topPanel/item3/Image_23/Label_25").rfind("23:59:5", 0), 0u);
    EXPECT_EQ(label("downPanel/money"), "1.0K");
    stage.render("LotteryEquipPanel");
    tap(lottery.child("downPanel/lookBtn"));
    step(0.5);
    EXPECT_TRUE(opened("EquipModule"));
}

TEST_F(LotteryEquipTest, ClosingTurnsToAFreeKindAndTheGoldFollowsTheRole) {
    LotteryEquipPanel& lottery = open(restingKinds());
    tap(lottery.child("topPanel/rightBtn"));  // from kind 1 to kind 3
    ASSERT_EQ(lottery.getCurrType(), 3);
    // The server reports the new gold as a change to the role while the panel is open. 2500000 is
    // shown as 2.5M, without a new open.
    game->netChannel().deliver(
        2, 20002, Value::map({{"diffs", Value::list({Value::map({{"typeid", P::POWER_gold}, {"value", 2500000}})})}}));
    step(0.5);
    EXPECT_EQ(label("downPanel/money"), "2.5M");
    tap(lottery.getCloseBtn());
    EXPECT_EQ(lottery.getCurrType(), 1) << "the free kind is in front for the next open";
}

}  // namespace
}  // namespace entrytest
