#pragma once
// A services fixture for the timing services: callbacks note in a journal what they got and
// when, and run() reads back what one stretch of time wrote.
#include <cstdio>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "TestListener.h"

namespace frameworktest {

class TimedJournalFixture : public ServicesFixture {
protected:
    std::string run(double seconds) {
        journal.clear();
        step(seconds);
        return joined(journal);
    }
    // "@<monotonic seconds>", the time a journal line notes.
    std::string stamp() const {
        char at[32];
        std::snprintf(at, sizeof at, "@%g", clock.monotonic());
        return at;
    }

    std::vector<std::string> journal;
    engine::RefPtr<TestListener> owner = engine::make<TestListener>("owner", journal);
};

}  // namespace frameworktest
