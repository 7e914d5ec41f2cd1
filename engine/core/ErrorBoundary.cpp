#include "engine/core/ErrorBoundary.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int MAX_FRAMES = 64;

void logErrorBlock(std::string_view where, std::string_view message, std::string_view backtrace) {
    std::string block = "error in ";
    block += where;
    block += ": ";
    block += message;
    block += "\nstack traceback:\n";
    block += backtrace;
    logError(block);
}

ErrorReporter& currentReporter() {
    static ErrorReporter reporter;
    return reporter;
}

// "binary(mangled+0x1f) [0x...]" -> "demangled+0x1f (binary)"; other forms are kept as they are.
std::string describeFrame(const char* symbol) {
    const std::string_view text(symbol);
    const auto open = text.find('(');
    const auto plus = text.find('+', open);
    const auto close = text.find(')', open);
    if (open == std::string_view::npos || close == std::string_view::npos || plus > close ||
        plus == open + 1) {
        return std::string(text);
    }
    const std::string mangled(text.substr(open + 1, plus - open - 1));
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    std::string out = status == 0 && demangled ? demangled.get() : mangled;
    out += text.substr(plus, close - plus);
    out += " (";
    out += text.substr(0, open);
    out += ')';
    return out;
}

void report(std::string_view where, std::string_view message, std::string_view backtrace) {
    const ErrorReporter reporter = currentReporter();
    if (!reporter) {
        logErrorBlock(where, message, backtrace);
        return;
    }
    try {
        reporter(where, message, backtrace);
    } catch (...) {
        // A failing reporter must not take the client down; keep the original report.
        logErrorBlock(where, message, backtrace);
        logError("error reporter failed while reporting the error above");
    }
}

}  // namespace

GameError::GameError(std::string message)
    : _message(std::move(message)), _backtrace(callStack(1)) {}

ErrorReporter setErrorReporter(ErrorReporter reporter) {
    return std::exchange(currentReporter(), std::move(reporter));
}

std::string callStack(int skipFrames) {
    void* frames[MAX_FRAMES];
    const int count = ::backtrace(frames, MAX_FRAMES);
    // Start at the caller's frame, found by its return address: sanitizers add
    // frames of their own above it, so a fixed count would be wrong.
    int first = 1;
    for (int i = 0; i < count; ++i) {
        if (frames[i] == __builtin_return_address(0)) {
            first = i;
            break;
        }
    }
    first += skipFrames > 0 ? skipFrames : 0;
    std::unique_ptr<char*, void (*)(void*)> symbols(::backtrace_symbols(frames, count), std::free);
    std::string out;
    for (int i = first, n = 0; i < count; ++i, ++n) {
        out += '#';
        out += std::to_string(n);
        out += ' ';
        out += symbols ? describeFrame(symbols.get()[i]) : "?";
        out += '\n';
    }
    return out;
}

bool guarded(std::string_view where, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const GameError& e) {
        report(where, e.what(), e.backtrace());
    } catch (const std::exception& e) {
        // Only a GameError carries the stack of where it was raised; this is where it was caught.
        report(where, e.what(), callStack());
    } catch (...) {
        report(where, "unknown exception", callStack());
    }
    return false;
}

}  // namespace engine
