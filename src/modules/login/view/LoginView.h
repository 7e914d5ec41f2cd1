#pragma once
// The login screen's view: the login panel and the server-list panel, and
// the server list itself, read from the admin centre's text. A record of
// that text is seven fields in order (ip, port, area, name, state, serverId,
// openTime); one that lacks any of them is skipped with one line rather than
// read with its later fields shifted into the wrong places. A launch that
// names an account (the build's `login`) taps the login once, as soon as the
// first list has selected a server.
#include <string>

#include "engine/core/Value.h"
#include "framework/module/BasicView.h"

namespace game {

class LoginPanel;
class ServerListPanel;

class LoginView : public framework::BasicView {
public:
    explicit LoginView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "LoginView") {}

    // Server records, in the order of the text.
    static engine::Value parseServerList(const std::string& text);

    void showLoginPanel();
    void onLoginReq(const engine::Value& record);
    // Parses the list, keeps it and selects the last login's server (else the first).
    void updateServerList(const std::string& text);
    void addServerInfo(const engine::Value& record);
    std::string getUserName();
    void onShowServerListPanel();
    void onSelectedServerInfo(const engine::Value& record);

    const engine::Value& getServerList() const { return _serverList; }
    LoginPanel* getLoginPanel();
    ServerListPanel* getServerListPanel();

protected:
    void registerPanels() override;

private:
    engine::Value _serverList = engine::Value::list();
    bool _launchLoginDone = false;
};

}  // namespace game
