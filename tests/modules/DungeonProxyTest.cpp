// The campaign's store: the dungeon list newest first and rebuilt as copies,
// the records the server granted, the daily reset of the adventures' times,
// the road into the dungeon map from outside and the replies it hands on.
#include <gtest/gtest.h>

#include "PlayerDataFixture.h"
#include "game/events/AppEvent.h"
#include "game/proxy/DungeonProxy.h"
#include "game/proxy/RedPointProxy.h"

namespace {

using engine::Value;
using game::AppEvent;
using game::DungeonProxy;

Value chapter(int64_t id, int64_t star = 0) {
    return Value::map({{"id", id}, {"star", star}, {"totalStar", 36}, {"haveBox", 0}});
}
Value adventure(int64_t id, int64_t count, int64_t haveBox = 0) {
    return Value::map({{"id", id}, {"count", count}, {"totalCount", 5}, {"haveBox", haveBox}});
}
// Writes each id followed by a space, the last one too, so expected strings end in a space, as in
// "102 101 ".
std::string ids(const Value& entries) {
    std::string out;
    for (const Value& entry : entries.items()) out += std::to_string(entry["id"].asInt()) + " ";
    return out;
}

class DungeonProxyTest : public modulestest::PlayerDataFixture {
protected:
    // Each listened event goes into the journal as its name and payload in the order raised, which
    // lets tests compare whole sequences. The body runs after the proxies below are built, so
    // nothing raised while they are constructed is recorded.
    DungeonProxyTest() {
        listen({AppEvent::PROXY_DUNGEON_LIST_INFO_UPDATE, AppEvent::PROXY_DUNGEON_GET_INFOS,
                AppEvent::PROXY_DUNGEON_RESET_DATA, AppEvent::PROXY_REDPOINT_UPDATE});
        listenModuleOpens();
        auto closes = engine::make<frameworktest::TestListener>("close", journal);
        closes->recordData();
        centre.addEventListener(Value("module_event"), Value("module_close_event"),
                                closes->callback());
        _closes = closes;
    }

    void login(std::initializer_list<Value> chapters,
               std::initializer_list<Value> adventures = {}) {
        // The role data of command 20000 fills both lists. The journal is emptied afterwards, so a
        // test's journal starts with the events of its own steps.
        dungeons.syncNetRecv(
            20000, Value::map({{"dungeonInfos",
                                Value::map({{"dungeoInfos", Value::list(chapters)},
                                            {"dungeoExplore", Value::list(adventures)}})}}));
        journal.clear();
    }
    // A 60001 reply with a single city. Its 2 times differ from the counts the tests push later,
    // so an update of the stored record can be told from the old value.
    Value cityRecord(int64_t dungeon, int64_t rs = 0) {
        return Value::map({{"rs", rs},
                           {"dungeoId", dungeon},
                           {"eventInfo", Value::list({Value::map({{"id", 1101}, {"star", 3}})})},
                           {"star", 3},
                           {"times", 2}});
    }

    game::RedPointProxy& dots = add(engine::make<game::RedPointProxy>());
    DungeonProxy& dungeons = add(engine::make<DungeonProxy>());
    engine::RefPtr<frameworktest::TestListener> _closes;
};

TEST_F(DungeonProxyTest, ChaptersStayNewestFirstAndAPushStoresANewCopy) {
    // Both input orders must give the same list, which shows that it is sorted and not simply
    // reversed.
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        reversed ? login({chapter(102), chapter(101)}) : login({chapter(101), chapter(102)});
        EXPECT_EQ(ids(dungeons.getDungeonListInfo()["dungeoInfos"]), "102 101 ");
    }
    login({chapter(101), chapter(102)}, {adventure(1, 3), adventure(2, 5)});
    // Taken before the push and checked after it: the proxy has to build a new list, since
    // changing the old one in place would alter what a screen already holds.
    const Value handedOut = dungeons.getDungeonListInfo();

    // A push carries one entry as a plain map under the key that holds a list in the role data;
    // type 1 is a chapter, type 2 an adventure.
    dungeons.syncNetRecv(
        60006,
        Value::map({{"rs", 0}, {"type", 1}, {"isPassAll", 0}, {"dungeoInfos", chapter(103)}}));
    EXPECT_EQ(ids(dungeons.getDungeonListInfo()["dungeoInfos"]), "103 102 101 ");
    EXPECT_EQ(ids(handedOut["dungeoInfos"]), "102 101 ")
        << "a list handed out earlier stays as it was";
    EXPECT_EQ(journal.front(), "proxy_dungeon_list_info_update:{}");

    dungeons.syncNetRecv(60006,
                         Value::map({{"rs", 0}, {"type", 2}, {"dungeoExplore", adventure(1, 4)}}));
    dungeons.syncNetRecv(60006,
                         Value::map({{"rs", 0}, {"type", 2}, {"dungeoExplore", adventure(4, -1)}}));
    EXPECT_EQ(ids(dungeons.getDungeonListInfo()["dungeoExplore"]), "1 2 4 ")
        << "a known adventure is replaced in place, a new one joins the end";
    // The lookup goes by id, and adventure 1's count went from 3 to the pushed 4.
    EXPECT_EQ(dungeons.getTimesById(1), Value(4));

    dungeons.syncNetRecv(60006,
                         Value::map({{"rs", -1}, {"type", 1}, {"dungeoInfos", chapter(104)}}));
    EXPECT_EQ(ids(dungeons.getDungeonListInfo()["dungeoInfos"]), "103 102 101 ")
        << "a refusal stores nothing";
}

TEST_F(DungeonProxyTest, APushedAdventureUpdatesItsStoredRecordAndTheRedDot) {
    login({chapter(101)}, {adventure(1, 3), adventure(2, 0)});
    // Stores a record for adventure 1 with 2 times and one city, so that the push has something to
    // update besides the list entry.
    dungeons.syncNetRecv(60001, cityRecord(1));
    journal.clear();
    // The pushed count is 4 + rs, so the refused round brings 3 and the granted one 4. The
    // different numbers show that each round reached the record.
    for (int64_t rs : {-1, 0}) {
        SCOPED_TRACE(rs);
        dungeons.syncNetRecv(60006,
                             Value::map({{"rs", rs},
                                         {"type", 2},
                                         {"dungeoExplore", Value::map({{"id", 1},
                                                                       {"count", 4 + rs},
                                                                       {"totalCount", 5},
                                                                       {"star", 6},
                                                                       {"totalStar", 36}})}}));
        const Value record = dungeons.getDungeonById(1);
        EXPECT_EQ(record["times"], Value(4 + rs))
            << "the record follows the push whatever its result";
        EXPECT_EQ(record["timesTotal"], Value(5));
        EXPECT_EQ(record["star"], Value(6));
        // The push has no city list, so the one city stored earlier must be kept when the other
        // fields are merged in.
        EXPECT_EQ(record["eventInfo"].size(), 1u) << "the cities stay";
    }
    EXPECT_EQ(dots.getRedPointInfos()[0].num, 4)
        << "adventure 1's four times and adventure 2's none";
}

TEST_F(DungeonProxyTest, OnlyAGrantedRecordIsStoredAndARefusalKeepsTheGoodOne) {
    login({chapter(101)});
    dungeons.syncNetRecv(60001, cityRecord(101));
    ASSERT_EQ(dungeons.getDungeonById(101)["star"], Value(3));
    // The refusal holds nothing but its result and the dungeon id. Stored in place of the good
    // record, it would leave the star field null.
    dungeons.syncNetRecv(60001, Value::map({{"rs", -3}, {"dungeoId", 101}}));
    EXPECT_EQ(dungeons.getDungeonById(101)["star"], Value(3)) << "the refusal replaced nothing";
    EXPECT_EQ(dungeons.getDungeonById(101)["rs"], Value(0));
    // login() emptied the journal, so the two entries are the granted reply and the refusal:
    // raising a reply doesn't depend on storing it.
    ASSERT_EQ(journal.size(), 2u) << "both replies are raised for their listeners";
    EXPECT_NE(journal[1].find("\"rs\":-3"), std::string::npos);

    // The records and the list have different lifetimes: this call drops the first and leaves the
    // second.
    dungeons.resetAttr();
    EXPECT_TRUE(dungeons.getDungeonById(101).isNull()) << "logout empties the records";
    EXPECT_EQ(ids(dungeons.getDungeonListInfo()["dungeoInfos"]), "101 ") << "and keeps the list";
}

TEST_F(DungeonProxyTest, TheDailyResetGivesTheAdventuresTheirNewTimes) {
    // Comes before login(), when there is no adventure list to write into. The reply must then
    // pass without raising an event.
    dungeons.syncNetRecv(
        60106,
        Value::map({{"rs", 0}, {"info", Value::list({Value::map({{"id", 1}, {"times", 5}})})}}));
    EXPECT_TRUE(journal.empty()) << "before the role data nothing changes";

    // Adventure 1 is listed twice, with 0 and with -1, so one reply for id 1 meets both a count it
    // may replace and one it must leave alone.
    login({chapter(101)}, {adventure(1, 0), adventure(1, -1), adventure(2, 2)});
    dungeons.syncNetRecv(60001, cityRecord(1));
    journal.clear();
    // Only sends the request; the counts change when the 60106 reply arrives, and only when its rs
    // is 0.
    dungeons.resetCountSyncData();
    EXPECT_EQ(game.channel.sent.back().toJson(), R"({"moduleId":6,"cmdId":60106,"obj":{}})");

    dungeons.syncNetRecv(
        60106,
        Value::map({{"rs", -1}, {"info", Value::list({Value::map({{"id", 1}, {"times", 5}})})}}));
    EXPECT_EQ(dungeons.getTimesById(1), Value(0)) << "a refusal changes nothing";
    dungeons.syncNetRecv(
        60106,
        Value::map({{"rs", 0}, {"info", Value::list({Value::map({{"id", 1}, {"times", 5}})})}}));
    const Value adventures = dungeons.getDungeonListInfo()["dungeoExplore"];
    EXPECT_EQ(adventures[0]["count"], Value(5));
    EXPECT_EQ(adventures[1]["count"], Value(-1)) << "a count of -1 is no count and stays";
    // Adventure 2 isn't named in the reply and keeps its 2.
    EXPECT_EQ(adventures[2]["count"], Value(2));
    // The stored record follows the list: its times go from cityRecord's 2 to 5.
    EXPECT_EQ(dungeons.getDungeonById(1)["times"], Value(5));
    // The order counts: the reset with its new count is raised first, then the list update, then
    // the red dot. The refusal before it added nothing to the journal.
    EXPECT_EQ(journal, (std::vector<std::string>{"proxy_dungeon_reset_data:5",
                                                 "proxy_dungeon_list_info_update:{}",
                                                 "proxy_redpoint_update:{}"}));
}

TEST_F(DungeonProxyTest, TheMapOpensFromOutsideOnTheNewestChapterOrAnAdventureByPosition) {
    // The chapters arrive shuffled, with 105 in the middle, so opening on it can't come from its
    // place in the input. Adventure 2 stands before adventure 1 to set position apart from id.
    login({chapter(101), chapter(103), chapter(105), chapter(102), chapter(104)},
          {adventure(2, 1), adventure(1, 1)});
    EXPECT_EQ(dungeons.getCurrentTimes(), 0) << "no map has set the times yet";
    EXPECT_EQ(dungeons.getCurrType().type, 0);

    // An argument of 0 opens the newest chapter; 1 and up pick an adventure by its place in the
    // list.
    dungeons.onExterInstanceSender(0);
    // The map is closed before it is opened again, so an open map is rebuilt for the new dungeon.
    EXPECT_EQ(journal,
              (std::vector<std::string>{
                  "close:{\"moduleName\":\"DungeonModule\"}",
                  "open:{\"moduleName\":\"DungeonModule\",\"extraMsg\":true,\"isPerLoad\":true}",
                  "proxy_dungeon_list_info_update:{}"}));
    EXPECT_EQ(dungeons.getCurrType().type, 1);
    EXPECT_EQ(dungeons.getCurrType().dungeonId, 105);

    dungeons.onExterInstanceSender(2);
    EXPECT_EQ(dungeons.getCurrType().type, 2);
    EXPECT_EQ(dungeons.getCurrType().dungeonId, 1)
        << "the second entry by position, whatever its id";

    journal.clear();
    dungeons.onExterInstanceSender(3);
    EXPECT_EQ(journal.size(), 2u) << "no third adventure: the map closes and nothing opens";
    EXPECT_EQ(journal[1], "proxy_dungeon_list_info_update:{}");
    // The failed request leaves the current dungeon as the call before it set it.
    EXPECT_EQ(dungeons.getCurrType().dungeonId, 1);
}

TEST_F(DungeonProxyTest, ListQueriesCountPositionsFromTheEnd) {
    // Positions run from the end of the sorted list: of three chapters, 105 stands first and gets
    // 3, while 101 stands last and gets 1. An id that isn't in the list, such as 106, gets no
    // number.
    login({chapter(105), chapter(104), chapter(101)}, {adventure(2, 3, 1), adventure(4, -1)});
    struct Case {
        int64_t kind, id;
        Value place;
    };
    for (const Case& c : {Case{1, 105, Value(3)}, Case{1, 101, Value(1)}, Case{1, 106, Value("")},
                          Case{2, 2, Value(2)}, Case{2, 4, Value(1)}, Case{2, 1, Value("")}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(dungeons.getWhichPosByType(c.kind, c.id), c.place);
    }
    // The boxes are placed by adventure id, not by list order: adventure 2 is first in the list,
    // but its 1 stands in the second place.
    EXPECT_EQ(dungeons.getBoxes().toJson(), "[null,1]") << "adventure 1 is absent";
    // Takes a position counted from 1, whatever its name says: 2 gives the second entry, whose id
    // is 4, and 3 is past the end. getTimesById below does go by id, hence null for the absent 1.
    EXPECT_EQ(dungeons.getExploreInfoByID(2)["id"], Value(4));
    EXPECT_TRUE(dungeons.getExploreInfoByID(3).isNull());
    EXPECT_TRUE(dungeons.getTimesById(1).isNull());
}

TEST_F(DungeonProxyTest, RepliesForTheScreensAreHandedOnUnchanged) {
    listen({AppEvent::PROXY_DUNGEON_GET_BOXREWARD, AppEvent::PROXY_DUNGEON_BUY_TIMES,
            AppEvent::PROXY_DUNGEON_FIRST_PASS, AppEvent::PROXY_DUNGEON_FIGHT_OVER,
            AppEvent::PROXY_DUNGEON_GET_NEWGIFT});
    struct Case {
        int64_t cmd;
        const char* event;
    };
    for (const Case& c :
         {Case{60003, "proxy_dungeon_get_boxreward"}, Case{60004, "proxy_dungeon_buy_times"},
          Case{60104, "proxy_dungeon_first_pass"}, Case{50001, "proxy_dungeon_fight_over"},
          Case{20301, "proxy_dungeon_get_newgift"}}) {
        SCOPED_TRACE(c.cmd);
        // Emptied for each command, so the comparison below also proves that a reply raises
        // exactly one of the listened events.
        journal.clear();
        // Even a refused reply is passed on whole, which leaves it to the listening screen to read
        // the rs.
        dungeons.syncNetRecv(c.cmd, Value::map({{"rs", -2}}));
        EXPECT_EQ(journal, std::vector<std::string>{std::string(c.event) + ":{\"rs\":-2}"});
    }
}

}  // namespace
