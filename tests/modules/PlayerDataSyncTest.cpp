// The player-data proxies together in the Game: the role data reaches every
// one of them before any hears that it has all arrived, and the pushes of one
// account keep them in step with each other until logout.
#include <gtest/gtest.h>

#include "framework/utils/StringUtils.h"
#include "game/proxy/GameProxyRegistry.h"
#include "game/proxy/ItemBuffProxy.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/RoleProxy.h"
#include "game/proxy/SettingProxy.h"
#include "game/proxy/SkillProxy.h"
#include "game/proxy/VipProxy.h"
#include "shell/ShellFixture.h"

namespace {

using engine::Value;

// One attribute record, in the shape used both by the role data's attrInfos and by the diffs of
// later pushes.
Value attr(int id, int64_t value) { return Value::map({{"typeid", id}, {"value", value}}); }
// A pushed num is the new total, not a change to add. A total of 0 takes the item out of the bag,
// as the reward push below does with item 2048.
Value item(int64_t typeId, int64_t num) { return Value::map({{"typeid", typeId}, {"num", num}}); }
// Type and powerId together identify a running buff, giving keys such as key_buff_1_69; itemId
// only says which item started it.
Value buff(int64_t itemId, int64_t type, int64_t powerId, int64_t remainTime) {
    return Value::map(
        {{"itemId", itemId}, {"type", type}, {"powerId", powerId}, {"remainTime", remainTime}});
}
Value skill(int64_t id, int64_t level) { return Value::map({{"skillId", id}, {"level", level}}); }

// Builds the login message the proxies share: each picks its own part out of the same record. The
// player id is in the 64-bit form that StringUtils makes.
Value roleData(Value attrs, Value items, Value buffs, Value skills, Value gift) {
    Value data = Value::map(
        {{"actorInfo", Value::map({{"attrInfos", attrs},
                                   {"name", "曹操"},
                                   {"playerId", framework::StringUtils::int32ToFixed64(7)},
                                   {"crusadeEnergyTime", -1}})},
         {"itemList", items},
         {"itemBuffInfo", buffs},
         {"skillInfos", skills}});
    // A null gift leaves the key out altogether instead of sending a null under it. The two differ
    // for the receiver: role data without the key keeps the gift state already held, as the last
    // push of the account test shows.
    if (!gift.isNull()) data.set("legionrewardinfo", gift);
    return data;
}

class PlayerDataSyncTest : public shelltest::ShellFixture {
protected:
    // Only fills the table of proxy factories; the game is built later by makeGame(). Between the
    // two a test can still swap an entry for its own proxy.
    PlayerDataSyncTest() { game::registerGameProxies(setup.proxies); }

    // The key must belong to a registered proxy, because the pointer is dereferenced unchecked. A
    // proxy of another type throws std::bad_cast, which fails the test instead of reading the
    // wrong object.
    template <class P>
    P& proxy(const char* key) {
        return dynamic_cast<P&>(*game->getProxy(key));
    }
    // Every getter of the player data that the pushes below move, in one line.
    std::string snapshot() {
        auto& role = proxy<game::RoleProxy>("Role");
        auto& items = proxy<game::ItemProxy>("Item");
        auto& buffs = proxy<game::ItemBuffProxy>("ItemBuff");
        auto& redPoints = proxy<game::RedPointProxy>("RedPoint");
        // Attribute 110 is printed as the level and 206 as the gold. The VIP level is asked of
        // VipProxy instead, so it also shows that attribute 114 got through to that proxy.
        std::string line = "init " + std::to_string(role.isInitInfo()) + " level " +
                           std::to_string(role.getRoleAttrValue(110)) + " gold " +
                           std::to_string(role.getRoleAttrValue(206)) + " vip " +
                           std::to_string(proxy<game::VipProxy>("Vip").getVipLevel()) + " items";
        // Items and buffs are written in the iteration order of their containers, and the expected
        // lines are compared as whole strings, so a change of container or ordering breaks them
        // even when the contents are right.
        for (const auto& [type, num] : items.getItemNum())
            line += " " + std::to_string(type) + "x" + std::to_string(num);
        line += " buffs";
        // The remaining time is looked up again from the record's item, type and power rather than
        // read from the record, so the line covers the lookup as well as the stored list.
        for (const auto& [key, record] : buffs.getItemBuffInfos())
            line += " " + key + "=" +
                    std::to_string(buffs.getBuffRemainTimeByMore(record["itemId"], record["type"],
                                                                 record["powerId"]));
        line += " skills " + proxy<game::SkillProxy>("Skill").getSkillListData().toJson();
        line += " gift " + role.getOpenServerData()["allDay"].toJson();
        // Entry 4 of the red points is the bag's dot and entry 11 the gift's. Both are derived
        // from other proxies' data, so they go stale first if a push updates the items or the gift
        // without a recount.
        line += " dots bag " + std::to_string(redPoints.getRedPointInfos()[4].num) + " gift " +
                std::to_string(redPoints.getRedPointInfos()[11].num);
        return line;
    }
};

// Sees, when told that the role data has all arrived, what the other proxies hold.
class ObserverProxy : public framework::BasicProxy {
public:
    // The callback is passed in because the snapshot belongs to the fixture; the observer itself
    // knows nothing of the other proxies.
    explicit ObserverProxy(std::function<std::string()> look)
        : BasicProxy("ObserverProxy"), _look(std::move(look)) {
        // Replaces the name given to the base constructor, so that the observer answers to the key
        // under which the test registers it.
        proxyName = "Battle";
    }
    // Appends rather than overwrites, so that a second notification would show up as an extra
    // entry.
    void afterInitSyncData() override { seen.push_back(_look()); }
    std::vector<std::string> seen;

private:
    std::function<std::string()> _look;
};

TEST_F(PlayerDataSyncTest, OneRoleDataFillsEveryProxyBeforeAnyHearsItHasArrived) {
    ObserverProxy* observer = nullptr;
    // Takes the place of the real Battle entry, and must be set before makeGame(), which runs the
    // factories. The lambda captures a local by reference, so it may not be called after this test
    // has returned.
    setup.proxies["Battle"] = [this, &observer] {
        auto made = engine::make<ObserverProxy>([this] { return snapshot(); });
        // The raw pointer owns nothing; the game's own reference keeps the observer alive while
        // the test reads it.
        observer = made.get();
        return engine::RefPtr<framework::BasicProxy>(made);
    };
    makeGame();
    // The test proves its point only from the first place in the list. If the observer heard
    // later, the proxies before it could have been told while those after them were still empty,
    // and the snapshot would look just as full.
    ASSERT_EQ(game->proxies().front().get(), observer) << "the observer hears first";
    // Every part but the gift is present, and attribute 114 is 2, which must come back as VIP
    // level 2.
    game->recvNet(20000, roleData(Value::list({attr(110, 9), attr(206, 40), attr(114, 2)}),
                                  Value::list({item(2048, 2), item(4012, 3)}),
                                  Value::list({buff(3001, 1, 69, 600)}), Value::list({skill(1, 2)}),
                                  Value()));
    // Comparing with a list of one line checks two things at once: what the proxies held at that
    // moment, and that the observer was told exactly once.
    EXPECT_EQ(observer->seen,
              (std::vector<std::string>{
                  "init 1 level 9 gold 40 vip 2 items 2048x2 4012x3 buffs key_buff_1_69=600 skills "
                  R"([{"skillId":1,"level":2}] gift null dots bag 1 gift 0)"}));
}

TEST_F(PlayerDataSyncTest, PushesOfOneAccountKeepTheProxiesInStepUntilLogout) {
    makeGame();
    // Day 2 of the gift with day 2 still to be claimed, which accounts for the gift dot of 1 in
    // the first lines below.
    const Value gift = Value::map({{"type", 1}, {"allDay", 2}, {"canGet", Value::list({2})}});
    // The expected text is the whole snapshot and not just the changed part, so each step also
    // shows what its push has to leave alone.
    struct Step {
        const char* name;
        int64_t cmd;
        Value data;
        std::string after;
    };
    // The steps build on each other and can't be reordered. The reward push drops item 2048 and
    // adds two others, moving the bag dot from 1 to 2. The daily reset moves the gift from day 2
    // to 3 and its dot from 1 to 2. Buff 3002 has the same type and power as 3001, so it takes
    // over that entry with 900 seconds. The second role data clears gold from 90 to 0 and VIP from
    // 3 to 0, since it names neither, but keeps the gift at 3.
    const Step steps[] = {
        {"role data", 20000,
         roleData(Value::list({attr(110, 9), attr(206, 40)}), Value::list({item(2048, 2)}),
                  Value::list({buff(3001, 1, 69, 600)}), Value::list({skill(1, 2)}), gift),
         R"(init 1 level 9 gold 40 vip 0 items 2048x2 buffs key_buff_1_69=600 skills [{"skillId":1,"level":2}] gift 2 dots bag 1 gift 1)"},
        {"attribute changes", 20002,
         Value::map({{"diffs", Value::list({attr(206, 90), attr(114, 3)})}}),
         R"(init 1 level 9 gold 90 vip 3 items 2048x2 buffs key_buff_1_69=600 skills [{"skillId":1,"level":2}] gift 2 dots bag 1 gift 1)"},
        {"reward push", 20007,
         Value::map({{"gettype", 59},
                     {"diffs", Value::list({attr(110, 10)})},
                     {"itemList", Value::list({item(2048, 0), item(1034, 5), item(3073, 1)})}}),
         R"(init 1 level 10 gold 90 vip 3 items 1034x5 3073x1 buffs key_buff_1_69=600 skills [{"skillId":1,"level":2}] gift 2 dots bag 2 gift 1)"},
        {"daily reset", 30103, Value::map(),
         R"(init 1 level 10 gold 90 vip 3 items 1034x5 3073x1 buffs key_buff_1_69=600 skills [{"skillId":1,"level":2}] gift 3 dots bag 2 gift 2)"},
        {"buff push from another item", 90003,
         Value::map(
             {{"rs", 0},
              {"itemBuffInfo", Value::list({buff(3002, 1, 69, 900), buff(3003, 2, 70, 30)})}}),
         R"(init 1 level 10 gold 90 vip 3 items 1034x5 3073x1 buffs key_buff_1_69=900 key_buff_2_70=30 skills [{"skillId":1,"level":2}] gift 3 dots bag 2 gift 2)"},
        {"a second role data replaces", 20000,
         roleData(Value::list({attr(110, 11)}), Value::list({item(4045, 1)}),
                  Value::list({buff(3003, 2, 70, 20)}), Value::list({skill(2, 1)}), Value()),
         R"(init 1 level 11 gold 0 vip 0 items 4045x1 buffs key_buff_2_70=20 skills [{"skillId":2,"level":1}] gift 3 dots bag 0 gift 2)"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Hands the record straight to the game, past the wire format, which the last test of this
        // file covers. The buff times are expected exactly as pushed, so no time may pass before
        // the snapshot.
        game->recvNet(s.cmd, s.data);
        EXPECT_EQ(snapshot(), s.after);
    }

    auto& skills = proxy<game::SkillProxy>("Skill");
    // From here to the logout, state is set that must survive it. Each value differs from what a
    // plain reset would be expected to leave, so that the checks below can tell keeping from
    // clearing.
    skills.setSelectedSkillID(2);
    proxy<game::RedPointProxy>("RedPoint").setTaskInit(true);
    // The stored value has to be written before the switch call, so that the setting is applied
    // with the music off.
    services->localDB().setValueForKey("BackGroundMusic", "0", true);
    proxy<game::SettingProxy>("Setting").onSwitchSettingByKey("BackGroundMusic");
    game->gameLogout();
    // The gift, which outlived role data without a gift part, does go at logout, and its dot with
    // it. The skill levels are emptied too, while the skill table behind them is checked
    // separately below.
    EXPECT_EQ(snapshot(),
              "init 0 level 0 gold 0 vip 0 items buffs skills [] gift null dots bag 0 gift 0");
    EXPECT_EQ(skills.getSkillConfData().size(), 12u) << "the skill rows stay";
    EXPECT_EQ(skills.getSelectedSkillID(), 2) << "and the selection";
    EXPECT_FALSE(game->audioManager().getMusicEnable()) << "the switches outlive logout";
    // The dots were just cleared by the logout, so reading entry 2 directly would prove nothing.
    // Running the check again works it out from the flag set before the logout.
    proxy<game::RedPointProxy>("RedPoint").checkTaskRedPoint();
    EXPECT_EQ(proxy<game::RedPointProxy>("RedPoint").getRedPointInfos()[2].num, 0)
        << "the exploits tab stays opened";
    EXPECT_EQ(proxy<game::RoleProxy>("Role").getRemainTimeByPower(121), 0);
}

// Encodes and decodes one filled record per message and expects the same record back. The other
// tests hand over values directly and would pass even if the protocol lacked a field, so a field
// that a proxy starts to read should be added here as well.
TEST_F(PlayerDataSyncTest, ThePlayerDataMessagesCarryEveryFieldTheProxiesRead) {
    makeGame();
    engine::ProtoRegistry& protocol = services->protoRegistry();
    // Ids travel as 64-bit values. The same form is used for the player, the legion and the
    // database ids, and it must compare equal after decoding.
    const Value id = framework::StringUtils::int32ToFixed64(7);
    const Value rs = Value::map({{"rs", 0}});
    const Value items = Value::list({item(2048, 2)});
    // Spelled out instead of using buff(), because the message also carries time and value.
    const Value buffs = Value::list({Value::map({{"itemId", 3001},
                                                 {"type", 1},
                                                 {"powerId", 69},
                                                 {"remainTime", 600},
                                                 {"time", 3600},
                                                 {"value", 5}})});
    // Holds zeros and a negative on purpose: newGift and energyRefTime are 0 and crusadeEnergyTime
    // is -1. The comparison is exact, so an explicit 0 has to be present after decoding and the -1
    // has to keep its sign.
    const Value actor = Value::map({{"attrInfos", Value::list({attr(110, 9)})},
                                    {"name", "曹操"},
                                    {"playerId", id},
                                    {"iconId", 201},
                                    {"pendantId", 105},
                                    {"worldTileX", 12},
                                    {"worldTileY", 34},
                                    {"legionLeaderX", 56},
                                    {"legionLeaderY", 78},
                                    {"legionId", id},
                                    {"legionName", "蜀"},
                                    {"legionLevel", 3},
                                    {"newGift", 0},
                                    {"fightCount", 1},
                                    {"backCount", 2},
                                    {"fameState", 1},
                                    {"engryprice", 5},
                                    {"crusadeEnergyPrice", 10},
                                    {"boomRefTime", 40},
                                    {"energyRefTime", 0},
                                    {"crusadeEnergyTime", -1},
                                    {"tanbaoFrees", Value::list({1, 0})}});
    // A name is built from module, command and direction, with the module equal to the command
    // divided by 10000: 120001 belongs to M12 and 80011 to M8. C2S is what the client sends, S2C
    // what it receives; a command with both has separate records, since their fields differ.
    const std::vector<std::pair<std::string, Value>> records = {
        {"M2.M20000.S2C",
         Value::map({{"rs", 0},
                     {"actorInfo", actor},
                     {"legionrewardinfo",
                      Value::map({{"type", 1}, {"allDay", 2}, {"canGet", Value::list({1, 2})}})},
                     {"itemList", items},
                     {"itemBuffInfo", buffs},
                     {"skillInfos", Value::list({skill(1, 2)})}})},
        {"M2.M20002.S2C", Value::map({{"diffs", Value::list({attr(206, 90)})}})},
        {"M2.M20007.S2C",
         Value::map({{"gettype", 21},
                     {"diffs", Value::list({attr(201, 5)})},
                     {"soldierList", Value::list({item(401, 10)})},
                     {"itemList", items},
                     {"odpInfos", Value::list({item(302, 6)})},
                     {"equipinfos", Value::list({Value::map({{"id", id}, {"typeid", 4}})})},
                     {"generals", Value::list({Value::map({{"generalId", 5}})})},
                     {"odInfos", Value::list({Value::map({{"id", id}, {"typeid", 3}})})},
                     {"adviserInfos",
                      Value::list({Value::map({{"typeId", 7}, {"num", 1}, {"fightnum", 2}})})},
                     {"heros", Value::list({Value::map({{"heroId", 11}, {"heroDbId", id}})})}})},
        {"M2.M20010.S2C", Value::map({{"rs", 0}, {"state", 1}})},
        {"M2.M20012.C2S", Value::map({{"iconId", 201}, {"pendantId", 105}})},
        {"M2.M20012.S2C", Value::map({{"rs", 0}, {"iconId", 201}, {"pendantId", 105}})},
        {"M2.M20013.S2C", Value::map({{"price", 15}})},
        {"M2.M20014.S2C", Value::map({{"worldTileX", 5}, {"worldTileY", 6}})},
        {"M2.M20015.C2S", Value::map({{"dayNum", 3}})},
        {"M2.M20015.S2C", Value::map({{"rs", 0}, {"dayNum", 3}})},
        {"M2.M20016.C2S", Value::map({{"type", 1}})},
        {"M2.M20017.S2C", Value::map({{"rs", 0}, {"preid", 4}})},
        {"M2.M20011.S2C", rs},
        {"M2.M20018.S2C", rs},
        {"M2.M20201.S2C", Value::map({{"name", ""}})},
        {"M2.M20300.C2S", Value::map({{"remainlist", Value::list({1})}})},
        {"M2.M20500.S2C", Value::map({{"rs", 0}, {"boomRefTime", -1}})},
        {"M2.M20501.S2C", Value::map({{"rs", 0}, {"energyRefTime", 1800}})},
        {"M2.M20502.S2C", Value::map({{"rs", 0}, {"energyRefTime", -1}})},
        {"M2.M20700.S2C", Value::map({{"legionLeaderX", 1}, {"legionLeaderY", 2}})},
        {"M8.M80011.S2C", Value::map({{"rs", 0}, {"x", 3}, {"y", 4}})},
        {"M9.M90001.C2S", Value::map({{"typeId", 2048}, {"num", 1}, {"costType", 2}})},
        {"M9.M90001.S2C", Value::map({{"rs", 0}, {"iteminfos", items}})},
        {"M9.M90002.C2S", Value::map({{"type", 1}, {"powerId", 69}})},
        {"M9.M90002.S2C",
         Value::map({{"rs", -2}, {"type", 1}, {"powerId", 69}, {"remainTime", 30}})},
        {"M9.M90003.S2C", Value::map({{"rs", 0}, {"itemBuffInfo", buffs}})},
        {"M9.M90004.C2S", Value::map({{"typeId", 2048}, {"name", "新名"}})},
        {"M9.M90004.S2C", Value::map({{"rs", 0}, {"iteminfos", items}})},
        {"M9.M90005.S2C", rs},
        {"M9.M90006.C2S", Value::map({{"typeId", 2048}, {"mess", "喜"}})},
        {"M9.M90007.C2S", Value::map({{"typeId", 4101}, {"num", 1}})},
        {"M10.M100007.C2S", Value::map({{"id", 7}})},
        {"M10.M100007.S2C", rs},
        {"M10.M100008.C2S", Value::map({{"id", 3}, {"num", 2}})},
        {"M12.M120000.S2C", Value::map({{"rs", 0}, {"skillInfos", Value::list({skill(1, 2)})}})},
        {"M12.M120001.C2S", Value::map({{"skillId", 1}, {"type", 0}})},
        {"M12.M120001.S2C", Value::map({{"rs", 0}, {"skillInfo", skill(1, 3)}})},
        {"M12.M120002.S2C",
         Value::map({{"rs", 0}, {"skillInfo", Value::list({skill(1, 0), skill(2, 0)})}})},
        {"M14.M140008.S2C",
         Value::map(
             {{"info", Value::list({Value::map({{"name", "甲"}, {"type", 1}, {"mess", "一"}})})},
              {"chatInfo", Value::map({{"playerId", id}, {"isNotice", true}})}})},
    };
    for (const auto& [name, record] : records) {
        const engine::ProtoEncoded encoded = protocol.encode(name, record);
        // Stops the test at the first record that can't be encoded, as there would be no bytes to
        // decode; the message gives the encoder's error.
        ASSERT_TRUE(encoded.ok) << name << ": " << encoded.error;
        const engine::ProtoDecoded decoded = protocol.decode(name, encoded.bytes);
        ASSERT_TRUE(decoded.ok) << name;
        // A plain mismatch doesn't stop the loop, so one run lists every record that comes back
        // changed.
        EXPECT_EQ(decoded.value, record)
            << name << ": a field the proxies read is missing or retyped";
    }
}

}  // namespace
