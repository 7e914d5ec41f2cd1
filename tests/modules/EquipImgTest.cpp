// The generals gallery over the real stores: a general's bonuses from its
// table row and its souls, owned or not, the cards' scales and slide when a
// card is tapped, and the swipes that move one card or nothing.
#include "modules/equipImg/panel/EquipImgPanel.h"

#include <gtest/gtest.h>

#include "engine/input/TouchDispatcher.h"

#include "ActivityScreenFixture.h"
#include "game/proxy/EquipProxy.h"
#include "modules/equipImg/EquipImgModule.h"
#include "modules/equipImg/view/EquipImgView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::EquipImgPanel;

struct EquipImgTest : ActivityScreenFixture {
    EquipImgPanel& open(const Value& generals = Value::list()) {
        loginWith({}, "generalinfo", generals);
        openModule("EquipImgModule");
        step(0.5);
        return panel();
    }
    EquipImgPanel& panel() {
        auto* module = dynamic_cast<game::EquipImgModule*>(state()->getModule("EquipImgModule"));
        return *module->getEquipImgView()->getEquipImgPanel();
    }
    std::string label(const std::string& name) {
        auto* text = panel().child<engine::Text>("topPanel/infoPanel/" + name);
        return text ? text->getString() : "<none>";
    }
    // The six values in display order: attack, hit, critical, health, dodge, defence.
    std::vector<std::string> values() {
        std::vector<std::string> out;
        for (const EquipImgPanel::Slot& slot : EquipImgPanel::SLOTS)
            out.push_back(label("DescLab" + std::to_string(slot.attribute)));
        return out;
    }
    double scaleOf(int index) { return panel().getCard(index)->getFrame()->getScaleX(); }
    void swipe(double by) {
        const engine::Vec2 from{320, 200};
        stage.director.getTouchDispatcher().queueTouches(engine::TouchPhase::Began, {engine::TouchPoint{0, from}});
        stage.director.stepFrame(0.010);
        stage.director.getTouchDispatcher().queueTouches(engine::TouchPhase::Ended,
                                                         {engine::TouchPoint{0, from + engine::Vec2{by, 0}}});
        stage.director.stepFrame(0.010);
        step(0.8);
    }
};

TEST_F(EquipImgTest, AGeneralShowsItsTableBonusesPlusItsSoulsAndItsLevelOrThatItIsLacking) {
    EquipImgPanel& gallery = open();
    EXPECT_EQ(gallery.getCurrentIndex(), 1);
    EXPECT_EQ(values(), (std::vector<std::string>{"+0%", "+5%", "+5%", "+5%", "+0%", "+0%"}));
    EXPECT_EQ(label("levelLab"), "Lv.未拥有");
    EXPECT_EQ(label("Lab12"), "攻击");
    EXPECT_EQ(label("nameLab"), "程远");
    EXPECT_FALSE(gallery.child("topPanel/infoPanel/SkillLab")->isVisible());
    endRun();

    open(Value::list({Value::map({{"generalId", 1}, {"generalLevel", 12}, {"position", 1}})}));
    auto* equip = state()->getProxy("Equip");
    ASSERT_NE(equip, nullptr);
    auto& store = dynamic_cast<game::EquipProxy&>(*equip);
    store.setPlusById(1, 2, 0.57);  // the attack soul
    store.setPlusById(1, 3, 12.5);  // the hit soul
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
         Value::map({{"moduleName", "EquipImgModule"}}));
    step(0.5);
    openModule("EquipImgModule");  // each show reads the store again
    step(1);
    EXPECT_EQ(label("levelLab"), "Lv.12");
    EXPECT_EQ(values(), (std::vector<std::string>{"+0.57%", "+17.5%", "+5%", "+5%", "+0%", "+0%"}));
}

TEST_F(EquipImgTest, ATappedCardSlidesToTheFrontWithItsNeighboursAtTheMiddleScale) {
    EquipImgPanel& gallery = open();
    EXPECT_DOUBLE_EQ(scaleOf(1), 1.2);
    EXPECT_DOUBLE_EQ(scaleOf(2), 1.1);
    EXPECT_DOUBLE_EQ(scaleOf(3), 1);
    const double middle = gallery.getCard(1)->getFrame()->getPositionX();
    tap(gallery.getCard(6)->getFrame());
    EXPECT_EQ(gallery.getCurrentIndex(), 6);
    step(0.1);
    EXPECT_GT(gallery.getCard(6)->getFrame()->getPositionX(), middle) << "still sliding";
    step(0.15);
    EXPECT_DOUBLE_EQ(gallery.getCard(6)->getFrame()->getPositionX(), middle);
    EXPECT_DOUBLE_EQ(gallery.getCard(1)->getFrame()->getPositionX(), middle - 5 * EquipImgPanel::CARD_GAP);
    const std::vector<double> scales = {1, 1, 1, 1, 1.1, 1.2, 1.1, 1};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_DOUBLE_EQ(scaleOf(i), scales[i - 1]) << i;
        EXPECT_EQ(gallery.getCard(i)->isCovered(), i != 6) << i;
    }
    // The front card above all, and on each side the nearer card above the farther.
    auto z = [&](int i) { return gallery.getCard(i)->getFrame()->getLocalZOrder(); };
    EXPECT_GT(z(6), z(7));
    EXPECT_GT(z(7), z(8));
    EXPECT_GT(z(6), z(5));
    EXPECT_GT(z(5), z(4));
    step(1);
    stage.render("EquipImgPanel-gallery");
}

TEST_F(EquipImgTest, ASwipeOfMoreThanThirtyPointsMovesOneCardWithinTheRow) {
    EquipImgPanel& gallery = open();
    struct Case {
        double by;
        int current;
    };
    for (const Case& c : {Case{40, 1}, Case{-30, 1}, Case{-31, 2}, Case{31, 1}}) {
        swipe(c.by);
        EXPECT_EQ(gallery.getCurrentIndex(), c.current) << c.by;
    }
    tap(gallery.getCard(26)->getFrame());
    step(0.5);
    swipe(-40);
    EXPECT_EQ(gallery.getCurrentIndex(), 26) << "the last card stays";
}

}  // namespace
}  // namespace entrytest
