#pragma once
// The client's logger. Lines read "%date %level %message" (the date in the C
// library's default form, "Sun Dec 20 18:53:12 2026") and are appended, and
// flushed, to the day's file "gameClient_%Y_%m_%d.log" in the writable
// folder; the file is named when the logger is made, so a run past midnight
// keeps its first file. On the development platform every line also goes to
// the host's console. The logger is the engine's log sink while it lives, so
// engine lines and game lines share the file and the level filter.
//
// Game code logs through the functions of framework::logger:
//   logger::error("=====%d操作延迟:%f==========", cmd, ms);
// A format with values is filled printf-style, each conversion checked
// against its value; a format that does not fit gives the line
// "Error formatting log message: <why>". A format without values is written
// as it is, percent signs included. Below the level nothing is formatted.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/host/Host.h"

namespace framework {

class Logger {
public:
    // `writablePath` ends with a separator; the file name is appended to it.
    Logger(std::string writablePath, const engine::Clock& clock, engine::Host& host);
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    // The logger that is the engine's sink now, or null.
    static Logger* current();

    // "DEBUG", "INFO", "WARN", "ERROR", "FATAL"; any other name throws
    // engine::GameError "undefined level `NAME'" and changes nothing. A change
    // is first logged at WARN, through the old level's filter.
    void setLevel(std::string_view levelName);
    engine::LogLevel level() const { return _level; }
    bool enabled(engine::LogLevel level) const { return level >= _level; }

    const std::string& filePath() const { return _filePath; }

    static const char* levelName(engine::LogLevel level);
    // Throws engine::GameError for a name that is not a level.
    static engine::LogLevel levelFromName(std::string_view name);

private:
    void writeLine(engine::LogLevel level, std::string_view message);

    const engine::Clock& _clock;
    engine::Host& _host;
    engine::LogLevel _level = engine::LogLevel::Debug;
    std::string _filePath;
    std::FILE* _file = nullptr;
    engine::LogSink _previousSink;
};

namespace logger {
namespace detail {
// Below the level nothing is built, not even the list of values.
inline bool passes(engine::LogLevel level) {
    Logger* current = Logger::current();
    return !current || current->enabled(level);
}
void emit(engine::LogLevel level, std::string_view format, const std::vector<engine::Value>& args,
          bool hasArgs);
}  // namespace detail

template <class... A>
void debug(std::string_view format, const A&... args) {
    if (detail::passes(engine::LogLevel::Debug)) {
        detail::emit(engine::LogLevel::Debug, format, {engine::Value(args)...}, sizeof...(A) > 0);
    }
}
template <class... A>
void info(std::string_view format, const A&... args) {
    if (detail::passes(engine::LogLevel::Info)) {
        detail::emit(engine::LogLevel::Info, format, {engine::Value(args)...}, sizeof...(A) > 0);
    }
}
template <class... A>
void warn(std::string_view format, const A&... args) {
    if (detail::passes(engine::LogLevel::Warn)) {
        detail::emit(engine::LogLevel::Warn, format, {engine::Value(args)...}, sizeof...(A) > 0);
    }
}
template <class... A>
void error(std::string_view format, const A&... args) {
    if (detail::passes(engine::LogLevel::Error)) {
        detail::emit(engine::LogLevel::Error, format, {engine::Value(args)...}, sizeof...(A) > 0);
    }
}
template <class... A>
void fatal(std::string_view format, const A&... args) {
    if (detail::passes(engine::LogLevel::Fatal)) {
        detail::emit(engine::LogLevel::Fatal, format, {engine::Value(args)...}, sizeof...(A) > 0);
    }
}
// A level named at the call; a name that is not a level throws engine::GameError.
template <class... A>
void log(std::string_view levelName, std::string_view format, const A&... args) {
    const engine::LogLevel level = Logger::levelFromName(levelName);
    if (detail::passes(level)) {
        detail::emit(level, format, {engine::Value(args)...}, sizeof...(A) > 0);
    }
}
}  // namespace logger

}  // namespace framework
