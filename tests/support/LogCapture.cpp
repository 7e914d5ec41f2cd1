#include "support/LogCapture.h"

namespace testsupport {

LogCapture::LogCapture() {
    _previous = engine::setLogSink([this](engine::LogLevel level, std::string_view text) {
        _lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { engine::setLogSink(std::move(_previous)); }

std::vector<std::string> LogCapture::at(engine::LogLevel level) const {
    std::vector<std::string> result;
    for (const Line& line : _lines) {
        if (line.level == level) {
            result.push_back(line.text);
        }
    }
    return result;
}

bool LogCapture::contains(engine::LogLevel level, const std::string& text) const {
    for (const Line& line : _lines) {
        if (line.level == level && line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace testsupport
