#pragma once
// How the executable is started: built-in defaults, then a settings file
// (--settings FILE, a JSON object), then the rest of the command line, each
// later source overriding the earlier. The settings file's keys are the
// options' long names with "_" for "-" ("admin_centre", "device" as an
// object) and the build fields by their own names; the publisher's keys
// (appKey, md5Key, telemetrySignKey) and the other build fields come only
// from the file, so no secret stands on a command line or in this source.
//
// parse() never starts anything: a bad option or value gives one line naming
// it (exit code 2), --help the option list with defaults (exit code 0).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "game/const/GameConfig.h"

namespace gamemain {

struct LaunchSettings {
    static constexpr const char* DEFAULT_TRANSPORT = "websocket";
    static constexpr int DEFAULT_PORT = 8080;
    // A settings file larger than this is refused before it is read.
    static constexpr std::size_t MAX_SETTINGS_FILE_BYTES = 1 << 20;

    // Rendering.
    bool headless = false;
    bool software = false;
    bool stats = false;
    uint64_t frames = 0;  // 0: until the window closes (60 when headless)
    std::string screenshot;
    // A headless run until the city keeps the frames it passes here (login.png,
    // then city.png or world-map.png, named by the screen in front).
    std::string framesFolder;
    // Headless with --login and no --frames: the run ends 60 frames after the
    // city is entered with a named role, or fails at MAX_FRAMES_TO_CITY.
    bool untilCity = false;
    static constexpr uint64_t FRAMES_AFTER_CITY = 60;
    static constexpr uint64_t MAX_FRAMES_TO_CITY = 3600;

    // With a server given, the login screen offers that one server and asks
    // the admin centre for no list.
    std::string server;
    int port = DEFAULT_PORT;
    std::string transport = DEFAULT_TRANSPORT;
    // The shipped resource tree; empty: the one the build knows.
    std::string resources;
    // Device-information fields that replace what the machine gives.
    engine::Value device = engine::Value::map();
    // Download folders under this folder: rehearses the phone's hot update.
    std::string downloadRoot;
    // False plays a phone: no developer console, ERROR log level, sub-package checks.
    bool development = true;

    // The developer test state instead of the update state, with the routines
    // to run in it after its previewer.
    bool testState = false;
    std::vector<std::string> testRoutines;
    bool listTestRoutines = false;
    // The layout-load timing run instead of the game.
    bool layoutTiming = false;
    // Where the test state's socket probe and battle routine connect, "HOST:PORT".
    std::string devSocketHost = "127.0.0.1";
    // Where the test state writes what it generates; empty: "dev" in the writable folder.
    std::string devOut;
    int devSocketPort = DEFAULT_PORT;

    game::GameBuildSettings build;

    enum class Outcome { Run, Help, Error };
    struct Result {
        Outcome outcome = Outcome::Run;
        std::string message;  // the error line, or the help text
        int exitCode() const { return outcome == Outcome::Error ? 2 : 0; }
    };

    // `args` without the program name; `transports`: the names the setup
    // registers (empty: only the default is accepted).
    static Result parse(const std::vector<std::string>& args, LaunchSettings& out,
                        const std::vector<std::string>& transports = {});
    static std::string helpText();
};

}  // namespace gamemain
