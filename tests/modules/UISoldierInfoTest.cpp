// The soldier-type popup on its real layout: the archer's texts and base
// values, the player's bonus only above the base, the formation bonus only
// for a type the store knows, the share look, and the popup that the
// store's showSoldierInfo keeps for every icon.
#include <gtest/gtest.h>

#include "SoldierCityFixture.h"
#include "engine/ui/ImageView.h"
#include "game/const/SoldierDefine.h"
#include "modules/soldier/view/UISoldierInfo.h"

namespace entrytest {
namespace {

namespace SD = game::SoldierDefine;

// Tests that need a popup of their own create it with make(); the last one gets it from the
// soldier store instead, through the interface the icons use.
struct UISoldierInfoTest : SoldierCityFixture {
    void SetUp() override { login({buildingRecord(1, 1, 1)}); }
    void TearDown() override {
        // A test that never called make() has no popup to finalize.
        if (popup) popup->finalize();
    }
    // The popup is empty at this point; updateSoldierInfo() fills it and makes it visible.
    game::UISoldierInfo& make() {
        popup = engine::make<game::UISoldierInfo>(*game, game->uiServices(),
                                                  state()->getLayer("uiTopLayer"));
        return *popup;
    }
    std::string text(const std::string& path) {
        auto* label = dynamic_cast<engine::Text*>(popup->getChildByName(path));
        return label ? label->getString() : "<none>";
    }
    bool shown(const std::string& path) {
        engine::Widget* widget = popup->getChildByName(path);
        return widget && widget->isVisible();
    }
    // Each value has a panel named after its key, so key 6 with "valueTxt" reads
    // "powerPanel/gridPanel6/valueTxt".
    std::string cell(int key, const char* label) {
        return text("powerPanel/gridPanel" + std::to_string(key) + "/" + label);
    }
    engine::RefPtr<game::UISoldierInfo> popup;
};

TEST_F(UISoldierInfoTest, TheArcherShowsItsTextsAndBaseValues) {
    own({{401, 12}});
    make().updateSoldierInfo(401, soldiers().getSoldier(401));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(text("nameTxt"), "弓兵");
    EXPECT_EQ(text("numTxt"), "*12");
    EXPECT_TRUE(shown("numTxt"));
    EXPECT_EQ(text("restrainTxt1"), "克制步兵：对步兵伤害+10%");
    EXPECT_EQ(text("restrainTxt2"), "被骑兵克制：受骑兵伤害+10%");
    EXPECT_EQ(text("auarTxt1"), "弓兵光环：全体弓兵生命+2%");
    EXPECT_EQ(text("auarTxt2"), "") << "the first tier has no second aura";
    struct Row {
        int key;
        const char* name;
        const char* value;
    };
    // The numbers are the type's own values, as no bonus has been set. Hit and critical rates are
    // shown as percentages, the others as plain numbers.
    for (Row r : {Row{1, "生命", "170"},
                  {3, "攻击", "20"},
                  {4, "命中", "0%"},
                  {6, "暴击", "5%"},
                  {8, "穿透", "0"},
                  {21, "载重", "350"}}) {
        EXPECT_EQ(cell(r.key, "nameTxt"), r.name) << r.key;
        EXPECT_EQ(cell(r.key, "valueTxt"), r.value) << r.key;
        // Without a bonus the label holds a single space, not an empty string.
        EXPECT_EQ(cell(r.key, "valueTxt_0"), " ") << "no bonus: " << r.key;
    }
    // Key 30 is no number: its panel carries the skill's text, and its picture shows the kind.
    EXPECT_EQ(cell(30, "nameTxt"), "技能");
    EXPECT_EQ(cell(30, "valueTxt"), "齐射：攻击后排目标");
    auto* kind =
        dynamic_cast<engine::ImageView*>(popup->getChildByName("powerPanel/gridPanel30/Image_16"));
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->getImage().name, "images/littleIcon/4.png");
    stage.render("UISoldierInfo-archer");

    // A tap anywhere hides it.
    tap(popup->getRoot());
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(UISoldierInfoTest, TheBonusShowsOnlyAboveTheBaseValue) {
    own({{401, 1}});
    // Rates are kept in hundredths of a percent, so 250 reads as +2.5%; the load of 100 is shown
    // as it is. The base stays in its own label, which is why the critical rate still reads 5%
    // beside the bonus.
    role().setRoleAttrValue(SD::POWER_critRate, 250);
    role().setRoleAttrValue(SD::POWER_wreck, -300);
    role().setRoleAttrValue(SD::POWER_load, 100);
    make().updateSoldierInfo(401, soldiers().getSoldier(401));
    EXPECT_EQ(cell(6, "valueTxt"), "5%");
    EXPECT_EQ(cell(6, "valueTxt_0"), "+2.5%");
    EXPECT_EQ(cell(8, "valueTxt_0"), " ") << "a bonus below 0 shows nothing";
    EXPECT_EQ(cell(21, "valueTxt_0"), "+100");
    auto* value =
        dynamic_cast<engine::Text*>(popup->getChildByName("powerPanel/gridPanel6/valueTxt"));
    auto* bonus =
        dynamic_cast<engine::Text*>(popup->getChildByName("powerPanel/gridPanel6/valueTxt_0"));
    ASSERT_TRUE(value && bonus);
    // An empty value label would let the distance check below pass without a text to stand beside.
    EXPECT_GT(value->getMeasuredSize().width, 0);
    // Both sides allow for the anchors: the bonus's left edge is x - width * anchor, the value's
    // right edge x + width * (1 - anchor). A value 40 wide at x 100 with anchor 0.5 ends at 120,
    // so its bonus has to start at 125.
    EXPECT_NEAR(bonus->getPositionX() - bonus->getMeasuredSize().width * bonus->getAnchorPoint().x,
                value->getPositionX() +
                    value->getMeasuredSize().width * (1 - value->getAnchorPoint().x) + 5,
                1e-6)
        << "5 points right of the value's end";
    auto* name = dynamic_cast<engine::Text*>(popup->getChildByName("nameTxt"));
    auto* num = dynamic_cast<engine::Text*>(popup->getChildByName("numTxt"));
    // The count follows the name's measured width in the same way, 8 points behind it, so a longer
    // name pushes it right.
    EXPECT_NEAR(num->getPositionX(), name->getPositionX() + name->getMeasuredSize().width + 8,
                1e-6);
}

TEST_F(UISoldierInfoTest, TheFormationBonusCountsOnlyForATypeTheStoreKnows) {
    shipArcherFormation();
    // The formation is in place before the popup is filled, so the missing bonus comes from the
    // missing record and not from the order of the steps.
    make().updateSoldierInfo(401, soldiers().getSoldier(401));
    EXPECT_FALSE(shown("numTxt"));
    EXPECT_EQ(cell(1, "valueTxt_0"), " ") << "no record: no formation bonus";

    own({{401, 0}});  // all lost: the record is there with a count of 0
    popup->updateSoldierInfo(401, soldiers().getSoldier(401));
    // A count of 0 hides the number just as a missing record does, yet the bonuses below now
    // appear: the record decides about them, not the count.
    EXPECT_FALSE(shown("numTxt"));
    EXPECT_EQ(cell(1, "valueTxt_0"), "+40");
    EXPECT_EQ(cell(3, "valueTxt_0"), "+2");

    // A share link of a type the viewer lacks: the viewer's own bonuses, no share, no count.
    popup->updateSoldierInfo(402, Value::map({{"typeId", 402}}), true);
    // The last argument of the update above marks a share link; it takes the share button away
    // while the name is still filled in.
    EXPECT_FALSE(shown("worldShareBtn"));
    EXPECT_FALSE(shown("numTxt"));
    EXPECT_EQ(text("nameTxt"), "长弓兵");
}

TEST_F(UISoldierInfoTest, TheStoreKeepsOnePopupForEveryIconTap) {
    own({{201, 3}});
    auto* popups = game->uiServices().utils.getIconPopups();
    // The comparison is made as IconPopups pointers, because the store's address as that base may
    // differ from its address as the store.
    ASSERT_EQ(popups, static_cast<component::IconPopups*>(&soldiers())) << "the icons' popups";
    popups->showSoldierInfo(panel(), 201);
    engine::Node* layer = state()->getLayer("uiTopLayer");
    // The share button stands in for the popup: if a second popup replaced the first, the button
    // found later would be another node.
    engine::Node* first = find(layer, "worldShareBtn");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(showsText(layer, "骑兵"));
    popups->showSoldierInfo(panel(), 301);
    EXPECT_EQ(find(layer, "worldShareBtn"), first) << "made once, then reused";
    // Reuse alone would not be enough; the kept popup must also be filled anew for the second
    // type.
    EXPECT_TRUE(showsText(layer, "枪兵"));
}

}  // namespace
}  // namespace entrytest
