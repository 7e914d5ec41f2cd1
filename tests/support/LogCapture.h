#pragma once
// Collects the engine's log lines while it lives (they do not reach stderr),
// and takes its sinks out of the engine's registry when it goes, wherever
// they stand by then. Tests assert exact lines
// with texts()/has(), or a part of a line with contains()/count().
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    // Lines below `minLevel` are not kept.
    explicit LogCapture(engine::LogLevel minLevel = engine::LogLevel::Debug);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return _lines; }
    // Texts of every line, in order.
    std::vector<std::string> texts() const;
    // Lines at the level, in order.
    std::vector<std::string> at(engine::LogLevel level) const;
    // True when a line is exactly `text`.
    bool has(std::string_view text) const;
    // True when some line at the level contains the text.
    bool contains(engine::LogLevel level, std::string_view text) const;
    // Lines of any level that contain `part`.
    std::size_t count(std::string_view part) const;
    bool empty() const { return _lines.empty(); }
    void clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    engine::LogSinkId _sink = 0;
    engine::LogSinkId _perMessageSink = 0;
};

}  // namespace testsupport
