/*
 * Shows a reward dialog, lets its pop-in run in simulated time and checks its rows, glow, frame
 * and closing callback. The dialog is built once per test on the node pop, and show() may then be
 * called repeatedly on the same object. Callbacks append their names to one shared vector, so a
 * test can tell which of several was run. The glow and the frame are counted among the children of
 * the dialog's layer, which reveals duplicates after a second show.
 */
#include "component/UIGetProp.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "component/UICCBLayer.h"
#include "component/UISecLvPanelBg.h"
#include "engine/anim/TimelineEffect.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

using component::UIGetProp;
using engine::Value;

class UIGetPropTest : public frameworktest::UiKitFixture {
protected:
    UIGetPropTest() { stage.director.getRunningScene()->addChild(pop); }
    // The dialog is taken off here, while the members it was built from are still alive.
    ~UIGetPropTest() override { dialog->removeFromParent(); }
    static Value rewards(int n) {
        Value list = Value::list();
        // Counts start at 2 and rise by one, so seven rewards carry the counts 2 to 8.
        for (int i = 0; i < n; ++i)
            list.push(Value::map({{"power", 401}, {"typeid", 4045}, {"num", i + 2}}));
        return list;
    }
    engine::Callback recorder(const std::string& name) {
        return engine::Callback::bind(utils.get(), [this, name] { closed.push_back(name); });
    }
    engine::ListView* list() const {
        return dynamic_cast<engine::ListView*>(dialog->getChildByName("mainPanel/ListView_1"));
    }
    std::size_t glows() const {
        std::size_t n = 0;
        // The cast yields null for children of other types, and the comparison then adds 0.
        for (const auto& child : dialog->getLayer()->getChildren())
            n += dynamic_cast<engine::TimelineEffect*>(child.get()) != nullptr;
        return n;
    }
    std::size_t frames() const {
        std::size_t n = 0;
        for (const auto& child : dialog->getLayer()->getChildren())
            n += child->getName() == "UISecLvPanelBg";
        return n;
    }

    engine::RefPtr<engine::Node> pop = engine::Node::create();
    std::vector<std::string> closed;
    // Declared last because its initialiser uses pop, and members are initialised in declaration
    // order. The "built" callback is the one given at construction, apart from those given to
    // show().
    engine::RefPtr<UIGetProp> dialog =
        engine::make<UIGetProp>(services, pop.get(), nullptr, recorder("built"));
};

TEST_F(UIGetPropTest, SevenRewardsPopInAsTwoRowsWithTheGlowUnderTheFrame) {
    EXPECT_FALSE(dialog->getLayer()->isVisible());
    EXPECT_FALSE(dialog->getChildByName("")->isVisible());
    dialog->show(rewards(7), recorder("shown"));
    engine::Widget* skin = dialog->getChildByName("");
    EXPECT_TRUE(skin->isVisible());
    // The pop-in starts from scale 0 and half opacity, and the layer stays hidden until the skin
    // has reached full size.
    EXPECT_EQ(skin->getScale(), 0);
    EXPECT_EQ(skin->getOpacity(), 128);
    EXPECT_FALSE(dialog->getLayer()->isVisible());
    EXPECT_EQ(dialog->getFrame()->getCloseBtn()->isVisible(), false);
    stepMs(120);
    EXPECT_EQ(skin->getScale(), 1);
    EXPECT_EQ(skin->getOpacity(), 255);
    EXPECT_TRUE(dialog->getLayer()->isVisible());
    EXPECT_EQ(glows(), 0u) << "the glow comes 60 ms after the layer";
    // This brings the clock to 190 ms, past the 60 ms that the glow waits after the layer appears.
    stepMs(70);
    ASSERT_EQ(glows(), 1u);
    EXPECT_EQ(dialog->getGlow()->getLayer()->getLocalZOrder(), 1);
    EXPECT_EQ(dialog->getGlow()->getLayer()->getPosition(), (engine::Vec2{320, 480}));

    ASSERT_EQ(list()->getItemCount(), 2u);
    engine::Widget* second = list()->getItem(1);
    std::vector<double> xs;
    // A row has five slots, so seven rewards leave two for the second row. Its unused slots are
    // hidden, not removed, and must be skipped when collecting positions.
    for (int i = 1; i <= 5; ++i) {
        engine::Widget* slot = engine::findWidgetByPath(second, "icon" + std::to_string(i));
        if (slot->isVisible()) xs.push_back(slot->getPositionX());
    }
    EXPECT_EQ(xs, (std::vector<double>{175, 350}));
    auto* name =
        dynamic_cast<engine::Text*>(engine::findWidgetByPath(list()->getItem(0), "icon1/nameLab"));
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->getString().empty()) << "the catalogue name";
    EXPECT_EQ(list()->getContentSize(), (engine::Size{550, 280}));

    stage.render("UIGetProp-seven-rewards");
}

TEST_F(UIGetPropTest, ShownTwiceKeepsOneGlowAndOneFrameAndOkCallsTheLastShowsCallback) {
    struct Case {
        // Without a callback in the second show, neither "first" nor "built" may be called: the
        // last show decides, even when it passes none.
        bool withCallback;
        std::vector<std::string> closed;
    } cases[] = {{true, {"second"}}, {false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withCallback);
        // Both cases use the same dialog and vector, so the names left by the previous case have
        // to go first.
        closed.clear();
        dialog->show(rewards(3), recorder("first"));
        stepMs(200);
        const engine::Vec2 listAt = list()->getPosition();
        // Three and four rewards both fit one row of five, so the row count stays at one and the
        // list must not move.
        dialog->show(rewards(4), c.withCallback ? recorder("second") : engine::Callback());
        stepMs(200);
        EXPECT_EQ(glows(), 1u);
        EXPECT_EQ(frames(), 1u);
        EXPECT_EQ(list()->getPosition(), listAt) << "the same row count lays nothing out again";
        tapPath(dialog->getChildByName(""), "mainPanel/sureBtn");
        stepMs(10);
        EXPECT_FALSE(dialog->getChildByName("")->isVisible());
        EXPECT_FALSE(dialog->getLayer()->isVisible());
        EXPECT_EQ(closed, c.closed);
        stepMs(200);  // past the button lock
    }
}

TEST_F(UIGetPropTest, RemoveFromParentTakesTheDialogOff) {
    dialog->show(rewards(1));
    stepMs(200);
    dialog->removeFromParent();
    EXPECT_EQ(pop->getChildrenCount(), 0u);
    // A repeated removal has to be harmless; the fixture's destructor calls it once more after
    // this.
    dialog->removeFromParent();
}

}  // namespace
