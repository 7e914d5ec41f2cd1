/*
 * A session passes through two stages: login() records it without a role, and deliverJournals()
 * binds it once the world has that account's role. Binding hooks the role's journal, so a journal
 * that fills only marks the connection in _due, and the sending waits for the next delivery. Since
 * the hook holds a pointer to this object, a bound session must pass through unbind() before it is
 * erased or overwritten.
 */
#include "support/devserver/DevSessions.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iterator>
#include <limits>
#include <utility>

#include "support/devserver/DevCodec.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {

DevSessions::DevSessions(TestGameServer& game, double wallNow)
    : _game(game), _midnight(nextMidnight(wallNow)) {}

DevSessions::~DevSessions() {
    for (auto& [connection, session] : _sessions) unbind(session);
}

void DevSessions::bind(std::size_t connection, Session& session, DevRole& role) {
    session.role = &role;
    role.journal().onPending([this, connection] { _due.insert(connection); });
    // What the journal already held before the hook was set is marked here, so it does not have to
    // wait for a later entry.
    if (role.journal().pending()) _due.insert(connection);
}

void DevSessions::unbind(Session& session) {
    if (session.role) session.role->journal().onPending({});
    session.role = nullptr;
}

void DevSessions::forget(std::size_t connection) {
    auto it = _sessions.find(connection);
    if (it == _sessions.end()) return;
    unbind(it->second);
    // _unbound and _due may still name the connection; deliverJournals() drops such leftovers.
    _sessions.erase(it);
}

void DevSessions::login(std::size_t connection, const std::string& account, double now) {
    // The account's older connections hear why and are closed.
    for (auto it = _sessions.begin(); it != _sessions.end();) {
        if (it->first != connection && it->second.account == account) {
            push(it->first, 1, 9998, engine::Value::map({{"rs", 1}, {"reason", ""}}));
            _game.socketServer().close(it->first, 1000);
            unbind(it->second);
            it = _sessions.erase(it);
        } else {
            ++it;
        }
    }
    Session& session = _sessions[connection];
    // A connection logging in again may still be hooked to its former role, whose pointer the next
    // line overwrites.
    unbind(session);
    session = Session{account, now + HEARTBEAT_SECONDS};
    _unbound.insert(connection);
    _nextHeartbeat = std::min(_nextHeartbeat, now + HEARTBEAT_SECONDS);
}

const std::string* DevSessions::account(std::size_t connection) const {
    auto it = _sessions.find(connection);
    return it == _sessions.end() ? nullptr : &it->second.account;
}

double DevSessions::nextMidnight(double after) {
    const auto seconds = static_cast<std::time_t>(std::floor(after));
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // mktime normalizes the date, so 31 January 15:20 becomes 32 January 00:00 and then 1 February
    // 00:00; the -1 below lets it work out daylight saving for that day.
    local.tm_mday += 1;
    local.tm_isdst = -1;
    return static_cast<double>(std::mktime(&local));
}

void DevSessions::tick(double now, double wall) {
    const bool midnight = wall >= _midnight;
    if (midnight) _midnight = nextMidnight(wall);
    const std::size_t drops = _game.socketServer().drops();
    if (!midnight && drops == _dropsSeen && !DevRole::due(_nextHeartbeat, now)) return;
    _dropsSeen = drops;
    // Rebuilt from the sessions that remain; with none left it stays infinite, so no heartbeat
    // brings on another pass.
    _nextHeartbeat = std::numeric_limits<double>::infinity();
    for (auto it = _sessions.begin(); it != _sessions.end();) {
        if (_game.socketServer().finished(it->first)) {
            unbind(it->second);
            it = _sessions.erase(it);
            continue;
        }
        Session& s = it->second;
        // One beat goes out however many were due: with a beat due at 30 and now at 95, the loop
        // steps over 60 and 90 to 120.
        if (DevRole::due(s.nextHeartbeat, now)) {
            push(it->first, 1, 8888,
                 engine::Value::map({{"serverTime", static_cast<int64_t>(std::floor(wall))}}));
            while (DevRole::due(s.nextHeartbeat, now)) s.nextHeartbeat += HEARTBEAT_SECONDS;
        }
        if (midnight) push(it->first, 3, 30103, engine::Value::map({{"blessStateLog", 4}}));
        _nextHeartbeat = std::min(_nextHeartbeat, s.nextHeartbeat);
        ++it;
    }
}

void DevSessions::pushToAccount(const std::string& account, uint32_t moduleId, uint32_t cmdId,
                                const engine::Value& record) {
    for (const auto& [connection, session] : _sessions) {
        if (session.account == account) push(connection, moduleId, cmdId, record);
    }
}

void DevSessions::deliverJournals(DevWorld& world) {
    for (auto it = _unbound.begin(); it != _unbound.end();) {
        auto found = _sessions.find(*it);
        DevRole* role = found == _sessions.end() ? nullptr : world.role(found->second.account);
        if (role) bind(found->first, found->second, *role);
        // An entry leaves once it is bound or its session is gone; otherwise it waits for the role
        // to be made.
        it = found == _sessions.end() || role ? _unbound.erase(it) : std::next(it);
    }
    // Only the journals that came to hold something are asked, in the order of their connections.
    for (std::size_t connection : std::exchange(_due, {})) {
        // _due was swapped for an empty set, so marks made during delivery land in the new set and
        // wait for the next call.
        auto found = _sessions.find(connection);
        DevRole* role = found == _sessions.end() ? nullptr : found->second.role;
        if (!role || !role->journal().pending()) continue;
        for (const DevJournal::Push& p : role->journal().take(*role))
            push(connection, p.moduleId, p.cmdId, p.record);
    }
}

void DevSessions::push(std::size_t connection, uint32_t moduleId, uint32_t cmdId,
                       const engine::Value& record) {
    // A record that encodeS2C turns into no message is dropped silently.
    if (std::optional<TestGameServer::Message> m =
            encodeS2C(_game.registry(), moduleId, cmdId, record))
        _game.socketServer().send(connection, TestGameServer::frame({*m}));
}

}  // namespace testsupport
