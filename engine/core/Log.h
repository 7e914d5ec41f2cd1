#pragma once
// The engine's log sinks. The engine writes through them; the game's logger
// registers itself as a sink, and while none is registered lines go to
// stderr.
//
// Sinks stand in a registry: of those still registered, the one added last
// takes every line. Removing a sink takes it out wherever it stands, so
// owners that are made and end in any order (a logger, a test's capture, a
// second logger) never leave a sink current whose owner is gone.
//
// A line written once per message of a stream (a frame received, a message
// or a send refused) goes to the per-message sink when one is registered, so
// that a flood cannot fill a file the player keeps; otherwise it goes to the
// ordinary sink like any other line. Per-message sinks stand in a registry of
// their own, by the same rule.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error, Fatal };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// "DEBUG", "INFO", "WARN", "ERROR", "FATAL".
const char* logLevelName(LogLevel level);

// Names a registered sink for its removal; 0 names none.
using LogSinkId = std::uint64_t;

// Registers a sink on top (an empty one is not registered: 0).
LogSinkId addLogSink(LogSink sink);
// Takes the sink out wherever it stands; an id no longer registered does nothing.
void removeLogSink(LogSinkId id);
void log(LogLevel level, std::string_view message);
LogSinkId addPerMessageLogSink(LogSink sink);
void removePerMessageLogSink(LogSinkId id);
void logPerMessage(LogLevel level, std::string_view message);

inline void logDebug(std::string_view m) { log(LogLevel::Debug, m); }
inline void logInfo(std::string_view m) { log(LogLevel::Info, m); }
inline void logWarn(std::string_view m) { log(LogLevel::Warn, m); }
inline void logError(std::string_view m) { log(LogLevel::Error, m); }

}  // namespace engine
