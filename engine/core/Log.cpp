/*
 * Sends each line to the newest sink of a registry, falling back from the per-message registry to
 * the ordinary one and from there to stderr. Both registries share one mutex and one id counter,
 * and the public functions only choose which registry to work on. Logging copies the top sink's
 * shared_ptr under the lock and calls the sink after letting go, so two threads can be inside one
 * sink at once and a sink must guard its own state.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Worker threads may log too: the registries are changed and read under a
// lock, and a sink is called outside it, so a sink that logs itself does not
// deadlock and one removed while it writes finishes its line.
std::mutex& sinkMutex() {
    // Made at first use, so a line logged from another file's static initialiser still finds the
    // mutex ready.
    static std::mutex m;
    return m;
}

struct SinkRegistry {
    std::vector<std::pair<LogSinkId, std::shared_ptr<const LogSink>>> sinks;  // last on top

    std::shared_ptr<const LogSink> top() const {
        return sinks.empty() ? nullptr : sinks.back().second;
    }
};

SinkRegistry& ordinarySinks() {
    static SinkRegistry registry;
    return registry;
}

SinkRegistry& perMessageSinks() {
    static SinkRegistry registry;
    return registry;
}

LogSinkId nextId() {
    // Called with the sink mutex held, which is what guards this counter. Ids start at 1, leaving
    // 0 to mean that nothing was registered.
    static LogSinkId last = 0;
    return ++last;
}

LogSinkId addSink(SinkRegistry& registry, LogSink sink) {
    if (!sink) return 0;
    auto held = std::make_shared<const LogSink>(std::move(sink));
    std::lock_guard lock(sinkMutex());
    const LogSinkId id = nextId();
    registry.sinks.emplace_back(id, std::move(held));
    return id;
}

void removeSink(SinkRegistry& registry, LogSinkId id) {
    // Declared before the lock, so it is destroyed after it: a sink whose captured objects log or
    // remove sinks as they die would otherwise wait on a mutex its own thread holds.
    std::shared_ptr<const LogSink> removed;  // let go outside the lock
    std::lock_guard lock(sinkMutex());
    auto& sinks = registry.sinks;
    auto it = std::find_if(sinks.begin(), sinks.end(),
                           [id](const auto& entry) { return entry.first == id; });
    if (it == sinks.end()) return;
    removed = std::move(it->second);
    sinks.erase(it);
}

std::shared_ptr<const LogSink> topSink(const SinkRegistry& registry) {
    std::lock_guard lock(sinkMutex());
    return registry.top();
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

LogSinkId addLogSink(LogSink sink) { return addSink(ordinarySinks(), std::move(sink)); }

void removeLogSink(LogSinkId id) { removeSink(ordinarySinks(), id); }

LogSinkId addPerMessageLogSink(LogSink sink) { return addSink(perMessageSinks(), std::move(sink)); }

void removePerMessageLogSink(LogSinkId id) { removeSink(perMessageSinks(), id); }

void logPerMessage(LogLevel level, std::string_view message) {
    if (std::shared_ptr<const LogSink> sink = topSink(perMessageSinks())) {
        (*sink)(level, message);
    } else {
        log(level, message);
    }
}

void log(LogLevel level, std::string_view message) {
    if (std::shared_ptr<const LogSink> sink = topSink(ordinarySinks())) {
        (*sink)(level, message);
    } else {
        writeToStderr(level, message);
    }
}

}  // namespace engine
