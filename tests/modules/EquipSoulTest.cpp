// The general's soul screen: free points, the bonus text, the points of a
// soul's level, the spending tap with its segment run, the reset's checks.
#include "modules/equipSoul/panel/EquipSoulPanel.h"

#include <gtest/gtest.h>

#include "EquipScreenFixture.h"
#include "component/ComponentUtils.h"
#include "component/shop/GoldCheck.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "modules/equipSoul/EquipSoulModule.h"
#include "modules/equipSoul/view/EquipSoulView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::EquipSoulPanel;

// One soul as the server lists it: its level and the points spent on it are separate numbers, and
// the level does not tell the cost.
Value soul(int64_t id, int64_t level, int64_t spent) {
    return Value::map({{"id", id}, {"generallevel", level}, {"num", spent}});
}

// The six souls, all at level 0 but those given.
Value soulList(std::map<int64_t, std::pair<int64_t, int64_t>> levels = {}) {
    // Each entry of the map is id to {level, points spent}: {1, {3, 1}} puts soul 1 at level 3 for
    // 1 point. The ids left out are still listed, at level 0 with nothing spent.
    Value list = Value::list();
    for (int64_t id = 1; id <= 6; ++id) {
        const auto it = levels.find(id);
        list.push(it == levels.end() ? soul(id, 0, 0) : soul(id, it->second.first, it->second.second));
    }
    return list;
}

// Opens the soul screen for one general and reads it back through its widgets. The helpers look a
// soul's row up anew on each call, so they hold no pointer to a row across a refresh. They need
// openSouls() first, as the panel is reached through the open module.
struct EquipSoulTest : EquipScreenFixture {
    // The current position is set before the module opens and matches the general's position 2, so
    // the screen shows general 1. Gold goes in as role attribute 206.
    void openSouls(int64_t generalLevel, Value generalSouls, int64_t gold = 0) {
        login(10, Value::list(), Value::list({general(1, 2, generalLevel, generalSouls)}),
              {{206, gold}});
        equips().setCurrentPos(2);
        openModule("EquipSoulModule");
    }
    EquipSoulPanel& soulPanel() {
        auto* module = dynamic_cast<game::EquipSoulModule*>(state()->getModule("EquipSoulModule"));
        return *module->getEquipSoulView()->getEquipSoulPanel();
    }
    // The drawn row of a soul.
    engine::Widget* row(int64_t soulId) {
        auto* list = dynamic_cast<engine::ListView*>(soulPanel().getChildByName("topPanel/infoLv"));
        for (const auto& item : list->getItems())
            if (item->isVisible() && item->getProperty("soul")["id"].asInt() == soulId) return item.get();
        return nullptr;
    }
    std::string text(int64_t soulId, const std::string& name) {
        auto* label = dynamic_cast<engine::Text*>(engine::findWidgetByPath(row(soulId), name));
        return label ? label->getString() : "<none>";
    }
    // Gives each point as its picture's file name without folder and four-character extension,
    // with "*" added when it takes touches: a touchable point drawn from "nullPoint.png" reads
    // "nullPoint*".
    std::vector<std::string> points(int64_t soulId) {
        std::vector<std::string> shown;
        for (int i = 1; i <= 5; ++i) {
            auto* point = dynamic_cast<engine::ImageView*>(
                engine::findWidgetByPath(row(soulId), "pointImg" + std::to_string(i)));
            std::string name = point->getImage().name;
            // Without a slash rfind gives npos, and npos + 1 wraps to 0, so a bare name is kept
            // whole.
            name = name.substr(name.rfind('/') + 1);
            shown.push_back(name.substr(0, name.size() - 4) + (point->isTouchEnabled() ? "*" : ""));
        }
        return shown;
    }
    // Taps the first point that takes touches and does nothing when the soul has none.
    void tapNextPoint(int64_t soulId) {
        for (int i = 1; i <= 5; ++i) {
            auto* point = engine::findWidgetByPath(row(soulId), "pointImg" + std::to_string(i));
            if (point->isTouchEnabled()) {
                component::ComponentUtils::touch(point, engine::TouchEventType::Ended);
                // Long enough for the segment run, after which a successful spend is applied.
                step(0.7);
                return;
            }
        }
    }
    std::string freePoints() {
        auto* label = dynamic_cast<engine::Text*>(soulPanel().getChildByName("bottomPanel/numLab"));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(EquipSoulTest, RowsShowTheBonusAndThePointsOfTheLevelWithinItsFive) {
    // Level 10 with 4 points spent: 9 - 4 = 5 free.
    openSouls(10, soulList({{1, {3, 1}}, {2, {5, 1}}, {3, {10, 1}}, {4, {2, 1}}}));
    EXPECT_EQ(freePoints(), "5");
    EXPECT_EQ(text(1, "descLab"), "增加武将生命上限0.57%") << "potential 19, level 3";
    EXPECT_EQ(text(1, "lvLab"), "3");
    using P = std::vector<std::string>;
    EXPECT_EQ(points(1), (P{"greenPoint", "greenPoint", "greenPoint", "nullPoint*", "lock"}));
    // Souls 2 and 3 stand at levels 5 and 10. A full five starts the next round, so 5 % 5 and 10 %
    // 5 both leave no green point and the first one open.
    for (const int64_t round : {2, 3}) {
        SCOPED_TRACE(round);
        EXPECT_EQ(points(round), (P{"nullPoint*", "lock", "lock", "lock", "lock"}));
    }
    EXPECT_EQ(text(2, "lvLab"), "5");
    // The same potential of 19 at level 10: 19 * 10 / 100 = 1.9, as 19 * 3 / 100 gave 0.57 above.
    EXPECT_EQ(text(3, "descLab"), "增加武将命中上限1.9%");
    stage.render("EquipSoulPanel-souls");
}

TEST_F(EquipSoulTest, ATapSpendsTheSoulsCostAndItsSuccessRunsTheSegmentBeforeLightingThePoint) {
    openSouls(10, soulList({{1, {2, 2}}}));
    // The answer has to be in place before the tap, since the reply arrives within the tap's own
    // step.
    gameServer.answer(29, 290004, Value::map({{"rs", 0}, {"num", 40}}));
    tapNextPoint(1);
    EXPECT_EQ(sent(290004), std::vector<std::string>{R"({"id":1,"soulid":1,"soulnum":1})"});
    EXPECT_EQ(toasts.back(), "将魂升级成功");
    EXPECT_EQ(text(1, "lvLab"), "3") << "applied once segment 2 ran its 0.3 s";
    // Level 10 gives 9 points; 2 were spent before and 1 now, which leaves 6.
    EXPECT_EQ(freePoints(), "6");
    // The reply's num becomes the general's potential.
    EXPECT_EQ(equips().getInfoById(1)["potential"].asInt(), 40);
}

TEST_F(EquipSoulTest, ALevelOneGeneralHasNoPointsToSpend) {
    openSouls(1, soulList());
    EXPECT_EQ(freePoints(), "0");
    // The first point of a level 0 soul takes touches even with no points to spend; the refusal
    // comes from the tap, before a request is made.
    tapNextPoint(5);
    EXPECT_EQ(toasts.back(), "潜力点不足");
    EXPECT_TRUE(sent(290004).empty());
}

TEST_F(EquipSoulTest, TheResetAsksOnlyWithLevelsAndAGoldShortfallShowsTheRechargePrompt) {
    struct Case {
        const char* what;
        Value souls;
        int64_t gold;
        // What the reset leads to: the question box, the recharge prompt after its confirmation,
        // and the request.
        bool box, prompt, sends;
    };
    // A single level in one soul is enough to be asked. The two amounts sit on either side of the
    // price: 57 is one short and 58 just covers it.
    for (const Case& c : {Case{"all at 0", soulList(), 100, false, false, false},
                          Case{"57 gold", soulList({{2, {1, 1}}}), 57, true, true, false},
                          Case{"58 gold", soulList({{2, {1, 1}}}), 58, true, false, true}}) {
        SCOPED_TRACE(c.what);
        openSouls(5, c.souls, c.gold);
        gameServer.answer(29, 290005, Value::map({{"rs", 0}}));
        toasts.clear();
        forgetSent();
        component::ComponentUtils::touch(
            dynamic_cast<engine::Widget*>(soulPanel().getChildByName("bottomPanel/resetBtn")),
            engine::TouchEventType::Ended);
        step(0.7);
        engine::Node* top = state()->getLayer("uiTopLayer");
        engine::Node* box = top->getChildren().empty()
                                ? nullptr
                                : find(top->getChildren().back().get(), "okBtn");
        // A button inside a hidden parent does not count as an open box.
        if (box && !box->isVisibleInTree()) box = nullptr;
        EXPECT_EQ(box != nullptr, c.box);
        if (!c.box) {
            EXPECT_EQ(toasts, std::vector<std::string>{"将魂等级全部为0，无需重置"});
        }
        if (box) {
            component::ComponentUtils::touch(dynamic_cast<engine::Widget*>(box),
                                             engine::TouchEventType::Ended);
            step(0.7);
        }
        EXPECT_EQ(game::GoldCheck::getRechargeUI(soulPanel().getParent()) != nullptr, c.prompt);
        EXPECT_EQ(sent(290005).size(), c.sends ? 1u : 0u);
        if (c.sends) {
            EXPECT_EQ(text(2, "lvLab"), "0") << "the reply resets every soul";
            // The bonuses kept by the proxy must drop to 0 as well, not just the level drawn in
            // the row.
            const std::map<int, double>* plus = equips().getPlusById(1);
            ASSERT_TRUE(plus);
            for (const auto& [attribute, bonus] : *plus) EXPECT_EQ(bonus, 0) << attribute;
        }
        // Each case logs in again, so the running game is ended and the registered proxies are
        // dropped first.
        endGame();
        setup.proxies.clear();
    }
}

}  // namespace
}  // namespace entrytest
