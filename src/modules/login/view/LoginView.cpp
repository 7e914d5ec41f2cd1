/*
 * Keeps the login screen's server list and passes calls between the module and the two panels.
 * Text from the module is parsed into records, one of which is chosen and given to LoginPanel; the
 * whole list goes to ServerListPanel each time that is opened. Login taps travel the other way, as
 * a LOGIN_REQ event the module listens for.
 */
#include "modules/login/view/LoginView.h"

#include <cstdlib>

#include "framework/log/Logger.h"
#include "game/GameOf.h"
#include "modules/login/event/LoginEvent.h"
#include "modules/login/panel/LoginPanel.h"
#include "modules/login/panel/ServerListPanel.h"

namespace game {

namespace {

// The pieces between separators, empty ones included.
std::vector<std::string> splitKeepingEmpty(const std::string& text, char separator) {
    // Empty pieces keep later fields in their places: "a,,c" gives "a", "" and "c", so the gap is
    // noticed instead of "c" moving up.
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1) {
        pieces.push_back(text.substr(from, at - from));
    }
    // The rest after the last separator is added even when empty, so a list ending in ';' yields
    // one empty record, which the parser passes over without a warning.
    pieces.push_back(text.substr(from));
    return pieces;
}

// The order is that of the fields in the text. openTime has to stay last, at index 6: the copying
// loop stops before it and it is converted separately.
constexpr const char* FIELDS[] = {"ip", "port", "area", "name", "state", "serverId", "openTime"};

// A port in decimal digits alone, 1 to 65535.
bool isPort(const std::string& text) {
    // At most five digits reach the conversion, so it cannot overflow; "70000" gets that far and
    // fails the range check.
    if (text.empty() || text.size() > 5) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    const long port = std::strtol(text.c_str(), nullptr, 10);
    return port >= 1 && port <= 65535;
}

}  // namespace

engine::Value LoginView::parseServerList(const std::string& text) {
    engine::Value list = engine::Value::list();
    for (const std::string& record : splitKeepingEmpty(text, ';')) {
        if (record.empty()) continue;
        const std::vector<std::string> fields = splitKeepingEmpty(record, ',');
        // Fields beyond the seventh are ignored. The loop tests complete first, so a short record
        // is not read past its end.
        bool complete = fields.size() >= std::size(FIELDS);
        for (std::size_t i = 0; complete && i < std::size(FIELDS); ++i)
            complete = !fields[i].empty();
        if (!complete) {
            framework::logger::warn("server record skipped, a field is missing: %s", record);
            continue;
        }
        if (!isPort(fields[1])) {
            framework::logger::warn("server record skipped, the port is not one: %s", record);
            continue;
        }
        engine::Value server = engine::Value::map();
        for (std::size_t i = 0; i + 1 < std::size(FIELDS); ++i) server.set(FIELDS[i], fields[i]);
        server.set(
            "openTime",
            engine::Value(static_cast<int64_t>(std::strtoll(fields[6].c_str(), nullptr, 10))));
        list.push(server);
    }
    return list;
}

void LoginView::registerPanels() {
    registerPanel<LoginPanel>();
    registerPanel<ServerListPanel>();
}

LoginPanel* LoginView::getLoginPanel() {
    return static_cast<LoginPanel*>(getPanel(LoginPanel::NAME));
}

ServerListPanel* LoginView::getServerListPanel() {
    return static_cast<ServerListPanel*>(getPanel(ServerListPanel::NAME));
}

void LoginView::showLoginPanel() { getLoginPanel()->show(); }

void LoginView::onLoginReq(const engine::Value& record) {
    dispatchEvent(LoginEvent::LOGIN_REQ, record);
}

void LoginView::updateServerList(const std::string& text) {
    _serverList = parseServerList(text);
    // An unusable list leaves the panel's earlier selection standing.
    if (_serverList.empty()) return;
    const std::string last = getLocalData("lastLoginServer", true).value_or("");
    // The first server is the fallback when the saved id is not in the list. The loop does not
    // stop at a match, so of several records with that id the last is taken.
    engine::Value chosen = _serverList.at(0);
    for (const engine::Value& server : _serverList.items()) {
        if (server["serverId"].asText() == last) chosen = server;
    }
    getLoginPanel()->setSelectedServerInfo(chosen);
    // A launch that names an account logs in once, as a tap would.
    if (_launchLoginDone || gameOf(getState())->services().buildSettings().login.empty()) return;
    // Set before the tap, so the one attempt is used up even if the panel refuses it, for example
    // during maintenance. The selection above has to come first, since the tap is checked against
    // it.
    _launchLoginDone = true;
    getLoginPanel()->onLoginBtnTouch();
}

void LoginView::addServerInfo(const engine::Value& record) { _serverList.push(record); }

std::string LoginView::getUserName() { return getLoginPanel()->getUserName(); }

void LoginView::onShowServerListPanel() {
    ServerListPanel* panel = getServerListPanel();
    // The panel is shown before it is filled: updateListView returns at once without the list view
    // that initPanel looks up.
    panel->show();
    panel->updateServerInfoList(_serverList);
}

void LoginView::onSelectedServerInfo(const engine::Value& record) {
    getLoginPanel()->setSelectedServerInfo(record);
}

}  // namespace game
