// The hero store over the shipped hero tables: the role data and the change
// push's hero list, the six attributes with the player's command, the
// level-up and star-up previews, the experience a hero needs and gives, the
// hero list's rows and feed refusals, the red dot's count and the replies of
// module 30.
#include "game/proxy/HeroProxy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "FakeNeighbours.h"
#include "PlayerDataFixture.h"
#include "framework/utils/StringUtils.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/RoleProxy.h"
#include "support/LogCapture.h"

namespace {

using engine::Value;
using game::AppEvent;

// ids() reads back just the first byte of this packed id, so the ids in these tests must stay
// below 256.
Value dbId(uint32_t id) { return Value(framework::StringUtils::int32ToFixed64(id)); }

// Builds a record with the fields of the role data. Position 0 means unplaced, and a type of 0 in
// a change list removes the hero with that id.
Value hero(uint32_t id, int64_t type, int64_t level = 1, int64_t position = 0, int64_t star = 0,
           int64_t exp = 0) {
    return Value::map({{"heroDbId", dbId(id)},
                       {"heroId", type},
                       {"heroLv", level},
                       {"heroExp", exp},
                       {"heroStar", star},
                       {"heroPosition", position},
                       {"strategicsInfo", Value::list()}});
}

Value formation(int64_t id, int64_t level) {
    return Value::map({{"formationId", id}, {"formationLv", level}});
}

// The troops with the open positions a test sets.
class OpenPositions : public modulestest::FakeSoldier {
public:
    using FakeSoldier::FakeSoldier;
    // A slot is open exactly when the test put its number in the set; the set starts empty, so by
    // default no position is open.
    TroopsOpen isTroopsOpen(int slot) const override { return {open.count(slot) > 0, ""}; }
    std::set<int> open;
};

class HeroProxyTest : public modulestest::PlayerDataFixture {
protected:
    HeroProxyTest() {
        // Command works as a percentage on hit points and attack, so 100 leaves them as the tables
        // give them until a test sets another value.
        role.setRoleAttrValue(game::PlayerPowerDefine::POWER_command, 100);
        listen({AppEvent::PROXY_HERO_UPDATE_INFO, AppEvent::PROXY_HEROSZ_UPDATE_VIEW,
                AppEvent::PROXY_HERO_POS_CHANGE, AppEvent::PROXY_HEROZF_UPDATE_VIEW,
                AppEvent::PROXY_HEROBF_UPDATE_VIEW, AppEvent::PROXY_HEROLVUP_UPDATE_VIEW});
    }
    // Feeds the store alone, with no network and no other proxy involved. Calling it again within
    // a test stands for a later login.
    void login(Value heroes, Value formations = Value::list()) {
        store.initSyncData(Value::map({{"rs", 0}, {"heroInfo", heroes}, {"formationInfo", formations}}));
    }
    std::vector<std::string> toasts() const {
        std::vector<std::string> shown;
        // The prefix with its space is 15 characters long, so substr(15) leaves just the message
        // shown.
        for (const std::string& call : game.state.calls)
            if (call.rfind("showSysMessage ", 0) == 0) shown.push_back(call.substr(15));
        return shown;
    }
    static std::vector<uint32_t> ids(const Value& records) {
        std::vector<uint32_t> out;
        for (const Value& r : records.items())
            out.push_back(static_cast<unsigned char>(r["heroDbId"].asText()[0]));
        return out;
    }
    std::vector<double> bases(const Value& entries) const {
        std::vector<double> out;
        for (const Value& e : entries.items()) out.push_back(e["base"].asReal());
        return out;
    }
    std::vector<double> adds(const Value& entries) const {
        std::vector<double> out;
        for (const Value& e : entries.items()) out.push_back(e["add"].asReal());
        return out;
    }

    // Members are built in the order they are declared, so calls must stay above soldiers, which
    // takes it in its constructor. The fixture's constructor body uses role and runs after all of
    // them.
    std::vector<std::string> calls;
    game::RoleProxy& role = add(engine::make<game::RoleProxy>());
    game::RedPointProxy& redPoints = add(engine::make<game::RedPointProxy>());
    OpenPositions& soldiers = add(engine::make<OpenPositions>(calls));
    game::HeroProxy& store = add(engine::make<game::HeroProxy>());
};

TEST_F(HeroProxyTest, TheRoleDataFillsTheStoreAndTheHeroListChangesIt) {
    login(Value::list({hero(1, 1, 3, 2), hero(2, 3), hero(3, 101)}),
          Value::list({formation(101, 2), formation(102, 0)}));
    // Hero 3 is an experience card (type 101), and the store counts it like the others.
    EXPECT_EQ(store.getAllHeroData().size(), 3u);
    EXPECT_EQ(store.getInfoById(dbId(2))["heroId"].asInt(), 3);
    EXPECT_TRUE(store.getInfoById(dbId(9)).isNull());
    EXPECT_EQ(ids(Value::list({store.getHeroInfoWithPos(2)})), (std::vector<uint32_t>{1}));
    // A formation of level 0 is kept with its 0 and not dropped.
    EXPECT_EQ(store.getAllFormation().toJson(), R"({"101":2,"102":0})");
    EXPECT_EQ(store.getFormationById(101), 2);
    EXPECT_EQ(journal, std::vector<std::string>{}) << "the role data announces nothing";

    // The placed hero goes, another is replaced whole, a new one joins.
    store.updateHeroInfo(Value::list({hero(1, 0), hero(2, 3, 7), hero(4, 6)}));
    EXPECT_TRUE(store.getHeroInfoWithPos(2).isNull()) << "its position is empty at once";
    // Three heroes, less number 1 and plus number 4, make three again; number 3 was not in the
    // list and stays.
    EXPECT_EQ(ids(store.getAllHeroInfo()).size(), 3u);
    EXPECT_EQ(store.getInfoById(dbId(2))["heroLv"].asInt(), 7);
    EXPECT_FALSE(store.getInfoById(dbId(4)).isNull());
    // The fight value is worked out once for the whole list, not once for each of its three
    // records, and the same goes for the event below.
    EXPECT_EQ(calls, std::vector<std::string>{"Soldier.soldierMaxFightChange"});
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].rfind("proxy_hero_update_info:", 0), 0u);

    // A later role data replaces both maps.
    login(Value::list({hero(5, 1)}));
    EXPECT_EQ(ids(store.getAllHeroInfo()), (std::vector<uint32_t>{5}));
    EXPECT_EQ(store.getAllFormation().toJson(), "{}");
}

TEST_F(HeroProxyTest, TheChangePushRevealsOnlyHeroesNewToTheStore) {
    login(Value::list({hero(1, 1)}));
    listenModuleOpens();
    // The push enters through the role proxy, so this also covers the way from there to the hero
    // store.
    role.syncNetRecv(20007, Value::map({{"gettype", 59},
                                        {"heros", Value::list({hero(1, 1, 5), hero(2, 8), hero(3, 101),
                                                               hero(4, 12)})}}));
    EXPECT_EQ(store.getInfoById(dbId(1))["heroLv"].asInt(), 5);
    EXPECT_EQ(ids(store.getAllHeroInfo()).size(), 4u);
    // Drops what the update itself announced. The reveal is not raised during the push but comes
    // as time passes, so clearing here does not lose it.
    journal.clear();
    step(5);
    // The message carries hero types, not ids, in the order of the push: 8 and 12. Hero 1 was held
    // already and 101 is a card.
    EXPECT_EQ(journal, std::vector<std::string>{R"(open:{"moduleName":"HeroGetModule","extraMsg":[8,12]})"})
        << "neither the held hero nor the card";
}

TEST_F(HeroProxyTest, SixAttributesFromLevelStarAndCommand) {
    // An attribute is its base plus its growth times the level, counted from level 1, plus the row
    // of the hero's star. At level 2 hit points are 4050 + 2 * 843 = 5736, and command 150 makes
    // that 8604; hit is 204 + 2 * 19 = 242 whatever the command.
    struct Case {
        const char* what;
        Value record;
        int64_t command;
        bool raw;
        std::vector<double> six;  // hit points, hit, crit, attack, dodge, anti-crit
    } cases[] = {
        {"command 150 scales hit points and attack only", hero(1, 1, 2), 150, false,
         {1.5 * (4050 + 2 * 843), 204 + 2 * 19, 194 + 2 * 19, 1.5 * (640 + 2 * 129), 124 + 2 * 12,
          124 + 2 * 12}},
        {"the raw flag leaves them unscaled", hero(1, 1, 2), 150, true,
         {4050 + 2 * 843, 242, 232, 640 + 2 * 129, 148, 148}},
        {"star 1 adds its row", hero(1, 1, 1, 0, 1), 100, false,
         {4050 + 843 + 3350, 204 + 19 + 205, 194 + 19 + 195, 640 + 129 + 666, 124 + 12 + 125,
          124 + 12 + 125}},
        {"a star without a row adds nothing", hero(1, 1, 1, 0, 4), 100, false,
         {4050 + 843, 223, 213, 640 + 129, 136, 136}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for each case, since the role proxy keeps the value of the case before.
        role.setRoleAttrValue(game::PlayerPowerDefine::POWER_command, c.command);
        const Value six = store.getHeroAllAttr(c.record, c.raw);
        EXPECT_EQ(bases(six), c.six);
        EXPECT_EQ(six[0]["text"].asText(), "血量");
        EXPECT_EQ(six[4]["text"].asText(), "闪避");
    }
    // The picture's number is 5 above the argument, checked at both ends: 1 gives 6 and 6 gives
    // 11.
    EXPECT_EQ(store.getIconPath(1), "images/littleIcon/6.png");
    EXPECT_EQ(store.getIconPath(6), "images/littleIcon/11.png");
}

TEST_F(HeroProxyTest, TheLevelUpPreviewAddsThresholdsAndStopsAtLvmax) {
    // Command 200 doubles hit points and attack, so a gain that missed the scaling would show as
    // half the expected number.
    role.setRoleAttrValue(game::PlayerPowerDefine::POWER_command, 200);
    // White hero 1: needs 50, 75, 100, ... from level 1; lvmax 35.
    struct Case {
        const char* what;
        Value record;
        bool atMax;
        int64_t extra;
        int64_t gained;
    } cases[] = {
        {"one short of the first need", hero(1, 1, 1), false, 49, 0},
        {"exactly the first need", hero(1, 1, 1), false, 50, 1},
        {"the experience held counts", hero(1, 1, 1, 0, 0, 40), false, 85, 2},
        {"no extra experience", hero(1, 1, 1), false, 0, 0},
        {"the at-maximum flag", hero(1, 1, 1), true, 100000, 0},
        {"one below lvmax, huge experience", hero(1, 1, 34), false, 100000000, 1},
        {"at lvmax already, huge experience", hero(1, 1, 35), false, 100000000, 0},
    };
    // The experience held and the extra are added up and spent level by level. With 40 held and 85
    // extra the sum is 125, which pays 50 for level 1 and 75 for level 2, so two levels are
    // gained; 49 pays for none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [six, gained] = store.getHeroLvUpAttr(c.record, c.atMax, c.extra);
        EXPECT_EQ(gained, c.gained);
        // The additions are the growth per level times the levels gained: two levels give 2.0 *
        // 843 * 2 = 3372 hit points but only 19 * 2 = 38 hit.
        EXPECT_EQ(adds(six), (std::vector<double>{2.0 * 843 * c.gained, 19.0 * c.gained, 19.0 * c.gained,
                                                  2.0 * 129 * c.gained, 12.0 * c.gained, 12.0 * c.gained}));
        // The base stays at the hero's present level and leaves the preview out: at level 1 it is
        // 2.0 * 4893 = 9786.
        EXPECT_EQ(six[0]["base"].asReal(), 2.0 * (4050 + 843 * c.record["heroLv"].asInt()));
    }
    // The star-up preview adds the next star's row, scaled the same way.
    const game::ConfigRow star1 = svc.configData().getInfoFindByTwoKey("HeroStarConfig", "heroID", Value(1),
                                                                       "star", Value(1));
    EXPECT_EQ(adds(store.getHeroStarUpAttr(hero(1, 1), star1)),
              (std::vector<double>{2.0 * 3350, 205, 195, 2.0 * 666, 125, 125}));
    // An empty row, as for a hero with no next star, still gives six entries, each with an
    // addition of 0.
    EXPECT_EQ(adds(store.getHeroStarUpAttr(hero(1, 1), game::ConfigRow())),
              (std::vector<double>{0, 0, 0, 0, 0, 0}));
}

TEST_F(HeroProxyTest, ExperienceGivenAndNeededByColourAndCard) {
    struct Case {
        const char* what;
        Value record;
        int64_t eaten;
        int64_t need;
    } cases[] = {
        {"white hero, level 3: its level's white offer", hero(1, 1, 3), 225, 100},
        {"green hero, level 1", hero(1, 8, 1), 800, 75},
        {"a card gives eatedExp whatever its level row", hero(1, 101, 5), 50, 0},
        {"a card of 15000", hero(1, 108, 1), 15000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(store.getEatenExp(c.record), c.eaten);
        // A need of 0 in the case table means that the need is not checked, as for the cards.
        if (c.need) {
            EXPECT_EQ(store.getNextLvExp(c.record), c.need);
        }
    }
    // The expected values are read from the table's own row 35, so the test shows that the hero at
    // lvmax uses that row without fixing its numbers here.
    const game::ConfigRow level35 = svc.configData().getConfigById("HeroLevelConfig", Value(35));
    EXPECT_EQ(store.getNextLvExp(hero(1, 1, 35)), level35.getInt("wexpneed")) << "at lvmax, the lvmax row";
    EXPECT_EQ(store.getEatenExp(hero(1, 1, 35)), level35.getInt("wexpoffer"));
    // Level 2 needs 75, so 30 held is 30 / 75 = 40 percent. Below, 500 held against a need of 50
    // is cut to 100.
    EXPECT_DOUBLE_EQ(store.getExpPercent(hero(1, 1, 2, 0, 0, 30)), 40.0);
    EXPECT_DOUBLE_EQ(store.getExpPercent(hero(1, 1, 1, 0, 0, 500)), 100.0);
}

TEST_F(HeroProxyTest, ALevelRowOfNoExperienceShowsNoneAndGainsNoPastLvmax) {
    const auto overlay = temp.path() / "levels";
    std::filesystem::create_directories(overlay / "excelConfig");
    // Each row is its key followed by ID, lv, wexpneed and wexpoffer, so the need is 0 and the
    // offer 100. The table ends at level 3, well below lvmax.
    std::ofstream(overlay / "excelConfig" / "HeroLevelConfig.json")
        << R"({"columns": ["ID", "lv", "wexpneed", "wexpoffer"],
              "rows": [[1, 1, 1, 0, 100], [2, 2, 2, 0, 100], [3, 3, 3, 0, 100]]})";
    files.addSearchPath(overlay.string(), true);
    // A need of 0 cannot be divided by, so the bar shows 0 percent although the hero holds 30.
    EXPECT_EQ(store.getExpPercent(hero(1, 1, 2, 0, 0, 30)), 0.0);
    // Needs of 0 are all met at once: the gain still ends at lvmax 35.
    EXPECT_EQ(store.getHeroLvUpAttr(hero(1, 1, 1), false, 1).second, 34);
}

TEST_F(HeroProxyTest, HeroListRowsByModeAndTheFeedRefusals) {
    // Placed on 3 and 1; unplaced of colours 2, 5 and 3; two cards of colours 1 and 4.
    const Value heroes = Value::map({{"a", hero(1, 2, 1, 3)},
                                     {"b", hero(2, 8)},
                                     {"c", hero(3, 22)},
                                     {"d", hero(4, 1, 1, 1)},
                                     {"e", hero(5, 12)},
                                     {"f", hero(6, 101)},
                                     {"g", hero(7, 107)}});
    // Placed heroes come first by position (4 on 1, then 1 on 3), then the unplaced by falling
    // colour: 3 of colour 5, 5 of colour 3, 2 of colour 2. The cards are left out.
    EXPECT_EQ(ids(store.getListRows(heroes, false)), (std::vector<uint32_t>{4, 1, 3, 5, 2}));
    // In the other mode the cards lead, also by falling colour (7 of colour 4, 6 of colour 1), the
    // same unplaced heroes follow, and the placed ones are left out.
    EXPECT_EQ(ids(store.getListRows(heroes, true)), (std::vector<uint32_t>{7, 6, 3, 5, 2}));

    const std::string full(game::TextWords::getTextWord(290006).value_or(""));
    // Were the text missing, the refusal below would be compared with an empty string, so the test
    // stops here instead.
    ASSERT_FALSE(full.empty());
    store.setChooseMaxNum(2);
    struct Case {
        const char* what;
        Value record;
        int ticked;
        std::optional<std::string> refusal;
    } cases[] = {
        {"below the limit", hero(2, 8), 1, std::nullopt},
        {"at the limit", hero(2, 8), 2, full},
        {"a placed hero", hero(1, 2, 1, 3), 0, std::string("已上阵英雄不能当升级材料")},
    };
    // The limit refuses once the ticked count reaches it, so 2 of 2 is refused and 1 of 2 is not.
    // A placed hero is refused even with nothing ticked.
    for (const Case& c : cases) EXPECT_EQ(store.getChooseRefusal(c.record, c.ticked), c.refusal) << c.what;
    EXPECT_EQ(store.getChooseMaxNum(), 2);
}

TEST_F(HeroProxyTest, TheRedDotCountsUnplacedHeroesUpToTheEmptyOpenPositions) {
    // Three unplaced, one of them a card; position 1 holds a hero.
    const Value held = Value::list({hero(1, 1, 1, 1), hero(2, 3), hero(3, 6), hero(4, 101)});
    // The dot is the smaller of the unplaced heroes, 2 without the card, and the open positions
    // that hold no one. With 1 and 2 open one is free, so the dot is 1; with all six open five are
    // free, but only 2 heroes can fill them.
    struct Case {
        std::set<int> open;
        int64_t dot;
    } cases[] = {{{1, 2}, 1}, {{1, 2, 3}, 2}, {{1, 2, 3, 4, 5, 6}, 2}, {{1}, 0}, {{}, 0}};
    for (const Case& c : cases) {
        // The open positions are set before the login and the update, since the count depends on
        // them.
        soldiers.open = c.open;
        login(held);
        // The list is empty, so the count must come from the heroes already stored and not from
        // pushed records.
        store.updateHeroInfo(Value::list());
        EXPECT_EQ(redPoints.getRedPointInfos()[7].num, c.dot) << c.open.size() << " open";
    }
    // Hero 1 is placed and hero 4 is a card, so neither counts as waiting for a position.
    EXPECT_EQ(ids(store.getUnAddHero()), (std::vector<uint32_t>{2, 3}));
}

TEST_F(HeroProxyTest, StarCopiesAndCommandBonus) {
    login(Value::list({hero(1, 1, 20, 0, 1), hero(2, 1), hero(3, 1), hero(4, 1, 1, 0, 1), hero(5, 3)}));
    // Copies must match both type and star: heroes 2 and 3 are type 1 at star 0. The record passed
    // last is the one to leave out, and id 9 is not in the store, so nothing is taken off.
    EXPECT_EQ(store.getHeroNumByType(1, 0, hero(9, 1)), 2);
    EXPECT_EQ(store.getHeroNumByType(1, 1, store.getInfoById(dbId(1))), 1) << "the hero itself is left out";
    // Star 1 gives two shares of 3, so 6. Star 3 gives the same 6, as the later stars of this hero
    // have no rows to add.
    EXPECT_EQ(store.getHeroCommandNumWithData(hero(1, 1, 1, 0, 1)), 3 + 3);
    EXPECT_EQ(store.getHeroCommandNumWithData(hero(1, 1, 1, 0, 3)), 3 + 3) << "missing star rows add nothing";
    EXPECT_EQ(store.getHeroCommandNumWithData(Value()), 0);
    EXPECT_FALSE(store.heroIsMaxLv(dbId(1)));
    login(Value::list({hero(1, 1, 35)}));
    EXPECT_TRUE(store.heroIsMaxLv(dbId(1)));
    EXPECT_TRUE(store.isExpCar(101));
    EXPECT_FALSE(store.isExpCar(1));
    // Capturing starts just before the lookup that fails, so the single message expected below is
    // the one from id 99999.
    testsupport::LogCapture log(engine::LogLevel::Error);
    EXPECT_FALSE(store.isExpCar(99999)) << "no row: no card";
    ASSERT_EQ(log.texts().size(), 1u);
    EXPECT_NE(log.texts()[0].find("无法读表的数据，id===99999"), std::string::npos);
}

TEST_F(HeroProxyTest, RepliesToastRaiseAndKeepRecordsTillThePush) {
    login(Value::list({hero(1, 1)}), Value::list({formation(101, 2), formation(102, 4)}));
    struct Case {
        const char* what;
        int64_t command;
        Value request;  // sent first when not null
        Value reply;
        std::vector<std::string> toasts;
        std::vector<std::string> events;
    } cases[] = {
        {"put on", 300000, Value::map({{"position", 2}, {"heroId", dbId(1)}}), Value::map({{"rs", 0}}),
         {"英雄上阵成功"}, {"proxy_herosz_update_view"}},
        {"take off", 300000, Value::map({{"position", 0}, {"heroId", dbId(1)}}), Value::map({{"rs", 0}}),
         {"英雄卸下成功"}, {"proxy_herosz_update_view"}},
        {"put on refused", 300000, Value::map({{"position", 2}, {"heroId", dbId(1)}}),
         Value::map({{"rs", 5}}), {}, {}},
        {"trained", 300001, Value(), Value::map({{"rs", 0}}), {"操作成功！"}, {}},
        {"strategics", 300003, Value(), Value::map({{"rs", 0}}), {"兵法升级成功!"},
         {"proxy_herobf_update_view"}},
        {"strategics refused", 300003, Value(), Value::map({{"rs", 2}}), {}, {}},
        {"swapped", 300005, Value(), Value::map({{"rs", 0}}), {"换位成功!"}, {"proxy_hero_pos_change:0"}},
        {"swap refused still answers", 300005, Value(), Value::map({{"rs", 7}}), {},
         {"proxy_hero_pos_change:7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The journal and the recorded calls outlive a case, so both are emptied before each one.
        journal.clear();
        game.state.calls.clear();
        // The reply to 300000 holds only rs, so the store has to remember the position asked for:
        // 2 leads to the put-on message, 0 to the take-off one.
        if (!c.request.isNull()) store.onTriggerNet300000Req(c.request);
        store.syncNetRecv(c.command, c.reply);
        EXPECT_EQ(toasts(), c.toasts);
        // A refused swap still raises its event, with rs 7 as the value, while the other refusals
        // raise none.
        EXPECT_EQ(journal, c.events);
        // The hero stays unplaced even after a successful put-on: a reply does not touch the
        // record, which changes only with the push.
        EXPECT_EQ(store.getInfoById(dbId(1))["heroPosition"].asInt(), 0);
    }
    // For the same reason no reply in the table makes the soldiers' fight value be worked out
    // again.
    EXPECT_EQ(calls, std::vector<std::string>{});
}

TEST_F(HeroProxyTest, FormationLevelUpAndPushKeepOtherFormations) {
    login(Value::list(), Value::list({formation(101, 2), formation(102, 4), formation(201, 1)}));
    store.syncNetRecv(300002, Value::map({{"rs", 3}, {"Id", 101}}));
    EXPECT_EQ(store.getFormationById(101), 2) << "a refusal changes nothing";
    EXPECT_EQ(calls, std::vector<std::string>{});
    // The reply names the formation but no level, so the store itself adds one: 101 goes from 2 to
    // 3.
    store.syncNetRecv(300002, Value::map({{"rs", 0}, {"Id", 101}}));
    EXPECT_EQ(store.getAllFormation().toJson(), R"({"101":3,"102":4,"201":1})");
    EXPECT_EQ(toasts(), std::vector<std::string>{"阵法升级成功！"});
    EXPECT_EQ(calls, std::vector<std::string>{"Soldier.soldierMaxFightChange"});
    EXPECT_EQ(journal, std::vector<std::string>{"proxy_herozf_update_view"});

    // Formation 301 is not in the map, so adding one must not create it; only a push can bring it
    // in.
    store.syncNetRecv(300002, Value::map({{"rs", 0}, {"Id", 301}}));
    EXPECT_EQ(store.getAllFormation().toJson(), R"({"101":3,"102":4,"201":1})") << "a locked one stays locked";
    journal.clear();
    // A push merges into the map, unlike the role data, which replaces it: 102 goes from 4 to 5,
    // 301 joins, and 101 and 201 keep their levels.
    store.syncNetRecv(300004, Value::map({{"formationInfo", Value::list({formation(102, 5), formation(301, 1)})}}));
    EXPECT_EQ(store.getAllFormation().toJson(), R"({"101":3,"102":5,"201":1,"301":1})");
    EXPECT_EQ(journal, std::vector<std::string>{"proxy_herozf_update_view"});

    journal.clear();
    // The chosen records go out as an event for the level-up view. Only the event's name is
    // compared, as its value follows the colon.
    store.sendChosenMaterial(Value::map({{"x", hero(2, 101)}}));
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].rfind("proxy_herolvup_update_view:", 0), 0u);
}

}  // namespace
