#pragma once
// Millisecond timers on a scheduler of their own, stepped in frames of 10 ms;
// `now` is the time stepped so far.
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/scene/Scheduler.h"
#include "game/manager/TimerManager.h"

namespace frameworktest {

class MsTimersFixture : public ::testing::Test {
protected:
    MsTimersFixture() { timers.init(); }
    ~MsTimersFixture() override {
        timers.finalize();
        engine::Graveyard::sweep();
    }
    void stepMs(int ms) {
        for (int i = 0; i < ms; i += 10) {
            now += 10;
            scheduler.update(0.010, 1);
        }
    }

    engine::Scheduler scheduler;
    game::TimerManager timers{scheduler};
    int now = 0;
};

}  // namespace frameworktest
