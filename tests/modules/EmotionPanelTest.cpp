// The emoticon picker of the chat tabs: the faces in three rows of seven,
// the first seven at the bottom; a chosen face goes to the tab that opened
// the picker only, and the picker stays open; the tab's button, a send and
// the close button close it.
#include "modules/chat/panel/EmotionPanel.h"

#include "ChatFixture.h"
#include "engine/ui/ImageView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::EmotionPanel;

struct EmotionPanelTest : ChatFixture {
    EmotionPanelTest() {
        startChat();
        openChat(Value::map({{"type", "legionChat"}}));
    }
    EmotionPanel& picker() { return *dynamic_cast<EmotionPanel*>(chatView().getPanel(EmotionPanel::NAME)); }
    engine::ImageView* face(int n) {
        return dynamic_cast<engine::ImageView*>(picker().child("mainPanel/facePanel/face" + std::to_string(n)));
    }
};

TEST_F(EmotionPanelTest, TheFacesStandInThreeRowsOfSevenTheFirstAtTheBottom) {
    tap(legion().child("sendPanel/emotionBtn"));
    ASSERT_TRUE(picker().isVisible());
    struct Case {
        int face, column, row;
    } cases[] = {{1, 0, 0}, {7, 6, 0}, {8, 0, 1}, {15, 0, 2}, {21, 6, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        ASSERT_NE(face(c.face), nullptr);
        EXPECT_DOUBLE_EQ(face(c.face)->getPositionX() - face(1)->getPositionX(), c.column * EmotionPanel::FACE_STEP_X);
        EXPECT_DOUBLE_EQ(face(c.face)->getPositionY() - face(1)->getPositionY(), c.row * EmotionPanel::FACE_STEP_Y);
        EXPECT_DOUBLE_EQ(face(c.face)->getScaleX(), EmotionPanel::FACE_SCALE);
    }
    EXPECT_EQ(face(22), nullptr);
    step(0.5);
    stage.render("EmotionPanel");
}

TEST_F(EmotionPanelTest, AFaceGoesToTheTabThatOpenedThePickerWhichStaysOpen) {
    tap(legion().child("sendPanel/emotionBtn"));
    EXPECT_EQ(picker().getOpener(), 2);
    tap(face(1));
    step(0.5);
    tap(face(10));
    EXPECT_EQ(legion().getInputText(), "#笑#哭");
    EXPECT_TRUE(picker().isVisible());
    frame().showPanel(game::WorldChatPanel::NAME, Value());
    EXPECT_EQ(world().getInputText(), "") << "the world tab got nothing";
}

TEST_F(EmotionPanelTest, TheTabsButtonASendAndTheCloseButtonCloseThePicker) {
    struct Case {
        const char* what;
        std::function<void()> close;
    };
    const std::vector<Case> cases{
        {"the tab's button again", [this] { tap(legion().child("sendPanel/emotionBtn")); }},
        {"a send", [this] { tap(legion().child("sendPanel/sendBtn")); }},
        {"the close button", [this] { tap(picker().child("mainPanel/button")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tap(legion().child("sendPanel/emotionBtn"));
        step(0.5);
        ASSERT_TRUE(picker().isVisible());
        c.close();
        step(0.5);
        EXPECT_FALSE(picker().isVisible());
    }
}

}  // namespace
}  // namespace entrytest
