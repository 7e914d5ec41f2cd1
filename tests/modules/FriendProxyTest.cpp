// The friends' proxy's bookmarks: kept by name, so a bookmark of a name
// already kept replaces it; a saving store uploads the whole list as the
// client cache's bookmark entry; each role data's entry replaces them, one
// that does not decode leaves them; logout empties them.
#include <gtest/gtest.h>

#include "framework/FakeGame.h"
#include "framework/ServicesFixture.h"
#include "framework/event/MsgCenter.h"
#include "game/const/ClientCacheType.h"
#include "game/proxy/FriendProxy.h"
#include "game/proxy/SystemProxy.h"
#include "support/TestPaths.h"

namespace {

using engine::Value;
using game::ClientCacheType::WORLD_COLLECTION;

class FriendProxyTest : public frameworktest::ServicesFixture {
protected:
    FriendProxyTest() {
        std::string why;
        const std::optional<std::string> m3 =
            files.readText(testsupport::binaryDir() + "/generated-res/proto/M3.pb");
        EXPECT_TRUE(m3 && services->protoRegistry().registerDescriptorSet(*m3, &why)) << why;
        for (framework::BasicProxy* p : {static_cast<framework::BasicProxy*>(friends.get()),
                                         static_cast<framework::BasicProxy*>(system.get())}) {
            p->setMsgCenter(&centre);
            p->setGame(&game);
            p->registerNetEvents();
        }
        game.proxies["Friend"] = friends.get();
        game.proxies["System"] = system.get();
    }
    ~FriendProxyTest() override {
        friends->finalize();
        system->finalize();
    }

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
            for (const Value& tag : b["tags"].items()) out += "#" + std::to_string(tag.asInt());
        }
        return out;
    }
    // The bookmarks an upload carried.
    Value uploaded(std::size_t sent) const {
        const Value request = game.channel.sent.at(sent);
        EXPECT_EQ(request["cmdId"].asInt(), 30101);
        const Value entry = request["obj"]["cacheInfo"];
        EXPECT_EQ(entry["msgType"].asInt(), WORLD_COLLECTION);
        engine::ProtoDecoded decoded =
            services->protoRegistry().decode("M3.WorldCollectionInfos", entry["msg"].asText());
        EXPECT_TRUE(decoded.ok);
        return decoded.value["infos"];
    }
    Value roleDataWith(const std::string& bookmarkBytes) const {
        return Value::map(
            {{"cacheInfos",
              Value::list({Value::map({{"msgType", WORLD_COLLECTION}, {"msg", bookmarkBytes}})})}});
    }

    game::Services& servicesMade = makeServices();
    framework::MsgCenter centre;
    frameworktest::FakeGame game{servicesMade};
    engine::RefPtr<game::FriendProxy> friends = engine::make<game::FriendProxy>();
    engine::RefPtr<game::SystemProxy> system = engine::make<game::SystemProxy>();
};

TEST_F(FriendProxyTest, ABookmarkWithTheSameNameReplacesTheKeptOne) {
    struct Case {
        const char* what;
        std::vector<Value> saved;
        std::string after;
    };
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
        friends->resetAttr();
        game.channel.sent.clear();
        for (const Value& b : c.saved) friends->updateWorldCollectionInfo(b, true);
        EXPECT_EQ(kept(friends->getWorldCollectionInfos()), c.after);
        ASSERT_EQ(game.channel.sent.size(), c.saved.size()) << "each save uploads";
        EXPECT_EQ(kept(uploaded(c.saved.size() - 1)), c.after) << "the whole list, one per name";
    }
}

TEST_F(FriendProxyTest, AStoreWithoutSavingUploadsNothingAndTheNextSaveCarriesIt) {
    friends->updateWorldCollectionInfo(city("Bo", 12), false);
    EXPECT_TRUE(game.channel.sent.empty());
    friends->updateWorldCollectionInfo(resourcePoint("农田", 3), true);
    ASSERT_EQ(game.channel.sent.size(), 1u);
    const Value infos = uploaded(0);
    EXPECT_EQ(kept(infos), "Bo@12 农田@3");
    EXPECT_EQ(infos.at(0)["power"].asInt(), 5000);
    EXPECT_EQ(infos.at(1)["buildingType"].asInt(), 13);
    EXPECT_EQ(kept(friends->getWorldCollectionsByIsPerson(0)), "Bo@12");
    EXPECT_EQ(kept(friends->getWorldCollectionsByIsPerson(1)), "农田@3");
    EXPECT_EQ(system->getCacheInfoByType(WORLD_COLLECTION)["msg"],
              game.channel.sent[0]["obj"]["cacheInfo"]["msg"])
        << "the uploaded entry is the cache's own";
}

TEST_F(FriendProxyTest, EachRoleDataReplacesTheBookmarksWithItsCacheEntry) {
    friends->updateWorldCollectionInfo(city("Bo", 12), false);
    const std::string two =
        services->protoRegistry()
            .encode("M3.WorldCollectionInfos",
                    Value::map({{"infos", Value::list({resourcePoint("金矿", 5), city("Al", 6)})}}))
            .bytes;
    system->syncNetRecv(20000, roleDataWith(two));
    EXPECT_EQ(kept(friends->getWorldCollectionInfos()), "Al@6 金矿@5");

    system->syncNetRecv(20000, roleDataWith("\xff\xff\xff"));
    EXPECT_EQ(kept(friends->getWorldCollectionInfos()), "Al@6 金矿@5")
        << "an entry that does not decode leaves them";

    system->syncNetRecv(20000, Value::map({{"rs", 0}}));
    EXPECT_EQ(kept(friends->getWorldCollectionInfos()), "") << "no entry, no bookmarks";
    EXPECT_TRUE(game.channel.sent.empty()) << "a role data uploads nothing";

    friends->updateWorldCollectionInfo(city("Bo", 12), false);
    friends->resetAttr();
    EXPECT_EQ(kept(friends->getWorldCollectionInfos()), "") << "logout empties them";
}

}  // namespace
