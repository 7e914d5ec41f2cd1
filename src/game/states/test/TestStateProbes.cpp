// The data and network probes of the test state.
#include <cctype>
#include <chrono>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "engine/codec/Deflate.h"
#include "engine/codec/Inflate.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "framework/structure/FrameQueue.h"
#include "framework/structure/SortList.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/StringUtils.h"
#include "game/Game.h"
#include "game/manager/AudioManager.h"
#include "game/states/test/TestState.h"

namespace game {
namespace {

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// The brace group opening at `open`, balanced, or empty when it never closes.
std::string braceGroup(const std::string& text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) return text.substr(open, i - open + 1);
    }
    return {};
}

// Every word of letters and digits followed by "=" and a balanced brace group, left to right;
// the search goes on after each match, so groups inside a match are not matches of their own.
std::vector<std::pair<std::string, std::string>> wordGroups(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> found;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = at;
        while (end < text.size() && isWordChar(text[end])) ++end;
        if (end > at && end + 1 < text.size() && text[end] == '=' && text[end + 1] == '{') {
            std::string group = braceGroup(text, end + 1);
            if (!group.empty()) {
                found.emplace_back(text.substr(at, end - at), group);
                at = end + 1 + group.size();
                continue;
            }
        }
        ++at;
    }
    return found;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// The file goes to the developer output folder, not the process's working folder.
void TestState::testWriteProto() {
    std::optional<std::filesystem::path> folder = devOutputFolder();
    if (!folder) return;
    Services& services = getOwnerGame()->services();
    const std::string path = (*folder / "proto.tmp").string();
    const std::string message = "M5.M50000.S2C";
    services.localDB().writeProtobuf(
        path, message, engine::Value::map({{"rc", 1}, {"waitTime", 1}, {"saveTraffic", 1}}),
        services.protoRegistry());
    std::optional<engine::Value> back =
        services.localDB().readProtobuf(path, message, services.protoRegistry());
    print("xxxxxxxxxxxxxxxxxxxxxxxxx" +
          (back ? std::to_string((*back)["rc"].asInt()) : std::string("nil")));
}

// A voice recording as the recorder leaves it, played only while effects are on.
void TestState::testPlayPcm() { getOwnerGame()->audioManager().playEffect("8_8.10.39.54", "pcm"); }

void TestState::testCompress() {
    const std::string text = "-----!!---!!-------------!XX";
    auto inflated = engine::codec::inflate(engine::codec::deflate(text), text.size());
    print("======usrc===============" + inflated.value_or(std::string()));
}

// The connect runs in the background with a time-out, so the frame never waits for a peer
// that does not answer, and the socket closes with the state.
void TestState::testNewSocket() {
    engine::TcpSocket::Options options;
    options.connectTimeout = 5;
    _socket = std::make_unique<engine::TcpSocket>(*engine::Director::current(), options);
    engine::TcpSocket* socket = _socket.get();
    _socket->setHandlers({
        [socket] { socket->send("1111111111"); },
        {},
        {},
        [this](const std::string& why) {
            engine::logError("testNewSocket: no connection to " + _options.socketHost + ":" +
                             std::to_string(_options.socketPort) + ": " + why);
        },
    });
    _socket->connect(_options.socketHost, _options.socketPort);
}

void TestState::testSocket() {
    GameConfig& config = getOwnerGame()->services().gameConfig();
    config.server = "127.0.0.1";
    config.port = 8080;
    // Addressed as the network channel addresses the game server.
    _webSocket = std::make_unique<engine::WebSocketClient>(*engine::Director::current());
    _webSocket->connect("ws://" + config.server + ":" + std::to_string(config.port));
}

void TestState::testSortList() {
    framework::SortList list(6, "a", 1);
    for (int a : {1, 11, 21, 13, 12, 41, 15, 43, 10}) list.add(engine::Value::map({{"a", a}}));
    std::string line;
    for (const engine::Value& e : list.getList())
        line += (line.empty() ? "" : "#") + std::to_string(e["a"].asInt());
    print(line);
}

void TestState::testGetStringSize() {
    auto size = framework::StringUtils::getStringSize("我的");
    print(std::to_string(size.units) + " " + std::to_string(size.ascii));
}

void TestState::testFullName() { print(framework::StringUtils::getFullName("s999.我的名字")); }

void TestState::testutf8strlen() {
    print(std::to_string(framework::StringUtils::utfstrlen("我在x这儿")));
}

void TestState::testGsub() {
    std::string text = "我尔萨等待";
    const std::string cut = "我";
    for (std::size_t at; (at = text.find(cut)) != std::string::npos;) text.erase(at, cut.size());
    print(text);
}

void TestState::testSplite() {
    std::string rest = "BarrackModule9";
    rest = rest.substr(rest.find("Module") + 6);
    std::size_t bar = rest.find('_');
    std::string first = rest.substr(0, bar);
    std::string second = bar == std::string::npos ? std::string() : rest.substr(bar + 1);
    // The second part is nothing here: only the first is a number to print.
    print(first);
    if (!second.empty()) print(second);
}

void TestState::testRadian() {
    double radians = std::atan2(1.0, 1.0);
    print(std::to_string(radians) + " " + std::to_string(radians * 180 / std::numbers::pi));
}

void TestState::testVector2() {
    engine::Vec2 sum = engine::Vec2(10, 20) + engine::Vec2(10, 30);
    engine::Vec2 third = sum * (1.0 / 3);
    print("(" + std::to_string(sum.x) + ", " + std::to_string(sum.y) + ")");
    print("(" + std::to_string(third.x) + ", " + std::to_string(third.y) + ")");
}

void TestState::testJson() {
    const auto start = std::chrono::steady_clock::now();
    const std::string text = "[1,2,3]";
    const engine::Value list = engine::Value::list({1, 2, 3});
    print(std::to_string(secondsSince(start)));
}

void TestState::testPattern() {
    const std::string text = "set={a,b=1}";
    for (const auto& [word, group] : wordGroups(text)) print(word + " " + group);
    getOwnerGame()->services().configData().getConfigData("ChatFaceConfig");
    // A plain search: the bar is a character of the text looked for, not a choice.
    const std::string chat = "#笑#莫言111";
    const std::size_t at = chat.find("#笑|#莫言");
    print(at == std::string::npos ? std::string("nil") : std::to_string(at + 1));
}

void TestState::testConfig() {
    ConfigDataManager& tables = getOwnerGame()->services().configData();
    const auto start = std::chrono::steady_clock::now();
    ConfigRow first = tables.getInfoFindByOneKey("ChapterConfig", "sort", 1);
    const double seconds = secondsSince(start);
    print((first ? first["name"].asText() : std::string("nil")) + " " + std::to_string(seconds));
    for (const ConfigRow& row : tables.getInfosFilterByOneKey("ChapterConfig", "sort", 1))
        print(row["name"].asText());
}

void TestState::testColor16() { framework::ColorUtils::color16ToC3b("#ff44ff"); }

// Whether the pop of two queues is one key or two: bound to its queue, each is its own key, and
// the function under both is the same.
void TestState::testTimerManger() {
    engine::Scheduler& scheduler = getOwnerGame()->services().scheduler();
    auto first = engine::make<framework::FrameQueue>(scheduler);
    auto second = engine::make<framework::FrameQueue>(scheduler);
    const engine::Callback firstPop =
        engine::Callback::of<&framework::FrameQueue::pop>(first.get());
    const engine::Callback secondPop =
        engine::Callback::of<&framework::FrameQueue::pop>(second.get());
    std::unordered_map<engine::Callback, framework::FrameQueue*, engine::Callback::Hash> byPop;
    byPop[firstPop] = first.get();
    byPop[secondPop] = second.get();
    print("pop keys " + std::to_string(byPop.size()));
    print(std::string("one pop function ") +
          (firstPop.functionKey() == secondPop.functionKey() ? "true" : "false"));
}

void TestState::testCamera() {
    const engine::Value record =
        engine::Value::map({{"readyaction", engine::Value::list({"formationtab", "1", 180})}});
}

void TestState::testBase64() {}

void TestState::testInt64() {}

void TestState::testCountDown() {
    getOwnerGame()->services().countDownManager().add(
        10, engine::Callback::of<&TestState::onTick>(this), this);
}

void TestState::onTick(const engine::Value& tick) {
    print("===========TestState:onTick========" + std::to_string(tick.at(0).asInt()));
}

}  // namespace game
