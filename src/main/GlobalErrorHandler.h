#pragma once
// The global error handler: every error that escapes a dispatch point
// (listener, timer, touch, action, network event) comes here. It writes a
// block of four ERROR lines (a rule of 40 "-", the error behind a fixed
// prefix, the stack trace, the rule again), or prints them to the host's
// console while no logger exists yet, and then hands the account name and
// then the error with its trace to the host's crash-report hook.
#include <string>
#include <string_view>

#include "engine/core/ErrorBoundary.h"
#include "engine/host/Host.h"
#include "game/const/GameConfig.h"

namespace gamemain {

class GlobalErrorHandler {
public:
    static constexpr const char* PREFIX = "uncaught error: ";

    explicit GlobalErrorHandler(engine::Host& host) : _host(host) {}
    ~GlobalErrorHandler();
    GlobalErrorHandler(const GlobalErrorHandler&) = delete;
    GlobalErrorHandler& operator=(const GlobalErrorHandler&) = delete;

    // Becomes the engine's error reporter until this handler goes.
    void install();
    // The record whose accountName goes with a crash report; null before a game exists.
    void setConfig(const game::GameConfig* config) { _config = config; }

    void report(std::string_view where, std::string_view message, std::string_view backtrace);

private:
    engine::Host& _host;
    const game::GameConfig* _config = nullptr;
    bool _installed = false;
    engine::ErrorReporter _previous;
};

}  // namespace gamemain
