/*
 * Tests the card that opens when an icon is tapped, both through a real touch and by building the
 * card directly. The fixture sets up a small screen in the running scene, with a container for the
 * icon and a panel whose parent is that screen. A tap on the icon makes the card a child of the
 * screen, where the tests find it by its z order and read its labels by path. Touches take effect
 * through stepped frames, so checks on the scene come after a step.
 */
#include "component/UIIconTip.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "component/UIIcon.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"

namespace {

using component::UIIcon;
using component::UIIconTip;
using engine::Value;

// The least view that can own a panel: it adds nothing to BasicView but the name it passes up.
class TipView : public framework::BasicView {
public:
    explicit TipView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "TipView") {}
};

class UIIconTipTest : public frameworktest::UiKitFixture {
protected:
    UIIconTipTest() {
        stage.director.getRunningScene()->addChild(screen);
        screen->addChild(container);
    }
    // The panel is finalized while the view and the screen it was built on are still alive, since
    // members are destroyed after this body runs.
    ~UIIconTipTest() override { panel->finalize(); }

    // The root of the card that a tap on an icon of the record opens on the panel's parent.
    engine::Widget* tapOpen(const Value& record) {
        component::UIIconOptions options;
        options.panel = panel.get();
        // The icon is kept in the fixture and not in a local, so it outlives this call and the
        // test can compare its name and description with the card's texts.
        icon = engine::make<UIIcon>(services, container.get(), record, options);
        // The position must be set before the tap, because centreOf reads the place of the icon
        // image at that moment.
        icon->setPosition(320, 300);
        stage.director.getTouchDispatcher().tap(centreOf(icon->getIconImg()));
        stepMs(10);
        for (const auto& child : screen->getChildren()) {
            // The card has no name to search for here, so the first child of the screen at the
            // card's own z order is taken for it. When nothing opened, the loop ends and the
            // caller gets nullptr, which the test asserts against before using the result.
            if (child->getLocalZOrder() == UIIconTip::Z_ORDER)
                return dynamic_cast<engine::Widget*>(child.get());
        }
        return nullptr;
    }
    static std::string text(engine::Widget* root, const std::string& path) {
        auto* label = dynamic_cast<engine::Text*>(engine::findWidgetByPath(root, path));
        // A path that leads to no text label gives a marker string, so a missing label cannot pass
        // for one that is there but blank.
        return label ? label->getString() : "(none)";
    }

    // Members are built in this order and the later ones use the earlier: the view needs the
    // screen, and the panel needs both. Moving the screen below them would hand them a null node.
    engine::RefPtr<engine::Node> screen = engine::Node::create();
    engine::RefPtr<engine::Widget> container = engine::Widget::create();
    engine::RefPtr<TipView> view = engine::make<TipView>(screen);
    engine::RefPtr<framework::BasicPanel> panel =
        engine::make<framework::BasicPanel>(*view, "TipPanel", Value(), screen.get());
    engine::RefPtr<UIIcon> icon;
};

TEST_F(UIIconTipTest, ATapOnAnIconOpensItsCardAndATapOnTheCardClosesIt) {
    // This reference keeps the card's root alive after the card closes, so that its parent can
    // still be read at the end of the test.
    engine::RefPtr<engine::Widget> tip =
        tapOpen(Value::map({{"power", 401}, {"typeid", 4045}, {"num", 3}}));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(engine::live::count("UIIconTip"), 1u);
    EXPECT_EQ(text(tip.get(), "mainPanel/nameTxt"), icon->getName());
    EXPECT_EQ(text(tip.get(), "mainPanel/numTxt"), "数量:3");
    EXPECT_EQ(text(tip.get(), "mainPanel/OtherLab"), "");
    EXPECT_TRUE(engine::findWidgetByPath(tip.get(), "mainPanel/infoTxt")->isVisible());
    EXPECT_EQ(text(tip.get(), "mainPanel/infoTxt"), icon->getDec().asText());
    // The last part of the path ends in the record's typeid, 4045, so finding it also shows that
    // the copy was made from the same record.
    engine::Widget* copy =
        engine::findWidgetByPath(tip.get(), "mainPanel/iconContainer/Icon/iconImg4045");
    ASSERT_NE(copy, nullptr) << "a bigger copy of the icon";
    stage.render("UIIconTip");

    // The card's own icon opens nothing: a tap on it closes the card.
    stage.director.getTouchDispatcher().tap(centreOf(copy));
    stepMs(10);
    // The graveyard is swept before counting, so that a card already given up but not yet
    // destroyed does not count as live.
    engine::Graveyard::sweep();
    EXPECT_EQ(engine::live::count("UIIconTip"), 0u);
    EXPECT_EQ(tip->getParent(), nullptr);
}

TEST_F(UIIconTipTest, TheExtraLineAndADescriptionOfTipLines) {
    // Each row pairs a record with what its card should show. A "dec" that is a plain string goes
    // to infoTxt, while one that is a nested list of line parts gets its own label instead;
    // plainInfo tells which of the two is expected.
    struct Case {
        Value record;
        std::string other;
        engine::Color4B otherColor;
        bool plainInfo;
    } cases[] = {
        {Value::map({{"power", 666},
                     {"typeid", 5},
                     {"name", "令牌"},
                     {"dec", "稀有"},
                     {"color", 4},
                     {"otherInfo", "限时"},
                     {"otherColor", "#FF0000"}}),
         "限时",
         {255, 0, 0, 255},
         true},
        {Value::map(
             {{"power", 666},
              {"typeid", 5},
              {"name", "令牌"},
              {"dec", Value::list({Value::list({Value::map(
                          {{"content", "第一行"}, {"foneSize", 20}, {"color", "#FFFFFF"}})})})}}),
         "",
         {255, 255, 255, 255},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other);
        // The card is created directly, with no icon or tap, and gets a clone of the record, so
        // the const table is not shared with it.
        engine::RefPtr<UIIconTip> tip = UIIconTip::create(services, screen.get(), c.record.clone());
        EXPECT_EQ(text(tip->getChildByName(""), "mainPanel/OtherLab"), c.other);
        // The colour is compared just for a record with an extra line; the white in the second row
        // is a filler that is not checked. In the first row "#FF0000" must come out as 255, 0, 0
        // with full alpha.
        if (!c.other.empty()) {
            EXPECT_EQ(dynamic_cast<engine::Text*>(tip->getChildByName("mainPanel/OtherLab"))
                          ->getTextColor(),
                      c.otherColor);
        }
        EXPECT_EQ(tip->getChildByName("mainPanel/infoTxt")->isVisible(), c.plainInfo);
        EXPECT_EQ(tip->getTipLineLabel() != nullptr, !c.plainInfo);
        if (tip->getTipLineLabel()) {
            EXPECT_EQ(tip->getTipLineLabel()->getParent(), tip->getChildByName("mainPanel"));
            // The label for tip lines stands in for the hidden infoTxt, so it must share that
            // widget's parent and position.
            EXPECT_EQ(tip->getTipLineLabel()->getPosition(),
                      tip->getChildByName("mainPanel/infoTxt")->getPosition());
        }
        // No tap closes this card, so the loop finalizes it before the next one is created on the
        // same screen.
        tip->finalize();
    }
}

}  // namespace
