#pragma once
// The error boundary: every dispatch point (listener, timer, touch, action,
// network event, queued completion) runs its callee through guarded(), which
// catches any exception, reports it with a backtrace and lets the client go on.
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Raised by game code where an error ends the current operation only.
class GameError : public std::exception {
public:
    explicit GameError(std::string message);
    const char* what() const noexcept override { return _message.c_str(); }
    // Call stack captured where the error was made.
    const std::string& backtrace() const { return _backtrace; }

private:
    std::string _message;
    std::string _backtrace;
};

// Reports an escaped exception: (where, message, backtrace). The default logs
// the block at error level; the game installs its global error handler here.
using ErrorReporter = std::function<void(std::string_view where, std::string_view message,
                                         std::string_view backtrace)>;
ErrorReporter setErrorReporter(ErrorReporter reporter);

// The current call stack as text, one frame a line.
std::string callStack(int skipFrames = 0);

// Runs fn; returns false when it threw (the exception has been reported).
bool guarded(std::string_view where, const std::function<void()>& fn);

}  // namespace engine
