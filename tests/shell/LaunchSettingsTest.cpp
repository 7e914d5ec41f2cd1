// Defaults, then the settings file, then the command line; one named line and
// exit code 2 for anything bad, the option list and 0 for --help.
#include <gtest/gtest.h>

#include <fstream>

#include "main/LaunchSettings.h"
#include "support/TempFolder.h"

namespace {

using gamemain::LaunchSettings;
using Outcome = LaunchSettings::Outcome;

// How every refusal ends: the way to the option list.
const std::string SEE_HELP = "; gameclient --help lists every option";

// gtest builds a new fixture for each test, so the folder and the files in it belong to one test
// and cannot leak into another.
struct LaunchSettingsTest : ::testing::Test {
    testsupport::TempFolder temp;

    // The name is fixed, so a second call in the same test replaces the first file's text. The
    // unnamed stream is closed at the end of its statement, so the text is on disk before the path
    // is handed out.
    std::string writeFile(const std::string& text) {
        const std::string path = temp.file("settings.json");
        std::ofstream(path) << text;
        return path;
    }
    // With the default empty transport list, websocket is still accepted and carrier-pigeon still
    // refused, so an empty list does not switch the name check off.
    LaunchSettings::Result parse(std::vector<std::string> args, LaunchSettings& out,
                                 const std::vector<std::string>& transports = {}) {
        return LaunchSettings::parse(args, out, transports);
    }
};

TEST_F(LaunchSettingsTest, DefaultsHold) {
    LaunchSettings s;
    auto r = parse({}, s);
    EXPECT_EQ(r.outcome, Outcome::Run);
    EXPECT_EQ(r.exitCode(), 0);
    EXPECT_EQ(s.port, 8080);
    EXPECT_EQ(s.transport, "websocket");
    EXPECT_EQ(s.server, "");
    EXPECT_TRUE(s.development);
    // No argument sets this flag here: it follows development, and goes false with it under
    // --no-dev below.
    EXPECT_TRUE(s.build.allowAutoLoginDebug) << "on the development platform";
    EXPECT_EQ(s.frames, 0u);

    LaunchSettings phone;
    parse({"--no-dev", "--headless"}, phone);
    EXPECT_FALSE(phone.development);
    EXPECT_FALSE(phone.build.allowAutoLoginDebug);
    EXPECT_EQ(phone.frames, 60u) << "headless runs stop by themselves";
}

TEST_F(LaunchSettingsTest, AHeadlessLoginRunsUntilTheCityUnlessFramesAreGiven) {
    struct Case {
        std::vector<std::string> args;
        uint64_t frames;
        bool untilCity;
    };
    // Only the first row, headless with a login and no --frames, gets the long limit and
    // untilCity. A given --frames 10 wins over the limit and turns untilCity off, a login without
    // --headless leaves frames at 0, and headless alone falls back to 60.
    const std::vector<Case> cases = {
        {{"--headless", "--login", "dev"}, LaunchSettings::MAX_FRAMES_TO_CITY, true},
        {{"--login", "dev", "--headless", "--frames", "10"}, 10, false},
        {{"--login", "dev"}, 0, false},
        {{"--headless"}, 60, false},
    };
    for (const Case& c : cases) {
        LaunchSettings s;
        ASSERT_EQ(parse(c.args, s).outcome, Outcome::Run);
        EXPECT_EQ(s.frames, c.frames) << c.args.size();
        EXPECT_EQ(s.untilCity, c.untilCity) << c.args.size();
        // The one row with a single argument is the bare --headless, so the argument count tells
        // whether a login was given. A new row has to keep to that or bring its own expected
        // login.
        EXPECT_EQ(s.build.login, c.args.size() == 1 ? "" : "dev");
        EXPECT_EQ(s.build.createLaunchRole, c.args.size() > 1) << "a launch account names its role";
    }
}

TEST_F(LaunchSettingsTest, TheCommandLineOverridesTheFileWhereverTheFileStands) {
    // Not every key is named like the field it fills: admin_centre ends in
    // build.admincenter_api_url, just as --update ends in build.version_head_url.
    const std::string file = writeFile(R"({
        "server": "10.0.0.1", "port": 9000, "admin_centre": "http://a.example/qmar/",
        "device": {"plat_id": 5, "model": "X"}, "appKey": "k3y", "md5Key": "0123abcd",
        "gameId": "42", "appid": "77", "gameIdForQuen": "9", "outerTestServer": "o.example",
        "innerTestServer": "i.example", "myAppId": "store://1", "allowAutoLoginDebug": false,
        "frames": 5, "randomSeed": 77, "telemetrySignKey": "Sign#Key!1"
    })");
    LaunchSettings s;
    // --port and --device stand before --settings and still win, so the file must not simply
    // overwrite what was given earlier on the line.
    auto r = parse({"--port", "7001", "--device", "model=Y", "--settings", file, "--update",
                    "http://u.example/"},
                   s);
    ASSERT_EQ(r.outcome, Outcome::Run) << r.message;
    EXPECT_EQ(s.server, "10.0.0.1");
    EXPECT_EQ(s.port, 7001);
    EXPECT_EQ(s.build.admincenter_api_url, "http://a.example/qmar/");
    EXPECT_EQ(s.build.version_head_url, "http://u.example/");
    // The device is merged key by key: the file brings plat_id 5 and model X, the command line
    // replaces the model alone with Y, and plat_id keeps its number.
    EXPECT_EQ(s.device["plat_id"], engine::Value(5));
    EXPECT_EQ(s.device["model"], engine::Value("Y"));
    EXPECT_EQ(s.build.appKey, "k3y");
    EXPECT_EQ(s.build.md5Key, "0123abcd");
    EXPECT_EQ(s.build.gameId, "42");
    EXPECT_EQ(s.build.appid, "77");
    EXPECT_EQ(s.build.gameIdForQuen, "9");
    EXPECT_EQ(s.build.outerTestServer, "o.example");
    EXPECT_EQ(s.build.innerTestServer, "i.example");
    EXPECT_EQ(s.build.myAppId, "store://1");
    // Development is still on here, and its default would make this true; a value in the file wins
    // over that derived default.
    EXPECT_FALSE(s.build.allowAutoLoginDebug) << "the file's choice stands";
    EXPECT_EQ(s.frames, 5u);
    EXPECT_EQ(s.build.randomSeed, 77u);
    EXPECT_EQ(s.build.telemetrySignKey, "Sign#Key!1");
}

TEST_F(LaunchSettingsTest, BadInputGivesOneLineNamingItAndExitCodeTwo) {
    // Sound JSON of the wrong shape: an array where an object is required.
    const std::string notObject = writeFile("[1, 2]");
    // The cut file needs a name of its own: writeFile would replace settings.json, which the
    // notObject row reads later.
    const std::string truncated = temp.file("truncated.json");
    std::ofstream(truncated) << R"({"port": 80)";
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    // The port range is tried just outside both ends, 0 and 65536; the ends themselves are
    // accepted at the bottom of the test. A number with a tail, as 80x, is refused whole and not
    // read as 80. appKey may come from a settings file but is no command-line option.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--port", "0"}, "--port 0 is outside 1-65535"},
        {{"--port", "65536"}, "--port 65536 is outside 1-65535"},
        {{"--port", "80x"}, "--port 80x is not a whole number"},
        {{"--port"}, "--port needs a N"},
        {{"--device", "novalue"}, "--device novalue: not KEY=VALUE"},
        {{"--transport", "carrier-pigeon"}, "--transport carrier-pigeon: no such transport"},
        {{"--settings", notObject}, "--settings " + notObject + ": not a JSON object"},
        {{"--settings", temp.file("missing.json")},
         "--settings " + temp.file("missing.json") + ": cannot be read"},
        {{"--appKey", "x"}, "unknown option --appKey"},
        {{"--dev-socket", "127.0.0.1"},
         "--dev-socket 127.0.0.1 is not HOST:PORT with a port of 1-65535"},
        {{"--dev-socket", "h:0"}, "--dev-socket h:0 is not HOST:PORT with a port of 1-65535"},
    };
    for (const auto& c : cases) {
        LaunchSettings s;
        auto r = parse(c.args, s);
        EXPECT_EQ(r.outcome, Outcome::Error) << c.line;
        EXPECT_EQ(r.exitCode(), 2);
        EXPECT_EQ(r.message, c.line + SEE_HELP);
        EXPECT_EQ(r.message.find('\n'), std::string::npos);
    }
    // A cut file is not taken for a file of the wrong shape: the reader's own
    // words say where it stopped.
    LaunchSettings cut;
    const std::string line = parse({"--settings", truncated}, cut).message;
    const std::string head = "--settings " + truncated + ": not valid JSON (";
    // The cut text is 11 bytes long, so the reader stops at byte 12, the first one missing. rfind
    // with position 0 can match only at the start, which makes it a prefix test; the reader's
    // wording after the byte number stays free.
    EXPECT_EQ(line.rfind(head + "malformed JSON at byte 12: ", 0), 0u) << line;
    EXPECT_TRUE(line.ends_with(")" + SEE_HELP)) << line;
    LaunchSettings ok;
    EXPECT_EQ(parse({"--port", "65535"}, ok).outcome, Outcome::Run);
    EXPECT_EQ(ok.port, 65535);
    EXPECT_EQ(parse({"--port", "1"}, ok).outcome, Outcome::Run);
}

TEST_F(LaunchSettingsTest, TheTestStateTakesItsRoutinesInOrderAndItsSocketEndpoint) {
    LaunchSettings s;
    auto r = parse({"--test-state", "--test-routine", "testHtml", "--test-routine", "testBake",
                    "--dev-socket", "10.1.2.3:9001"},
                   s);
    ASSERT_EQ(r.outcome, Outcome::Run) << r.message;
    EXPECT_TRUE(s.testState);
    // Each --test-routine adds to the list; if the option held a single value, testBake alone
    // would be left.
    EXPECT_EQ(s.testRoutines, (std::vector<std::string>{"testHtml", "testBake"}));
    EXPECT_EQ(s.devSocketHost, "10.1.2.3");
    EXPECT_EQ(s.devSocketPort, 9001);
    LaunchSettings defaults;
    parse({}, defaults);
    EXPECT_FALSE(defaults.testState);
    // The socket endpoint is kept in fields apart from server and port, though both ports default
    // to 8080.
    EXPECT_EQ(defaults.devSocketHost + ":" + std::to_string(defaults.devSocketPort),
              "127.0.0.1:8080");
}

TEST_F(LaunchSettingsTest, BadFileValuesAndKeysAreNamed) {
    struct Case {
        std::string text;
        std::string why;
    };
    // The rows share one settings.json, which works because parse has returned before the next row
    // replaces the text. A wrong type is refused, not converted: 1 is not taken for true. The seed
    // 4294967296 is 2 to the power 32, one more than 32 unsigned bits can hold.
    for (const Case& c :
         {Case{R"({"port": 70000})", "port is outside 1-65535"},
          Case{R"({"port": "x"})", "port is not a whole number"},
          Case{R"({"headless": 1})", "headless is not true or false"},
          Case{R"({"device": "x"})", "device is not an object"},
          Case{R"({"randomSeed": 4294967296})", "randomSeed is outside 0-4294967295"},
          Case{R"({"nonsense": 1})", "unknown key nonsense"}}) {
        const std::string path = writeFile(c.text);
        LaunchSettings s;
        auto r = parse({"--settings", path}, s);
        EXPECT_EQ(r.message, "--settings " + path + ": " + c.why + SEE_HELP);
        EXPECT_EQ(r.exitCode(), 2);
    }
    const std::string path = temp.file("big.json");
    // Eleven bytes before the run of x and two after it put the file 13 bytes over the limit. It
    // is well-formed JSON with a known key, so its size is what gets it refused.
    std::ofstream(path) << "{\"gameId\":\""
                        << std::string(LaunchSettings::MAX_SETTINGS_FILE_BYTES, 'x') << "\"}";
    LaunchSettings s;
    EXPECT_EQ(parse({"--settings", path}, s).exitCode(), 2);
    // The fresh settings still hold 1; a file that had been read would have left the run of x
    // here.
    EXPECT_EQ(s.build.gameId, "1") << "refused before it is read";
}

TEST_F(LaunchSettingsTest, TransportsAreCheckedAgainstTheRegisteredOnes) {
    LaunchSettings s;
    EXPECT_EQ(parse({"--transport", "loopback"}, s, {"websocket", "loopback"}).outcome,
              Outcome::Run);
    EXPECT_EQ(s.transport, "loopback");
    LaunchSettings t;
    // The default is checked like a given name: with loopback alone registered and no arguments,
    // websocket fails, and the message speaks of --transport although nobody typed it.
    EXPECT_EQ(parse({}, t, {"loopback"}).message,
              "--transport websocket: no such transport" + SEE_HELP);
}

TEST_F(LaunchSettingsTest, HelpListsEveryOptionWithItsDefaultAndNoSecret) {
    // The file stands before --help, so a help text that printed current values in place of
    // defaults would give these two away.
    const std::string file = writeFile(R"({"appKey": "s3cr3t", "telemetrySignKey": "t3l3m"})");
    LaunchSettings s;
    auto r = parse({"--settings", file, "--help"}, s);
    EXPECT_EQ(r.outcome, Outcome::Help);
    EXPECT_EQ(r.exitCode(), 0);
    // Options are looked up together with their value placeholders, so renaming N or FILE in the
    // help fails here. The last three entries are settings file keys: the help has to name them
    // without showing what the file gave.
    for (const char* option : {"--help",
                               "--settings FILE",
                               "--headless",
                               "--software",
                               "--stats",
                               "--frames N",
                               "--screenshot FILE",
                               "--save-frames DIR",
                               "--server HOST",
                               "--port N",
                               "--login ACCOUNT",
                               "--admin-centre URL",
                               "--update URL",
                               "--device KEY=VALUE",
                               "--transport NAME",
                               "--resources DIR",
                               "--download-root DIR",
                               "--no-dev",
                               "--test-state",
                               "--test-routine NAME",
                               "--dev-socket HOST:PORT",
                               "appKey",
                               "md5Key",
                               "telemetrySignKey"}) {
        EXPECT_NE(r.message.find(option), std::string::npos) << option;
    }
    // Defaults stand in square brackets, which keeps a bare 8080 elsewhere in the text from
    // passing.
    EXPECT_NE(r.message.find("[8080]"), std::string::npos);
    EXPECT_NE(r.message.find("[websocket]"), std::string::npos);
    EXPECT_EQ(r.message.find("s3cr3t"), std::string::npos);
    EXPECT_EQ(r.message.find("t3l3m"), std::string::npos);
}

}  // namespace
