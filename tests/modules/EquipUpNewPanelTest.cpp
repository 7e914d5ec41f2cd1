// The equipment upgrade over the real layout and tables: the top at the
// highest level, the feed list of stored items only (never the item
// itself) with each one's worth, the quality filter, the request with its
// refusals and its question for purple equipment, and the refresh that runs
// the bar through the levels the server's change brings.
#include "modules/equip/panel/EquipUpNewPanel.h"

#include <gtest/gtest.h>

#include "EquipScreenFixture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace entrytest {
namespace {

using engine::Value;
using game::EquipUpNewPanel;

constexpr int ATTACK = 12;

// The exp counts within the item's current level: 80 at level 1 shows as 80/200.
Value withExp(Value item, int64_t exp) {
    item.set("exp", exp);
    return item;
}

// A ticket is built like a stored item but has attribute 0 and type 2, which sets it apart from
// equipment of the same quality.
Value ticket(int64_t id, int64_t typeId, int64_t quality) {
    Value t = EquipScreenFixture::item(id, typeId, 0, 0, quality);
    t.set("type", 2);
    return t;
}

// Opens the upgrade panel on one stored or worn item and reads its top, feed list, filter dialog
// and total. Choices are read from the panel's own useids, so the tests see the same ids that the
// request carries.
struct EquipUpNewPanelTest : EquipScreenFixture {
    EquipUpNewPanel& up() { return panel<EquipUpNewPanel>(); }
    // The panel is shown and given a step before it is told which item to upgrade. That id must
    // belong to one of the items passed in.
    void openOn(Value items, int64_t id) {
        login(20, items, Value::list({general(1, 2)}));
        openEquip();
        up().show();
        step(0.1);
        up().onOpenUpPanel(idOf(id));
        step(0.1);
    }
    std::string text(const std::string& path) {
        auto* label = dynamic_cast<engine::Text*>(up().getChildByName(path));
        return label ? label->getString() : "<none>";
    }
    std::string top(const std::string& name) { return text(std::string(EquipUpNewPanel::TOP) + name); }
    std::string total() { return text("mainPanle/downPanel/allExpLab"); }
    // Rows count from 0 and places from 1, and a row has at least four places. A missing row gives
    // null; an unused place is returned but invisible.
    engine::Widget* cell(std::size_t row, int k) {
        auto* list = dynamic_cast<engine::ListView*>(up().getChildByName("mainPanle/ListView"));
        engine::Widget* item = list ? list->getItem(row) : nullptr;
        return item ? dynamic_cast<engine::Widget*>(item->getChildByName("roleBgImg" + std::to_string(k)))
                    : nullptr;
    }
    void press(const std::string& path) {
        tap(up().getChildByName(path));
        step(0.25);
    }
    void pressFilter(const std::string& toggle) {
        press(std::string(EquipUpNewPanel::FILTER) + toggle);
    }
    bool marked(const std::string& toggle) {
        return up().getChildByName(std::string(EquipUpNewPanel::FILTER) + toggle + "/img")->isVisible();
    }
    // The ids in the panel's order, each read back from the first byte of its text.
    std::vector<int64_t> chosen() {
        std::vector<int64_t> ids;
        for (const Value& id : up().getUseids().items())
            ids.push_back(static_cast<unsigned char>(id.asText()[0]));
        return ids;
    }
    // The expected request as one JSON string, so the order of useids matters and must be that of
    // the choice.
    std::string request(std::vector<int64_t> useids, int64_t id) {
        Value ids = Value::list();
        for (int64_t i : useids) ids.push(idOf(i));
        return Value::map({{"id", idOf(id)}, {"useids", ids}}).toJson();
    }
};

TEST_F(EquipUpNewPanelTest, AnItemAtItsTopLevelSaysSoWhateverIsChosen) {
    openOn(Value::list({item(1, 11, 2, ATTACK, 1, 20), item(2, 11, 0, ATTACK)}), 1);
    EXPECT_EQ(top("nameLvLab"), "铁战刀Lv.20");
    EXPECT_EQ(top("currentImg/valueLab"), "2.9%");
    EXPECT_EQ(top("nextImg/valueLab"), "已满级");
    EXPECT_EQ(top("lodingBgImg/lodingValueLab"), "满级");
    // Feed can still be chosen at the top level; the refusal comes only from the upgrade button.
    tap(cell(0, 1));
    step(0.25);
    ASSERT_EQ(chosen(), std::vector<int64_t>{2});
    forgetSent();
    press("mainPanle/downPanel/upBtn");
    EXPECT_EQ(toasts.back(), "该装备已达到最大等级！");
    EXPECT_TRUE(sent(130001).empty());
}

TEST_F(EquipUpNewPanelTest, EveryQualityChoosesTheStoredItemsButNeverTheItemItself) {
    // Five items, three of them feed: item 1 is the one being upgraded and item 4 is worn at
    // position 4.
    openOn(Value::list({item(1, 11, 0, ATTACK, 1, 3), item(2, 21, 0, ATTACK, 2, 2),
                        ticket(3, 71, 1), item(4, 12, 4, 11), item(5, 31, 0, ATTACK, 3)}),
           1);
    EXPECT_EQ(top("nextImg/valueLab"), "1.3%") << "level 4's bonus";
    EXPECT_EQ(top("lodingBgImg/lodingValueLab"), "0/360");
    ASSERT_EQ(up().getListedItems().size(), 3u) << "neither the item nor the worn one";
    // Pressed with nothing chosen yet, to get the refusal before the filter fills the choice.
    press("mainPanle/downPanel/upBtn");
    EXPECT_EQ(toasts.back(), "请选择你需要吞噬的装备！");

    press("mainPanle/downPanel/chooseBtn");
    EXPECT_TRUE(up().getChildByName("maskPanel")->isVisible());
    pressFilter("allBtn");
    for (const char* toggle : EquipUpNewPanel::TOGGLES) EXPECT_TRUE(marked(toggle)) << toggle;
    pressFilter("submitBtn");
    EXPECT_FALSE(up().getChildByName("maskPanel")->isVisible());
    EXPECT_EQ(chosen(), (std::vector<int64_t>{5, 2, 3})) << "equipment by quality, then the ticket";
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(cell(0, k)->getChildByName("chooseImg")->isVisible());
    EXPECT_FALSE(cell(0, 4)->isVisible());
    // 450 (quality 3 at level 1) + 700 (quality 2 at level 2) + 100 (the ticket's own worth).
    EXPECT_EQ(total(), "1250");
    EXPECT_TRUE(showsText(cell(0, 3), "经验100"));

    // A tap on a chosen cell takes it out again. Item 5 stood first, so the total falls by its 450
    // from 1250 to 800.
    tap(cell(0, 1));
    step(0.25);
    EXPECT_EQ(chosen(), (std::vector<int64_t>{2, 3}));
    EXPECT_EQ(total(), "800");
    forgetSent();
    press("mainPanle/downPanel/upBtn");
    EXPECT_EQ(sent(130001), std::vector<std::string>{request({2, 3}, 1)});

    // Calls the list update directly with only quality 2 on, which replaces the earlier choice:
    // item 2 alone remains, worth 700.
    up().updateListData({{2, true}});
    EXPECT_EQ(total(), "0") << "the total follows 30 ms later";
    step(0.125);
    EXPECT_EQ(total(), "700");
}

TEST_F(EquipUpNewPanelTest, TheFilterDialogFlipsItsMarksAndOnlyItsSubmitChangesTheList) {
    openOn(Value::list({item(1, 11, 0, ATTACK), item(2, 21, 0, ATTACK, 2), item(3, 11, 0, ATTACK)}), 1);
    press("mainPanle/downPanel/chooseBtn");
    pressFilter("allBtn");
    // With all marks on, this tap turns green off and must take the "all" mark along, while the
    // other qualities keep theirs.
    pressFilter("greenBtn");
    EXPECT_FALSE(marked("greenBtn"));
    EXPECT_FALSE(marked("allBtn")) << "a quality turned off is no longer all";
    EXPECT_TRUE(marked("whiteBtn"));
    // White is still marked here, so an empty choice shows that the marks alone do not select
    // anything.
    pressFilter("cancelBtn");
    EXPECT_TRUE(chosen().empty()) << "cancel changes nothing";
    press("mainPanle/downPanel/chooseBtn");
    EXPECT_FALSE(marked("whiteBtn")) << "the dialog opens with every mark off";
    pressFilter("whiteBtn");
    pressFilter("submitBtn");
    // Items 1 and 3 both have quality 1, but item 1 is the one being upgraded and is not offered.
    EXPECT_EQ(chosen(), std::vector<int64_t>{3});
}

TEST_F(EquipUpNewPanelTest, APurpleFeedWithAnAttributeAsksFirstAndOnlyTheConfirmationSends) {
    struct Case {
        const char* what;
        Value feed;
        bool asks;
    };
    // The question needs quality 4 and an attribute together: the ticket has the quality without
    // the attribute, the blue item the attribute without the quality.
    const Case cases[] = {{"purple equipment", item(2, 41, 0, ATTACK, 4), true},
                          {"a purple ticket", ticket(2, 74, 4), false},
                          {"blue equipment", item(2, 31, 0, ATTACK, 3), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openOn(Value::list({item(1, 11, 0, ATTACK), c.feed}), 1);
        tap(cell(0, 1));
        step(0.25);
        forgetSent();
        press("mainPanle/downPanel/upBtn");
        EXPECT_EQ(boxText(), c.asks ? "提示：您要吞噬的强化材料中含有紫色品质的装备，是否确认消耗进行强化操作？" : "");
        if (c.asks) {
            EXPECT_TRUE(sent(130001).empty());
            tapBox("okBtn");
        }
        // All three cases end in the same single request; where the box appears it goes out only
        // after okBtn.
        EXPECT_EQ(sent(130001), std::vector<std::string>{request({2}, 1)});
        // The next case logs in afresh, so this game is ended first.
        endGame();
    }
}

TEST_F(EquipUpNewPanelTest, TheChangeAfterAnUpgradeRunsTheBarThroughEachLevelGained) {
    openOn(Value::list({withExp(item(1, 11, 0, ATTACK, 1, 1), 80), item(2, 31, 0, ATTACK, 3),
                        item(3, 41, 0, ATTACK, 4, 5), ticket(4, 72, 2), item(5, 22, 0, 11, 2)}),
           1);
    EXPECT_EQ(top("lodingBgImg/lodingValueLab"), "80/200");
    EXPECT_DOUBLE_EQ(up().getLoadingBar()->getCurrentPercent(), 40);
    // Three levels, to 90 of level 4's 450: 0.6 + 1 + 1 + 0.2 s under the ease-out.
    change(Value::list({withExp(item(1, 11, 0, ATTACK, 1, 4), 90), item(2, 0, 0, 0)}));
    // The run's parts follow the share of the bar each has to fill: 60% is left of level 1, levels
    // 2 and 3 are whole, and 90/450 is 20% of level 4.
    EXPECT_EQ(top("nameLvLab"), "铁战刀Lv.1") << "the first step comes at 0.38 s";
    step(0.25);
    EXPECT_EQ(top("nameLvLab"), "铁战刀Lv.2");
    // While the bar runs, the bonus texts belong to the level it is passing, not to the final one:
    // 1.1% at level 2 with level 3's 1.2% next.
    EXPECT_EQ(top("currentImg/valueLab"), "1.1%");
    EXPECT_EQ(top("nextImg/valueLab"), "1.2%");
    step(0.75);
    EXPECT_EQ(top("nameLvLab"), "铁战刀Lv.3");
    stage.render("EquipUpNewPanel-bar");
    step(1);
    EXPECT_EQ(top("nameLvLab"), "铁战刀Lv.4");
    EXPECT_EQ(top("currentImg/valueLab"), "1.3%");
    EXPECT_EQ(top("nextImg/valueLab"), "1.4%");
    step(0.75);
    EXPECT_EQ(top("lodingBgImg/lodingValueLab"), "90/450");
    EXPECT_NEAR(up().getLoadingBar()->getCurrentPercent(), 20, 1e-9);
    // Four stored items were on offer. The change sent item 2 with type 0, which removes it and
    // leaves items 3, 4 and 5.
    EXPECT_EQ(up().getListedItems().size(), 3u) << "the fed item is gone";
}

TEST_F(EquipUpNewPanelTest, AnUpgradeToTheTopLevelChangesTheTextsAtOnceWithoutARun) {
    openOn(Value::list({withExp(item(1, 11, 0, ATTACK, 1, 18), 0)}), 1);
    change(Value::list({withExp(item(1, 11, 0, ATTACK, 1, 19), 100)}));
    ASSERT_EQ(top("nameLvLab"), "铁战刀Lv.18") << "a run is on its way";
    // Arrives while the run from level 18 to 19 is still pending, so the top-level texts must
    // replace it and not wait for its end.
    change(Value::list({item(1, 11, 0, ATTACK, 1, 20)}));
    EXPECT_EQ(top("nextImg/valueLab"), "已满级");
    EXPECT_EQ(top("lodingBgImg/lodingValueLab"), "满级");
    // Gives the earlier run more than its time; if it were still alive, it would write level 19
    // over the final texts.
    step(2);
    EXPECT_EQ(top("nameLvLab"), "铁战刀Lv.20") << "no run puts an older text back";
    EXPECT_EQ(top("lodingBgImg/lodingValueLab"), "满级");
}

}  // namespace
}  // namespace entrytest
