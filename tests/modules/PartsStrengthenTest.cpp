// The ordnance improvement screen over the real stores and tables: the page
// an opening turns to and the evolve tab's condition, the strengthen page's
// rate, metal and silver checks and its lines, a strengthen's reply finished
// by its push, the remould page's strengthen loss and keep-level box, and
// the evolve page's target, needs and returns.
#include "modules/partsStrengthen/PartsStrengthenModule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "CityScreenFixture.h"
#include "engine/input/TouchDispatcher.h"
#include "modules/partsStrengthen/panel/PartsEvolvePanel.h"
#include "modules/partsStrengthen/panel/PartsIntensifyPanel.h"
#include "modules/partsStrengthen/panel/PartsRemouldPanel.h"
#include "modules/partsStrengthen/panel/PartsStrengthenPanel.h"
#include "modules/partsStrengthen/view/PartsStrengthenView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::PartsEvolvePanel;
using game::PartsIntensifyPanel;
using game::PartsRemouldPanel;

// LEVEL, VIP_LEVEL and SILVER are keys of the role's attribute map that login() sends, while METAL
// and PAPER are type ids of bag items. The two kinds of number go into different arguments of
// login().
constexpr int LEVEL = 110, VIP_LEVEL = 114, SILVER = 201;
constexpr int64_t METAL = 4019, PAPER = 4020;
// The expected request texts below spell this id out as "part0001", so the constant and those
// strings have to change together.
constexpr const char* PART_ID = "part0001";

// A part of row (quality - 1) * 1000 + kind * 100 + slot.
Value partOf(int quality, int kind, int slot, int strengthen = 0, int remould = 0) {
    // The type id picks the row of the part's table: quality 4, kind 1, slot 2 gives 3 * 1000 +
    // 100 + 2 = 3102. The fixed strength of 320 comes back as the first line the strengthen page
    // shows.
    return Value::map({{"id", PART_ID},
                       {"typeid", (quality - 1) * 1000 + kind * 100 + slot},
                       {"type", kind},
                       {"part", slot},
                       {"quality", quality},
                       {"strgthlv", strengthen},
                       {"remoulv", remould},
                       {"strength", 320},
                       {"position", 1}});
}

struct PartsStrengthenTest : CityScreenFixture {
    void login(const Value& part, const std::map<int64_t, int64_t>& items = {},
               std::map<int, int64_t> attrs = {}, const Value& pieces = Value::list()) {
        // try_emplace leaves a value the test gave untouched, so a case that passes 100 silver
        // keeps 100 and the others get ten million, enough for the costs tested here.
        attrs.try_emplace(LEVEL, 30);
        attrs.try_emplace(SILVER, 10000000);
        start();
        Value itemList = Value::list();
        for (const auto& [id, num] : items) itemList.push(Value::map({{"typeid", id}, {"num", num}}));
        game->netChannel().deliver(2, 20000,
                                   Value::map({{"actorInfo", actorRecord("赵云", attrs)},
                                               {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})},
                                               {"itemList", itemList},
                                               {"odInfos", Value::list({part})},
                                               {"odpInfos", pieces}}));
        step(0.5);
    }
    // Opens the screen as a part's pop-up does, on a page.
    void open(const Value& part, int index) {
        // The event carries the part's data and the page index side by side in extraMsg. The index
        // alone asks for a page: the tests use 1 for strengthen, 2 for remould and 3 for evolve.
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
             Value::map({{"moduleName", "PartsStrengthenModule"},
                         {"extraMsg", Value::map({{"data", Value::map({{"parts", part},
                                                                      {"num", 1},
                                                                      {"power", 403},
                                                                      {"typeid", part["typeid"]}})},
                                                  {"index", index}})}}));
        step(0.7);
    }
    // Call this only after open(): the module is looked up by name and the result of the cast is
    // dereferenced at once.
    game::PartsStrengthenView& view() {
        return *dynamic_cast<game::PartsStrengthenModule*>(state()->getModule("PartsStrengthenModule"))
                    ->getPartsStrengthenView();
    }
    template <class Page>
    Page& page() {
        // The cast is unchecked, so Page must be the very class that the view holds under
        // Page::NAME.
        return *static_cast<Page*>(view().getPanel(Page::NAME));
    }
    // The page the tabs show, "" for none.
    std::string shownPage() {
        // No current page becomes the empty string, which is what the refused cases of the opening
        // test compare with.
        return view().getMainPanel()->getTabs()->getCurPanelName().value_or("");
    }
    void press(framework::BasicPanel& panel, const std::string& path) {
        tap(panel.getChildByName(path));
        step(0.5);
    }
    // The box takes a finger's touch, not a wired tap.
    void touch(framework::BasicPanel& panel, const std::string& path) {
        // The tap goes through the stage's touch dispatcher at the node's centre in world
        // coordinates, so it reaches the node by position and not by a direct call. A failed
        // ASSERT here leaves only this helper; the calling test runs on.
        engine::Node* node = panel.getChildByName(path);
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        stage.director.getTouchDispatcher().tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
        step(0.5);
    }
    static std::string label(framework::BasicPanel& panel, const std::string& path) {
        auto* text = dynamic_cast<engine::Text*>(panel.getChildByName(path));
        return text ? text->getString() : "<none>";
    }
    static bool visible(framework::BasicPanel& panel, const std::string& path) {
        engine::Node* node = panel.getChildByName(path);
        // A missing node counts as hidden, so only a true result also shows that the path exists.
        return node && node->isVisible();
    }
    static bool red(framework::BasicPanel& panel, const std::string& path) {
        auto* text = dynamic_cast<engine::Text*>(panel.getChildByName(path));
        // Only the red and green channels are compared. A missing label gives false, as a label in
        // another colour does.
        return text && text->getTextColor().r == 255 && text->getTextColor().g == 32;
    }
    void push(const Value& part) {
        // The part travels as a one-element list under the same field as at login, with its id
        // unchanged, so the store can match it to the part it already holds.
        game->netChannel().deliver(2, 20007, Value::map({{"gettype", 60}, {"odInfos", Value::list({part})}}));
        step(0.5);
    }
    // Ends one case of a table so that the next starts afresh.
    void endRun() {
        // Toasts and sent requests pile up over a whole test body. Without the two clears the next
        // case's exact comparisons would also see the entries of the case before.
        endGame();
        toasts.clear();
        forgetSent();
    }
    std::vector<std::string> toastsSince(std::size_t from) {
        // `from` has to be an earlier toasts.size() with no clear in between, or the range would
        // start past the end.
        return std::vector<std::string>(toasts.begin() + static_cast<std::ptrdiff_t>(from), toasts.end());
    }
};

TEST_F(PartsStrengthenTest, AnOpeningTurnsToItsPageAndEvolvingNeedsRemouldFour) {
    // Row 3102 (quality 4, cavalry, slot 2) can evolve; 2102 cannot.
    struct Case { Value part; int index; const char* page; bool refused; } cases[] = {
        {partOf(4, 1, 2, 0, 4), 1, PartsIntensifyPanel::NAME, false},
        {partOf(4, 1, 2, 0, 4), 2, PartsRemouldPanel::NAME, false},
        {partOf(4, 1, 2, 0, 4), 3, PartsEvolvePanel::NAME, false},
        {partOf(4, 1, 2, 0, 4), 7, PartsIntensifyPanel::NAME, false},
        {partOf(4, 1, 2, 0, 3), 3, "", true},
        {partOf(3, 1, 2, 0, 6), 3, "", true},
    };
    // Index 7 names no page and falls back to the strengthen page. The two refused rows fail for
    // different reasons: the first has the right row but remould level 3, the second has remould
    // level 6 but a row that cannot evolve.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        login(c.part);
        open(c.part, c.index);
        EXPECT_EQ(shownPage(), c.page);
        // Counting the one text, where other tests compare the whole list, checks that the refusal
        // is said exactly once and that an accepted opening does not say it.
        EXPECT_EQ(std::count(toasts.begin(), toasts.end(), word(8229)), c.refused ? 1 : 0);
        endRun();
    }

    // Refused on a later opening, the page shown before stays.
    login(partOf(4, 1, 2, 0, 3));
    open(partOf(4, 1, 2, 0, 3), 2);
    // The module is closed and opened again within one game, without a new login, so the view can
    // still hold the remould page from the first opening.
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
         Value::map({{"moduleName", "PartsStrengthenModule"}}));
    step(0.7);
    open(partOf(4, 1, 2, 0, 3), 3);
    EXPECT_EQ(shownPage(), PartsRemouldPanel::NAME);
    // The whole list is compared, so the first opening, on the remould page, must have raised no
    // toast of its own.
    EXPECT_EQ(toasts, std::vector<std::string>{word(8229)});
}

TEST_F(PartsStrengthenTest, MetalRaisesTheRateWhileTheRateBeforeItIsBelowAHundred) {
    // Quality-2 rates: level 0 1000, level 3 950, level 12 800, level 30 500; VIP 3 adds 10 % of the rate.
    struct Case { int level; int vip; int64_t metal; int taps; int64_t added; std::string toast; std::string left; }
    cases[] = {
        {12, 0, 10, 5, 4, word(8217), "6)"},
        {3, 3, 10, 1, 0, word(8217), "10)"},
        {0, 0, 10, 1, 0, word(8217), "10)"},
        {30, 0, 2, 3, 2, word(8216), "0)"},
    };
    // One metal adds 5 points. Level 12 starts at 80 %, so four metals reach 100 and the fifth tap
    // is refused, leaving 10 - 4 = 6. Level 3 with VIP 3 starts at 95 % plus about 9, already past
    // 100, so the bonus counts towards the limit. Level 30 starts at 50 % and simply runs out
    // after two.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const Value part = partOf(2, 1, 1, c.level);
        login(part, {{METAL, c.metal}}, {{VIP_LEVEL, c.vip}});
        open(part, 1);
        // this-> is needed because the local reference is already in scope in its own initialiser
        // and hides the member template of the same name.
        auto& page = this->page<PartsIntensifyPanel>();
        for (int i = 0; i < c.taps; ++i) press(page, "mainPanel/Panel_use/Panel_metal/Button_add");
        EXPECT_EQ(page.getUseMetalNum(), c.added);
        // The list holds exactly one toast, so the taps before the last one must have passed
        // silently.
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        // The expected texts end in a bracket because the label itself holds the closing one.
        EXPECT_EQ(label(page, "mainPanel/Panel_use/Panel_metal/Label_metalNum"), c.left);
        endRun();
    }
}

TEST_F(PartsStrengthenTest, TheRateLineAddsTheMetalAndStandsTheVipBonusBeside) {
    // Level 6 of quality 2: rate 900; VIP 3 adds 10 % of it, 9 points.
    const Value part = partOf(2, 1, 1, 6);
    login(part, {{METAL, 3}}, {{VIP_LEVEL, 3}});
    open(part, 1);
    auto& page = this->page<PartsIntensifyPanel>();
    // The page gives rates in percent while the table holds them in tenths of a percent: 900
    // becomes 90.
    EXPECT_EQ(page.getOriginalRate(), 90);
    EXPECT_EQ(page.getVipAddRate(), 9);
    press(page, "mainPanel/Panel_use/Panel_metal/Button_add");
    // The bonus stands beside the rate and is not summed into it: 90 + 5 is shown as 95, with the
    // 9 points apart. The bonus stays at 9 because it is taken from the table's rate, not from the
    // rate raised by metal.
    EXPECT_EQ(page.getLineTexts().back(), "成功率：95%（VIP加成+9%）");
    press(page, "mainPanel/Panel_use/Panel_metal/Button_minus");
    // The second press comes with no metal left in use and must leave the count at 0, not below
    // it.
    press(page, "mainPanel/Panel_use/Panel_metal/Button_minus");
    EXPECT_EQ(page.getUseMetalNum(), 0);
    EXPECT_EQ(page.getLineTexts().back(), "成功率：90%（VIP加成+9%）");
}

TEST_F(PartsStrengthenTest, TheCostIsTheSlotsHalfAndShortSilverSendsNothingUntilItRises) {
    // Level 12 of quality 2: slots 1 to 4 pay 55900 silver, 5 to 8 pay 83900.
    struct Case { int slot; const char* cost; } cases[] = {{4, "/55.9K"}, {5, "/83.9K"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const Value part = partOf(2, 1, c.slot, 12);
        // Five metals are held, so the refusals below can only come from the silver.
        login(part, {{METAL, 5}}, {{SILVER, 100}});
        open(part, 1);
        auto& page = this->page<PartsIntensifyPanel>();
        EXPECT_EQ(label(page, "mainPanel/Panel_use/Panel_cost/Label_have"), "100");
        EXPECT_TRUE(red(page, "mainPanel/Panel_use/Panel_cost/Label_have"));
        // Costs are shown shortened, 55900 as 55.9K, with the slash as part of the label.
        EXPECT_EQ(label(page, "mainPanel/Panel_use/Panel_cost/Label_need"), c.cost);
        press(page, "mainPanel/Panel_use/Panel_metal/Button_add");
        press(page, "mainPanel/Button_intensify");
        // Both buttons check the silver, hence the same text twice: the first press adds no metal
        // and the second sends no request.
        EXPECT_EQ(toasts, (std::vector<std::string>{word(8215), word(8215)}));
        EXPECT_EQ(page.getUseMetalNum(), 0);
        EXPECT_TRUE(sent(130107).empty());

        // 90000 covers both costs, 55900 and 83900. The screen stays open, so the red must go
        // through the attribute change alone.
        attrs({{SILVER, 90000}});
        step(0.5);
        EXPECT_FALSE(red(page, "mainPanel/Panel_use/Panel_cost/Label_have"));
        press(page, "mainPanel/Panel_use/Panel_metal/Button_add");
        press(page, "mainPanel/Button_intensify");
        // The one entry also proves that the earlier, refused press was not sent late.
        EXPECT_EQ(sent(130107), std::vector<std::string>{R"({"id":"part0001","num":1})"});
        endRun();
    }
}

TEST_F(PartsStrengthenTest, TheLinesShowTheNextLevelsGainsAndTheTopShowsNone) {
    // Row 4105: life 150 / 150 / 1200, protection 90 / 90 / 720.
    struct Case { int level; std::vector<std::string> lines; bool top; } cases[] = {
        {2,
         {"战斗力：320", "生命 16.5%    ↑ 1.5%", "防护 9.9    ↑ 0.9", "强化等级：2    ↑ 1", "改造等级：1",
          "成功率：100%（VIP加成+0%）"},
         false},
        {80, {"战斗力：320", "生命 133.5%", "防护 80.1", "强化等级：80", "改造等级：1"}, true},
    };
    // A value is base + level * step + remould level * remould step. Life at level 2, remould 1 is
    // 150 + 300 + 1200 = 1650, shown as 16.5%; protection is 90 + 180 + 720 = 990, shown as 9.9.
    // One more level adds 150 and 90, the 1.5% and 0.9 after the arrows. Level 80 gives 13350 and
    // 8010.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const Value part = partOf(5, 1, 5, c.level, 1);
        login(part);
        open(part, 1);
        auto& page = this->page<PartsIntensifyPanel>();
        // The full list is compared, so the top level must also drop the success rate line: five
        // lines instead of six.
        EXPECT_EQ(page.getLineTexts(), c.lines);
        EXPECT_EQ(visible(page, "mainPanel/Label_maxTip"), c.top);
        EXPECT_EQ(visible(page, "mainPanel/Panel_use"), !c.top);
        EXPECT_EQ(visible(page, "mainPanel/Button_intensify"), !c.top);
        if (!c.top) stage.render("PartsIntensifyPanel");
        endRun();
    }
}

TEST_F(PartsStrengthenTest, AStrengthenIsDrawnOnceItsPushHasComeAndAFailureStartsAgain) {
    const Value part = partOf(2, 1, 1, 12);
    login(part, {{METAL, 10}});
    open(part, 1);
    auto& page = this->page<PartsIntensifyPanel>();
    press(page, "mainPanel/Panel_use/Panel_metal/Button_add");
    press(page, "mainPanel/Panel_use/Panel_metal/Button_add");
    press(page, "mainPanel/Button_intensify");
    EXPECT_EQ(sent(130107), std::vector<std::string>{R"({"id":"part0001","num":2})"});

    // The mark is taken before the reply, so that toastsSince() covers both the reply and the push
    // after it.
    const std::size_t before = toasts.size();
    game->netChannel().deliver(13, 130107, Value::map({{"rs", 0}}));
    step(0.5);
    EXPECT_EQ(page.getUseMetalNum(), 2) << "the reply alone changes nothing";
    EXPECT_TRUE(toastsSince(before).empty());
    // The pushed part is the one from login with only its level changed, so whatever the page
    // redraws comes from that level.
    Value stronger = part.clone();
    stronger.set("strgthlv", 13);
    push(stronger);
    // The push finishes the strengthen: the metal in use goes back to 0, the level line moves on
    // to 13, and only now does the success text appear.
    EXPECT_EQ(page.getUseMetalNum(), 0);
    EXPECT_EQ(page.getLineTexts()[2], "强化等级：13    ↑ 1");
    EXPECT_EQ(toastsSince(before), std::vector<std::string>{word(8226)});

    press(page, "mainPanel/Panel_use/Panel_metal/Button_add");
    // The count has to be 1 first, or the 0 after the failed reply would prove nothing.
    ASSERT_EQ(page.getUseMetalNum(), 1);
    // A failed reply acts at once, without a push: the metal in use is dropped and the level stays
    // at 13.
    game->netChannel().deliver(13, 130107, Value::map({{"rs", -7}}));
    step(0.5);
    EXPECT_EQ(page.getUseMetalNum(), 0);
    EXPECT_EQ(page.getLineTexts()[2], "强化等级：13    ↑ 1");
}

TEST_F(PartsStrengthenTest, ARemouldCostsUpToThreeStrengthenLevelsUnlessTheBoxKeepsThem) {
    // Row 1101 (quality 2, cavalry, slot 1).
    struct Case { int level; std::string strengthenLine; } cases[] = {
        {2, "强化等级：2    ↓ 2"}, {5, "强化等级：5    ↓ 3"}, {0, "强化等级：0"}};
    // The loss is the smaller of the level and 3: level 2 loses 2, level 5 loses 3, and level 0
    // has nothing to lose, so its line carries no arrow.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const Value part = partOf(2, 1, 1, c.level);
        login(part);
        open(part, 2);
        auto& page = this->page<PartsRemouldPanel>();
        const std::vector<std::string> lines = page.getLineTexts();
        // The size is asserted because the next lines index up to lines[3].
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[2], "改造等级：0    ↑ 1");
        EXPECT_EQ(lines[3], c.strengthenLine);
        endRun();
    }
}

TEST_F(PartsStrengthenTest, TheKeepLevelBoxTicksOnlyWithEveryMaterialAndFivePapers) {
    // Remould level 0 of quality 2, slot 1 needs 5 / 10 / 50 / 2500 of items 4015 to 4018.
    const std::map<int64_t, int64_t> enough = {{4015, 5}, {4016, 10}, {4017, 50}, {4018, 2500}};
    std::map<int64_t, int64_t> short4018 = enough;
    // One below the need of 2500, so the case turns on the exact limit.
    short4018[4018] = 2499;
    struct Case { std::map<int64_t, int64_t> items; int64_t papers; std::vector<std::string> toasts; bool ticked; }
    cases[] = {
        {enough, 5, {}, true},
        {enough, 4, {word(8219)}, false},
        {short4018, 5, {word(8218)}, false},
        {short4018, 4, {word(8218)}, false},
    };
    // The reference is not const because the loop writes the case's paper count into its item map
    // before login.
    for (Case& c : cases) {
        SCOPED_TRACE(c.papers);
        c.items[PAPER] = c.papers;
        const Value part = partOf(2, 1, 1, 2);
        login(part, c.items);
        open(part, 2);
        auto& page = this->page<PartsRemouldPanel>();
        EXPECT_EQ(label(page, "mainPanel/Panel_need/Panel_item4/Label_need"), "/2.50K");
        touch(page, "mainPanel/Panel_need/CheckBox");
        EXPECT_EQ(page.isBoxTicked(), c.ticked);
        // With both the material and the papers short, only the material's text comes, so the
        // materials are checked first.
        EXPECT_EQ(toasts, c.toasts);
        // The strengthen level is 2 so that the tick shows: ticked, the loss arrow goes; unticked,
        // the line still warns of losing 2.
        EXPECT_EQ(page.getLineTexts()[3], c.ticked ? "强化等级：2" : "强化等级：2    ↓ 2");
        // The server decides: short materials still send.
        press(page, "mainPanel/Button_remould");
        // The type field carries the box: 1 keeps the strengthen level, 0 gives it up.
        EXPECT_EQ(sent(130108), std::vector<std::string>{std::string(R"({"id":"part0001","type":)") +
                                                         (c.ticked ? "1" : "0") + "}"});
        endRun();
    }
}

TEST_F(PartsStrengthenTest, ARemouldAtLevelTenShowsThePartAtItsTop) {
    const Value part = partOf(2, 1, 1, 4, 10);
    login(part);
    open(part, 2);
    auto& page = this->page<PartsRemouldPanel>();
    EXPECT_TRUE(visible(page, "mainPanel/Label_maxTip"));
    EXPECT_EQ(label(page, "mainPanel/Label_maxTip"), word(8231));
    EXPECT_FALSE(visible(page, "mainPanel/Panel_need"));
    EXPECT_FALSE(visible(page, "mainPanel/Button_remould"));
    // At the top no line may promise a gain, so every line is searched for the up arrow.
    for (const std::string& line : page.getLineTexts()) EXPECT_EQ(line.find("↑"), std::string::npos) << line;
}

TEST_F(PartsStrengthenTest, TheEvolvePageShowsTheTargetTheNeedsAndTheReturns) {
    // Row 3102 evolves into 4102 for ten of piece 311 and five of 315.
    const Value part = partOf(4, 1, 2, 0, 7);
    login(part, {}, {}, Value::list({Value::map({{"typeid", 311}, {"num", 40}})}));
    open(part, 3);
    auto& page = this->page<PartsEvolvePanel>();
    // The names are read from the table, so the test checks that the page picks rows 3102 and
    // 4102, not how they are worded.
    game::ConfigRow own = game->uiServices().configData.getConfigById("OrdnanceConfig", Value(3102));
    game::ConfigRow target = game->uiServices().configData.getConfigById("OrdnanceConfig", Value(4102));
    EXPECT_EQ(label(page, "mainPanel/Label_name"), own.getText("name"));
    EXPECT_EQ(label(page, "mainPanel/Label_targetName"), target.getText("name"));
    // 40 held against ten needed stays in the normal colour. Piece 315 is not in the store at all
    // and must count as 0, in red, not as a blank.
    EXPECT_EQ(label(page, "mainPanel/Panel_need1/Label_have"), "40");
    EXPECT_FALSE(red(page, "mainPanel/Panel_need1/Label_have"));
    EXPECT_EQ(label(page, "mainPanel/Panel_need2/Label_have"), "0");
    EXPECT_TRUE(red(page, "mainPanel/Panel_need2/Label_have"));
    EXPECT_EQ(label(page, "mainPanel/Panel_need2/Label_need"), "/5");

    // Quality 4, slot 2, remould level 7 returns 635 / 1260 / 6300 / 316000 of items 4015 to 4018.
    const std::vector<component::UIIcon*> returns = page.getReturns();
    // The size is asserted before the loop indexes four icons and four counts.
    ASSERT_EQ(returns.size(), 4u);
    const double width = page.getChildByName("mainPanel/Panel_return")->getContentSize().width;
    const int64_t counts[] = {635, 1260, 6300, 316000};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(returns[i]->_data["typeid"].asInt(), 4015 + static_cast<int64_t>(i));
        EXPECT_EQ(returns[i]->_data["num"].asInt(), counts[i]);
        // Four icons split the panel into five equal gaps: they stand at 1/5, 2/5, 3/5 and 4/5 of
        // its width.
        EXPECT_DOUBLE_EQ(returns[i]->getRoot()->getPositionX(), width * static_cast<double>(i + 1) / 5);
    }
    EXPECT_FALSE(visible(page, "mainPanel/Label_tips"));

    press(page, "mainPanel/Button_evolve");
    // Piece 315 is short by all five, yet the request still goes out, carrying only the part's id.
    EXPECT_EQ(sent(130109), std::vector<std::string>{R"({"id":"part0001"})"});
}

}  // namespace
}  // namespace entrytest
