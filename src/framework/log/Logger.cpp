/*
 * Turns engine log calls into dated lines on the console and in the day's file. Game calls are
 * formatted by emit or emitFolded and handed to the engine's log, which brings them back through
 * the two sinks registered by the constructor. A sink checks the level, then admit asks the rate
 * limit and writes any due summaries before the line itself. The fold key does not fit through the
 * sink's signature, so it travels in a thread-local that admit reads during the same call.
 */
#include "framework/log/Logger.h"

#include <ctime>
#include <limits>

#include "engine/core/ErrorBoundary.h"
#include "framework/utils/Printf.h"

namespace framework {

namespace {

Logger* g_current = nullptr;

// The sink registry carries a level and a text only; the format of a folded
// line rides beside it for the one call that writes it.
thread_local std::string_view t_foldKey;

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
    // The file may hold lines from an earlier run on the same day; starting from its present size
    // makes the cap cover them too.
    if (_file && std::fseek(_file, 0, SEEK_END) == 0) {
        const long size = std::ftell(_file);
        _fileBytes = size > 0 ? static_cast<std::size_t>(size) : 0;
    }
    _sink = engine::addLogSink([this](engine::LogLevel level, std::string_view message) {
        // The level is checked before the rate limit, so lines that are filtered out take up no
        // window and are never counted in a summary.
        if (enabled(level)) admit(level, message, false);
    });
    _perMessageSink =
        engine::addPerMessageLogSink([this](engine::LogLevel level, std::string_view message) {
            if (enabled(level)) admit(level, message, !_perMessageInFile);
        });
    g_current = this;
}

Logger::~Logger() {
    // Infinity makes every window count as over, so repeats still pending are written; this has to
    // happen before the file is closed.
    for (const LogRateLimit::Summary& s : _rateLimit.flush(std::numeric_limits<double>::infinity()))
        writeLine(s.level, s.text);
    engine::removeLogSink(_sink);
    engine::removePerMessageLogSink(_perMessageSink);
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
        // The comparison is exact and case-sensitive: "WARN" matches, "warn" throws.
        if (name == levelName(level)) return level;
    }
    throw engine::GameError("undefined level `" + std::string(name) + "'");
}

void Logger::setLevel(std::string_view levelName) {
    engine::LogLevel next = levelFromName(levelName);
    if (enabled(engine::LogLevel::Warn)) {
        // Goes straight to writeLine, so the rate limit can neither hold back nor count a level
        // change.
        writeLine(engine::LogLevel::Warn, std::string("Logger: changing loglevel from ") +
                                              Logger::levelName(_level) + " to " +
                                              Logger::levelName(next));
    }
    _level = next;
}

void Logger::admit(engine::LogLevel level, std::string_view message, bool consoleOnly) {
    LogRateLimit::Admission admission =
        _rateLimit.admit(level, message, _clock.monotonic(), logger::detail::foldKey());
    for (const LogRateLimit::Summary& s : admission.summaries) writeLine(s.level, s.text);
    if (admission.write) writeLine(level, message, consoleOnly);
}

void Logger::writeLine(engine::LogLevel level, std::string_view message, bool consoleOnly) {
    std::string line = formatTime(_clock.wallSeconds(), "%a %b %e %H:%M:%S %Y");
    line += ' ';
    line += levelName(level);
    line += ' ';
    line += message;
    if (_host.isDevelopmentPlatform()) _host.consoleLine(line);
    if (!consoleOnly) writeToFile(line + '\n');
}

void Logger::writeToFile(const std::string& line) {
    if (!_file) return;
    const std::string full = "logger: the file reached its cap of " +
                             std::to_string(_maxFileBytes) +
                             " bytes; the rest of the day's lines go to the console only\n";
    // A line is accepted only if the closing notice still fits after it. With a cap of 1000 the
    // notice is 99 bytes, so a 50-byte line is written at 851 bytes (exactly 1000) and refused at
    // 852.
    if (_fileBytes + line.size() + full.size() > _maxFileBytes) {
        // The notice is left out when it would itself pass the cap, as with a file that was
        // already full when opened.
        if (_fileBytes + full.size() <= _maxFileBytes)
            std::fwrite(full.data(), 1, full.size(), _file);
        std::fclose(_file);
        // From here on writeToFile returns at once, and the destructor does not close the file a
        // second time.
        _file = nullptr;
        return;
    }
    std::fwrite(line.data(), 1, line.size(), _file);
    std::fflush(_file);
    _fileBytes += line.size();
}

namespace logger::detail {

void emit(engine::LogLevel level, std::string_view format, const std::vector<engine::Value>& args,
          bool hasArgs, bool perMessage) {
    const auto write = perMessage ? engine::logPerMessage : engine::log;
    // Without values the text is not treated as a format, so a percent sign in it cannot cause a
    // formatting error.
    if (!hasArgs) {
        write(level, format);
        return;
    }
    std::string why;
    auto message = formatPrintf(format, args, &why);
    write(level, message ? *message : "Error formatting log message: " + why);
}

void emitFolded(engine::LogLevel level, std::string_view format,
                const std::vector<engine::Value>& args) {
    std::string why;
    auto message = formatPrintf(format, args, &why);
    // The destructor clears the key even if logging throws; otherwise later lines on this thread
    // would be counted under this format. The key is a view of the caller's text, so it must not
    // outlast this call.
    struct Folding {
        explicit Folding(std::string_view key) { t_foldKey = key; }
        ~Folding() { t_foldKey = {}; }
    } folding(format);
    engine::log(level, message ? *message : "Error formatting log message: " + why);
}

std::string_view foldKey() { return t_foldKey; }

}  // namespace logger::detail

}  // namespace framework
