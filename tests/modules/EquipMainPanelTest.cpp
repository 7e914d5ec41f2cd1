// The generals main panel: the ring of positions under the buttons and
// swipes, a locked position, the slots' red dots, the worn items, the suit
// box, the item detail and the buttons that need a general.
#include "modules/equip/panel/EquipMainPanelNewPanel.h"

#include <gtest/gtest.h>

#include "EquipScreenFixture.h"
#include "component/ComponentUtils.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "modules/equip/panel/EquipHeroChangePanel.h"

namespace entrytest {
namespace {

using engine::Value;
using game::EquipMainPanelNewPanel;

struct EquipMainPanelTest : EquipScreenFixture {
    EquipMainPanelNewPanel& main() { return panel<EquipMainPanelNewPanel>(); }
    void openPosition(int pos) {
        openEquip();
        main().show(Value(pos), game::EquipHeroChangePanel::NAME);
        step(0.1);
    }
    std::string label(const std::string& path) {
        auto* text = dynamic_cast<engine::Text*>(main().getChildByName(path));
        return text ? text->getString() : "<none>";
    }
    bool shown(const std::string& path) {
        engine::Node* node = main().getChildByName(path);
        return node && node->isVisible();
    }
    std::string imageOf(const std::string& path) {
        auto* image = dynamic_cast<engine::ImageView*>(main().getChildByName(path));
        return image ? image->getImage().name : "<none>";
    }
    void tap(const std::string& path) {
        component::ComponentUtils::touch(dynamic_cast<engine::Widget*>(main().getChildByName(path)),
                                         engine::TouchEventType::Ended);
        step(0.7);
    }
    void swipe(double dx) {
        const engine::Vec2 from{320, 500};
        stage.director.getTouchDispatcher().drag(from, from + engine::Vec2{dx, 0});
        step(0.7);
    }
};

TEST_F(EquipMainPanelTest, PositionsStepInARingAndASwipeMustPassThirtyPoints) {
    login(10, Value::list(), Value::list({general(1, 1), general(2, 6)}));
    openPosition(1);
    EXPECT_EQ(label("mainPanel/namePanel/nameLab"), "程远");
    struct Step {
        const char* how;
        int to;
    };
    for (const Step& s : {Step{"left", 6}, Step{"right", 1}, Step{"right", 2}, Step{"swipe -30", 2},
                          Step{"swipe 30", 2}, Step{"swipe 31", 1}, Step{"swipe -31", 2}}) {
        SCOPED_TRACE(s.how);
        const std::string how = s.how;
        if (how == "left") tap("mainPanel/leftBtn");
        if (how == "right") tap("mainPanel/rightBtn");
        if (how.rfind("swipe", 0) == 0) swipe(std::stod(how.substr(6)));
        EXPECT_EQ(main().getCurrentPos(), s.to);
        EXPECT_EQ(imageOf("mainPanel/titleImg"), "images/titleIcon/" + std::to_string(s.to) + ".png");
    }
    tap("mainPanel/leftBtn");
    tap("mainPanel/leftBtn");
    EXPECT_EQ(main().getCurrentPos(), 6);
    EXPECT_EQ(label("mainPanel/namePanel/nameLab"), "韩烈");
}

TEST_F(EquipMainPanelTest, ALockedPositionShowsItsLevelHidesItsDotsAndOnlyToastsTheOneKeyWear) {
    // Lord level 4: position 1 opens at 5. A stored attack item would count on an open position.
    login(4, Value::list({item(9, 11, 0, 12)}), Value::list());
    gameServer.answer(13, 130002, Value::map({{"rs", 0}}));
    openPosition(1);
    EXPECT_EQ(imageOf("mainPanel/heroImg"), "images/equip/heroLock.png");
    EXPECT_TRUE(shown("mainPanel/heroImg/lockLvLab"));
    EXPECT_EQ(label("mainPanel/heroImg/lockLvLab"), "5级");
    EXPECT_FALSE(shown("mainPanel/img12/redDot"));
    tap("mainPanel/yijianBtn");
    EXPECT_EQ(toasts.back(), "1号将将领,角色等级5开放！");
    EXPECT_TRUE(sent(130002).empty());

    tap("mainPanel/rightBtn");  // position 2 opens at 1
    EXPECT_EQ(imageOf("mainPanel/heroImg"), "images/equip/heroMa.png");
    EXPECT_FALSE(shown("mainPanel/heroImg/lockLvLab"));
    EXPECT_TRUE(shown("mainPanel/img12/redDot"));
    tap("mainPanel/yijianBtn");
    EXPECT_EQ(sent(130002), std::vector<std::string>{R"({"type":2,"position":2})"});
}

TEST_F(EquipMainPanelTest, EmptySlotsCountTheStoredItemsOfTheirAttributeAndWornOnesShowTheItem) {
    // Two stored hit items, one stored experience ticket, a sword worn on position 2.
    login(10,
          Value::list({item(1, 13, 0, 4), item(2, 23, 0, 4), item(3, 71, 0, 0), item(4, 41, 2, 12, 4, 3)}),
          Value::list({general(1, 2)}));
    openPosition(2);
    EXPECT_TRUE(shown("mainPanel/img4/redDot"));
    EXPECT_EQ(label("mainPanel/img4/redDot/num"), "2");
    EXPECT_EQ(imageOf("mainPanel/img4"), "images/equip/equiptype3.png");
    EXPECT_EQ(imageOf("mainPanel/img4/frameImg"), "images/gui/Frame_character1_none.png");
    for (const char* empty : {"img6", "img7", "img5", "img11"}) {
        SCOPED_TRACE(empty);
        EXPECT_FALSE(shown(std::string("mainPanel/") + empty + "/redDot"));
    }
    EXPECT_FALSE(shown("mainPanel/img12/redDot"));
    EXPECT_TRUE(shown("mainPanel/img12/lvLab"));
    EXPECT_EQ(label("mainPanel/img12/lvLab"), "3");
    EXPECT_EQ(imageOf("mainPanel/img12"), "images/general/41.png");
    EXPECT_EQ(imageOf("mainPanel/img12/frameImg"), "images/gui/Frame_character4_none.png");

    tap("mainPanel/img12");
    EXPECT_TRUE(shown("detailPanel"));
    EXPECT_EQ(label("detailPanel/nameLab"), "龙鳞战刀 Lv.3");
    EXPECT_EQ(label("detailPanel/captionLab"), word(732));
    tap("detailPanel/closeBtn");
    EXPECT_FALSE(shown("detailPanel"));
}

TEST_F(EquipMainPanelTest, ACompleteSuitNamesItselfInTheSuitBox) {
    Value suit = Value::list();
    for (int part = 1; part <= 6; ++part)
        suit.push(item(part, 50 + part, 3, game::EquipProxy::ATTRIBUTES[part - 1], 5));
    login(10, suit, Value::list({general(1, 3)}));
    openPosition(3);
    EXPECT_EQ(label("mainPanel/suitImg/suitLab"), "6/6");
    tap("mainPanel/suitImg");
    EXPECT_TRUE(shown("suitPanel"));
    EXPECT_EQ(label("suitPanel/titleLab"), "麒麟套");
    EXPECT_EQ(label("suitPanel/countLab2"), "(6/6)");
    EXPECT_EQ(label("suitPanel/countLab1"), "(0/6)");
    tap("suitPanel");
    EXPECT_FALSE(shown("suitPanel"));
    stage.render("EquipMainPanel-general");
}

TEST_F(EquipMainPanelTest, TheSoulAndLevelUpButtonsWithoutAGeneralOnlyToast) {
    login(10, Value::list(), Value::list({general(1, 2)}));
    openPosition(4);
    notes.clear();
    tap("mainPanel/soulBtn");
    EXPECT_EQ(toasts.back(), "武将未上阵");
    tap("mainPanel/lvUpImg");
    EXPECT_EQ(toasts.back(), "请上阵武将！");
    EXPECT_TRUE(main().isSwipeArmed());
    swipe(-60);
    EXPECT_EQ(main().getCurrentPos(), 5);
    EXPECT_EQ(notes.size(), 0u) << "no screen opened";
}

}  // namespace
}  // namespace entrytest
