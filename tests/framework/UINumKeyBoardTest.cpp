// The keypad: digits up to the greatest number, clearing and closing, and
// the one lock its keys share.
#include "component/UINumKeyBoard.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "engine/input/TouchDispatcher.h"

namespace frameworktest {
namespace {

using component::UINumKeyBoard;

class UINumKeyBoardTest : public UiKitFixture {
protected:
    // The field is both the target passed to show and the sender the callback expects in its
    // events.
    UINumKeyBoardTest() {
        field->setName("joinLevel");
        stage.scene->addChild(field);
        keypad->show(field.get());
    }
    // Keys a tutorial-style press apart, past the shared lock.
    void keys(const std::string& typed) {
        // The character completes the button's name, so "C" and "E" press numBtnC and numBtnE just
        // as digits press theirs. The 110 ms wait after each tap keeps the next one from being
        // swallowed by the lock.
        for (char k : typed) {
            tapPath(keypad->skin().getRootNode(), std::string("numInputPanel/numBtn") + k);
            stepMs(110);
        }
    }

    // The field and the heard list are declared before the keypad because its callback uses both:
    // they exist before it is made and are destroyed after it.
    engine::RefPtr<engine::Node> field = engine::Node::create();
    std::vector<std::string> heard;
    engine::RefPtr<UINumKeyBoard> makeKeypad() {
        return engine::make<UINumKeyBoard>(
            services, stage.scene.get(), 99, engine::Callback::lambda([this](const engine::Value& e) {
                EXPECT_EQ(e.get("sender").asObject(), field.get());
                // Numbers are recorded bare and anything else in quotes, so a cleared entry shows
                // up as '' and can't be confused with 0.
                heard.push_back(e.get("value").isNumber() ? std::to_string(e.get("value").asInt())
                                                          : "'" + e.get("value").asText() + "'");
            }));
    }
    engine::RefPtr<UINumKeyBoard> keypad = makeKeypad();
};

TEST_F(UINumKeyBoardTest, DigitsAppendUpToTheGreatestNumberAndClosingKeepsTheLast) {
    struct Case {
        const char* typed;
        std::vector<std::string> heard;
    };
    // With 99 as the limit, the 3 of "123" would make 123, so 12 is reported again. "05" gives 0
    // and then 5, with no leading zero kept. In "12CE" clearing reports an empty text and closing
    // then brings 12 back, while "CE" has no earlier number to restore and "7E" has nothing to
    // correct, so closing reports nothing.
    for (const Case& c : {Case{"123", {"1", "12", "12"}}, Case{"05", {"0", "5"}}, Case{"12CE", {"1", "12", "''", "12"}},
                          Case{"CE", {"''"}},
                          Case{"990", {"9", "99", "99"}}, Case{"7E", {"7"}}}) {
        heard.clear();
        // A new keypad for each case keeps the number typed in one from leaking into the next.
        keypad->finalize();
        keypad = makeKeypad();
        keypad->show(field.get());
        keys(c.typed);
        EXPECT_EQ(heard, c.heard) << c.typed;
    }
    EXPECT_FALSE(keypad->isShown());
}

TEST_F(UINumKeyBoardTest, ATapAroundTheKeysClosesAndTheKeysShareOneLock) {
    auto& touches = stage.director.getTouchDispatcher();
    engine::Widget* one = keypad->skin().getChildByName("numInputPanel/numBtn1");
    engine::Widget* two = keypad->skin().getChildByName("numInputPanel/numBtn2");
    touches.tap(centreOf(one));
    // 50 ms is inside the lock that key 1 has set, so the tap on key 2 is dropped, not delayed:
    // the list still holds one entry.
    stepMs(50);
    touches.tap(centreOf(two));
    stepMs(10);
    EXPECT_EQ(heard, std::vector<std::string>{"1"}) << "50 ms after another key";
    stepMs(100);
    touches.tap({20, 20});
    stepMs(10);
    EXPECT_FALSE(keypad->isShown());

    keypad->setMaxNum(99999999);
    keypad->show(field.get());
    heard.clear();
    // Eight digits fit under 99999999; the ninth would exceed it, so the last value heard is still
    // the eight-digit one.
    keys("123456789");
    EXPECT_EQ(heard.back(), "12345678");
}

TEST_F(UINumKeyBoardTest, TheKeypadOverAField) {
    stepMs(10);
    ASSERT_FALSE(stage.render("UINumKeyBoard-keypad").empty());
}

}  // namespace
}  // namespace frameworktest
