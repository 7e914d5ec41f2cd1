#include "support/LogCapture.h"

namespace testsupport {

LogCapture::LogCapture(engine::LogLevel minLevel) {
    auto keep = [this, minLevel](engine::LogLevel level, std::string_view text) {
        if (level >= minLevel) _lines.push_back({level, std::string(text)});
    };
    _sink = engine::addLogSink(keep);
    // Per-message lines are kept with the others, in order.
    _perMessageSink = engine::addPerMessageLogSink(keep);
}

LogCapture::~LogCapture() {
    engine::removeLogSink(_sink);
    engine::removePerMessageLogSink(_perMessageSink);
}

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> result;
    for (const Line& line : _lines) result.push_back(line.text);
    return result;
}

std::vector<std::string> LogCapture::at(engine::LogLevel level) const {
    std::vector<std::string> result;
    for (const Line& line : _lines) {
        if (line.level == level) result.push_back(line.text);
    }
    return result;
}

bool LogCapture::has(std::string_view text) const {
    for (const Line& line : _lines) {
        if (line.text == text) return true;
    }
    return false;
}

bool LogCapture::contains(engine::LogLevel level, std::string_view text) const {
    for (const Line& line : _lines) {
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

std::size_t LogCapture::count(std::string_view part) const {
    std::size_t n = 0;
    for (const Line& line : _lines) {
        if (line.text.find(part) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace testsupport
