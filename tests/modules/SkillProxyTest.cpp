// The commander's skill list, upgrades of the selected skill and resets.
#include <gtest/gtest.h>

#include "PlayerDataFixture.h"
#include "game/events/AppEvent.h"
#include "game/proxy/SkillProxy.h"

namespace {

using engine::Value;
using game::AppEvent;
using game::SkillProxy;

// Feeds the skill store server messages and compares its list, its upgrade data and the events it
// raised. Message 20000 seeds the list, 120001 raises the selected skill and 120002 brings the
// levels after a reset. The constructor subscribes to the update event before a test body runs, so
// the journal shows which messages raised it. List checks compare JSON text, which makes the order
// of the rows part of the expectation.
Value skill(int64_t id, int64_t level) { return Value::map({{"skillId", id}, {"level", level}}); }

class SkillProxyTest : public modulestest::PlayerDataFixture {
protected:
    SkillProxyTest() { listen({AppEvent::PROXY_SKILL_INFO_UPDATE}); }
    SkillProxy& skills = add(engine::make<SkillProxy>());
};

TEST_F(SkillProxyTest, RowsByIdWithPositionEqualToId) {
    const auto& rows = skills.getSkillConfData();
    ASSERT_EQ(rows.size(), 12u);
    // Keys start at 1 while positions start at 0, so position i holds skill i + 1 and rows[5]
    // below is skill 6.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].key(), Value(static_cast<int64_t>(i + 1)));
    EXPECT_EQ(rows[5]["name"], Value("骑兵强攻"));
}

TEST_F(SkillProxyTest, TheFirstLevelOfASkillNotHeldYetJoinsTheList) {
    skills.syncNetRecv(20000, Value::map({{"skillInfos", Value::list({skill(2, 3)})}}));
    // The selection has to come before the reply: a 120001 for a skill other than the selected one
    // is dropped, and skill 5 would not join the list.
    skills.setSelectedSkillID(5);
    skills.syncNetRecv(120001, Value::map({{"rs", 0}, {"skillInfo", skill(5, 1)}}));
    EXPECT_EQ(skills.getSkillListData().toJson(), R"([{"skillId":2,"level":3},{"skillId":5,"level":1}])");
}

TEST_F(SkillProxyTest, ListsUpgradesAndResets) {
    skills.syncNetRecv(20000,
                       Value::map({{"skillInfos", Value::list({skill(1, 0), skill(2, 3)})}}));
    // An empty list does not clear the two skills already held, and neither 20000 message leaves
    // an entry in the journal.
    skills.syncNetRecv(20000, Value::map({{"skillInfos", Value::list()}}));
    // With rs 1 the event is still raised but the payload is not stored: skill 1 stays at level 0
    // instead of 9.
    skills.syncNetRecv(120000, Value::map({{"rs", 1}, {"skillInfos", Value::list({skill(1, 9)})}}));
    EXPECT_EQ(skills.getSkillListData().toJson(),
              R"([{"skillId":1,"level":0},{"skillId":2,"level":3}])");
    EXPECT_EQ(journal, (std::vector<std::string>{"proxy_skill_info_update:[120000]"}));

    skills.setSelectedSkillID(2);
    skills.syncNetRecv(120001, Value::map({{"rs", 0}, {"skillInfo", skill(1, 1)}}));
    EXPECT_EQ(journal.size(), 1u) << "an upgrade of another skill is ignored";
    skills.syncNetRecv(120001, Value::map({{"rs", 0}, {"skillInfo", skill(2, 4)}}));
    EXPECT_EQ(skills.getSkillListData()[1]["level"], Value(4));
    EXPECT_EQ(skills.getSkillUpData().info["level"], Value(4));
    EXPECT_EQ(skills.getSkillUpData().row["name"], Value("闪避诀窍"));

    // The reply names the skills as 3, 1, 2; the list comes out ordered by id, and skill 3, not
    // held before, is added.
    skills.syncNetRecv(
        120002, Value::map({{"rs", 0},
                            {"skillInfo", Value::list({skill(3, 0), skill(1, 0), skill(2, 0)})}}));
    EXPECT_EQ(skills.getSkillListData().toJson(),
              R"([{"skillId":1,"level":0},{"skillId":2,"level":0},{"skillId":3,"level":0}])");
    EXPECT_EQ(journal, (std::vector<std::string>{"proxy_skill_info_update:[120000]",
                                                 "proxy_skill_info_update:[120001]",
                                                 "proxy_skill_info_update:[120002]"}));

    // A reset drops the list and the upgrade info, while the selected id and the twelve table rows
    // outlive it.
    skills.resetAttr();
    EXPECT_TRUE(skills.getSkillListData().empty());
    EXPECT_TRUE(skills.getSkillUpData().info.isNull());
    EXPECT_EQ(skills.getSelectedSkillID(), 2);
    EXPECT_EQ(skills.getSkillConfData().size(), 12u);
}

TEST_F(SkillProxyTest, RequestsGoToTheSkillModule) {
    skills.onTriggerNet120000Req(Value::map());
    skills.onTriggerNet120001Req(Value::map({{"skillId", 3}, {"type", 1}}));
    skills.onTriggerNet120002Req(Value::map());
    EXPECT_EQ(sentCommands(), (std::vector<int64_t>{120000, 120001, 120002}));
    EXPECT_EQ(game.channel.sent[1].toJson(),
              R"({"moduleId":12,"cmdId":120001,"obj":{"skillId":3,"type":1}})");
}

}  // namespace
