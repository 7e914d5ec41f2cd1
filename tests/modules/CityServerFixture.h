#pragma once
// The building store's fixture with the channel talking to an in-process
// test server: sent() reads the requests of one command as the server
// decoded them, since the last forgetSent(). openModule() opens a screen (on
// a tab when one is named) and openBuildingScreen() first makes a building
// the viewed one, as the city's taps do.
#include <cstdint>
#include <string>
#include <vector>

#include "BuildingStoreFixture.h"
#include "game/events/AppEvent.h"
#include "shell/InProcessTransport.h"
#include "support/TestGameServer.h"

namespace entrytest {

class CityServerFixture : public BuildingStoreFixture {
public:
    CityServerFixture() {
        setup.transports[shelltest::InProcessTransport::NAME] =
            shelltest::InProcessTransport::factory(gameServer);
        setup.transport = shelltest::InProcessTransport::NAME;
        // A role of level 8 or more asks the hunts' histories with its data:
        // unanswered, they would hold the send window shut.
        for (uint32_t cmd : {150000u, 150001u}) gameServer.answer(15, cmd, engine::Value::map({{"rs", 0}}));
    }
    // The transport refers to the server: the game goes first.
    ~CityServerFixture() override {
        if (game) endGame();
    }

    // The records of the requests of one command the server has read, as JSON.
    std::vector<std::string> sent(uint32_t cmdId) {
        step(0.25);
        std::vector<std::string> records;
        const auto all = gameServer.received();
        for (std::size_t i = _forgotten; i < all.size(); ++i)
            if (all[i].first.cmdId == cmdId) records.push_back(all[i].second.toJson());
        return records;
    }
    void forgetSent() { _forgotten = gameServer.received().size(); }

    void openModule(const std::string& moduleName, const std::string& panelName = "") {
        engine::Value record = engine::Value::map({{"moduleName", moduleName}});
        if (!panelName.empty())
            record.set("extraMsg", engine::Value::map({{"panelName", panelName}}));
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT, record);
        step(0.5);
    }
    void openBuildingScreen(int type, int index, const std::string& moduleName,
                            const std::string& panelName = "") {
        buildings().setBuildingPos(type, index);
        openModule(moduleName, panelName);
    }

    testsupport::TestGameServer gameServer{stage.director};

private:
    std::size_t _forgotten = 0;
};

}  // namespace entrytest
