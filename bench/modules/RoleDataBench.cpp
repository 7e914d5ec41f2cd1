// The role data of one login decoded and applied to every player-data proxy:
// 500 attributes, 2,000 items, 100 item buffs and 12 skills. An iteration
// decodes the encoded record and hands it to the role, bag, buff, red-dot,
// setting, skill and VIP proxies, each emptying what the last one left.
// Goal: 2 ms an iteration.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/proto/ProtoRegistry.h"
#include "engine/scene/Scheduler.h"
#include "framework/FakeGame.h"
#include "framework/event/MsgCenter.h"
#include "game/manager/Services.h"
#include "game/proxy/ItemBuffProxy.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/RoleProxy.h"
#include "game/proxy/SettingProxy.h"
#include "game/proxy/SkillProxy.h"
#include "game/proxy/VipProxy.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace {

using engine::Value;

// Encodes one large login record, then repeatedly decodes it and passes the result to seven
// proxies. roleData() builds the record, Bench owns the proxies and the services, clock and
// message centre around them, and the benchmark function joins the two. The registry must load its
// descriptor set before it can encode or decode. After the loop, sizes and one attribute are
// compared with the numbers roleData() put in, so the two must change together.
Value roleData() {
    Value attrs = Value::list();
    // Attribute 500 gets the value 3500, which the check after the loop looks for.
    for (int id = 1; id <= 500; ++id) attrs.push(Value::map({{"typeid", id}, {"value", id * 7}}));
    Value items = Value::list();
    // The typeids run from 10001 to 12000 without repeats, so a store keyed by them ends with
    // 2,000 entries. The amounts stay within 1 to 50: id 49 gives 50 and id 50 gives 1.
    for (int id = 1; id <= 2000; ++id)
        items.push(Value::map({{"typeid", 10000 + id}, {"num", id % 50 + 1}}));
    Value buffs = Value::list();
    // Ten types with ten powers each, no pair repeated: i = 37 gives itemId 3037, type 4 and
    // powerId 67.
    for (int i = 0; i < 100; ++i) {
        buffs.push(Value::map({{"itemId", 3000 + i},
                               {"type", i / 10 + 1},
                               {"powerId", 60 + i % 10},
                               {"remainTime", 600 + i},
                               {"time", 3600},
                               {"value", 10}}));
    }
    Value skills = Value::list();
    for (int id = 1; id <= 12; ++id) skills.push(Value::map({{"skillId", id}, {"level", id}}));
    // The two ids are eight-byte strings that contain zero bytes, so their length is given
    // explicitly; a bare literal would end at its first zero.
    return Value::map({{"actorInfo", Value::map({{"attrInfos", attrs},
                                                 {"name", "曹操"},
                                                 {"playerId", std::string("\x07\0\0\0\0\0\0\0", 8)},
                                                 {"legionId", std::string(8, '\0')},
                                                 {"crusadeEnergyTime", -1}})},
                       {"legionrewardinfo",
                        Value::map({{"type", 1}, {"allDay", 3}, {"canGet", Value::list({3})}})},
                       {"itemList", items},
                       {"itemBuffInfo", buffs},
                       {"skillInfos", skills}});
}

// Holds what the proxies need while they run. The proxies come last among the members, so their
// references are released before the game, message centre and services they were connected to.
struct Bench {
    Bench() {
        // The clock is in manual mode and starts from a constant, so each run begins at the same
        // wall time.
        clock.setWallTime(1797763992);
        files.setWritablePath(temp.path().string());
        files.setSearchPaths(
            {testsupport::binaryDir() + "/generated-res", testsupport::sourceDir() + "/res"});
        // Made here rather than in an initializer because the file paths are set first; the game
        // below is built on the services.
        services = std::make_unique<game::Services>(clock, scheduler, host, files);
        services->logger().setLevel("ERROR");
        game = std::make_unique<frameworktest::FakeGame>(*services);
        add(engine::make<game::RoleProxy>());
        add(engine::make<game::ItemProxy>());
        add(engine::make<game::ItemBuffProxy>());
        add(engine::make<game::RedPointProxy>());
        add(engine::make<game::SettingProxy>());
        add(engine::make<game::SkillProxy>());
        add(engine::make<game::VipProxy>());
    }
    ~Bench() {
        // Runs in the destructor's body, while the message centre and the game still exist.
        for (auto& proxy : proxies) proxy->finalize();
    }
    // Connects a proxy to the message centre and the game, then registers it under its own name.
    // The order of the add() calls is also the order in which the proxies receive the data.
    void add(engine::RefPtr<framework::BasicProxy> proxy) {
        proxy->setMsgCenter(&centre);
        proxy->setGame(game.get());
        // The game's map gets a plain pointer; the reference pushed onto the vector next is what
        // keeps the proxy alive here.
        game->proxies[proxy->getProxyName()] = proxy.get();
        proxies.push_back(proxy);
    }

    engine::Clock clock{engine::Clock::Mode::Manual};
    engine::Scheduler scheduler;
    testsupport::RecordingHost host{engine::Platform::Desktop};
    testsupport::TempFolder temp;
    engine::FileUtils files;
    std::unique_ptr<game::Services> services;
    framework::MsgCenter centre;
    std::unique_ptr<frameworktest::FakeGame> game;
    std::vector<engine::RefPtr<framework::BasicProxy>> proxies;
};

void BM_RoleDataDecodedAndApplied(benchmark::State& state) {
    engine::ProtoRegistry registry;
    auto set =
        engine::FileUtils().readText(testsupport::binaryDir() + "/generated-res/proto/M2.pb");
    // Checks for an unreadable file first, since the set is dereferenced only when it was read.
    if (!set || !registry.registerDescriptorSet(*set)) {
        state.SkipWithError("the role module's descriptors do not load");
        return;
    }
    // Encoding happens once, ahead of the loop, so its cost is not in the figure.
    const engine::ProtoEncoded encoded = registry.encode("M2.M20000.S2C", roleData());
    if (!encoded.ok) {
        state.SkipWithError(encoded.error.c_str());
        return;
    }
    Bench bench;
    for (auto _ : state) {
        // Decoding is part of each iteration, so the time covers both the bytes-to-value step and
        // all seven proxies.
        const engine::ProtoDecoded decoded = registry.decode("M2.M20000.S2C", encoded.bytes);
        for (auto& proxy : bench.proxies) proxy->syncNetRecv(20000, decoded.value);
        benchmark::DoNotOptimize(decoded.value);
    }
    // A record the proxies did not take whole would make the figure meaningless.
    auto& items = dynamic_cast<game::ItemProxy&>(*bench.game->getProxy("Item"));
    auto& buffs = dynamic_cast<game::ItemBuffProxy&>(*bench.game->getProxy("ItemBuff"));
    auto& role = dynamic_cast<game::RoleProxy&>(*bench.game->getProxy("Role"));
    // Looks at the state left by the last iteration. A failure here still marks the benchmark as
    // failed, although the loop has already finished.
    if (items.getItemNum().size() != 2000 || buffs.getItemBuffInfos().size() != 100 ||
        role.getRoleAttrValue(500) != 3500) {
        state.SkipWithError("the role data did not arrive whole");
    }
    state.counters["bytes"] = static_cast<double>(encoded.bytes.size());
}
BENCHMARK(BM_RoleDataDecodedAndApplied)->Unit(benchmark::kMillisecond);

}  // namespace
