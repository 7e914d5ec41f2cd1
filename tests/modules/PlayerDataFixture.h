#pragma once
// The player-data proxies on the framework's fake game and channel, over a
// services context that reads the shipped design tables and a manual clock.
// add() registers a proxy the way the Game does; listen() journals proxy
// events with their data and listenModuleOpens() the modules asked to open;
// sentCommands() lists what went to the channel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/FakeGame.h"
#include "framework/ServicesFixture.h"
#include "framework/TestListener.h"
#include "framework/event/MsgCenter.h"
#include "framework/module/BasicProxy.h"
#include "support/TestPaths.h"

namespace modulestest {

class PlayerDataFixture : public frameworktest::ServicesFixture {
protected:
    PlayerDataFixture() {
        svc.gameConfig().isConnected = true;
        // The effect queue starts its entries on these timers.
        svc.timerManager().init();
    }
    ~PlayerDataFixture() override {
        for (auto& proxy : _proxies) proxy->finalize();
        _proxies.clear();
        _listeners.clear();
    }

    template <class P>
    P& add(engine::RefPtr<P> proxy) {
        proxy->setMsgCenter(&centre);
        proxy->setGame(&game);
        proxy->registerNetEvents();
        game.proxies[proxy->getProxyName()] = proxy.get();
        _proxies.push_back(proxy);
        return *proxy;
    }

    // Journals each proxy event as "event:data".
    void listen(std::initializer_list<std::string_view> events) {
        for (std::string_view name : events) {
            auto listener = engine::make<frameworktest::TestListener>(std::string(name), journal);
            listener->recordData();
            centre.addEventListener(engine::Value("PROXY_EVENT"), engine::Value(name),
                                    listener->callback());
            _listeners.push_back(listener);
        }
    }

    // Journals each module the proxies ask to open as "open:data".
    void listenModuleOpens() {
        auto listener = engine::make<frameworktest::TestListener>("open", journal);
        listener->recordData();
        centre.addEventListener(engine::Value("module_event"), engine::Value("module_open_event"),
                                listener->callback());
        _listeners.push_back(listener);
    }

    std::vector<int64_t> sentCommands() const {
        std::vector<int64_t> commands;
        for (const engine::Value& request : game.channel.sent)
            commands.push_back(request["cmdId"].asInt());
        return commands;
    }

    // One second of the game's driver: time moves on, then every proxy's pass runs.
    void second() {
        step(1);
        for (auto& proxy : _proxies) proxy->update();
    }

    game::Services& svc = withTables();
    framework::MsgCenter centre;
    frameworktest::FakeGame game{svc};
    std::vector<std::string> journal;

private:
    game::Services& withTables() {
        files.addSearchPath(testsupport::sourceDir() + "/res");
        return makeServices();
    }

    std::vector<engine::RefPtr<framework::BasicProxy>> _proxies;
    std::vector<engine::RefPtr<frameworktest::TestListener>> _listeners;
};

}  // namespace modulestest
