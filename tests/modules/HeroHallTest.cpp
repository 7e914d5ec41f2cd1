// The generals hall over the real hero store and a test server: it opens on
// its training tab every time, which lists the held heroes but the cards;
// the formations tab draws locked, unlocked
// and top-level formations from the store's levels, its dialogs show a
// level's totals and what the next adds, the level-up request, the redraw
// after the reply and the close at the top level; a formations push while
// the training tab shows is drawn when the formations tab is.
#include "modules/heroHall/HeroHallModule.h"

#include <gtest/gtest.h>

#include "CityScreenFixture.h"
#include "framework/utils/StringUtils.h"
#include "game/const/SoldierDefine.h"
#include "game/proxy/HeroProxy.h"
#include "game/proxy/SoldierProxy.h"
#include "modules/heroHall/panel/HeroFormationCheckPanel.h"
#include "modules/heroHall/panel/HeroFormationLvUpPanel.h"
#include "modules/heroHall/panel/HeroHallFormationPanel.h"
#include "modules/heroHall/panel/HeroHallPanel.h"
#include "modules/heroHall/panel/HeroHallTrainPanel.h"
#include "modules/heroHall/view/HeroHallView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::HeroFormationCheckPanel;
using game::HeroFormationLvUpPanel;
using game::HeroHallFormationPanel;

// The item whose held count loginWith sets; the level-up dialog shows that count in its first
// requirement row.
constexpr int64_t FORMATION_ITEM = 4048;

// Drives the hall through its module, view and panels. A test logs in with loginWith, which also
// starts the game, so one that loops over cases has to call endGame before the next login.
struct HeroHallTest : CityScreenFixture {
    // Logs in with the formation levels (id -> level), the formation items and the heroes held.
    void loginWith(const std::map<int64_t, int64_t>& levels, int64_t items = 20, Value heroes = Value::list()) {
        start();
        Value formations = Value::list();
        // A formation left out of the map is not sent at all, which is how a test gets a locked
        // one.
        for (const auto& [id, level] : levels)
            formations.push(Value::map({{"formationId", id}, {"formationLv", level}}));
        game->netChannel().deliver(
            2, 20000,
            Value::map({{"actorInfo", actorRecord("赵云", {})},
                        {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})},
                        {"itemList", Value::list({Value::map({{"typeid", FORMATION_ITEM}, {"num", items}})})},
                        {"heroInfo", heroes},
                        {"formationInfo", formations}}));
        step(0.5);
    }
    // The server answers each level-up with the formation it levelled.
    void answerLevelUps() {
        // The reply names the formation under Id and carries no level. The client has to raise its
        // own stored level by one, which is what the tests of the redraw rely on.
        gameServer.answer(30, 300002, [this](const testsupport::TestGameServer::Message&, const Value& fields) {
            return std::vector<testsupport::TestGameServer::Message>{
                gameServer.message(30, 300002, Value::map({{"rs", 0}, {"Id", fields["formationId"]}}))};
        });
    }
    void openHall() { openModule("HeroHallModule"); }
    void closeHall() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", "HeroHallModule"}}));
        step(0.5);
    }
    // Usable only after openHall: neither the module lookup nor the cast is checked here, and
    // panel, icon, caption and label all go through it.
    game::HeroHallView& view() {
        return *dynamic_cast<game::HeroHallModule*>(state()->getModule("HeroHallModule"))->getHeroHallView();
    }
    template <class Panel>
    Panel& panel() {
        // The static cast relies on NAME being the key under which the view keeps a panel of
        // exactly this class.
        return *static_cast<Panel*>(view().getPanel(Panel::NAME));
    }
    void showFormations() {
        panel<game::HeroHallPanel>().getTabs()->setTabSelectByName(HeroHallFormationPanel::NAME);
        step(0.5);
    }
    engine::Widget* icon(int64_t id) { return panel<HeroHallFormationPanel>().getFormationIcon(id); }
    // The name label is a sibling of the icon, so it is reached through the icon's parent. A
    // missing icon or label yields a marker text, which makes the comparison fail readably instead
    // of crashing.
    std::string caption(int64_t id) {
        engine::Widget* i = icon(id);
        auto* name = i ? dynamic_cast<engine::Text*>(i->getParent()->getChildByName("nameLab")) : nullptr;
        return name ? name->getString() : "<none>";
    }
    template <class Panel>
    std::string label(const std::string& path) {
        auto* text = panel<Panel>().template child<engine::Text>(path);
        return text ? text->getString() : "<none>";
    }
    void tapFormation(int64_t id) {
        tap(icon(id));
        step(0.5);
    }
    std::string word(int id) { return std::string(game::TextWords::getTextWord(id).value_or("")); }
};

TEST_F(HeroHallTest, EveryOpeningShowsTheTrainingTab) {
    loginWith({{101, 1}});
    openHall();
    for (int opening = 1; opening <= 2; ++opening) {
        EXPECT_TRUE(panel<game::HeroHallTrainPanel>().isVisible()) << opening;
        EXPECT_FALSE(panel<HeroHallFormationPanel>().isVisible()) << opening;
        // The hall is closed with the formations tab selected, so the second pass would fail if
        // the hall remembered the last tab.
        showFormations();
        closeHall();
        openHall();
    }
}

TEST_F(HeroHallTest, TheTrainingTabListsTheHeldHeroesButTheCardsAndFollowsTheChangePush) {
    auto hero = [](uint32_t dbId, int64_t type) {
        return Value::map({{"heroDbId", Value(framework::StringUtils::int32ToFixed64(dbId))},
                           {"heroId", type},
                           {"heroLv", 1},
                           {"heroExp", 0},
                           {"heroStar", 0},
                           {"heroPosition", 0},
                           {"strategicsInfo", Value::list()}});
    };
    struct Case {
        Value held;
        std::size_t rows;
    };
    // Type 101 is a card and gets no row: a hall holding only that card lists nothing, and holding
    // it with types 5 and 22 gives two rows.
    for (const Case& c : {Case{Value::list(), 0}, Case{Value::list({hero(1, 101)}), 0},
                          Case{Value::list({hero(1, 101), hero(2, 5), hero(3, 22)}), 2}}) {
        loginWith({}, 20, c.held);
        openHall();
        component::UIHeroPanel* list = panel<game::HeroHallTrainPanel>().getHeroList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getRows().size(), c.rows) << c.held.size() << " held";
        EXPECT_EQ(list->getMode(), component::UIHeroPanel::Train);
        // The push carries only the new hero, whose type is not a card. The rows grow from 0 to 1
        // or from 2 to 3, so the heroes already held must survive the push.
        game->netChannel().deliver(2, 20007, Value::map({{"rs", 0}, {"heros", Value::list({hero(9, 7)})}}));
        step(0.5);
        // The list pointer was taken before the push, so this also requires the open list to be
        // refilled in place.
        EXPECT_EQ(list->getRows().size(), c.rows + 1) << "a new hero joins the shown list";
        endGame();
    }
}

TEST_F(HeroHallTest, AFormationIsLockedWithItsConditionLevelledUpOrViewedAtItsTop) {
    // Three states in one login: 101 is below its top, 102 stands at its top level 10, and 103 is
    // not sent and so stays locked, its caption giving the unlock condition instead of a name and
    // level.
    loginWith({{101, 2}, {102, 10}});
    openHall();
    showFormations();
    EXPECT_EQ(caption(101), "鱼鳞阵2" + word(290008));
    EXPECT_EQ(caption(103), "兵营达到16级");
    EXPECT_FALSE(icon(103)->isTouchEnabled()) << "a locked formation takes no taps";
    struct Case {
        int64_t id;
        const char* opens;
    };
    // The tap picks the dialog by level: a formation at its top opens the view-only one, one below
    // it the level-up dialog.
    for (const Case& c : {Case{102, HeroFormationCheckPanel::NAME}, Case{101, HeroFormationLvUpPanel::NAME}}) {
        tapFormation(c.id);
        EXPECT_TRUE(view().getPanel(c.opens)->isVisible()) << c.id;
        // Hidden again so that the next tap starts from the bare tab and the visibility check
        // cannot be met by a dialog left open.
        view().getPanel(c.opens)->hide();
        step(0.5);
    }
    tapFormation(102);
    EXPECT_EQ(label<HeroFormationCheckPanel>("mainPanel/nameLab"), "Lv.10 鹤翼阵");
    EXPECT_EQ(label<HeroFormationCheckPanel>("mainPanel/attrLab1"), "血量上限 60");
}

TEST_F(HeroHallTest, TheLevelUpShowsTheSumOfTheLevelsWhileTheFightValuesUseTheCurrentLevelAlone) {
    struct Case {
        int64_t level;
        std::string hp, atk;
        int64_t fightHp, fightAtk;
    };
    // Level n of formation 101 is worth 40n hit points and 2n attack. At level 3 the dialog sums
    // the levels, 40 + 80 + 120 = 240 and 2 + 4 + 6 = 12, and offers level 4's 160 and 8. The
    // fight values take level 3 alone: 120 and 6.
    for (const Case& c : {Case{1, "40 +80", "2 +4", 40, 2}, Case{2, "120 +120", "6 +6", 80, 4},
                          Case{3, "240 +160", "12 +8", 120, 6}}) {
        SCOPED_TRACE(c.level);
        loginWith({{101, c.level}}, 12);
        openHall();
        showFormations();
        tapFormation(101);
        EXPECT_EQ(label<HeroFormationLvUpPanel>("mainPanel/lvLab"), "Lv." + std::to_string(c.level));
        EXPECT_EQ(label<HeroFormationLvUpPanel>("mainPanel/attrLab1"), "血量上限");
        EXPECT_EQ(label<HeroFormationLvUpPanel>("mainPanel/valueLab1"), c.hp);
        EXPECT_EQ(label<HeroFormationLvUpPanel>("mainPanel/valueLab2"), c.atk);
        EXPECT_EQ(label<HeroFormationLvUpPanel>("mainPanel/need1/haveLab"), "12");
        EXPECT_EQ(label<HeroFormationLvUpPanel>("mainPanel/need1/needLab"), "/15");
        // This level-up asks for one kind of item, so the second requirement row has to be hidden
        // rather than left with stale text.
        EXPECT_FALSE(panel<HeroFormationLvUpPanel>().child("mainPanel/need2")->isVisible());
        auto* soldiers = dynamic_cast<game::SoldierProxy*>(game->getProxy("Soldier"));
        const Value with = soldiers->getPowerListValue(101);
        const Value without = soldiers->getPowerListValue(101, true);
        // The second list, taken with the flag set, is the baseline, so the difference isolates
        // what the formation adds. The POWER_ constants count from 1 and the list from 0, hence
        // the minus one.
        EXPECT_EQ(with[game::SoldierDefine::POWER_hp - 1].asInt() - without[game::SoldierDefine::POWER_hp - 1].asInt(),
                  c.fightHp);
        EXPECT_EQ(with[game::SoldierDefine::POWER_atk - 1].asInt() - without[game::SoldierDefine::POWER_atk - 1].asInt(),
                  c.fightAtk);
        if (c.level == 2) stage.render("HeroHallPanel-formation");
        endGame();
    }
}

TEST_F(HeroHallTest, TheSendButtonAsksTheServerAndTheDialogRedrawsAfterTheReplyOrClosesAtTheTop) {
    // 101 has room to grow after one level-up, while 104 is one level short of its top, so one
    // request leads to a redraw and the other to the close.
    loginWith({{101, 2}, {104, 9}});
    answerLevelUps();
    openHall();
    showFormations();
    tapFormation(101);
    // Clears what login and opening sent, so the exact comparison below sees only the request of
    // this tap.
    forgetSent();
    tap(panel<HeroFormationLvUpPanel>().child("mainPanel/upBtn"));
    EXPECT_EQ(sent(300002), std::vector<std::string>{R"({"formationId":101})"});
    step(0.5);
    // The dialog stays open and is redrawn from the raised level: 2 becomes 3 and the total goes
    // from 120 to 240. The caption on the tab behind it has to follow as well.
    EXPECT_EQ(label<HeroFormationLvUpPanel>("mainPanel/lvLab"), "Lv.3");
    EXPECT_EQ(label<HeroFormationLvUpPanel>("mainPanel/valueLab1"), "240 +160");
    EXPECT_EQ(caption(101), "鱼鳞阵3" + word(290008));
    panel<HeroFormationLvUpPanel>().hide();
    step(0.5);

    tapFormation(104);
    tap(panel<HeroFormationLvUpPanel>().child("mainPanel/upBtn"));
    step(1);
    EXPECT_FALSE(panel<HeroFormationLvUpPanel>().isVisible()) << "level 10 is formation 104's top";
    // Searched in the whole list of toasts, so another message shown around the close does not
    // matter.
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "阵法已升至满级"), toasts.end());
}

TEST_F(HeroHallTest, AFormationsPushWhileTheTrainingTabShowsIsDrawnWhenTheFormationsTabIs) {
    loginWith({{101, 1}});
    openHall();
    showFormations();
    EXPECT_EQ(caption(103), "兵营达到16级");
    // Keeps the label itself, so its text can be read while the tab is hidden, without asking the
    // panel for the icon again.
    auto* drawn = dynamic_cast<engine::Text*>(icon(103)->getParent()->getChildByName("nameLab"));
    ASSERT_NE(drawn, nullptr);
    panel<game::HeroHallPanel>().getTabs()->setTabSelectByName(game::HeroHallTrainPanel::NAME);
    step(0.5);
    game->netChannel().deliver(
        30, 300004,
        Value::map({{"formationInfo", Value::list({Value::map({{"formationId", 103}, {"formationLv", 1}})})}}));
    step(0.5);
    EXPECT_EQ(drawn->getString(), "兵营达到16级") << "the hidden tab is not drawn";
    // Selecting the tab again is what draws the pushed level: 103 turns from its condition into a
    // name with level 1. The push held 103 alone, so 101 must keep its level from the login.
    showFormations();
    EXPECT_EQ(caption(103), "锋矢阵1" + word(290008));
    EXPECT_EQ(caption(101), "鱼鳞阵1" + word(290008)) << "the push keeps the other formations";
}

}  // namespace
}  // namespace entrytest
