#pragma once
// A services context of its own for a test: a manual clock pinned to a known
// local time, a scheduler, a recording host (the desktop unless the test
// chooses otherwise before makeServices) and a temporary writable folder.
// The random generator is seeded. step() moves time in frames of 1/8 s, which add up exactly.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scheduler.h"
#include "game/manager/Services.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

namespace frameworktest {

// 2026-12-20 18:53:12 in Asia/Shanghai, the zone the tests run in.
constexpr double PINNED_WALL_TIME = 1797763992;

class ServicesFixture : public ::testing::Test {
protected:
    ServicesFixture() {
        clock.setWallTime(PINNED_WALL_TIME);
        files.setWritablePath(temp.path().string());
    }
    ~ServicesFixture() override {
        services.reset();
        engine::Graveyard::sweep();
    }

    game::Services& makeServices() {
        services = std::make_unique<game::Services>(clock, scheduler, host, files, settings);
        return *services;
    }

    void step(double seconds) {
        constexpr double FRAME = 0.125;
        for (double done = 0; done < seconds; done += FRAME) {
            clock.advance(FRAME);
            scheduler.update(FRAME, clock.timeScale());
        }
    }

    static game::GameBuildSettings seeded() {
        game::GameBuildSettings s;
        s.randomSeed = 20261220;
        return s;
    }

    engine::Clock clock{engine::Clock::Mode::Manual};
    engine::Scheduler scheduler;
    testsupport::RecordingHost host{engine::Platform::Desktop};
    testsupport::TempFolder temp;
    engine::FileUtils files;
    game::GameBuildSettings settings = seeded();
    std::unique_ptr<game::Services> services;
};

}  // namespace frameworktest
