// The friends' proxy. Friends and blessings: kept by id from each answer
// with its toast and event, a refused answer changing nothing, the daily
// reset done twice as once, and the red dot counting the blessings waiting.
// Bookmarks: kept by name, so a bookmark of a name already kept replaces it;
// chosen tags combine; a saving store uploads the whole list as the client
// cache's bookmark entry; each role data's entry replaces them, one that
// does not decode leaves them; logout empties them.
#include <gtest/gtest.h>

#include "LegionFixture.h"
#include "framework/FakeGame.h"
#include "framework/ServicesFixture.h"
#include "framework/TestListener.h"
#include "framework/event/MsgCenter.h"
#include "game/const/ClientCacheType.h"
#include "game/events/AppEvent.h"
#include "game/proxy/FriendProxy.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/SystemProxy.h"
#include "support/TestPaths.h"

namespace {

using engine::Value;
using game::ClientCacheType::WORLD_COLLECTION;
using modulestest::playerIdOf;

// Runs the real friend, system and red-point proxies against a fake game. Tests push answers in
// through syncNetRecv and read three places: the store, the journal of events and the messages on
// the fake channel.
class FriendProxyTest : public frameworktest::ServicesFixture {
protected:
    FriendProxyTest() {
        std::string why;
        const std::optional<std::string> m3 =
            files.readText(testsupport::binaryDir() + "/generated-res/proto/M3.pb");
        // The M3 descriptors must be registered before any bookmark is encoded or decoded. A
        // missing file skips the registration and leaves the reason empty. EXPECT is used because
        // a constructor cannot return early through ASSERT.
        EXPECT_TRUE(m3 && services->protoRegistry().registerDescriptorSet(*m3, &why)) << why;
        // The casts give the three pointers one common type, which the braced list needs. Each
        // proxy gets its message centre and game before it registers its net events.
        for (framework::BasicProxy* p : {static_cast<framework::BasicProxy*>(friends.get()),
                                         static_cast<framework::BasicProxy*>(system.get()),
                                         static_cast<framework::BasicProxy*>(redPoints.get())}) {
            p->setMsgCenter(&centre);
            p->setGame(&game);
            p->registerNetEvents();
        }
        // The proxies reach one another through this table by name: blessing answers move the red
        // dot, bookmark saves go through the system proxy, and role data comes back from it. The
        // table holds plain pointers; the members below own the objects.
        game.proxies["Friend"] = friends.get();
        game.proxies["System"] = system.get();
        game.proxies["RedPoint"] = redPoints.get();
        // One listener per event, all writing to one journal, so the order across different events
        // can be checked as well as their number.
        for (std::string_view event : {game::AppEvent::PROXY_FRIEND_INFO_UPDATE, game::AppEvent::PROXY_FRIEND_BLESS_UPDATE,
                                       game::AppEvent::PROXY_FRIEND_SEARCH}) {
            auto listener = engine::make<frameworktest::TestListener>(std::string(event), journal);
            // With the data recorded, a journal line reads "event:data", for example
            // "proxy_friend_info_update:[]".
            listener->recordData();
            centre.addEventListener(Value("PROXY_EVENT"), Value(event), listener->callback());
            listeners.push_back(listener);
        }
    }
    ~FriendProxyTest() override {
        // The proxies are finalized in the destructor body, while the message centre and the game
        // they were given still exist.
        friends->finalize();
        system->finalize();
        redPoints->finalize();
    }

    // A blessState of 0 is a friend who can still be blessed, 1 one already blessed.
    static Value friendOf(unsigned char id, const char* name, int64_t blessState) {
        return Value::map({{"playerId", playerIdOf(id)}, {"name", name}, {"level", 10}, {"blessState", blessState}});
    }
    // A getState of 0 is a blessing waiting to be collected, 1 one already collected.
    static Value blessingOf(unsigned char id, const char* name, int64_t getState) {
        return Value::map({{"playerId", playerIdOf(id)}, {"name", name}, {"level", 10}, {"getState", getState}});
    }
    static Value ids(std::initializer_list<unsigned char> low) {
        Value list = Value::list();
        for (unsigned char n : low) list.push(playerIdOf(n));
        return list;
    }
    // "name:state" of each friend or blessing, in the store's order.
    static std::string states(const Value& records, const char* field) {
        std::string out;
        // Each state follows its name after a colon, with one space between records and none in
        // front, so an empty store gives "".
        for (const Value& r : records.items())
            out += (out.empty() ? "" : " ") + r["name"].asText() + ":" + std::to_string(r[field].asInt());
        return out;
    }
    std::vector<std::string> toasts() const {
        std::vector<std::string> shown;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The prefix with its space is 15 characters, which substr then cuts off.
        for (const std::string& call : game.state.calls)
            if (call.rfind("showSysMessage ", 0) == 0) shown.push_back(call.substr(15));
        return shown;
    }
    // Entry 5 is the one that follows the number of blessings waiting.
    int64_t redDot() const { return redPoints->getRedPointInfos()[5].num; }

    // Only the name, x and tags vary: the name decides whether two bookmarks collide, and x tells
    // which of them was kept. Resource points carry isPerson 1 and a buildingType.
    static Value resourcePoint(const char* name, int x, Value tags = Value::list()) {
        return Value::map({{"tags", tags},
                           {"name", name},
                           {"tileX", x},
                           {"tileY", 7},
                           {"level", 14},
                           {"isPerson", 1},
                           {"iconId", 1},
                           {"buildingType", 13}});
    }
    // Cities carry isPerson 0 and fields a resource point lacks, such as power, so an upload can
    // be checked for keeping both shapes.
    static Value city(const char* name, int x) {
        return Value::map({{"tags", Value::list()},
                           {"name", name},
                           {"tileX", x},
                           {"tileY", 9},
                           {"level", 3},
                           {"isPerson", 0},
                           {"iconId", 101},
                           {"pendantId", 2},
                           {"power", 5000},
                           {"legionName", ""}});
    }
    // "name@x" of each record, each tag as "#tag", in the order given.
    static std::string kept(const Value& list) {
        std::string out;
        for (const Value& b : list.items()) {
            out += (out.empty() ? "" : " ") + b["name"].asText() + "@" +
                   std::to_string(b["tileX"].asInt());
            // Tags are written in stored order, so a bookmark at x 1 with tags 1 and 2 reads
            // "name@1#1#2".
            for (const Value& tag : b["tags"].items()) out += "#" + std::to_string(tag.asInt());
        }
        return out;
    }
    // The bookmarks an upload carried.
    Value uploaded(std::size_t sent) const {
        // The index counts messages since the channel was last cleared. One past the end throws,
        // which fails the test.
        const Value request = game.channel.sent.at(sent);
        EXPECT_EQ(request["cmdId"].asInt(), 30101);
        // The upload wraps one cache entry: its type, and the whole bookmark list encoded as bytes
        // in msg. Those bytes are decoded again here, so tests compare records and not the
        // encoding.
        const Value entry = request["obj"]["cacheInfo"];
        EXPECT_EQ(entry["msgType"].asInt(), WORLD_COLLECTION);
        engine::ProtoDecoded decoded =
            services->protoRegistry().decode("M3.WorldCollectionInfos", entry["msg"].asText());
        EXPECT_TRUE(decoded.ok);
        return decoded.value["infos"];
    }
    // Role data carries the entry in the same type-and-bytes shape as an upload, but inside a
    // list. The bytes are passed through unchecked, so a test can hand in some that do not decode.
    Value roleDataWith(const std::string& bookmarkBytes) const {
        return Value::map(
            {{"cacheInfos",
              Value::list({Value::map({{"msgType", WORLD_COLLECTION}, {"msg", bookmarkBytes}})})}});
    }

    // Members are set up in the order they are declared, so the services must stand before the
    // game that is built from them.
    game::Services& servicesMade = makeServices();
    framework::MsgCenter centre;
    frameworktest::FakeGame game{servicesMade};
    // Declared after the centre and the game, so the proxies are released before either of those
    // goes.
    engine::RefPtr<game::FriendProxy> friends = engine::make<game::FriendProxy>();
    engine::RefPtr<game::SystemProxy> system = engine::make<game::SystemProxy>();
    engine::RefPtr<game::RedPointProxy> redPoints = engine::make<game::RedPointProxy>();
    // Declared before the listeners that write into it, so it outlives them.
    std::vector<std::string> journal;
    std::vector<engine::RefPtr<frameworktest::TestListener>> listeners;
};

TEST_F(FriendProxyTest, EachFriendAnswerChangesTheStoreWithItsToastAndEvent) {
    // Seeds the store as a login does, so the push that follows has a known friend to replace and
    // another to leave alone.
    friends->initSyncData(Value::map(
        {{"friBleInfos", Value::map({{"friendInfos", Value::list({friendOf(1, "关羽", 0), friendOf(2, "张飞", 1)})}})}}));
    friends->syncNetRecv(170000, Value::map({{"friendInfos", Value::list({friendOf(2, "张飞", 0)})}}));
    EXPECT_EQ(states(friends->getFriendInfos(), "blessState"), "关羽:0 张飞:0")
        << "a push replaces a known friend and keeps those it lacks";

    struct Case {
        const char* what;
        int64_t cmd;
        Value reply;
        std::string friendsAfter;
        std::vector<std::string> toasts;
        std::string event;
    };
    const std::string update = "proxy_friend_info_update:";
    // The cases share one store and run in order, each expected state building on the one before,
    // so they cannot be reordered or run alone. The second removal, for instance, finds nothing
    // only because the first took that friend. Id 9 in the bless answer is not a friend and must
    // be passed over.
    const Case cases[] = {
        {"an add stores the friend and hands it on alone", 170001,
         Value::map({{"rs", 0}, {"friendInfo", friendOf(3, "赵云", 0)}}), "关羽:0 张飞:0 赵云:0",
         {"赵云已成为您的好友"}, update + Value::list({friendOf(3, "赵云", 0)}).describe()},
        {"a bless marks each friend named", 170004, Value::map({{"rs", 0}, {"playerIds", ids({1, 3, 9})}}),
         "关羽:1 张飞:0 赵云:1", {"祝福成功"}, update + "[]"},
        {"a removal names the friend it removes", 170003, Value::map({{"rs", 0}, {"playerId", playerIdOf(2)}}),
         "关羽:1 赵云:1", {"已将张飞从好友中删除"}, update + "[]"},
        {"a removal of an id not kept tells no name", 170003, Value::map({{"rs", 0}, {"playerId", playerIdOf(2)}}),
         "关羽:1 赵云:1", {}, update + "[]"},
        {"a refused add", 170001, Value::map({{"rs", -3}, {"friendInfo", friendOf(4, "马超", 0)}}), "关羽:1 赵云:1",
         {}, ""},
        {"a refused removal", 170003, Value::map({{"rs", -3}, {"playerId", playerIdOf(1)}}), "关羽:1 赵云:1", {}, ""},
        {"a refused bless", 170004, Value::map({{"rs", -3}, {"playerIds", ids({1})}}), "关羽:1 赵云:1", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store carries on between cases, but the journal and the recorded calls are cleared,
        // so toasts and events belong to one answer.
        journal.clear();
        game.state.calls.clear();
        friends->syncNetRecv(c.cmd, c.reply);
        EXPECT_EQ(states(friends->getFriendInfos(), "blessState"), c.friendsAfter);
        EXPECT_EQ(toasts(), c.toasts);
        // An empty event string stands for no event at all: a refusal must be silent to listeners,
        // not just leave the store as it was.
        EXPECT_EQ(journal, c.event.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.event});
    }
    EXPECT_TRUE(friends->isFriend(playerIdOf(3)));
    EXPECT_FALSE(friends->isFriend(playerIdOf(2)));
    // Three friends less the one removed leaves two. Both were blessed above, so nobody is left to
    // bless.
    EXPECT_EQ(friends->getFriendNum(), 2);
    EXPECT_EQ(friends->getCanBlessPlayerIdList(), Value::list());

    journal.clear();
    // The refused search adds no line, so the journal holds exactly the one from the found player.
    friends->syncNetRecv(170002, Value::map({{"rs", 0}, {"friendInfo", friendOf(4, "马超", 0)}}));
    friends->syncNetRecv(170002, Value::map({{"rs", -5}}));
    EXPECT_EQ(journal, std::vector<std::string>{"proxy_friend_search:" + friendOf(4, "马超", 0).describe()});
    EXPECT_EQ(friends->getFriendNum(), 2) << "a player found is not a friend";
}

TEST_F(FriendProxyTest, TheRedDotCountsTheBlessingsWaitingAfterEachBlessingAnswer) {
    struct Case {
        const char* what;
        int64_t cmd;
        Value reply;
        std::string blessingsAfter;
        int64_t redDot;
    };
    // These cases share one store too, and the dot is followed through them: 3 arrive, collecting
    // 2 leaves 1, a refusal keeps 1, and a fresh blessing from a friend already collected from
    // makes it 2.
    const Case cases[] = {
        {"blessings received", 170005,
         Value::map({{"blessInfos", Value::list({blessingOf(1, "关羽", 0), blessingOf(2, "张飞", 0),
                                                 blessingOf(3, "赵云", 0)})}}),
         "关羽:0 张飞:0 赵云:0", 3},
        {"two collected", 170006, Value::map({{"rs", 0}, {"playerIds", ids({1, 3})}}), "关羽:1 张飞:0 赵云:1", 1},
        {"a refused collection", 170006, Value::map({{"rs", -1}, {"playerIds", ids({2})}}), "关羽:1 张飞:0 赵云:1", 1},
        {"one friend blesses again", 170005, Value::map({{"blessInfos", Value::list({blessingOf(1, "关羽", 0)})}}),
         "关羽:0 张飞:0 赵云:1", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        friends->syncNetRecv(c.cmd, c.reply);
        EXPECT_EQ(states(friends->getBlessInfos(), "getState"), c.blessingsAfter);
        EXPECT_EQ(redDot(), c.redDot);
    }
    // Only the third blessing is still marked collected. The first went back to waiting when that
    // friend blessed again, so ids 1 and 2 can be collected.
    EXPECT_EQ(friends->getGetBlessNum(), 1);
    EXPECT_EQ(friends->getCanGetBlessPlayerIdList(), ids({1, 2}));
}

TEST_F(FriendProxyTest, TheDailyResetTwiceIsTheDailyResetOnce) {
    friends->syncNetRecv(170000, Value::map({{"friendInfos", Value::list({friendOf(1, "关羽", 1), friendOf(2, "张飞", 0)})},
                                             {"blessInfos", Value::list({blessingOf(1, "关羽", 1), blessingOf(2, "张飞", 0)})}}));
    // The same command without blessStateLog must not count as a reset: the blessed friend stays
    // blessed.
    friends->syncNetRecv(30103, Value::map());
    EXPECT_EQ(states(friends->getFriendInfos(), "blessState"), "关羽:1 张飞:0") << "a push that resets no blessing";

    journal.clear();
    // The reset can come from the local call and from the server's push, in one day. The second
    // finds nothing left to change, so the states are those of a single reset, but both raise
    // their two events, giving four lines.
    friends->resetCountSyncData();
    friends->syncNetRecv(30103, Value::map({{"blessStateLog", 4}}));
    EXPECT_EQ(states(friends->getFriendInfos(), "blessState"), "关羽:0 张飞:0");
    EXPECT_EQ(states(friends->getBlessInfos(), "getState"), "张飞:0") << "collected ones go, waiting ones stay";
    EXPECT_EQ(journal, (std::vector<std::string>{"proxy_friend_info_update:[]", "proxy_friend_bless_update:[]",
                                                 "proxy_friend_info_update:[]", "proxy_friend_bless_update:[]"}));
    // Clears friends and blessings alike, including the waiting blessing that the daily reset
    // kept.
    friends->resetAttr();
    EXPECT_EQ(friends->getFriendNum(), 0);
    EXPECT_EQ(friends->getBlessInfos(), Value::list());
}

TEST_F(FriendProxyTest, ChosenTagsCombineSoABookmarkMustCarryEach) {
    // Stored without saving, so the check at the end that nothing was sent covers these edits as
    // well as the deletion.
    friends->updateWorldCollectionInfo(resourcePoint("农田", 1, Value::list({1, 2})), false);
    friends->updateWorldCollectionInfo(resourcePoint("银矿", 2, Value::list({2})), false);
    friends->updateWorldCollectionInfo(resourcePoint("金矿", 3, Value::list({1, 3})), false);
    friends->updateWorldCollectionInfo(city("Bo", 4), false);
    struct Case {
        Value selection;
        std::string kept;
    };
    // A selection has one place per tag, holding the tag's number when chosen and 0 when not. With
    // 1 and 2 chosen, the bookmark tagged 1 and 2 passes, while those tagged 2 alone or 1 and 3
    // fail. All zeros filters nothing. Results come in the byte order of the names, not the order
    // stored, so "Bo", stored last, is first.
    const Case cases[] = {
        {Value::list({0, 0, 0}), "Bo@4 农田@1#1#2 金矿@3#1#3 银矿@2#2"},
        {Value::list({0, 2, 0}), "农田@1#1#2 银矿@2#2"},
        {Value::list({1, 2, 0}), "农田@1#1#2"},
        {Value::list({1, 0, 3}), "金矿@3#1#3"},
        {Value::list({1, 2, 3}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selection.describe());
        EXPECT_EQ(kept(friends->getWorldCollectBySelect(c.selection)), c.kept);
    }
    // The name alone is enough to delete, since it is the key the bookmarks are kept by.
    friends->delWorldCollectionInfo(Value::map({{"name", "农田"}}));
    EXPECT_EQ(kept(friends->getWorldCollectionInfos()), "Bo@4 金矿@3#1#3 银矿@2#2");
    EXPECT_TRUE(game.channel.sent.empty()) << "neither a tag edit nor a deletion uploads";
}

TEST_F(FriendProxyTest, ABookmarkWithTheSameNameReplacesTheKeptOne) {
    struct Case {
        const char* what;
        std::vector<Value> saved;
        std::string after;
    };
    // The differing x or tags show which record won. In the last case "Bo" is saved at 12 and then
    // at 40, and one "Bo" at 40 remains beside the farm.
    const Case cases[] = {
        {"two farms of one level share their name",
         {resourcePoint("农田", 3), resourcePoint("农田", 8)},
         "农田@8"},
        {"the later tags win",
         {resourcePoint("银矿", 3, Value::list({1, 3})),
          resourcePoint("银矿", 3, Value::list({2}))},
         "银矿@3#2"},
        {"other names stay",
         {city("Bo", 12), resourcePoint("农田", 3), city("Bo", 40)},
         "Bo@40 农田@3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both the store and the sent messages start empty for each case, since the checks below
        // count uploads from zero.
        friends->resetAttr();
        game.channel.sent.clear();
        for (const Value& b : c.saved) friends->updateWorldCollectionInfo(b, true);
        EXPECT_EQ(kept(friends->getWorldCollectionInfos()), c.after);
        // Uploads follow the number of saves, not of names kept: the last case sends three times
        // and keeps two bookmarks. Asserted because the next line reads the last message.
        ASSERT_EQ(game.channel.sent.size(), c.saved.size()) << "each save uploads";
        EXPECT_EQ(kept(uploaded(c.saved.size() - 1)), c.after) << "the whole list, one per name";
    }
}

TEST_F(FriendProxyTest, AStoreWithoutSavingUploadsNothingAndTheNextSaveCarriesIt) {
    // The unsaved bookmark lives in the store alone until some later save sends the whole list,
    // which is why the single upload below holds both.
    friends->updateWorldCollectionInfo(city("Bo", 12), false);
    EXPECT_TRUE(game.channel.sent.empty());
    friends->updateWorldCollectionInfo(resourcePoint("农田", 3), true);
    ASSERT_EQ(game.channel.sent.size(), 1u);
    const Value infos = uploaded(0);
    EXPECT_EQ(kept(infos), "Bo@12 农田@3");
    // Name order puts the city at 0 and the farm at 1. Each keeps the field that belongs to its
    // own kind after encoding and decoding.
    EXPECT_EQ(infos.at(0)["power"].asInt(), 5000);
    EXPECT_EQ(infos.at(1)["buildingType"].asInt(), 13);
    EXPECT_EQ(kept(friends->getWorldCollectionsByIsPerson(0)), "Bo@12");
    EXPECT_EQ(kept(friends->getWorldCollectionsByIsPerson(1)), "农田@3");
    // Compares the raw bytes: what was sent must be what the system proxy now keeps, or its cache
    // would disagree with the upload.
    EXPECT_EQ(system->getCacheInfoByType(WORLD_COLLECTION)["msg"],
              game.channel.sent[0]["obj"]["cacheInfo"]["msg"])
        << "the uploaded entry is the cache's own";
}

TEST_F(FriendProxyTest, EachRoleDataReplacesTheBookmarksWithItsCacheEntry) {
    // A bookmark that the role data does not mention, to show that the entry replaces the list and
    // is not merged into it.
    friends->updateWorldCollectionInfo(city("Bo", 12), false);
    const std::string two =
        services->protoRegistry()
            .encode("M3.WorldCollectionInfos",
                    Value::map({{"infos", Value::list({resourcePoint("金矿", 5), city("Al", 6)})}}))
            .bytes;
    // Handed to the system proxy, which passes the entry on to the friends' proxy. The records
    // were encoded in the other order and come back sorted by name.
    system->syncNetRecv(20000, roleDataWith(two));
    EXPECT_EQ(kept(friends->getWorldCollectionInfos()), "Al@6 金矿@5");

    system->syncNetRecv(20000, roleDataWith("\xff\xff\xff"));
    EXPECT_EQ(kept(friends->getWorldCollectionInfos()), "Al@6 金矿@5")
        << "an entry that does not decode leaves them";

    // An absent entry and an unreadable one are different cases: the first empties the bookmarks,
    // the second leaves the last good list in place.
    system->syncNetRecv(20000, Value::map({{"rs", 0}}));
    EXPECT_EQ(kept(friends->getWorldCollectionInfos()), "") << "no entry, no bookmarks";
    EXPECT_TRUE(game.channel.sent.empty()) << "a role data uploads nothing";

    // The list was just emptied, so one bookmark is stored again to give the logout something to
    // clear.
    friends->updateWorldCollectionInfo(city("Bo", 12), false);
    friends->resetAttr();
    EXPECT_EQ(kept(friends->getWorldCollectionInfos()), "") << "logout empties them";
}

}  // namespace
