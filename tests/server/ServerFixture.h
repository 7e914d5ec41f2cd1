#pragma once
// A services context for the simulation's suites: the server clock at a
// known second (`S`), running millisecond timers, and a small city's design
// tables written to a folder in front of the shipped ones (so ShopConfig and
// every table not written here are the shipped files). The channel and the
// transceiver record what the simulation delivers and sends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "framework/FakeGame.h"
#include "framework/ServicesFixture.h"
#include "framework/module/NetSender.h"
#include "server/core/GameServer.h"
#include "server/proxy/GameProxy.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace servertest {

using engine::Value;

// Bytes of each send, recorded.
class RecordingSender : public framework::NetSender {
public:
    void send(const std::string& bytes) override { sent.push_back(bytes); }
    std::vector<std::string> sent;
};

// One building of the role data: {buildingType, index, level, levelTime}.
inline Value building(int type, int index, int level, int64_t levelTime = 0) {
    return Value::map(
        {{"buildingType", type}, {"index", index}, {"level", level}, {"levelTime", levelTime}});
}

inline Value attr(int id, int64_t value) { return Value::map({{"typeid", id}, {"value", value}}); }

inline Value entry(int typeId, int64_t num) {
    return Value::map({{"typeid", typeId}, {"num", num}});
}

// A build or upgrade request (module 10, command 100001); pay kind 1 is resources.
inline Value upgrade(int type, int index, int payKind = 1) {
    return Value::map({{"buildingType", type}, {"index", index}, {"type", payKind}});
}

// A timer entry of a notification.
inline Value timer(int kind, int small, int other, int64_t lasttime, int64_t lestime = 0) {
    return Value::map({{"bigtype", kind},
                       {"smalltype", small},
                       {"othertype", other},
                       {"lasttime", lasttime},
                       {"lestime", lestime}});
}

// A full role data record (module 2, command 20000).
inline Value roleData(std::vector<Value> buildings, std::vector<Value> attrs = {},
                      std::vector<Value> items = {}, std::vector<Value> soldiers = {}) {
    return Value::map({{"actorInfo", Value::map({{"attrInfos", Value::listOf(std::move(attrs))}})},
                       {"buildingInfos", Value::listOf(std::move(buildings))},
                       {"itemList", Value::listOf(std::move(items))},
                       {"soldierList", Value::listOf(std::move(soldiers))}});
}

// A timer notification (module 3, command 30000) of entries {bigtype, smalltype, othertype, ...}.
inline Value timerNotify(std::vector<Value> entries = {}) {
    return Value::map({{"type", 0}, {"timeInfos", Value::listOf(std::move(entries))}});
}

// The test city: command centre level 3 (plot 1), barracks level 9 (plot 2),
// science museum level 3 (plot 3; science 1 at level 2, science 4 at 0), drill
// ground level 1 (plot 4), workshop level 1 (plot 5), an iron field (type 4)
// of level 2 on field plot 8 and the empty field plot 12; 500 gold, 10000 of
// each resource, two build queues, player level 5, prestige level 1, VIP 0.
// `attrs` override the attributes of the same ids.
inline Value city(std::vector<Value> attrs = {}) {
    Value museum = building(8, 3, 3);
    museum.set("buildingDetailInfos", Value::list({entry(1, 2), entry(4, 0)}));
    std::vector<Value> all = {
        attr(206, 500),   attr(201, 10000), attr(202, 10000), attr(203, 10000), attr(204, 10000),
        attr(205, 10000), attr(120, 2),     attr(110, 5),     attr(118, 1),     attr(114, 0)};
    all.insert(all.end(), attrs.begin(), attrs.end());
    return roleData({building(1, 1, 3), building(9, 2, 9), museum, building(10, 4, 1),
                     building(11, 5, 1), building(4, 8, 2), building(0, 12, 0)},
                    all);
}

// The design tables of the city above, by table name, as file texts.
std::vector<std::pair<std::string, std::string>> cityTables();

class ServerFixture : public frameworktest::ServicesFixture {
protected:
    static constexpr int64_t S = 1797763992;

    ServerFixture() {
        std::filesystem::create_directories(tables.path() / "excelConfig");
        for (const auto& [name, text] : cityTables()) {
            std::ofstream(tables.file("excelConfig/" + name + ".json")) << text;
        }
        files.addSearchPath(tables.path().string());
        files.addSearchPath(testsupport::sourceDir() + "/res");
        makeServices();
        services->timerManager().init();
        services->gameConfig().serverTime = S;
    }
    ~ServerFixture() override {
        if (server) server->finalize();
        server = nullptr;
    }

    // Moves the server clock and the millisecond timers on together.
    void advance(double seconds) {
        services->gameConfig().serverTime += seconds;
        step(seconds);
    }

    // A frame with the channel and the transceiver set, launched unless told otherwise.
    server::GameServer& makeServer() {
        server = engine::make<server::GameServer>(*services);
        server->setNetChannel(&channel);
        server->setTransceiver(&sender);
        return *server;
    }
    server::GameServer& launch(const Value& m20000, const Value& m30000 = timerNotify()) {
        makeServer().launch(m20000, m30000);
        return *server;
    }
    server::GameProxy& model() { return server ? *server->getGameProxy() : *_model; }
    // A model without a frame, for the suites of the model proxies.
    server::GameProxy& makeModel(const Value& m20000, const Value& m30000 = timerNotify()) {
        _model = std::make_unique<server::GameProxy>(*services, m20000, m30000);
        return *_model;
    }
    template <class P>
    P& proxy() {
        return model().get<P>();
    }

    // An outgoing request through the frame; its bytes are "<cmd>".
    void send(int mId, int64_t cmdId, const Value& obj = Value::map()) {
        server->onSendNetMsg(Value::map(
            {{"mId", mId}, {"cmdId", cmdId}, {"obj", obj}, {"data", std::to_string(cmdId)}}));
    }
    void serverSays(int mId, int64_t cmdId, const Value& data) {
        server->onRespNetMsg(Value::map({{"mId", mId}, {"cmdId", cmdId}, {"data", data}}));
    }

    // The deliveries so far as "module command rs" ("-" without rs), then forgotten.
    std::vector<std::string> takeDelivered() {
        std::vector<std::string> out;
        for (const Value& d : channel.delivered) {
            const Value data = d["data"];
            out.push_back(std::to_string(d["mId"].asInt()) + " " +
                          std::to_string(d["cmdId"].asInt()) + " " +
                          (data.has("rs") ? std::to_string(data["rs"].asInt()) : std::string("-")));
        }
        channel.delivered.clear();
        return out;
    }
    // The record of the last delivery of a command.
    Value lastDelivered(int64_t cmdId) const {
        for (auto it = channel.delivered.rbegin(); it != channel.delivered.rend(); ++it) {
            if ((*it)["cmdId"].asInt() == cmdId) return (*it)["data"];
        }
        return Value();
    }

    testsupport::TempFolder tables;
    frameworktest::FakeChannel channel;
    RecordingSender sender;
    engine::RefPtr<server::GameServer> server;

private:
    std::unique_ptr<server::GameProxy> _model;
};

}  // namespace servertest
