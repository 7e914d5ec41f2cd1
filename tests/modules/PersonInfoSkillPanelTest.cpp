// The commander's skills tab: the level and book needs of each skill's next
// step, the books bought with gold after asking, the top level, the replies
// the skill store keeps, and a show that draws again only after a change.
#include "modules/personInfo/panel/PersonInfoSkillPanel.h"

#include <gtest/gtest.h>

#include "PersonInfoFixture.h"
#include "engine/ui/Button.h"
#include "game/proxy/SkillProxy.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

constexpr int64_t SKILL_BOOK = 4012;

struct PersonInfoSkillPanelTest : PersonInfoFixture {
    // Starts a run, logs in through message 20000 with the given level, gold, books and skills,
    // then opens the commander screen on the skills tab. Each call begins a new run, so a test
    // that calls it more than once must end the run in between.
    void openSkills(int64_t level, int64_t books, int64_t gold, Value skills) {
        addModule("RechargeModule");
        start();
        Value items = Value::list();
        // With zero books the login's item list stays empty, so that case shows how the panel
        // treats an item it has no record of rather than a record with a count of 0.
        if (books > 0) items.push(Value::map({{"typeid", SKILL_BOOK}, {"num", books}}));
        game->netChannel().deliver(2, 20000,
                                   Value::map({{"actorInfo", actorRecord("赵云", {{P::POWER_level, level}, {P::POWER_gold, gold}})},
                                               {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})},
                                               {"itemList", items},
                                               {"skillInfos", skills}}));
        step(0.5);
        openCommander(game::PersonInfoSkillPanel::NAME);
        // The login and the opening may send requests or raise toasts of their own; both journals
        // are emptied so that a test sees just what its own taps cause.
        forgetSent();
        toasts.clear();
    }
    game::PersonInfoSkillPanel& skills() {
        // The cast is unchecked, so the panel registered under NAME must really be of this type,
        // and the commander screen must already be open.
        return *static_cast<game::PersonInfoSkillPanel*>(view().getPanel(game::PersonInfoSkillPanel::NAME));
    }
    engine::Button* up(int64_t id) {
        return framework::BasicPanel::child<engine::Button>(skills().getRow(id), "itemBtn/upBtn");
    }
    std::string name(int64_t id) {
        auto* text = framework::BasicPanel::child<engine::Text>(skills().getRow(id), "itemBtn/Label_name");
        // A missing label gives a readable mismatch instead of a null dereference.
        return text ? text->getString() : "<none>";
    }
    static Value skill(int64_t id, int64_t level) { return Value::map({{"skillId", id}, {"level", level}}); }
};

TEST_F(PersonInfoSkillPanelTest, AStepNeedsTheNextPlayerLevelAndAsManyBooks) {
    struct Case {
        int64_t level, books, gold;
        bool enabled;
        std::string box;      // "" when the request goes at once or nothing happens
        std::string request;  // "" when nothing is sent
    };
    // Skill 1 stands at level 10, so its next step is 11. Player level 10 is too low even with 20
    // books. At level 11, 4 books leave 7 to buy at 9 gold each, hence 63: with 63 gold the
    // confirmed purchase goes out as type 1, with 62 the box still appears but confirming sends
    // nothing. With 11 books the request goes at once as type 0.
    for (const Case& c : {Case{10, 20, 0, false, "", ""},
                          Case{11, 4, 63, true, "战法秘籍不足，是否花费63元宝购买并升级？", R"({"skillId":1,"type":1})"},
                          Case{11, 4, 62, true, "战法秘籍不足，是否花费63元宝购买并升级？", ""},
                          Case{11, 11, 0, true, "", R"({"skillId":1,"type":0})"}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.books) + "/" + std::to_string(c.gold));
        openSkills(c.level, c.books, c.gold, Value::list({skill(1, 10)}));
        ASSERT_TRUE(skills().isVisible());
        EXPECT_EQ(name(1), "命中诀窍 Lv.10");
        EXPECT_EQ(up(1)->isTouchEnabled(), c.enabled);
        tap(up(1));
        step(0.1);
        EXPECT_EQ(boxText(), c.box);
        if (!c.box.empty()) tapBox("okBtn");
        const std::vector<std::string> sentUp = sent(120001);
        EXPECT_EQ(sentUp, c.request.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.request});
        // The next case logs in again, so this run has to be closed first.
        endRun();
    }
}

TEST_F(PersonInfoSkillPanelTest, TheTopLevelAndAMissingSkill) {
    // Player and skill both stand at 80, so the disabled button comes from the skill's top level
    // and not from a player level that is too low.
    openSkills(80, 0, 0, Value::list({skill(2, 80)}));
    EXPECT_FALSE(up(2)->isTouchEnabled());
    EXPECT_EQ(up(2)->getTitleText(), "已满级");
    EXPECT_EQ(skills().skillTip(2).size(), 1u);
    EXPECT_EQ(name(3), "暴击诀窍 Lv.0") << "a skill the list lacks is at level 0";
    EXPECT_TRUE(up(3)->isTouchEnabled());
    EXPECT_EQ(skills().getItem1(), skills().getRow(1));
    stage.render("PersonInfoSkillPanel");
}

TEST_F(PersonInfoSkillPanelTest, TheRepliesRedrawTheRows) {
    openSkills(20, 30, 100, Value::list({skill(1, 3)}));
    // Skill 4 is absent from the login and so at level 0, one book away from level 1. The tap
    // matters beyond sending: it makes 4 the skill whose reply is accepted below.
    tap(up(4));
    game->netChannel().deliver(12, 120001, Value::map({{"rs", 0}, {"skillInfo", skill(4, 1)}}));
    step(0.1);
    EXPECT_EQ(name(4), "抗暴诀窍 Lv.1");
    ASSERT_EQ(toasts.size(), 1u);
    game->netChannel().deliver(12, 120001, Value::map({{"rs", 0}, {"skillInfo", skill(1, 9)}}));
    step(0.1);
    EXPECT_EQ(name(1), "命中诀窍 Lv.3") << "a reply for a skill not asked for is dropped";
    // This reply holds a list under skillInfo where 120001 holds a single record, and it is
    // applied to its rows although the test tapped nothing for it.
    game->netChannel().deliver(12, 120002, Value::map({{"rs", 0}, {"skillInfo", Value::list({skill(1, 0), skill(4, 0)})}}));
    step(0.1);
    EXPECT_EQ(name(1), "命中诀窍 Lv.0");
    EXPECT_EQ(toasts.back(), "更新成功！");
}

}  // namespace
}  // namespace entrytest
