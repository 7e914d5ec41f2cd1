#include "support/devserver/DevGameServer.h"

#include <cmath>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "support/devserver/DevRole.h"

namespace testsupport {
namespace {

using engine::Value;
using Message = TestGameServer::Message;

constexpr int NOT_ANSWERED = -10;
constexpr int CLOSE_PROTOCOL = 1002, CLOSE_TOO_BIG = 1009;
constexpr int MIN_NAME_WIDTH = 4, MAX_NAME_WIDTH = 12;
constexpr std::size_t MAX_NAME_BYTES = 64;

std::string c2sName(uint32_t moduleId, uint32_t cmdId) {
    return "M" + std::to_string(moduleId) + ".M" + std::to_string(cmdId) + ".C2S";
}

// The width the client's name rule counts: a byte from 0xE0 opens a wide
// character of three bytes, other bytes above 0x7F are wide on their own.
int nameWidth(const std::string& name) {
    int width = 0;
    for (std::size_t i = 0; i < name.size();) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte >= 0xE0) {
            width += 2;
            i += 3;
        } else {
            width += byte <= 0x7F ? 1 : 2;
            i += 1;
        }
    }
    return width;
}

bool validName(const std::string& name) {
    if (name.empty() || name.size() > MAX_NAME_BYTES) return false;
    if (name.find_first_of("&# ") != std::string::npos) return false;
    const int width = nameWidth(name);
    return width >= MIN_NAME_WIDTH && width <= MAX_NAME_WIDTH;
}

// The value of one parameter of a query text ("a=1&service=x").
std::string queryValue(const std::string& target, const std::string& name) {
    const std::size_t query = target.find('?');
    if (query == std::string::npos) return {};
    std::size_t at = query + 1;
    while (at <= target.size()) {
        std::size_t end = target.find('&', at);
        if (end == std::string::npos) end = target.size();
        const std::string pair = target.substr(at, end - at);
        const std::size_t equals = pair.find('=');
        if (equals != std::string::npos && pair.substr(0, equals) == name)
            return pair.substr(equals + 1);
        at = end + 1;
    }
    return {};
}

struct Regeneration {
    int attribute;
    int ceilingAttribute;  // 0: the fixed ceiling
    int64_t ceiling;
    double interval;
    const char* field;
};

const Regeneration* regeneration(uint32_t cmdId) {
    static const Regeneration PROSPERITY{107, 116, 0, 60, "boomRefTime"};
    static const Regeneration ENERGY{102, 0, 20, 1800, "energyRefTime"};
    static const Regeneration CRUSADE{121, 0, 10, 3600, "energyRefTime"};
    switch (cmdId) {
        case 20500: return &PROSPERITY;
        case 20501: return &ENERGY;
        case 20502: return &CRUSADE;
        default: return nullptr;
    }
}

}  // namespace

DevGameServer::DevGameServer(engine::Director& director, std::uint16_t port, std::uint16_t httpPort)
    : _director(director), _game(director, port), _http(director, httpPort) {
    _game.answerFrames([this](const TestGameServer::Request& request) { return onFrame(request); });
    _http.route("/qmar/", [this](const LoopbackHttpServer::Request& request) {
        return adminCentre(request);
    });
    _midnight = nextMidnight(_director.getClock().wallTime());
    _pollerId = director.addPoller("dev game server", [this] { onPoll(); });
}

DevGameServer::~DevGameServer() { _director.removePoller(_pollerId); }

void DevGameServer::appendWaitSet(std::vector<pollfd>& fds) const {
    _game.appendWaitSet(fds);
    _http.appendWaitSet(fds);
}

DevRole* DevGameServer::role(const std::string& account) {
    auto it = _roles.find(account);
    return it == _roles.end() ? nullptr : it->second.get();
}

double DevGameServer::now() const { return _director.getClock().monotonic(); }

double DevGameServer::nextMidnight(double after) const {
    const auto seconds = static_cast<std::time_t>(std::floor(after));
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    local.tm_mday += 1;
    local.tm_isdst = -1;
    return static_cast<double>(std::mktime(&local));
}

std::optional<LoopbackHttpServer::Reply> DevGameServer::adminCentre(
    const LoopbackHttpServer::Request& request) const {
    const std::string service = queryValue(request.target, "service");
    if (service == "Server.GetServerList") {
        return LoopbackHttpServer::Reply(
            200, "127.0.0.1," + std::to_string(port()) + ",1,开发服务器,1,1,0");
    }
    if (service == "Notice.GetNotice") {
        const std::string page = engine::FileUtils::readPath(
                                     GC_SOURCE_DIR "/tests/support/devserver/Notice.html", 1u << 20)
                                     .value_or("");
        return LoopbackHttpServer::Reply(200, page, {{"Content-Type", "text/html; charset=utf-8"}});
    }
    return LoopbackHttpServer::Reply(404);
}

std::optional<DevGameServer::Fault> DevGameServer::check(const TestGameServer::Request& request,
                                                         std::vector<Value>& fields) const {
    if (request.size > MAX_FRAME_BYTES)
        return Fault{
            std::to_string(request.size) + " bytes, above " + std::to_string(MAX_FRAME_BYTES),
            CLOSE_TOO_BIG};
    if (request.text) return Fault{"a text message", CLOSE_PROTOCOL};
    if (!request.sound) return Fault{request.fault, CLOSE_PROTOCOL};
    for (std::size_t i = 0; i < request.messages.size(); ++i) {
        const Message& m = request.messages[i];
        const std::string entry = "entry " + std::to_string(i + 1) + ": ";
        if (m.moduleId < 1 || m.moduleId > 34)
            return Fault{entry + "module " + std::to_string(m.moduleId), CLOSE_PROTOCOL};
        const std::string name = c2sName(m.moduleId, m.cmdId);
        Value decoded = Value::map();
        if (_game.registry().hasMessage(name)) {
            engine::ProtoDecoded result = _game.registry().decode(name, m.body);
            if (!result.ok) return Fault{entry + name + " does not decode", CLOSE_PROTOCOL};
            decoded = result.value;
        }
        fields.push_back(decoded);
    }
    return std::nullopt;
}

std::vector<std::string> DevGameServer::onFrame(const TestGameServer::Request& request) {
    std::vector<Value> fields;
    if (std::optional<Fault> fault = check(request, fields)) {
        engine::logWarn("devserver: connection " + std::to_string(request.connection) +
                        " closed: " + fault->reason);
        _sessions.erase(request.connection);
        _game.socketServer().close(request.connection, fault->closeCode);
        return {};
    }
    std::vector<Message> out;
    for (std::size_t i = 0; i < request.messages.size(); ++i)
        answer(request.connection, request.messages[i], fields[i], out);
    if (out.empty()) return {};
    return {TestGameServer::frame(out)};
}

void DevGameServer::answer(std::size_t connection, const Message& m, const Value& fields,
                           std::vector<Message>& out) {
    const double at = now();
    std::optional<Value> reply;
    std::vector<DevCityRules::Push> pushes;
    DevRole* player = nullptr;
    if (auto session = _sessions.find(connection); session != _sessions.end())
        player = role(session->second.account);
    if (m.moduleId == 1 && (m.cmdId == 9999 || m.cmdId == 10002)) {
        reply = Value::map({{"rs", 0}});
    } else if (m.moduleId == 1 && m.cmdId == 10000) {
        reply = login(connection, fields, at);
    } else if (m.moduleId == 3 && m.cmdId == 30101) {
        reply = Value::map({{"rs", 0}});
    } else if (player && m.moduleId == 2) {
        player->settle(at);
        reply = answerRole(m.cmdId, fields, *player, at);
    } else if (player && m.moduleId == 28 && DevCityRules::handles(m.cmdId)) {
        player->settle(at);
        reply =
            _city.answer(m.cmdId, fields, *player, at, _director.getClock().wallSeconds(), pushes);
    }
    std::optional<Message> encoded = reply ? encode(m.moduleId, m.cmdId, *reply) : std::nullopt;
    if (!encoded) {
        engine::logInfo("devserver: no answer to module " + std::to_string(m.moduleId) +
                        " command " + std::to_string(m.cmdId));
        Message refusal{
            m.moduleId, m.cmdId,
            _game.registry().encode("Common.Reply", Value::map({{"rs", NOT_ANSWERED}})).bytes};
        out.push_back(std::move(refusal));
        return;
    }
    out.push_back(std::move(*encoded));
    for (const DevCityRules::Push& push : pushes) {
        if (std::optional<Message> pushed = encode(28, push.cmdId, push.record))
            out.push_back(std::move(*pushed));
    }
    if (player) pushChanges(*player, out);
}

std::optional<Value> DevGameServer::answerRole(uint32_t cmdId, const Value& fields, DevRole& role,
                                               double at) {
    switch (cmdId) {
        case 20000: {
            // The role data holds everything: what changed before it needs no push of its own.
            role.takeChangedAttrs();
            role.takeChangedItems();
            role.takeChangedSoldiers();
            role.takeMadeItems();
            role.takeMadeSoldiers();
            return Value::map(
                {{"rs", 0},
                 {"actorInfo", role.actorInfo()},
                 {"buildingInfos", role.buildingInfos(at)},
                 {"itemList", role.allItems()},
                 {"autoUpgradeInfo", Value::map({{"type", role.autoType},
                                                 {"autoRemainTime", role.autoRemainTime(at)}})}});
        }
        case 20008: return createRole(fields, role);
        case 20301: {
            const int rs = role.tutorialRewarded ? -1 : 0;
            role.tutorialRewarded = true;
            return Value::map({{"rs", rs}});
        }
        case 20500:
        case 20501:
        case 20502: return regenerate(cmdId, role, at);
        default: return std::nullopt;
    }
}

Value DevGameServer::login(std::size_t connection, const Value& fields, double at) {
    const std::string account = fields["account"].asText();
    if (account.empty()) return Value::map({{"rs", 1}});
    // The account's older connections hear why and are closed.
    for (auto it = _sessions.begin(); it != _sessions.end();) {
        if (it->first != connection && it->second.account == account) {
            push(it->first, 1, 9998, Value::map({{"rs", 1}, {"reason", ""}}));
            _game.socketServer().close(it->first, 1000);
            it = _sessions.erase(it);
        } else {
            ++it;
        }
    }
    int rs = 0;
    if (!role(account)) {
        _roles[account] = std::make_unique<DevRole>(_tables, account,
                                                    static_cast<int64_t>(_roles.size() + 1), at);
        rs = 5;
    }
    _sessions[connection] = Session{account, at + HEARTBEAT_SECONDS};
    return Value::map({{"rs", rs}});
}

Value DevGameServer::createRole(const Value& fields, DevRole& role) {
    const std::string name = fields["name"].asText();
    int rs = 0;
    if (!role.name.empty()) {
        rs = -3;
    } else if (!validName(name) || !(fields["sex"] == Value(1) || fields["sex"] == Value(2))) {
        rs = -1;
    } else {
        for (const auto& [account, other] : _roles) {
            if (other->name == name) rs = -2;
        }
    }
    if (rs != 0) return Value::map({{"rs", rs}});
    role.name = name;
    return Value::map({{"rs", 0}, {"name", name}});
}

Value DevGameServer::regenerate(uint32_t cmdId, DevRole& role, double at) {
    const Regeneration& r = *regeneration(cmdId);
    const int64_t ceiling = r.ceilingAttribute ? role.attr(r.ceilingAttribute) : r.ceiling;
    const int64_t value = role.attr(r.attribute);
    int64_t time = 0;
    if (value >= ceiling) {
        role.regenStart.erase(r.attribute);
    } else {
        auto started = role.regenStart.try_emplace(r.attribute, at).first;
        const double end = started->second + r.interval;
        if (DevRole::due(end, at)) {
            role.setAttr(r.attribute, value + 1);
            started->second = end;
            time = -1;
        } else {
            time = DevRole::secondsLeft(end, at);
        }
    }
    return Value::map({{"rs", 0}, {r.field, time}});
}

void DevGameServer::pushChanges(DevRole& role, std::vector<Message>& out) {
    auto add = [&](uint32_t cmdId, const Value& record) {
        if (std::optional<Message> m = encode(2, cmdId, record)) out.push_back(std::move(*m));
    };
    const std::set<int> attrs = role.takeChangedAttrs();
    if (!attrs.empty()) add(20002, Value::map({{"diffs", role.attrList(attrs)}}));
    const std::set<int> spentItems = role.takeChangedItems(),
                        spentSoldiers = role.takeChangedSoldiers();
    if (!spentItems.empty() || !spentSoldiers.empty()) {
        add(20007, Value::map({{"gettype", 59},
                               {"itemList", role.itemList(spentItems)},
                               {"soldierList", role.soldierList(spentSoldiers)}}));
    }
    const std::set<int> madeItems = role.takeMadeItems(), madeSoldiers = role.takeMadeSoldiers();
    if (!madeItems.empty() || !madeSoldiers.empty()) {
        add(20007, Value::map({{"gettype", 21},
                               {"itemList", role.itemList(madeItems)},
                               {"soldierList", role.soldierList(madeSoldiers)}}));
    }
}

std::optional<Message> DevGameServer::encode(uint32_t moduleId, uint32_t cmdId,
                                             const Value& record) const {
    const std::string name = "M" + std::to_string(moduleId) + ".M" + std::to_string(cmdId) + ".S2C";
    if (!_game.registry().hasMessage(name)) return std::nullopt;
    engine::ProtoEncoded encoded = _game.registry().encode(name, record);
    if (!encoded.ok) {
        engine::logError("devserver: " + name + ": " + encoded.error);
        return std::nullopt;
    }
    return Message{moduleId, cmdId, std::move(encoded.bytes)};
}

void DevGameServer::push(std::size_t connection, uint32_t moduleId, uint32_t cmdId,
                         const Value& record) {
    if (std::optional<Message> m = encode(moduleId, cmdId, record))
        _game.socketServer().send(connection, TestGameServer::frame({*m}));
}

void DevGameServer::onPoll() {
    const double at = now();
    const double wall = _director.getClock().wallTime();
    const bool midnight = wall >= _midnight;
    if (midnight) _midnight = nextMidnight(wall);
    for (auto it = _sessions.begin(); it != _sessions.end();) {
        if (_game.socketServer().finished(it->first)) {
            it = _sessions.erase(it);
            continue;
        }
        Session& s = it->second;
        // Beats a long clock step passed over are not made up: one goes now,
        // the next on the first slot still ahead.
        if (DevRole::due(s.nextHeartbeat, at)) {
            push(it->first, 1, 8888,
                 Value::map({{"serverTime", static_cast<int64_t>(std::floor(wall))}}));
            while (DevRole::due(s.nextHeartbeat, at)) s.nextHeartbeat += HEARTBEAT_SECONDS;
        }
        if (midnight) push(it->first, 3, 30103, Value::map());
        ++it;
    }
}

}  // namespace testsupport
