#pragma once
// The engine's log sink. The engine writes through it; the game's logger
// installs itself as the sink, and until then lines go to stderr.
//
// A line written once per message of a stream (a frame received, a message
// or a send refused) goes to the per-message sink when one is installed, so
// that a flood cannot fill a file the player keeps; otherwise it goes to the
// ordinary sink like any other line.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error, Fatal };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// "DEBUG", "INFO", "WARN", "ERROR", "FATAL".
const char* logLevelName(LogLevel level);

// Installs a sink (an empty one restores the stderr default); returns the previous one.
LogSink setLogSink(LogSink sink);
void log(LogLevel level, std::string_view message);
// Installs the per-message sink (an empty one sends such lines to the
// ordinary sink again); returns the previous one.
LogSink setPerMessageLogSink(LogSink sink);
void logPerMessage(LogLevel level, std::string_view message);

inline void logDebug(std::string_view m) { log(LogLevel::Debug, m); }
inline void logInfo(std::string_view m) { log(LogLevel::Info, m); }
inline void logWarn(std::string_view m) { log(LogLevel::Warn, m); }
inline void logError(std::string_view m) { log(LogLevel::Error, m); }

}  // namespace engine
