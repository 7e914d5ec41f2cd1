// The background strip between an upper and a lower reference.
#include "component/UIStandardBg.h"

#include "UiKitFixture.h"
#include "engine/ui/Layout.h"

namespace {

using component::UIStandardBg;

class UIStandardBgTest : public frameworktest::UiKitFixture {
protected:
    UIStandardBgTest() { stage.scene->addChild(panelRoot); }
    engine::RefPtr<engine::Layout> panelRoot = engine::Layout::create();
};

TEST_F(UIStandardBgTest, StretchesBetweenNumbersOrWidgets) {
    UIStandardBg strip(services, panelRoot.get(), 800.0, 100.0);
    engine::Node* root = strip.skin().getRootNode();
    EXPECT_EQ(root->getContentSize(), (engine::Size{640, 700}));
    EXPECT_EQ(root->getPosition(), (engine::Vec2{0, 100}));
    EXPECT_EQ(strip.defaultSize(), (engine::Size{640, 600}));

    auto bar = engine::Layout::create();
    bar->setContentSize({640, 60});
    bar->setPosition(0, 50);
    panelRoot->addChild(bar);
    strip.setDownOffset(800.0, bar.get());
    EXPECT_EQ(root->getContentSize().height, 800 - 50 - 60);
    EXPECT_EQ(root->getPositionY(), 50 + 60);
    bar->setAnchorPoint({0.5, 0.5});
    strip.setDownOffset(800.0, bar.get());
    EXPECT_EQ(root->getPositionY(), 50 + 30);
}

}  // namespace
