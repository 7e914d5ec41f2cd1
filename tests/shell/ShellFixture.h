#pragma once
// A stage for the shell: a rendered director, the graphics caches and a
// null audio backend that records what it plays, files over the shipped and
// generated resources with a temporary writable folder, a recording host
// (the desktop unless a test picks another platform before makeGame), a
// services context on the director's clock and scheduler, and a GameSetup
// the test fills with stand-in proxies, modules and states. Time moves in
// frames of 1/8 s, which add up exactly.
#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/draw/Sprite.h"
#include "engine/io/FileUtils.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicProxy.h"
#include "game/Game.h"
#include "game/GameSetup.h"
#include "game/manager/Services.h"
#include "support/HeadlessRender.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace shelltest {

// 2026-12-20 18:53:12 in Asia/Shanghai, the zone the tests run in.
constexpr double PINNED_WALL_TIME = 1797763992;

// A proxy that writes what the Game asks of it into a shared journal; with
// `syncSteps` the role data keeps it taking for that many steps.
class JournalProxy : public framework::BasicProxy {
public:
    JournalProxy(std::string key, std::vector<std::string>& journal, int syncSteps = 0)
        : BasicProxy("JournalProxy"), _journal(journal), _syncSteps(syncSteps) {
        proxyName = std::move(key);
        GC_NET_HANDLER(30103);
    }
    void registerNetEvents() override { note("registerNetEvents"); }
    void initSyncData(const engine::Value& data) override {
        BasicProxy::initSyncData(data);
        note("initSyncData");
        _stepsLeft = _syncSteps;
    }
    bool syncPending() const override { return _stepsLeft > 0; }
    void syncStep() override { note("syncStep " + std::to_string(_stepsLeft--)); }
    void afterInitSyncData() override { note("afterInitSyncData"); }
    void resetCountSyncData() override { note("resetCountSyncData"); }
    void resetAttr() override {
        BasicProxy::resetAttr();
        note("resetAttr");
    }
    void update() override {
        BasicProxy::update();
        note("update");
    }
    void finalize() override { note("finalize"); }
    void onTriggerNet30103Resp(const engine::Value&) { note("onTriggerNet30103Resp"); }

private:
    void note(const std::string& what) { _journal.push_back(getProxyName() + " " + what); }
    std::vector<std::string>& _journal;
    int _syncSteps;
    int _stepsLeft = 0;
};

// A screen module whose level, layer, full-screen flag and show action the test sets.
class StandInModule : public framework::BasicModule {
public:
    StandInModule(const std::string& state, std::vector<std::string>& journal)
        : BasicModule(state, "StandInModule"), _journal(journal) {}
    void finalize() override {
        _journal.push_back(name + " finalize");
        BasicModule::finalize();
    }

private:
    std::vector<std::string>& _journal;
};

// A module that shows one picture on its root and lets it go when finalised,
// as a module's view does with its panels.
class PictureModule : public framework::BasicModule {
public:
    PictureModule(const std::string& state, std::string file)
        : BasicModule(state, "PictureModule"), _file(std::move(file)) {}
    void initModule() override {
        BasicModule::initModule();
        _picture = engine::Sprite::create(_file);
        getRootNode()->addChild(_picture);
    }
    void finalize() override {
        if (_picture) _picture->removeFromParent();
        _picture = nullptr;
        BasicModule::finalize();
    }

private:
    std::string _file;
    engine::RefPtr<engine::Sprite> _picture;
};

class ShellFixture : public ::testing::Test {
public:
    ShellFixture() {
        stage.director.getClock().setWallTime(PINNED_WALL_TIME);
        files.setWritablePath(temp.path().string());
        files.setSearchPaths(
            {testsupport::binaryDir() + "/generated-res", testsupport::sourceDir() + "/res"});
        stage.graphics.setFileUtils(files);
    }
    ~ShellFixture() override {
        if (game) game->finalize();
        game = nullptr;
        engine::Graveyard::sweep();
        services.reset();
    }

    game::Game& makeGame() {
        services = std::make_unique<game::Services>(stage.director.getClock(), stage.director.getScheduler(), host,
                                                    files, build);
        game = engine::make<game::Game>(
            *services, setup,
            game::GameEngine{stage.director, stage.graphics, audio, [this](bool on) { statsShown.push_back(on); },
                             [this] { ++reloads; }});
        return *game;
    }

    // A module factory that makes stand-ins, set up by `configure`.
    void addModule(const std::string& className,
                   std::function<void(framework::BasicModule&)> configure = nullptr) {
        setup.modules[className] = [this, className, configure](const std::string& state) {
            journal.push_back("create " + className + " in " + (state.empty() ? "(unnamed)" : state));
            auto module = engine::make<StandInModule>(state, journal);
            if (configure) configure(*module);
            return engine::RefPtr<framework::BasicModule>(module);
        };
    }
    void addProxy(const std::string& key, int syncSteps = 0) {
        setup.proxies[key] = [this, key, syncSteps] {
            return engine::RefPtr<framework::BasicProxy>(engine::make<JournalProxy>(key, journal, syncSteps));
        };
    }

    // What the services' logger wrote so far (a LogCapture made before the
    // Game does not hear it: the logger takes the engine's sink).
    std::string logFileText() const {
        return files.readText(services->logger().filePath()).value_or("");
    }
    void step(double seconds) {
        constexpr double FRAME = 0.125;
        for (double done = 0; done < seconds; done += FRAME) stage.director.stepFrame(FRAME);
    }
    void send(std::string_view group, std::string_view event, const engine::Value& data) {
        game->getMsgCenter().sendNotification(std::string(group), std::string(event), data);
    }

    testsupport::HeadlessRender stage;
    testsupport::TempFolder temp;
    testsupport::RecordingHost host{engine::Platform::Desktop};
    engine::FileUtils files;
    engine::NullAudioBackend* audioBackend = new engine::NullAudioBackend();
    engine::AudioEngine audio{files, stage.director.getMainQueue(), std::unique_ptr<engine::AudioBackend>(audioBackend)};
    game::GameBuildSettings build;
    game::GameSetup setup;
    std::vector<std::string> journal;
    std::vector<bool> statsShown;
    // Rebuilds the Game asked for (this stage builds none).
    int reloads = 0;
    std::unique_ptr<game::Services> services;
    engine::RefPtr<game::Game> game;
};

}  // namespace shelltest
