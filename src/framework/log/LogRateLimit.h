#pragma once
// Cuts a flood of one repeated log line down to a few lines and a count:
// each distinct line (level and text) passes LINES_PER_SECOND times in a
// second of the clock; the repeats past that are counted, and once their
// second is over one summary line gives the count, before the next line
// written. Distinct lines beyond MAX_TRACKED in one second pass untracked
// (the log file's own size cap bounds them).
//
// A line whose values change every time (a measured delay) can be folded by
// a key of its own, its format: the lines of one key count as one line, and
// their summary names the key.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace framework {

class LogRateLimit {
public:
    static constexpr int LINES_PER_SECOND = 5;
    static constexpr std::size_t MAX_TRACKED = 256;

    struct Summary {
        engine::LogLevel level;
        std::string text;
    };
    struct Admission {
        std::vector<Summary> summaries;  // written first
        bool write = false;              // the line itself
    };

    // `now` in seconds of a monotonic clock. A `foldKey` that is not empty
    // stands for the line in the count.
    Admission admit(engine::LogLevel level, std::string_view line, double now,
                    std::string_view foldKey = {});
    // The summaries of every count whose second is over by `now` (all of
    // them with `now` = infinity).
    std::vector<Summary> flush(double now);

    static std::string summaryText(int64_t repeats, std::string_view line);

private:
    struct Window {
        double start = 0;
        int written = 0;
        int64_t repeats = 0;
    };
    struct Key {
        engine::LogLevel level;
        bool folded;       // `text` is a fold key, not a line
        std::string text;  // what the summary names
        bool operator<(const Key& other) const {
            return std::tie(level, folded, text) < std::tie(other.level, other.folded, other.text);
        }
    };

    std::map<Key, Window> _windows;
    double _nextSweep = 0;
};

}  // namespace framework
