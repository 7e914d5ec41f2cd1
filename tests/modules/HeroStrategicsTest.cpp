// The strategics tab and its two dialogs: the rows of the hero type's
// strategics, learned or not, their command-scaled descriptions, the
// level-up dialog's totals, gains and costs, and its request.
#include <gtest/gtest.h>

#include "HeroTrainFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/utils/ColorUtils.h"
#include "modules/heroTrain/panel/HeroStrategicsCheckPanel.h"
#include "modules/heroTrain/panel/HeroStrategicsPanel.h"
#include "modules/heroTrain/panel/HeroStrategicsUpPanel.h"

namespace entrytest {
namespace {

using engine::Value;
using game::HeroStrategicsCheckPanel;
using game::HeroStrategicsPanel;
using game::HeroStrategicsUpPanel;

// Rows are addressed by their place among the visible items, not by strategics id. The helpers
// read the live screen, so a test calls login() and openStrategics() before any of them.
struct HeroStrategicsTest : HeroTrainFixture {
    HeroStrategicsPanel& tab() { return panel<HeroStrategicsPanel>(); }
    // The tab is selected last because showTab() works on the tab control of the opened screen,
    // and openTrain() steps through the jump animation first.
    void openStrategics(const Value& trained) {
        openTrain(trained);
        showTab(HeroStrategicsPanel::NAME);
    }
    // The drawn row at a position from 0.
    engine::Widget* row(std::size_t position) {
        auto* list = dynamic_cast<engine::ListView*>(tab().getChildByName("listView"));
        std::size_t seen = 0;
        for (const auto& item : list->getItems()) {
            // Hidden items are not counted, so if the first item is hidden, position 0 means the
            // second one.
            if (!item->isVisible()) continue;
            if (seen++ == position) return item.get();
        }
        // Fewer visible rows than asked for give null, which the first test asserts against before
        // it reads a row's widgets.
        return nullptr;
    }
    std::string rowText(std::size_t position, const std::string& name) {
        auto* label = dynamic_cast<engine::Text*>(engine::findWidgetByPath(row(position), name));
        return label ? label->getString() : "<none>";
    }
    engine::Button* rowButton(std::size_t position) {
        return dynamic_cast<engine::Button*>(engine::findWidgetByPath(row(position), "upBtn"));
    }
    std::string upText(const std::string& path) { return text<HeroStrategicsUpPanel>(path); }
};

TEST_F(HeroStrategicsTest, RowsShowTheirLevelOrWhatOpensThem) {
    // The blue hero 12 learns 301, 302 and 303; it has 301 at its top level 3
    // and 302 at level 1. Command 10.
    const Value trained = hero(1, 12, 30, 0, 2,  0,
                               Value::list({Value::map({{"strategicsId", 301}, {"strategicsLv", 3}}),
                                            Value::map({{"strategicsId", 302}, {"strategicsLv", 1}})}));
    login(Value::list({trained}), 10);
    openStrategics(trained);
    // The expected list also holds 303 with level 0: a strategics the hero has not learned still
    // gets a row, and the order is by id here.
    EXPECT_EQ(tab().getRows(),
              Value::list({Value::map({{"id", 301}, {"lv", 3}}), Value::map({{"id", 302}, {"lv", 1}}),
                           Value::map({{"id", 303}, {"lv", 0}})}));
    // max and button are opposites in these cases, since a row shows either the top-level image or
    // its button. title and lit describe the button and count only where it is visible.
    struct Case {
        const char* what;
        const char* level;
        bool max;
        bool button;
        const char* title;
        bool lit;
    };
    const Case cases[] = {
        {"at its top level", "     Lv.3", true, false, "升级", true},
        {"learned below the top", "     Lv.1", false, true, "升级", true},
        {"not learned", "     武将到达3星", false, true, "未开启", false},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        ASSERT_NE(row(i), nullptr);
        EXPECT_EQ(rowText(i, "lvLab"), c.level);
        EXPECT_EQ(engine::findWidgetByPath(row(i), "maxImg")->isVisible(), c.max);
        engine::Button* button = rowButton(i);
        EXPECT_EQ(button->isVisible(), c.button);
        // At the top level the button is hidden, so the title and brightness given in that case
        // are not checked.
        if (!c.button) continue;
        EXPECT_EQ(button->getTitleText(), c.title);
        EXPECT_EQ(button->isBright(), c.lit);
        EXPECT_EQ(button->isTouchEnabled(), c.lit);
    }
    // Only red, green and blue are compared, for the row that names the star the hero has to
    // reach.
    auto* closed = dynamic_cast<engine::Text*>(engine::findWidgetByPath(row(2), "lvLab"));
    EXPECT_EQ(engine::Color3B(closed->getTextColor().r, closed->getTextColor().g,
                              closed->getTextColor().b),
              framework::ColorUtils::wordRedColor);
    stage.render("HeroStrategicsPanel");
}

// Each case gives the hero a command and a learned level and expects the finished text. The 2 in
// "2阶" is the same in all three, so it is not scaled.
TEST_F(HeroStrategicsTest, DescriptionsMultiplyTheNumbersBetweenHashesByTheCommand) {
    struct Case {
        int64_t command;
        Value learned;
        const char* info;
    };
    // Level 1 is worth 47 and 2 per point of command, level 2 is worth 95 and 3. Command 10 gives
    // 470 and 20 at level 1 and 950 and 30 at level 2; command 3 gives 3 * 47 = 141 and 3 * 2 = 6.
    // An unlearned strategics is described with its level 1 numbers.
    const Case cases[] = {
        {10, Value::list(), "提升2阶及以上兵种血量470,攻击20"},
        {10, learned(101, 2), "提升2阶及以上兵种血量950,攻击30"},
        {3, learned(101, 1), "提升2阶及以上兵种血量141,攻击6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        const Value trained = hero(1, 1, 20, 0, 1, 0, c.learned);
        login(Value::list({trained}), c.command);
        openStrategics(trained);
        EXPECT_EQ(tab().getRows().size(), 1u);
        EXPECT_EQ(rowText(0, "infoLab"), c.info);
        // login() starts the game itself, so each case ends its own before the next one begins.
        endGame();
    }
}

TEST_F(HeroStrategicsTest, TheLevelUpDialogScalesWithTheCommandAndClosesAtTheTop) {
    const Value trained = hero(1, 1, 20, 0, 1, 0, learned(101, 1));
    // The bag holds 20 of item 4045 and 2 of item 4046, the held counts that the two cost rows
    // show below.
    login(Value::list({trained}), 10, {{4045, 20}, {4046, 2}});
    openStrategics(trained);
    component::ComponentUtils::touch(rowButton(0), engine::TouchEventType::Ended);
    step(0.5);
    ASSERT_TRUE(panel<HeroStrategicsUpPanel>().isVisible());
    EXPECT_EQ(upText("mainPanel/lvLab"), "Lv.1");
    EXPECT_EQ(upText("mainPanel/attr1/captionLab"), "血量上限");
    // The number after the plus is the next level's whole total, 95 * 10 = 950, not its difference
    // from 470.
    EXPECT_EQ(upText("mainPanel/attr1/valueLab"), "470 +950");
    EXPECT_EQ(upText("mainPanel/attr2/captionLab"), "攻击");
    EXPECT_EQ(upText("mainPanel/attr2/valueLab"), "20 +30");
    // Held and needed counts sit in two labels, and joining them checks both at once. Here the bag
    // covers the cost; in the next row it holds 2 of 4.
    EXPECT_EQ(upText("mainPanel/need1/haveLab") + upText("mainPanel/need1/needLab"), "20/11");
    EXPECT_EQ(upText("mainPanel/need2/haveLab") + upText("mainPanel/need2/needLab"), "2/4");
    EXPECT_FALSE(shown<HeroStrategicsUpPanel>("mainPanel/need3"));

    // A higher command raises the totals and the gains alike.
    attrs({{COMMAND, 20}});
    step(0.25);
    // The row's button is touched again so that the dialog is shown with the new command: 47 * 20
    // = 940 and 95 * 20 = 1900.
    component::ComponentUtils::touch(rowButton(0), engine::TouchEventType::Ended);
    step(0.5);
    EXPECT_EQ(upText("mainPanel/attr1/valueLab"), "940 +1900");

    tap<HeroStrategicsUpPanel>("mainPanel/upBtn");
    step(0.25);
    // Only the newest message is looked at, and the assertion stops the test before the fields of
    // some other command are compared.
    ASSERT_EQ(gameServer.received().back().first.cmdId, 300003u);
    // heroId is the eight-byte database id, not the hero type, and the request carries no target
    // level.
    EXPECT_EQ(gameServer.received().back().second,
              Value::map({{"heroId", idOf(1)}, {"strategicsId", 101}}));

    // The change redraws the dialog; reaching the top level closes it.
    change(Value::list({hero(1, 1, 20, 0, 1, 0, learned(101, 2))}));
    EXPECT_EQ(upText("mainPanel/lvLab"), "Lv.2");
    EXPECT_EQ(rowText(0, "lvLab"), "     Lv.2");
    // Earlier toasts are dropped so that the last check sees only what reaching level 3 says.
    toasts.clear();
    change(Value::list({hero(1, 1, 20, 0, 1, 0, learned(101, 3))}));
    EXPECT_FALSE(panel<HeroStrategicsUpPanel>().isVisible());
    EXPECT_EQ(toasts, std::vector<std::string>{HeroStrategicsUpPanel::MAX_TEXT});
}

TEST_F(HeroStrategicsTest, TheViewDialogShowsALevelAsTheTableWritesIt) {
    const Value trained = hero(1, 1, 20);
    login(Value::list({trained}), 10);
    openStrategics(trained);
    // The hero has learned nothing, yet the dialog shows the strategics at level 1.
    panel<HeroStrategicsCheckPanel>().show(
        Value::map({{"heroData", trained},
                    {"bfData", Value::map({{"ID", 101}, {"lvmax", 3}, {"name", "白色2阶兵法"}})}}));
    step(0.5);
    EXPECT_EQ(text<HeroStrategicsCheckPanel>("mainPanel/nameLab"), "Lv.1 白色2阶兵法");
    // The description is scaled by command 10, while the two attribute labels below keep the
    // unscaled 47 and 2.
    EXPECT_EQ(text<HeroStrategicsCheckPanel>("mainPanel/infoLab"), "提升2阶及以上兵种血量470,攻击20");
    EXPECT_EQ(text<HeroStrategicsCheckPanel>("mainPanel/attr1Lab"), "血量上限 47");
    EXPECT_EQ(text<HeroStrategicsCheckPanel>("mainPanel/attr2Lab"), "攻击 2");
    tap<HeroStrategicsCheckPanel>("mainPanel/okBtn");
    step(0.5);
    EXPECT_FALSE(panel<HeroStrategicsCheckPanel>().isVisible());
}

}  // namespace
}  // namespace entrytest
