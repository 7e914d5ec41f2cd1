#include "framework/log/Logger.h"

#include <ctime>

#include "engine/core/ErrorBoundary.h"
#include "framework/utils/Printf.h"

namespace framework {

namespace {

Logger* g_current = nullptr;

std::tm localTime(int64_t epochSeconds) {
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

std::string formatTime(int64_t epochSeconds, const char* pattern) {
    std::tm tm = localTime(epochSeconds);
    char buf[64];
    std::size_t n = std::strftime(buf, sizeof buf, pattern, &tm);
    return std::string(buf, n);
}

}  // namespace

Logger::Logger(std::string writablePath, const engine::Clock& clock, engine::Host& host)
    : _clock(clock), _host(host) {
    _filePath = writablePath + "gameClient" + formatTime(clock.wallSeconds(), "_%Y_%m_%d") + ".log";
    _file = std::fopen(_filePath.c_str(), "ab");
    if (!_file)
        std::fprintf(stderr, "logger: cannot open %s; logging to the console only\n",
                     _filePath.c_str());
    _previousSink = engine::setLogSink([this](engine::LogLevel level, std::string_view message) {
        if (enabled(level)) writeLine(level, message);
    });
    g_current = this;
}

Logger::~Logger() {
    engine::setLogSink(std::move(_previousSink));
    if (g_current == this) g_current = nullptr;
    if (_file) std::fclose(_file);
}

Logger* Logger::current() { return g_current; }

const char* Logger::levelName(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Debug: return "DEBUG";
        case engine::LogLevel::Info: return "INFO";
        case engine::LogLevel::Warn: return "WARN";
        case engine::LogLevel::Error: return "ERROR";
        case engine::LogLevel::Fatal: return "FATAL";
    }
    return "DEBUG";
}

engine::LogLevel Logger::levelFromName(std::string_view name) {
    for (auto level : {engine::LogLevel::Debug, engine::LogLevel::Info, engine::LogLevel::Warn,
                       engine::LogLevel::Error, engine::LogLevel::Fatal}) {
        if (name == levelName(level)) return level;
    }
    throw engine::GameError("undefined level `" + std::string(name) + "'");
}

void Logger::setLevel(std::string_view levelName) {
    engine::LogLevel next = levelFromName(levelName);
    if (enabled(engine::LogLevel::Warn)) {
        writeLine(engine::LogLevel::Warn, std::string("Logger: changing loglevel from ") +
                                              Logger::levelName(_level) + " to " +
                                              Logger::levelName(next));
    }
    _level = next;
}

void Logger::writeLine(engine::LogLevel level, std::string_view message) {
    std::string line = formatTime(_clock.wallSeconds(), "%a %b %e %H:%M:%S %Y");
    line += ' ';
    line += levelName(level);
    line += ' ';
    line += message;
    if (_host.isDevelopmentPlatform()) _host.consoleLine(line);
    if (_file) {
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), _file);
        std::fflush(_file);
    }
}

namespace logger::detail {

void emit(engine::LogLevel level, std::string_view format, const std::vector<engine::Value>& args,
          bool hasArgs) {
    if (!hasArgs) {
        engine::log(level, format);
        return;
    }
    std::string why;
    auto message = formatPrintf(format, args, &why);
    engine::log(level, message ? *message : "Error formatting log message: " + why);
}

}  // namespace logger::detail

}  // namespace framework
