#pragma once
// A development game server for the client's end-to-end tests and for
// `./dev run` without a real server: the game protocol on a loopback
// WebSocket (through TestGameServer's own frame code, never the client's)
// and the admin centre ("/qmar/": the server list, the notice page and, for
// tests only, the development recharge "Dev.Recharge" of an account's gold)
// on loopback HTTP, both pumped by the given director on its clock. Roles live
// in memory, one per account, made at its first login from NewRole.json;
// nothing is written.
//
// Every request of a frame is answered under its own command by the rules
// file of its module that answers the command (DevRuleRegistry), the answers
// of one frame in one frame, in order, each followed by the pushes its role's
// change journal turned into (attribute changes as 20002, spent items and
// made products as 20007, level corrections as 280016). Accounts share one
// world (DevWorld). A command no rules file answers, that its rules refuse
// to answer, or that has no message definition, gets the shared reply {rs
// -10} and one INFO line. A
// frame that lies about itself is refused whole before any of it applies:
// one WARN line naming the connection and the reason, and the connection is
// closed (1002). What it would refuse anyway is refused as soon as it shows,
// with its one WARN line: a frame or a fragmented message above 1 MiB at its
// header (1009), a handshake above 8 KiB or not complete within 10 s of the
// server clock, an admin-centre request head above 8 KiB. Nothing of the
// messages is kept once answered. Heartbeats (8888) go out every 30 s after
// a login, the daily reset (30103) at local midnight. The shared world
// moves on as the server polls (the marches), its pushes sent at once.
#include <poll.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestGameServer.h"
#include "support/devserver/DevRuleRegistry.h"
#include "support/devserver/DevSessions.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevWorld.h"

namespace engine {
class Director;
}

namespace testsupport {

class DevRole;

class DevGameServer {
public:
    static constexpr std::size_t MAX_FRAME_BYTES = 1u << 20;
    static constexpr std::size_t MAX_HANDSHAKE_BYTES = 8u << 10;
    static constexpr double HANDSHAKE_SECONDS = 10;
    static constexpr int64_t MAX_RECHARGE_GOLD = 1000000;

    // Listens at once on the given ports, or free ones for 0. The director must outlive the server.
    explicit DevGameServer(engine::Director& director, std::uint16_t port = 0,
                           std::uint16_t httpPort = 0);
    ~DevGameServer();
    DevGameServer(const DevGameServer&) = delete;
    DevGameServer& operator=(const DevGameServer&) = delete;

    std::uint16_t port() const { return static_cast<std::uint16_t>(_game.port()); }
    std::uint16_t httpPort() const { return _http.port(); }
    // "http://127.0.0.1:<httpPort>/qmar/", what the client takes as its admin centre.
    std::string adminCentre() const { return _http.url("/qmar/"); }
    void appendWaitSet(std::vector<pollfd>& fds) const;

    // The bytes both servers hold for their connections.
    std::size_t bufferedBytes() {
        return _game.socketServer().bufferedBytes() + _http.bufferedBytes();
    }
    TestGameServer& game() { return _game; }
    DevWorld& world() { return _world; }
    // The role of an account, or null before its first login.
    DevRole* role(const std::string& account);

private:
    std::vector<std::string> onFrame(const TestGameServer::Request& request);
    // Why the frame is refused, or nothing when it is sound.
    std::optional<std::string> check(const TestGameServer::Request& request,
                                     std::vector<engine::Value>& fields) const;
    void closed(std::size_t connection, const std::string& reason);
    void answer(std::size_t connection, const TestGameServer::Message& m,
                const engine::Value& fields, std::vector<TestGameServer::Message>& out);
    void onPoll();
    std::optional<LoopbackHttpServer::Reply> adminCentre(
        const LoopbackHttpServer::Request& request);
    // ?service=Dev.Recharge&account=<account>&gold=<1 to MAX_RECHARGE_GOLD>:
    // 400 for a bad amount, 404 for an account without a role.
    LoopbackHttpServer::Reply devRecharge(const std::string& target);
    double now() const;

    engine::Director& _director;
    TestGameServer _game;
    LoopbackHttpServer _http;
    DevTables _tables;
    DevWorld _world{_tables};
    DevSessions _sessions;
    DevRuleRegistry _rules{{_tables, _world, _sessions}};
    int _pollerId = 0;
};

}  // namespace testsupport
