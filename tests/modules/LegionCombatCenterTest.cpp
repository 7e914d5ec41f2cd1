// The legion's combat centre over the real legion store, a stand-in legion
// dungeon and battle activities: the chapters two to a row with their boxes,
// counts and locks, the open chapter's road to the dungeon map, the
// challenges left, the melee's state and button, and the chapter tab that
// every opening comes back to with a fresh request.
#include "modules/legionCombatCenter/LegionCombatCenterModule.h"

#include <gtest/gtest.h>

#include "FakeNeighbours.h"
#include "LegionScreenFixture.h"
#include "component/TipLineLabel.h"
#include "engine/ui/ListView.h"
#include "modules/legionCombatCenter/panel/LegionActivityPanel.h"
#include "modules/legionCombatCenter/panel/LegionCapterPanel.h"
#include "modules/legionCombatCenter/panel/LegionCombatCenterPanel.h"
#include "modules/legionCombatCenter/view/LegionCombatCenterView.h"

namespace entrytest {
namespace {

using engine::Value;
using Strings = std::vector<std::string>;

// One entry of the dungeonInfos list. The caps are fixed at 5 events and 3 boxes, so chapter(1,
// true, 4, 2) has to read as 4/5 and 2/3, while the defaults give a chapter with every event done
// and no box waiting.
Value chapter(int64_t id, bool open, int64_t events = 5, int64_t boxes = 0) {
    return Value::map({{"id", id}, {"openFlag", open ? 1 : 0}, {"curCapterCount", events}, {"maxCapterCount", 5},
                       {"curBoxCount", boxes}, {"maxBoxCount", 3}});
}

Value summary(int64_t left, std::vector<Value> chapters) {
    Value list = Value::list();
    for (const Value& c : chapters) list.push(c);
    return Value::map({{"curCount", left}, {"totalCount", 5}, {"dungeonInfos", list}});
}

struct LegionCombatCenterTest : LegionScreenFixture {
    void openCentre() {
        setup.proxies["DungeonX"] = [this] {
            return engine::RefPtr<framework::BasicProxy>(engine::make<modulestest::FakeDungeonX>(calls));
        };
        setup.proxies["BattleActivity"] = [this] {
            return engine::RefPtr<framework::BasicProxy>(engine::make<modulestest::FakeBattleActivity>(calls));
        };
        enterLegion();
        // Chapter 2 comes before chapter 1 on purpose: the cases expect chapter 1 in the first
        // half, so the panel must order them by id. Five chapters also leave the last row half
        // filled.
        dungeon().summary = summary(3, {chapter(2, false), chapter(1, true, 4, 2), chapter(3, false), chapter(4, false),
                                        chapter(5, false)});
        game->getMsgCenter().addEventListener(std::string(game::AppEvent::MODULE_EVENT),
                                              std::string(game::AppEvent::MODULE_OPEN_EVENT),
                                              engine::Callback::lambda([this](const Value& r) { opened.push_back(r); }));
        open();
        // Drops whatever the centre's own opening recorded, so a case sees just the modules opened
        // by its own taps.
        opened.clear();
    }
    // Kept apart from openCentre so that a case can close the window and open it again without
    // registering the proxies or the listener a second time.
    void open() {
        openModule("LegionCombatCenterModule");
        step(0.5);  // after the module-jump animation
    }
    modulestest::FakeDungeonX& dungeon() { return *dynamic_cast<modulestest::FakeDungeonX*>(game->getProxy("DungeonX")); }
    modulestest::FakeBattleActivity& battle() {
        return *dynamic_cast<modulestest::FakeBattleActivity*>(game->getProxy("BattleActivity"));
    }
    game::LegionCombatCenterView& view() {
        // Works once the module has been opened, since the state has to know it by name.
        return *dynamic_cast<game::LegionCombatCenterModule*>(state()->getModule("LegionCombatCenterModule"))
                    ->getLegionCombatCenterView();
    }
    component::UITabControl& tabs() { return *view().getLegionCombatCenterPanel()->getTabs(); }
    framework::BasicPanel& chapters() { return *view().getPanel(game::LegionCapterPanel::NAME); }
    framework::BasicPanel& activity() { return *view().getPanel(game::LegionActivityPanel::NAME); }
    // Counts the rows a player sees. Items that are hidden are passed over, so a list that shrinks
    // by hiding its items still gives the right number.
    std::vector<engine::Widget*> rows() {
        std::vector<engine::Widget*> shown;
        for (const auto& item : chapters().child<engine::ListView>("ListView")->getItems())
            if (item->isVisible()) shown.push_back(item.get());
        return shown;
    }
    // Rows count from 0 and halves from 1, so chapter 2 is half(0, 2) and chapter 5 is half(2, 1).
    // A row that isn't shown throws from at() instead of giving a wrong widget.
    engine::Widget* half(std::size_t row, int k) { return framework::BasicPanel::child(rows().at(row), "Panel" + std::to_string(k)); }
    // A rich label's segments, joined.
    static std::string plain(engine::Node* label) {
        // Just the direct text children are joined; other kinds of node below the label add
        // nothing.
        std::string joined;
        for (const auto& c : label->getChildren())
            if (auto* t = dynamic_cast<engine::Text*>(c.get())) joined += t->getString();
        return joined;
    }
    // The text of a rich label below a label, "" when it is hidden or missing.
    static std::string rich(engine::Node* under) {
        auto* label = under ? dynamic_cast<component::TipLineLabel*>(under->getChildByName("richLabel")) : nullptr;
        return label && label->isVisible() ? plain(label) : "";
    }
    // Drops the alpha so the result compares with a Color3B. The index counts all children of the
    // label, not the text ones alone, and a child that is no text gives the default colour.
    static engine::Color3B segmentColour(engine::Node* label, std::size_t segment) {
        auto* t = dynamic_cast<engine::Text*>(label->getChildren().at(segment).get());
        const engine::Color4B c = t ? t->getTextColor() : engine::Color4B();
        return {c.r, c.g, c.b};
    }
    void chapterUpdate() {
        dungeon().sendNotification(game::AppEvent::PROXY_DUNGEONX_CHAPTER_UPDATE, Value::map());
        step(0.25);
    }

    std::vector<std::string> calls;
    // The payloads of the module-open events, in order, caught by the listener from openCentre.
    std::vector<Value> opened;
};

TEST_F(LegionCombatCenterTest, TheChaptersGoTwoToARowWithTheirBoxesCountsAndLocks) {
    openCentre();
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_FALSE(half(2, 2)->isVisible()) << "the fifth chapter stands alone";
    EXPECT_EQ(text(half(0, 1), "nameLab"), "讨伐倭寇");
    EXPECT_EQ(text(half(0, 2), "nameLab"), "讨伐高丽");

    // Chapter 1 is open with its boxes waiting.
    EXPECT_TRUE(visible(half(0, 1), "boxImg"));
    EXPECT_NE(framework::BasicPanel::child(half(0, 1), "boxImg")->getChildren().size(), 0u) << "the box's effect";
    EXPECT_TRUE(framework::BasicPanel::child(half(0, 1), "startBtn")->isEnabled());
    // An open chapter writes its counts in a rich label below infoLab, while a locked one writes
    // plain text in infoLab itself. Each state must clear the other's, which is why both are read
    // here and below.
    EXPECT_EQ(rich(framework::BasicPanel::child(half(0, 1), "infoLab")), word(3601) + "4/5");
    EXPECT_EQ(rich(framework::BasicPanel::child(half(0, 1), "rewardLab")), word(3602) + "2/3");

    // A locked chapter takes no tap and names the one before it.
    EXPECT_FALSE(visible(half(0, 2), "boxImg"));
    EXPECT_FALSE(framework::BasicPanel::child(half(0, 2), "startBtn")->isEnabled());
    EXPECT_EQ(text(half(0, 2), "infoLab"), word(3603, {Value("讨伐倭寇")}));
    EXPECT_EQ(rich(framework::BasicPanel::child(half(0, 2), "infoLab")), "");
    // Chapter 5 is locked behind chapter 4, so the name is that of the chapter just before it and
    // not of the last open one, chapter 1.
    EXPECT_EQ(text(half(2, 1), "infoLab"), word(3603, {Value("讨伐新罗")}));
    step(1);
    stage.render("LegionCombatCenterPanel");

    // The same half drawn open again after it showed the chapter locked.
    dungeon().summary = summary(0, {chapter(1, true), chapter(2, true, 1, 0)});
    // Chapter 2 turns from locked to open in the same half. The button must wake up, the lock text
    // must go, and the rich label must come back with 1/5. Two chapters fill a single row.
    chapterUpdate();
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_TRUE(framework::BasicPanel::child(half(0, 2), "startBtn")->isEnabled());
    EXPECT_EQ(rich(framework::BasicPanel::child(half(0, 2), "infoLab")), word(3601) + "1/5");
    EXPECT_EQ(text(half(0, 2), "infoLab"), "");
}

TEST_F(LegionCombatCenterTest, TheChallengesLeftShowRedOnlyAtNone) {
    openCentre();
    // The label is found as the last child of downPanel, so a node added after it would break this
    // lookup. The pointer is held through both updates, which means the panel has to refill the
    // same label.
    auto* left = dynamic_cast<component::TipLineLabel*>(
        chapters().getChildByName("downPanel")->getChildren().back().get());
    ASSERT_NE(left, nullptr);
    // 3 comes first and 0 second, so the label must turn from green to red on a redraw and not
    // just start out red.
    for (int64_t count : {3, 0}) {
        dungeon().summary = summary(count, {chapter(1, true)});
        chapterUpdate();
        EXPECT_EQ(plain(left), word(3604) + std::to_string(count) + "/5");
        // Segment 1 is the second piece of the line, after the leading words, and it is the one
        // whose colour depends on the count.
        const engine::Color3B shown = segmentColour(left, 1);
        const engine::Color3B expected = count == 0 ? engine::Color3B(0xff, 0x3e, 0x3e) : engine::Color3B(0x25, 0xef, 0x3c);
        EXPECT_TRUE(shown == expected) << count;
    }
    EXPECT_EQ(text(chapters().getChildByName("downPanel"), "Label_tip"), word(3605));
}

TEST_F(LegionCombatCenterTest, AnOpenChapterOpensTheDungeonMapOnItself) {
    openCentre();
    // Removes the requests made while opening, so the list below can be compared whole.
    calls.clear();
    tap(framework::BasicPanel::child(half(0, 2), "startBtn"));  // locked
    step(0.25);
    EXPECT_TRUE(opened.empty());
    tap(framework::BasicPanel::child(half(0, 1), "startBtn"));
    step(0.25);
    // Both taps fall after the clear, so this single entry also shows that the locked chapter's
    // tap reached no proxy.
    EXPECT_EQ(calls, Strings{"DungeonX.setCurChapterID 1"});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["moduleName"].asText(), "DungeonXModule");
    EXPECT_EQ(opened[0]["extraMsg"]["info"]["id"].asInt(), 1);
}

TEST_F(LegionCombatCenterTest, EveryOpeningAsksForTheChaptersAndLandsOnTheChapterTab) {
    openCentre();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "DungeonX.onTriggerNet270000Req {}"), 1);
    tabs().setTabSelectByName(game::LegionActivityPanel::NAME);
    step(0.25);
    // A chapter update while the activity tab shows is drawn when the chapter tab shows again.
    dungeon().summary = summary(1, {chapter(1, true)});
    chapterUpdate();
    // Still the three rows of the first five chapters, although the summary now holds one: the
    // hidden tab was not redrawn.
    EXPECT_EQ(rows().size(), 3u);

    tap(view().getLegionCombatCenterPanel()->getCloseBtn());
    step(0.5);
    EXPECT_FALSE(shown("LegionCombatCenterModule"));
    open();
    // The window was closed on the activity tab, so coming back to the chapters is the work of the
    // opening itself.
    EXPECT_EQ(tabs().getCurPanelName(), std::optional<std::string>(game::LegionCapterPanel::NAME));
    // One request for each of the two openings; switching tabs and the update in between added
    // none.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "DungeonX.onTriggerNet270000Req {}"), 2);
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(LegionCombatCenterTest, TheMeleeRowShowsTheMeleesStateAndAsksForItsStatus) {
    openCentre();
    tabs().setTabSelectByName(game::LegionActivityPanel::NAME);
    step(0.25);
    struct Case {
        int64_t worldState;
        int text;
    };
    // States 1 to 3 share one text. State 4 goes back to the text of state 0, so a plain test for
    // non-zero would not do.
    for (const Case& c : {Case{0, 280137}, Case{1, 280138}, Case{2, 280138}, Case{3, 280138}, Case{4, 280137}}) {
        battle().warlords = c.worldState;
        battle().sendNotification(game::AppEvent::PROXY_BATTLEACTIVITY_UPDATE_LISTVIEW, Value::map());
        step(0.25);
        EXPECT_EQ(text(activity().getChildByName("meleePanel"), "stateTxt"), word(c.text)) << c.worldState;
    }
    calls.clear();
    tap(activity().child("meleePanel/joinBtn"));
    EXPECT_EQ(calls, Strings{"BattleActivity.onTriggerNet330000Req 2"});

    // Outside a legion the melee is not asked for.
    attrs({{game::PlayerPowerDefine::POWER_LegionId, 0}});
    step(0.5);
    toasts.clear();
    tap(activity().child("meleePanel/joinBtn"));
    EXPECT_EQ(toasts, Strings{word(280139)});
    // The one call is the request from the first tap, so the refused tap added nothing.
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
}  // namespace entrytest
