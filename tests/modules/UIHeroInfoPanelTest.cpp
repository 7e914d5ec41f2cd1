// The card of a hero type that a tapped hero icon opens: what it shows, the
// icons that open their tip instead (on the hero list's host, and of an
// experience card), and its close.
#include "component/hero/UIHeroInfoPanel.h"

#include <gtest/gtest.h>

#include "HeroScreenFixture.h"
#include "component/UIIcon.h"
#include "component/hero/HeroLook.h"
#include "engine/ui/Text.h"
#include "game/GameOf.h"

namespace entrytest {
namespace {

using engine::Value;

struct UIHeroInfoPanelTest : HeroScreenFixture {
    ~UIHeroInfoPanelTest() override {
        for (auto& icon : icons) icon->finalize();
    }
    // A hero icon of the type on the heroes screen's main panel, tapped.
    void tapIconOf(int64_t type) {
        component::UIIconOptions options;
        options.panel = &main();
        icons.push_back(engine::make<component::UIIcon>(
            game::gameOf(game.get())->uiServices(), main().child("mainPanel"),
            component::HeroLook::iconRecord(type), options));
        icons.back()->setPosition(320, 480);
        step(0.1);
        tap(icons.back()->getIconImg());
    }
    engine::Node* card() {
        return main().getPanelRoot()->getChildByName(component::UIHeroInfoPanel::LAYOUT);
    }
    // The icon tip stands beside the panel, under the panel's parent.
    bool tipShown() {
        for (const auto& node : main().getParent()->getChildren())
            if (engine::findWidgetByPath(dynamic_cast<engine::Widget*>(node.get()),
                                         "mainPanel/iconContainer"))
                return true;
        return false;
    }
    // The first widget below `node` (itself included) holding `path`.
    static engine::Widget* holding(engine::Node* node, const std::string& path) {
        if (!node) return nullptr;
        auto* widget = dynamic_cast<engine::Widget*>(node);
        if (widget && engine::findWidgetByPath(widget, path)) return widget;
        for (const auto& child : node->getChildren())
            if (engine::Widget* found = holding(child.get(), path)) return found;
        return nullptr;
    }
    // The card's content: the layout's main panel, which the dialog frame took in.
    engine::Widget* contentOf(engine::Node* card) { return holding(card, "attrPanel/attr1"); }
    std::string cardText(const std::string& path) { return text(contentOf(card()), path); }
    std::vector<engine::RefPtr<component::UIIcon>> icons;
};

TEST_F(UIHeroInfoPanelTest, AHeroIconsTapOpensTheCardOfItsTypeAtLevelOneWithoutStars) {
    // Command 150 scales hit points and attack, not the rates.
    login(10, Value::list({hero(1, 6, 2, 9, 1)}), {{106, 150}});
    openHero();
    tapIconOf(1);
    ASSERT_TRUE(card()) << "the card opened";
    EXPECT_EQ(cardText("nameLab"), "廖化");
    auto* name =
        dynamic_cast<engine::Text*>(engine::findWidgetByPath(contentOf(card()), "nameLab"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getTextColor().r, 255) << "a white type's name is white";
    EXPECT_EQ(name->getTextColor().b, 255);
    EXPECT_EQ(cardText("lvLab"), "Lv.1");
    EXPECT_EQ(cardText("ratingPanel/leadLab"), "64");
    // (4050 + 843) x 1.5 = 7339.5 up to 7340; (204 + 19) / 100; (640 + 129) x 1.5 = 1153.5 up to
    // 1154.
    struct Cell {
        int attribute;
        std::string label, value;
    };
    for (const Cell& c :
         {Cell{1, "血量", "7340"}, Cell{2, "命中", "2.23%"}, Cell{3, "暴击", "2.13%"},
          Cell{4, "攻击", "1154"}, Cell{5, "闪避", "1.36%"}, Cell{6, "抗暴", "1.36%"}}) {
        SCOPED_TRACE(c.attribute);
        const std::string cell = "attrPanel/attr" + std::to_string(c.attribute);
        EXPECT_EQ(cardText(cell + "/nameLab"), c.label);
        EXPECT_EQ(cardText(cell + "/valueLab"), c.value);
    }
    EXPECT_FALSE(cardText("talentLab").empty());
    stage.render("UIHeroInfoPanel-card");
}

TEST_F(UIHeroInfoPanelTest, IconsOnTheHeroListsHostAndExperienceCardsOpenTheirTipInstead) {
    login(10, Value::list({hero(1, 1, 0)}));
    openHero();
    struct Case {
        const char* what;
        bool openList;
        int64_t type;
    };
    for (const Case& c :
         {Case{"an experience card", false, 101}, Case{"on the list's host", true, 3}}) {
        SCOPED_TRACE(c.what);
        if (c.openList) {
            main().onChangeTouch();
            main().onClosePanelHandler();
            step(0.25);
        }
        tapIconOf(c.type);
        EXPECT_FALSE(card());
        EXPECT_TRUE(tipShown());
        // A tap anywhere closes the tip.
        tap(main().child("mainPanel"));
        ASSERT_FALSE(tipShown());
    }
}

TEST_F(UIHeroInfoPanelTest, TheCloseButtonHidesTheCardAndReleasesItAMomentLater) {
    login(10, Value::list({hero(1, 1, 2)}));
    openHero();
    tapIconOf(3);
    ASSERT_TRUE(card());
    engine::Widget* frame = holding(card(), "frameTop/closeBtn");
    ASSERT_TRUE(frame);
    tap(engine::findWidgetByPath(frame, "frameTop/closeBtn"));
    step(0.1);
    EXPECT_FALSE(card());
}

}  // namespace
}  // namespace entrytest
