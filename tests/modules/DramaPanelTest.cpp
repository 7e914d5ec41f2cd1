// The opening story: the typing pace, the centred lines, taps while it types
// and after its end, and what the end opens and releases.
#include "modules/drama/panel/DramaPanel.h"

#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "modules/drama/DramaModule.h"
#include "modules/drama/view/DramaView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::AppEvent;

// The clock is driven by hand: run() steps the director and the tests compare the typed text at
// known moments. start() must come first, as panel() needs the open module.
struct DramaPanelTest : EntryFixture {
    game::DramaPanel& panel() {
        auto* module = dynamic_cast<game::DramaModule*>(state()->getModule("DramaModule"));
        return *static_cast<game::DramaView*>(module->getView())->getDramaPanel();
    }
    engine::Text* label(const std::string& path) {
        return dynamic_cast<engine::Text*>(panel().getChildByName(path));
    }
    std::vector<std::string> opened;
    void start() {
        enterScreens();
        // The listener is added before the story opens, so opened holds "DramaModule" as well.
        // That is why the tests count by name and don't look at its size.
        game->getMsgCenter().addEventListener(std::string(AppEvent::MODULE_EVENT),
                                              std::string(AppEvent::MODULE_OPEN_EVENT),
                                              engine::Callback::lambda([this](const Value& record) {
                                                  opened.push_back(record["moduleName"].asText());
                                              }));
        open("DramaModule");
    }
    // Frames of 1/20 s, so the 100 ms steps fall between frames.
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame. A product such as 0.15 * 20 may come out just
        // below 3, and the cast alone would then lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5); ++i)
            stage.director.stepFrame(0.05);
    }
    int openedCount(const std::string& name) {
        return static_cast<int>(std::count(opened.begin(), opened.end(), name));
    }
};

TEST_F(DramaPanelTest, OneCharacterEvery100MsEachLineCentredOnTheDesignWidth) {
    start();
    ASSERT_NE(state()->getModule("DramaModule"), nullptr);
    EXPECT_EQ(state()->getModule("DramaModule")->getRootNode()->getLocalZOrder(),
              game::DramaModule::Z_ORDER);
    EXPECT_EQ(label("mainPanel/titleTxt")->getString(), "");
    // 0.15 s lies halfway between the first character at 0.1 s and the second at 0.2 s.
    run(0.15);
    EXPECT_EQ(label("mainPanel/titleTxt")->getString(), "中");
    run(0.8);  // 0.95 s: the title's nine characters
    EXPECT_EQ(label("mainPanel/titleTxt")->getString(), "中平元年，黄巾之乱");
    EXPECT_EQ(label("mainPanel/contentTxt1")->getString(), "");
    // At 1.05 s the tenth character is out, and it is the first of the next line: there is no
    // pause between lines.
    run(0.1);
    EXPECT_EQ(label("mainPanel/contentTxt1")->getString(), "苍");
    run(7.6);  // 8.65 s: one character short
    EXPECT_FALSE(panel().isDramaEnded());
    EXPECT_EQ(label("mainPanel/contentTxt6")->getString(), "一统天下，就从这座小城开始");
    run(0.1);  // 8.75 s
    EXPECT_TRUE(panel().isDramaEnded());
    for (int i = 1; i <= game::DramaPanel::LINE_COUNT; ++i) {
        engine::Text* line = label("mainPanel/contentTxt" + std::to_string(i));
        SCOPED_TRACE(line->getString());
        // An empty line would have no width and would count as centred at 320, so the text must
        // have been measured.
        ASSERT_GT(line->getMeasuredSize().width, 0);
        EXPECT_NEAR(line->getPositionX(), 320 - line->getMeasuredSize().width / 2, 0.01);
    }
    stage.render("DramaPanel-ended");
}

TEST_F(DramaPanelTest, TapsWhileTypingDoNothingAndTapsAfterTheEndMakeOneEnd) {
    start();
    engine::Node* root = panel().getPanelRoot();
    // Five taps, a second apart, fall in the middle of the typing. If one of them skipped or
    // hurried the text, more than 52 characters would be out at 5.25 s.
    for (int i = 0; i < 5; ++i) {
        tap(root);
        run(1);
    }
    run(0.25);  // 5.25 s: 52 characters
    EXPECT_EQ(label("mainPanel/contentTxt4")->getString(), "他招") << "neither skipped nor faster";
    EXPECT_EQ(openedCount("CreateRoleModule"), 0);
    run(4);
    ASSERT_TRUE(panel().isDramaEnded());
    tap(root);
    stage.director.stepFrame(0.02);
    // Within the 30 ms; straight to the handler, as the touch lock holds a
    // finger's second tap that soon.
    panel().nextOneWordLine();
    stage.director.stepFrame(0.02);
    // 40 ms after the tap, and 20 ms after the second call, nothing is open yet. The next frame,
    // at 60 ms, brings the one opening.
    EXPECT_EQ(openedCount("CreateRoleModule"), 0);
    stage.director.stepFrame(0.02);
    EXPECT_EQ(openedCount("CreateRoleModule"), 1);
    run(0.5);
    // Half a second more gives a second opening time to appear if both calls had led to one.
    EXPECT_EQ(openedCount("CreateRoleModule"), 1);
    EXPECT_EQ(state()->getModule("DramaModule"), nullptr) << "released";
    EXPECT_NE(state()->getModule("CreateRoleModule"), nullptr);
}

}  // namespace
}  // namespace entrytest
