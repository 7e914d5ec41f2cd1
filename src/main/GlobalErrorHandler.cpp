/*
 * Turns an error reported by the engine into log or console lines and two crash reports. install
 * puts report in place as the engine's reporter and keeps the one it replaces, which the
 * destructor puts back.
 */
#include "main/GlobalErrorHandler.h"

#include "framework/log/Logger.h"

namespace gamemain {

// The installed reporter captures this object, so it has to be replaced before the object goes.
GlobalErrorHandler::~GlobalErrorHandler() {
    if (_installed) engine::setErrorReporter(_previous);
}

void GlobalErrorHandler::install() {
    _previous = engine::setErrorReporter(
        [this](std::string_view where, std::string_view message, std::string_view backtrace) {
            report(where, message, backtrace);
        });
    _installed = true;
}

void GlobalErrorHandler::report(std::string_view where, std::string_view message,
                                std::string_view backtrace) {
    const std::string rule(40, '-');
    std::string error = PREFIX;
    error += where;
    error += ": ";
    error += message;
    std::string trace(backtrace);
    while (!trace.empty() && trace.back() == '\n') trace.pop_back();
    if (framework::Logger::current()) {
        // The line is passed as an argument to "%s", so a percent sign in an error message is not
        // read as a format directive.
        for (const std::string& line : {rule, error, trace, rule}) framework::logger::error("%s", line);
    } else {
        for (const std::string& line : {rule, error + "\n", trace, rule}) _host.consoleLine(line);
    }
    // Read at the time of the report, so the name is the current one; without a config it is empty
    // and the report still goes out.
    const std::string account = _config ? _config->accountName : std::string();
    _host.reportCrash(engine::Value::map({{"accountName", account}}), engine::Value());
    _host.reportCrash(engine::Value(), engine::Value::map({{"text", error}, {"stack", trace}}));
}

}  // namespace gamemain
