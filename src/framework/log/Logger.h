#pragma once
// The client's logger. Lines read "%date %level %message" (the date in the C
// library's default form, "Sun Dec 20 18:53:12 2026") and are appended, and
// flushed, to the day's file "gameClient_%Y_%m_%d.log" in the writable
// folder; the file is named when the logger is made, so a run past midnight
// keeps its first file. On the development platform every line also goes to
// the host's console. The logger is the engine's log sink while it lives, so
// engine lines and game lines share the file and the level filter.
//
// A flood cannot fill the disk: a line repeated over and over is written a
// few times a second and then counted (LogRateLimit); lines written once
// per message of a stream (logger::perMessage, engine::logPerMessage) go to
// the console only, unless asked for in the file too; and the day's file
// takes MAX_FILE_BYTES at most, ending with one line that says so. A line
// whose values change with every message (logger::folded) is counted by its
// format, so a flood of it is cut as one repeated line is.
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
#include "framework/log/LogRateLimit.h"

namespace framework {

class Logger {
public:
    static constexpr std::size_t MAX_FILE_BYTES = 32u << 20;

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
    // Lines written once per message go to the file too.
    void setPerMessageLines(bool inFile) { _perMessageInFile = inFile; }
    // The file's cap, MAX_FILE_BYTES unless changed.
    void setMaxFileBytes(std::size_t bytes) { _maxFileBytes = bytes; }

    static const char* levelName(engine::LogLevel level);
    // Throws engine::GameError for a name that is not a level.
    static engine::LogLevel levelFromName(std::string_view name);

private:
    // Through the rate limit to the console and, unless `consoleOnly`, the file.
    void admit(engine::LogLevel level, std::string_view message, bool consoleOnly);
    void writeLine(engine::LogLevel level, std::string_view message, bool consoleOnly = false);
    void writeToFile(const std::string& line);

    const engine::Clock& _clock;
    engine::Host& _host;
    engine::LogLevel _level = engine::LogLevel::Debug;
    std::string _filePath;
    std::FILE* _file = nullptr;
    std::size_t _fileBytes = 0;
    std::size_t _maxFileBytes = MAX_FILE_BYTES;
    bool _perMessageInFile = false;
    LogRateLimit _rateLimit;
    engine::LogSinkId _sink = 0;
    engine::LogSinkId _perMessageSink = 0;
};

namespace logger {
namespace detail {
// Below the level nothing is built, not even the list of values.
inline bool passes(engine::LogLevel level) {
    Logger* current = Logger::current();
    return !current || current->enabled(level);
}
void emit(engine::LogLevel level, std::string_view format, const std::vector<engine::Value>& args,
          bool hasArgs, bool perMessage = false);
void emitFolded(engine::LogLevel level, std::string_view format,
                const std::vector<engine::Value>& args);
// The format of the folded line being written now, or empty.
std::string_view foldKey();
}  // namespace detail

// A line whose values change every time, limited as one line by its format.
template <class... A>
void folded(engine::LogLevel level, std::string_view format, const A&... args) {
    if (detail::passes(level)) detail::emitFolded(level, format, {engine::Value(args)...});
}

// A line written once per message of a stream (see the contract above).
template <class... A>
void perMessage(engine::LogLevel level, std::string_view format, const A&... args) {
    if (detail::passes(level)) {
        detail::emit(level, format, {engine::Value(args)...}, sizeof...(A) > 0, true);
    }
}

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
