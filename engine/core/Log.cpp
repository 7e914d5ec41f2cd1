#include "engine/core/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {

namespace {

// Worker threads may log too: the sink is swapped and read under a lock, and
// called outside it, so a sink that logs itself does not deadlock.
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<const LogSink>& currentSink() {
    static std::shared_ptr<const LogSink> sink;
    return sink;
}

std::shared_ptr<const LogSink>& perMessageSink() {
    static std::shared_ptr<const LogSink> sink;
    return sink;
}

LogSink exchangeSink(std::shared_ptr<const LogSink>& slot, LogSink sink) {
    auto next = sink ? std::make_shared<const LogSink>(std::move(sink)) : nullptr;
    std::shared_ptr<const LogSink> previous;
    {
        std::lock_guard lock(sinkMutex());
        previous = std::exchange(slot, std::move(next));
    }
    return previous ? *previous : LogSink();
}

void writeToStderr(LogLevel level, std::string_view message) {
    std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), static_cast<int>(message.size()),
                 message.data());
}

}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "DEBUG";
        case LogLevel::Info: return "INFO";
        case LogLevel::Warn: return "WARN";
        case LogLevel::Error: return "ERROR";
        case LogLevel::Fatal: return "FATAL";
    }
    return "?";
}

LogSink setLogSink(LogSink sink) { return exchangeSink(currentSink(), std::move(sink)); }

LogSink setPerMessageLogSink(LogSink sink) {
    return exchangeSink(perMessageSink(), std::move(sink));
}

void logPerMessage(LogLevel level, std::string_view message) {
    std::shared_ptr<const LogSink> sink;
    {
        std::lock_guard lock(sinkMutex());
        sink = perMessageSink();
    }
    if (sink) {
        (*sink)(level, message);
    } else {
        log(level, message);
    }
}

void log(LogLevel level, std::string_view message) {
    std::shared_ptr<const LogSink> sink;
    {
        std::lock_guard lock(sinkMutex());
        sink = currentSink();
    }
    if (sink) {
        (*sink)(level, message);
    } else {
        writeToStderr(level, message);
    }
}

}  // namespace engine
