#pragma once
// The development server's connections and the accounts they play: a login
// binds a connection to an account and ends the account's older connections
// (they hear 9998 first). A logged-in connection hears a heartbeat (8888)
// every 30 s of the server clock and the daily reset (30103) at local
// midnight of the wall clock; beats a long clock step passed over are not
// made up. A connection that is gone is forgotten at the next tick. Pushes
// of what happens by itself go out as the server polls.
#include <cstddef>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "support/TestGameServer.h"

namespace testsupport {

class DevRole;
class DevWorld;

class DevSessions {
public:
    static constexpr double HEARTBEAT_SECONDS = 30;

    // `wallNow` starts the count to the first midnight. The game server and
    // the world's roles must outlive the sessions.
    DevSessions(TestGameServer& game, double wallNow);
    ~DevSessions();
    DevSessions(const DevSessions&) = delete;
    DevSessions& operator=(const DevSessions&) = delete;

    // Binds the connection to the account at `now`.
    void login(std::size_t connection, const std::string& account, double now);
    void forget(std::size_t connection);
    // The account the connection plays, or null.
    const std::string* account(std::size_t connection) const;

    // A push to every connection that plays the account.
    void pushToAccount(const std::string& account, uint32_t moduleId, uint32_t cmdId,
                       const engine::Value& record);
    // Heartbeats and the daily reset due at `now` (server clock) and `wall` (wall clock).
    void tick(double now, double wall);
    // What the logged-in roles' journals hold without a reply to follow (a
    // march that arrived), each in a frame of its own.
    void deliverJournals(DevWorld& world);

private:
    struct Session {
        std::string account;
        double nextHeartbeat = 0;
        // Found once the account's role is made; the world never replaces a role.
        DevRole* role = nullptr;
    };

    void push(std::size_t connection, uint32_t moduleId, uint32_t cmdId,
              const engine::Value& record);
    static double nextMidnight(double after);
    // The session hears when its role's journal comes to hold something.
    void bind(std::size_t connection, Session& session, DevRole& role);
    static void unbind(Session& session);

    TestGameServer& _game;
    std::map<std::size_t, Session> _sessions;  // by connection
    std::set<std::size_t> _unbound;  // sessions whose role was not found yet
    std::set<std::size_t> _due;  // sessions whose role's journal came to hold something
    double _midnight;
    // A tick passes the sessions by until a heartbeat is due, midnight comes
    // or a connection has gone since the last pass.
    double _nextHeartbeat = std::numeric_limits<double>::infinity();
    std::size_t _dropsSeen = 0;
};

}  // namespace testsupport
