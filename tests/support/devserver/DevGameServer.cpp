/*
 * Ties the game socket, the admin HTTP endpoint, the shared world and the module rules together on
 * the director's thread of polling. A frame passes through onFrame, which has check decode all its
 * entries before answer runs the first one, so a bad frame changes nothing. answer finds the rules
 * for the command, encodes their reply and appends the pushes waiting in the player's journal.
 * Changes that come from elsewhere reach the clients by other ways: onPoll delivers what time has
 * brought about, and devRecharge sends its own pushes.
 */
#include "support/devserver/DevGameServer.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "support/TestPaths.h"
#include "support/devserver/DevCodec.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevVipRules.h"

namespace testsupport {
namespace {

using engine::Value;
using Message = TestGameServer::Message;

constexpr int NOT_ANSWERED = -10;
constexpr int CLOSE_PROTOCOL = 1002;

// Builds the name under which the registry knows a request, such as "M17.M170001.C2S" for module
// 17 and command 170001.
std::string c2sName(uint32_t moduleId, uint32_t cmdId) {
    return "M" + std::to_string(moduleId) + ".M" + std::to_string(cmdId) + ".C2S";
}

// The value of one parameter of a query text ("a=1&service=x").
std::string queryValue(const std::string& target, const std::string& name) {
    // Walks the pairs between the ampersands and returns the text after the first equals sign of
    // the first pair with that name. For "/qmar/?service=x&gold=5" and "gold" it passes over
    // "service=x" and returns "5". A missing parameter and an empty one both give an empty text,
    // and percent escapes are not decoded.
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

}  // namespace

// The handlers set here capture this, so the server has to stay at one address for its whole life;
// copying is deleted for that reason too.
DevGameServer::DevGameServer(engine::Director& director, std::uint16_t port, std::uint16_t httpPort)
    : _director(director),
      _game(director, port),
      _http(director, httpPort),
      _sessions(_game, director.getClock().wallTime()) {
    _game.answerFrames([this](const TestGameServer::Request& request) { return onFrame(request); });
    _game.socketServer().setLimits(
        {.messageBytes = MAX_FRAME_BYTES,
         .handshakeBytes = MAX_HANDSHAKE_BYTES,
         .handshakeSeconds = HANDSHAKE_SECONDS,
         .recordedMessages = 0},
        [this](std::size_t connection, const std::string& reason) { closed(connection, reason); });
    _http.onRefused([](const std::string& reason) {
        engine::logWarn("devserver: admin centre request refused: " + reason);
    });
    _http.route("/qmar/", [this](const LoopbackHttpServer::Request& request) {
        return adminCentre(request);
    });
    _pollerId = director.addPoller("dev game server", [this] { onPoll(); });
}

// The poller calls into this object and must be gone before the members are destroyed.
DevGameServer::~DevGameServer() { _director.removePoller(_pollerId); }

void DevGameServer::appendWaitSet(std::vector<pollfd>& fds) const {
    _game.appendWaitSet(fds);
    _http.appendWaitSet(fds);
}

DevRole* DevGameServer::role(const std::string& account) { return _world.role(account); }

double DevGameServer::now() const { return _director.getClock().monotonic(); }

std::optional<LoopbackHttpServer::Reply> DevGameServer::adminCentre(
    const LoopbackHttpServer::Request& request) {
    const std::string service = queryValue(request.target, "service");
    if (service == "Server.GetServerList") {
        // Carries the port actually bound, so a client can find the game server even when port 0
        // asked for a free one.
        return LoopbackHttpServer::Reply(
            200, "127.0.0.1," + std::to_string(port()) + ",1,开发服务器,1,1,0");
    }
    if (service == "Dev.Recharge") return devRecharge(request.target);
    if (service == "Notice.GetNotice") {
        // Read again at each request, so an edited page shows without a restart. A page that can't
        // be read gives an empty body with status 200.
        const std::string page =
            engine::FileUtils::readPath(
                testsupport::sourceDir() + "/tests/support/devserver/Notice.html", 1u << 20)
                .value_or("");
        return LoopbackHttpServer::Reply(200, page, {{"Content-Type", "text/html; charset=utf-8"}});
    }
    return LoopbackHttpServer::Reply(404);
}

LoopbackHttpServer::Reply DevGameServer::devRecharge(const std::string& target) {
    const std::string amount = queryValue(target, "gold");
    // Digits only and at most seven of them, so the number is read safely.
    if (amount.empty() || amount.size() > 7 ||
        amount.find_first_not_of("0123456789") != std::string::npos)
        return LoopbackHttpServer::Reply(400);
    const int64_t gold = std::stoll(amount);
    // Stops what the digit test lets through, such as 0 or 1000001. Leading zeros are accepted:
    // "0000005" is 5.
    if (gold < 1 || gold > MAX_RECHARGE_GOLD) return LoopbackHttpServer::Reply(400);
    const std::string account = queryValue(target, "account");
    DevRole* player = role(account);
    if (!player) return LoopbackHttpServer::Reply(404);
    DevVipRules::recharge(_tables, *player, gold, _director.getClock().wallSeconds());
    // No game request is being answered here, so the pushes the recharge left in the journal are
    // sent to the account directly.
    for (const DevJournal::Push& push : player->journal().take(*player))
        _sessions.pushToAccount(account, push.moduleId, push.cmdId, push.record);
    return LoopbackHttpServer::Reply(200, "ok");
}

std::optional<std::string> DevGameServer::check(const TestGameServer::Request& request,
                                                std::vector<Value>& fields) const {
    // Fills one element of fields per message, in the same order, because onFrame pairs the two
    // lists by index. On a fault the list may be partly filled, and the caller must not use it.
    if (request.text) return "a text message";
    if (!request.sound) return request.fault;
    for (std::size_t i = 0; i < request.messages.size(); ++i) {
        const Message& m = request.messages[i];
        // Written only for a fault: every request of every frame passes here.
        auto entry = [i] { return "entry " + std::to_string(i + 1) + ": "; };
        if (m.moduleId < 1 || m.moduleId > DevRuleRegistry::LAST_MODULE)
            return entry() + "module " + std::to_string(m.moduleId);
        const std::string name = c2sName(m.moduleId, m.cmdId);
        Value decoded = Value::map();
        // A command without a definition is no fault of the frame. It gets an empty map, which
        // keeps the indexes aligned, and the decision is left to answer.
        if (_game.registry().hasMessage(name)) {
            engine::ProtoDecoded result = _game.registry().decode(name, m.body);
            if (!result.ok) return entry() + name + " does not decode";
            decoded = result.value;
        }
        fields.push_back(decoded);
    }
    return std::nullopt;
}

std::vector<std::string> DevGameServer::onFrame(const TestGameServer::Request& request) {
    std::vector<Value> fields;
    // The whole frame is checked before its first message is answered: with a fault in the third
    // entry, the first two are not applied either.
    if (std::optional<std::string> fault = check(request, fields)) {
        closed(request.connection, *fault);
        // closed logs the reason and forgets the session but does not touch the socket, so the
        // connection is closed here as a separate step.
        _game.socketServer().close(request.connection, CLOSE_PROTOCOL);
        return {};
    }
    std::vector<Message> out;
    for (std::size_t i = 0; i < request.messages.size(); ++i)
        answer(request.connection, request.messages[i], fields[i], out);
    if (out.empty()) return {};
    return {TestGameServer::frame(out)};
}

void DevGameServer::closed(std::size_t connection, const std::string& reason) {
    engine::logWarn("devserver: connection " + std::to_string(connection) + " closed: " + reason);
    _sessions.forget(connection);
}

void DevGameServer::answer(std::size_t connection, const Message& m, const Value& fields,
                           std::vector<Message>& out) {
    // The role the connection played when the request came: a login's pushes are its old role's.
    DevRole* player = nullptr;
    // A connection that has not logged in has no account, and player stays null. The rules are
    // still asked, since a login itself arrives this way.
    if (const std::string* account = _sessions.account(connection)) player = role(*account);
    std::optional<Value> reply;
    const DevCall call{connection, m.cmdId, fields, player, now(), _director.getClock().wallSeconds()};
    if (DevModuleRules* rules = _rules.find(m.moduleId, m.cmdId)) reply = rules->answer(call);
    // A reply that can't be encoded ends in the same refusal as no reply at all. The rules have
    // run by then, so what they changed stays changed.
    std::optional<Message> encoded =
        reply ? encodeS2C(_game.registry(), m.moduleId, m.cmdId, *reply) : std::nullopt;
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
    // Without a role from before the request there is no journal to empty, so a first login gets
    // its reply alone in this step.
    if (!player) return;
    // Comes before the journal is taken, so that anything it adds for this player still goes out
    // in the same frame, after the reply.
    _rules.answered(call);
    for (const DevJournal::Push& push : player->journal().take(*player)) {
        // A push that can't be encoded is dropped without a log line, and the others still go out.
        if (std::optional<Message> pushed =
                encodeS2C(_game.registry(), push.moduleId, push.cmdId, push.record))
            out.push_back(std::move(*pushed));
    }
}

void DevGameServer::onPoll() {
    _sessions.tick(now(), _director.getClock().wallTime());
    // Settling comes before delivery, so the pushes it causes leave in the same poll and don't
    // wait for the next one.
    _world.states().settle(now());
    _sessions.deliverJournals(_world);
}

}  // namespace testsupport
