/*
 * Turns the command line and an optional JSON settings file into one LaunchSettings, and writes
 * the help text. A single table of options drives all of it: each entry carries its name, the kind
 * of value it takes, its help and the function that stores it. parse first lets applyFile read the
 * settings file, then walks the command line, and both pass their raw values through check before
 * an entry's apply may store them. Fields that depend on several options are worked out last, when
 * both sources have been read.
 */
#include "main/LaunchSettings.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/host/DesktopHost.h"

namespace gamemain {

namespace {

using Result = LaunchSettings::Result;

// Decides how a raw value is checked and whether the command line expects an argument after the
// option. Flag takes none; Bool and Seed occur only in entries for the settings file; Device
// bypasses both check and apply, because it changes a map of fields and not one value.
enum class Kind { Flag, Text, Port, Count, Seed, Device, Bool, Endpoint };

// One row of the option table. apply trusts its input and must be given only what check has put in
// `checked`; it is null for Device, which both readers handle before they would reach it.
struct Option {
    const char* name;  // the command line's long name, or the file key of a build field
    Kind kind;
    const char* argName;  // shown in the help
    const char* help;
    bool fileOnly;
    std::function<std::string(const LaunchSettings&)> shownDefault;
    // Applies a checked value: text for Text and Device, a number for Port and
    // Count, a boolean for Flag and Bool.
    std::function<void(LaunchSettings&, const engine::Value&)> apply;
};

// Adds no quote marks; it only keeps the help from showing empty brackets for an empty default.
std::string quoted(const std::string& s) { return s.empty() ? "(none)" : s; }

// The field is a template argument, a pointer to member, so the two functions need to capture
// nothing and one template serves all the plain text fields.
template <auto Field>
Option textOption(const char* name, const char* argName, const char* help, bool fileOnly = false) {
    return {name,
            Kind::Text,
            argName,
            help,
            fileOnly,
            [](const LaunchSettings& s) { return quoted(s.*Field); },
            [](LaunchSettings& s, const engine::Value& v) { s.*Field = v.asText(); }};
}

// Like textOption, but for a text inside `build`, and always for the settings file only: the
// command line refuses the name as unknown.
template <auto Field>
Option buildText(const char* name, const char* help, bool secret = false) {
    return {name,
            Kind::Text,
            "TEXT",
            help,
            true,
            [secret](const LaunchSettings& s) {
                // The help shows "(none)" for a secret whatever the default holds, so a key built
                // in as a default would not be printed.
                if (secret) return std::string("(none)");
                return quoted(s.build.*Field);
            },
            [](LaunchSettings& s, const engine::Value& v) { s.build.*Field = v.asText(); }};
}

// On the command line a flag can only be switched on, since parse always applies true. A flag that
// the settings file sets to true therefore cannot be switched off there; false is possible only as
// a JSON value.
template <auto Field>
Option flagOption(const char* name, const char* help) {
    return {name,
            Kind::Flag,
            "",
            help,
            false,
            [](const LaunchSettings& s) { return std::string(s.*Field ? "on" : "off"); },
            [](LaunchSettings& s, const engine::Value& v) { s.*Field = v.asBool(); }};
}

// Built on the first call and unchanged afterwards, so the pointers to entries that parse and
// applyFile hold stay valid. The order of the rows is the order of the help. Names must be unique,
// also after fileKey has changed them, because the searches run through to the end and would take
// the last match.
const std::vector<Option>& options() {
    static const std::vector<Option> table = {
        flagOption<&LaunchSettings::headless>("headless",
                                              "render without a display (software renderer)"),
        flagOption<&LaunchSettings::software>("software",
                                              "use the software renderer in the window"),
        flagOption<&LaunchSettings::stats>(
            "stats",
            "show the frame statistics line even where the package kind hides it (it shows for "
            "packageInfo 1, the desktop's; --device packageInfo=2 hides it)"),
        {"frames", Kind::Count, "N",
         "stop after N frames (0: until the window closes; 60 headless)", false,
         [](const LaunchSettings& s) { return std::to_string(s.frames); },
         [](LaunchSettings& s, const engine::Value& v) { s.frames = v.asUInt(); }},
        textOption<&LaunchSettings::screenshot>("screenshot", "FILE", "save the last frame as PNG"),
        textOption<&LaunchSettings::framesFolder>(
            "save-frames", "DIR",
            "headless with --login: save login.png and the screen the run ends on (city.png, "
            "or world-map.png after a role's creation) there, making the folder if missing"),
        textOption<&LaunchSettings::server>(
            "server", "HOST", "game server to offer alone on the login screen (no server list)"),
        {"port", Kind::Port, "N", "port of that game server (1-65535)", false,
         [](const LaunchSettings& s) { return std::to_string(s.port); },
         [](LaunchSettings& s, const engine::Value& v) { s.port = static_cast<int>(v.asInt()); }},
        {"login", Kind::Text, "ACCOUNT",
         "type this account and log in once a server is selected, and name a new role with a "
         "drawn name (headless: until the city)", false,
         [](const LaunchSettings& s) { return quoted(s.build.login); },
         [](LaunchSettings& s, const engine::Value& v) { s.build.login = v.asText(); }},
        {"admin-centre", Kind::Text, "URL", "base address of the admin centre", false,
         [](const LaunchSettings& s) { return s.build.admincenter_api_url; },
         [](LaunchSettings& s, const engine::Value& v) {
             // The file key admincenter_api_url writes this same field. If a settings file holds
             // both keys, the one that comes later in the record's entries stays.
             s.build.admincenter_api_url = v.asText();
         }},
        {"update", Kind::Text, "URL", "root of the update folders", false,
         [](const LaunchSettings& s) {
             // Only the help shows this wording; the setting itself stays empty when no address is
             // given.
             return s.build.version_head_url.empty() ? "admin centre + version/platform/"
                                                     : s.build.version_head_url;
         },
         [](LaunchSettings& s, const engine::Value& v) { s.build.version_head_url = v.asText(); }},
        {"device", Kind::Device, "KEY=VALUE", "override a device-information field (repeatable)",
         false, [](const LaunchSettings&) { return std::string("(none)"); }, nullptr},
        textOption<&LaunchSettings::transport>("transport", "NAME",
                                               "how frames reach the game server"),
        textOption<&LaunchSettings::resources>("resources", "DIR", "the shipped resource tree"),
        textOption<&LaunchSettings::downloadRoot>("download-root", "DIR",
                                                  "keep download folders under DIR"),
        {"no-dev", Kind::Flag, "", "play a phone instead of the development platform", false,
         [](const LaunchSettings& s) { return std::string(s.development ? "off" : "on"); },
         [](LaunchSettings& s, const engine::Value& v) { s.development = !v.asBool(); }},
        {"log-every-message", Kind::Flag, "",
         "write the lines of every message received or refused to the log file", false,
         [](const LaunchSettings& s) {
             return std::string(s.build.logEveryMessage ? "on" : "off");
         },
         [](LaunchSettings& s, const engine::Value& v) { s.build.logEveryMessage = v.asBool(); }},
        flagOption<&LaunchSettings::testState>(
            "test-state", "start in the developer test state (no update, login or server)"),
        {"test-routine", Kind::Text, "NAME",
         "run a developer routine in the test state (repeatable)", false,
         [](const LaunchSettings&) { return std::string("(none)"); },
         [](LaunchSettings& s, const engine::Value& v) { s.testRoutines.push_back(v.asText()); }},
        flagOption<&LaunchSettings::listTestRoutines>(
            "list-test-routines", "print the developer routines with their needs and exit"),
        flagOption<&LaunchSettings::layoutTiming>(
            "layout-timing", "time loading the services and a layout, without the game"),
        {"dev-out", Kind::Text, "DIR", "an existing folder for what the test state generates",
         false,
         [](const LaunchSettings& s) {
             // As with the update address, this describes the empty default in the help and is not
             // stored as a folder name.
             return s.devOut.empty() ? std::string("dev in the writable folder") : s.devOut;
         },
         [](LaunchSettings& s, const engine::Value& v) { s.devOut = v.asText(); }},
        {"dev-socket", Kind::Endpoint, "HOST:PORT", "where the test state's socket probe and battle routine connect",
         false,
         [](const LaunchSettings& s) {
             return s.devSocketHost + ":" + std::to_string(s.devSocketPort);
         },
         [](LaunchSettings& s, const engine::Value& v) {
             // check has made sure of a colon, a host before it and a port of 1-65535 after it, so
             // neither substr nor stoi can fail here. Splitting at the last colon lets the host
             // hold colons itself: "::1:9000" gives host "::1" and port 9000.
             const std::string text = v.asText();
             std::size_t colon = text.rfind(':');
             s.devSocketHost = text.substr(0, colon);
             s.devSocketPort = std::stoi(text.substr(colon + 1));
         }},
        buildText<&game::GameBuildSettings::gameId>("gameId", "the game's id at the admin centre"),
        buildText<&game::GameBuildSettings::admincenter_api_url>("admincenter_api_url",
                                                                 "as admin_centre"),
        buildText<&game::GameBuildSettings::myAppId>("myAppId", "the app's store page address"),
        buildText<&game::GameBuildSettings::appid>("appid", "the publisher's application id"),
        buildText<&game::GameBuildSettings::appKey>("appKey", "the publisher's application key",
                                                    true),
        buildText<&game::GameBuildSettings::md5Key>("md5Key", "the publisher's signing key", true),
        buildText<&game::GameBuildSettings::gameIdForQuen>("gameIdForQuen",
                                                           "the game's id at the publisher"),
        buildText<&game::GameBuildSettings::telemetrySignKey>(
            "telemetrySignKey", "the publisher's statistics signing key", true),
        buildText<&game::GameBuildSettings::outerTestServer>("outerTestServer",
                                                             "address of the outside test server"),
        buildText<&game::GameBuildSettings::innerTestServer>("innerTestServer",
                                                             "address of the inside test server"),
        {"randomSeed", Kind::Seed, "N", "seed of the random generator (0: from the clock)", true,
         [](const LaunchSettings& s) { return std::to_string(s.build.randomSeed); },
         [](LaunchSettings& s, const engine::Value& v) {
             // The cast loses nothing, because check refuses a seed outside the 32-bit range.
             s.build.randomSeed = static_cast<uint32_t>(v.asUInt());
         }},
        {"allowAutoLoginDebug", Kind::Bool, "BOOL",
         "let the device record switch the auto-login on", true,
         [](const LaunchSettings&) { return std::string("true on the development platform"); },
         [](LaunchSettings& s, const engine::Value& v) {
             // applyFile also notes that this key was given, which keeps parse from replacing the
             // value with its own default.
             s.build.allowAutoLoginDebug = v.asBool();
         }},
    };
    return table;
}

// The file key of an option: "_" for "-".
std::string fileKey(const Option& o) {
    // "save-frames" becomes "save_frames"; the names of the build fields hold no "-" and stay as
    // they are.
    std::string key = o.name;
    std::replace(key.begin(), key.end(), '-', '_');
    return key;
}

// Accepts a text only if all of it is one decimal number that fits 64 bits. "12" gives 12, while
// "", "12x", " 12" and "+12" are refused. A minus sign is accepted, so the range is left to the
// caller.
bool parseWhole(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Both tests are needed: ec reports a missing number or an overflow, and the end pointer shows
    // characters left over, as in "12x", where it stops at the x.
    return ec == std::errc() && end == text.data() + text.size();
}

// Checks a value against the option's kind; the checked value, or an error text.
std::string check(const Option& o, const engine::Value& v, engine::Value& checked) {
    // An empty return means the value was accepted. The command line hands over every value as
    // text, while the settings file hands over JSON types, so the number kinds take both forms.
    switch (o.kind) {
        case Kind::Flag:
        case Kind::Bool:
            // The text "true" is refused: in the file these must be JSON booleans, and on the
            // command line parse applies a flag without coming here.
            if (!v.isBool()) return "is not true or false";
            checked = v;
            return {};
        case Kind::Text:
            if (!v.isText()) return "is not a text";
            checked = v;
            return {};
        // Both callers deal with a device before they call check, so `checked` stays unset here.
        case Kind::Device: return {};
        case Kind::Endpoint: {
            if (!v.isText()) return "is not HOST:PORT";
            const std::string text = v.asText();
            std::size_t colon = text.rfind(':');
            int64_t port = 0;
            // Refuses "host" for the missing colon, ":9000" for the empty host, and "host:"
            // because parseWhole takes no empty text.
            if (colon == std::string::npos || colon == 0 ||
                !parseWhole(text.substr(colon + 1), port) || port < 1 || port > 65535)
                return "is not HOST:PORT with a port of 1-65535";
            checked = v;
            return {};
        }
        case Kind::Port:
        case Kind::Count:
        case Kind::Seed: {
            // From here the file's 9000 and "9000" and the command line's 9000 all end up as the
            // same number.
            int64_t n = 0;
            if (v.isText()) {
                if (!parseWhole(v.asText(), n)) return "is not a whole number";
            } else if (v.isInteger()) {
                n = v.asInt();
            } else {
                return "is not a whole number";
            }
            // Each kind has its own bounds, and they are what makes the narrowing casts in the
            // table exact: a port fits an int and a seed fits 32 unsigned bits.
            if (o.kind == Kind::Port && (n < 1 || n > 65535)) return "is outside 1-65535";
            if (o.kind == Kind::Count && n < 0) return "is negative";
            if (o.kind == Kind::Seed && (n < 0 || n > 4294967295LL))
                return "is outside 0-4294967295";
            // Stored as a number even when it came as text, since apply reads it with asInt or
            // asUInt.
            checked = engine::Value(n);
            return {};
        }
    }
    // Each Kind has returned above; this ends the function for the language's sake.
    return {};
}

// Every refusal ends by pointing to the option list, so the one line is enough to mend the call.
Result error(const std::string& line) {
    return {LaunchSettings::Outcome::Error, line + "; gameclient --help lists every option"};
}

// Applies the file key by key and stops at the first error, so the keys before it have already
// changed `out`. On success it returns a default Result, whose outcome is Run.
Result applyFile(const std::string& path, LaunchSettings& out, bool& autoLoginGiven) {
    std::error_code ec;
    // The overload with an error code reports a missing file without throwing. A file of exactly
    // 1048576 bytes is still accepted, as only a larger one is refused.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return error("--settings " + path + ": cannot be read");
    if (size > LaunchSettings::MAX_SETTINGS_FILE_BYTES)
        return error("--settings " + path + ": larger than " +
                     std::to_string(LaunchSettings::MAX_SETTINGS_FILE_BYTES) + " bytes");
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    engine::JsonLimits limits;
    // The reason goes into the returned error line, so the parser need not log it as well.
    limits.logFailure = false;
    std::string why;
    engine::Value record = engine::parseJson(text.str(), &why, limits);
    if (!why.empty()) return error("--settings " + path + ": not valid JSON (" + why + ")");
    if (!record.isMap()) return error("--settings " + path + ": not a JSON object");
    for (const auto& [key, value] : record.entries()) {
        const Option* found = nullptr;
        for (const auto& o : options()) {
            // Entries for the file only are found here too, unlike in the search over the command
            // line.
            if (fileKey(o) == key) found = &o;
        }
        if (!found) return error("--settings " + path + ": unknown key " + key);
        // Must come before check and apply, since a device has no apply. The fields are merged one
        // by one: those the file does not name keep their value, and a later --device can still
        // replace a single one.
        if (found->kind == Kind::Device) {
            if (!value.isMap()) return error("--settings " + path + ": device is not an object");
            for (const auto& [field, fieldValue] : value.entries())
                out.device.set(field, fieldValue);
            continue;
        }
        engine::Value checked;
        std::string why2 = check(*found, value, checked);
        if (!why2.empty()) return error("--settings " + path + ": " + key + " " + why2);
        found->apply(out, checked);
        // The stored boolean alone cannot tell a false that was given from the default, so the
        // fact is passed on to parse.
        if (key == "allowAutoLoginDebug") autoLoginGiven = true;
    }
    return {};
}

}  // namespace

// Works in three steps whose order matters: the settings files, the command line, then the derived
// fields. `out` is changed in place and is complete only when the outcome is Run, because an error
// returns at once.
Result LaunchSettings::parse(const std::vector<std::string>& args, LaunchSettings& out,
                             const std::vector<std::string>& transports) {
    bool autoLoginGiven = false;
    // The file comes first whatever its place on the line, so the line overrides it.
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Found before the other options are looked at, so an unknown option beside --help still
        // gives the help.
        if (args[i] == "--help") return {Outcome::Help, helpText()};
        if (args[i] != "--settings") continue;
        if (i + 1 >= args.size()) return error("--settings needs a FILE");
        // Several --settings are applied from left to right, so a later file overrides an earlier
        // one.
        Result r = applyFile(args[i + 1], out, autoLoginGiven);
        if (r.outcome == Outcome::Error) return r;
        // Steps over the file name, which would otherwise be looked at as an option itself.
        ++i;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--settings") {
            // The first pass has applied this file and made sure that its name follows, so only
            // the index has to move.
            ++i;
            continue;
        }
        const Option* found = nullptr;
        if (a.rfind("--", 0) == 0) {
            for (const auto& o : options()) {
                // Leaving out the entries for the file only makes "--appKey" an unknown option,
                // which keeps the keys off the command line.
                if (!o.fileOnly && a.substr(2) == o.name) found = &o;
            }
        }
        if (!found) return error("unknown option " + a);
        if (found->kind == Kind::Flag) {
            found->apply(out, engine::Value(true));
            continue;
        }
        // With "--port" as the last word the message begins "--port needs a N".
        if (i + 1 >= args.size()) return error(a + " needs a " + found->argName);
        const std::string& text = args[++i];
        if (found->kind == Kind::Device) {
            // The text is split and stored by the host's own function, straight into the device
            // fields that the file may already have filled.
            if (!engine::DesktopHost::applyDeviceOverride(out.device, text))
                return error(a + " " + text + ": not KEY=VALUE");
            continue;
        }
        engine::Value checked;
        std::string why = check(*found, engine::Value(text), checked);
        if (!why.empty()) return error(a + " " + text + " " + why);
        found->apply(out, checked);
    }
    // Tested after both passes, so a transport named in the settings file is held to the same
    // list. Without a list, only the default name passes.
    const bool known = transports.empty() ? out.transport == DEFAULT_TRANSPORT
                                          : std::find(transports.begin(), transports.end(),
                                                      out.transport) != transports.end();
    if (!known) return error("--transport " + out.transport + ": no such transport");
    // Unless the file decided it, this follows the platform: true by default, false with --no-dev.
    if (!autoLoginGiven) out.build.allowAutoLoginDebug = out.development;
    // The options for server and port are kept outside `build`, so they are copied in once their
    // final values are known.
    out.build.createLaunchRole = !out.build.login.empty();
    out.build.server = out.server;
    out.build.port = out.port;
    // Must be settled before frames is filled in, because 0 is the sign that no limit was given.
    // Headless with --login gives 3600 frames and untilCity; headless alone gives 60; headless
    // with --login and --frames 200 keeps 200 and leaves untilCity false. A run in a window keeps
    // 0.
    out.untilCity = out.headless && out.frames == 0 && !out.build.login.empty();
    if (out.untilCity) out.frames = MAX_FRAMES_TO_CITY;
    if (out.headless && out.frames == 0) out.frames = 60;
    return {};
}

std::string LaunchSettings::helpText() {
    // A fresh object supplies the defaults, so values from a settings file never appear in the
    // help.
    const LaunchSettings defaults;
    std::string text = "usage: gameclient [options]\n\noptions (default in brackets):\n";
    auto line = [&](const Option& o, const std::string& name) {
        std::string head = "  " + name;
        if (o.argName[0] != '\0') head += std::string(" ") + o.argName;
        // Pads the name to a column: "  --port N" has 10 characters and gets 20 spaces more. A
        // longer one is left whole, and its help simply starts further right.
        if (head.size() < 30) head.resize(30, ' ');
        text += head + " " + o.help + " [" + o.shownDefault(defaults) + "]\n";
    };
    // These two are handled by parse itself and have no row in the table, so their lines are
    // written and spaced by hand.
    text += "  --help                       print this list and exit\n";
    text += "  --settings FILE              read settings from a JSON object first [(none)]\n";
    for (const auto& o : options()) {
        if (!o.fileOnly) line(o, std::string("--") + o.name);
    }
    text += "\nsettings file keys: the long names above with _ for -, and\n";
    for (const auto& o : options()) {
        // Printed without the leading "--", since these names are valid only as keys in the
        // settings file.
        if (o.fileOnly) line(o, o.name);
    }
    return text;
}

}  // namespace gamemain
