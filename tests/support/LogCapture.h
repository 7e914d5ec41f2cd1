#pragma once
// Collects the engine's log lines while it lives (they do not reach stderr),
// and gives the previous sink back when it goes.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return _lines; }
    // Lines at the level, in order.
    std::vector<std::string> at(engine::LogLevel level) const;
    // True when some line at the level contains the text.
    bool contains(engine::LogLevel level, const std::string& text) const;
    void clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    engine::LogSink _previous;
};

}  // namespace testsupport
