#pragma once
// The login screen: the opening effects, the version line (which, on the
// test channel 0, adds the two test servers at its seventh tap), the account
// box where the account is typed (the development platform and the
// auto-login mode; hidden elsewhere), the selected server with its state,
// and the login tap on the whole main panel, refused while the server is in
// maintenance, before the list arrived, or before the server opens.
#include <string>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class EditBox;
}

namespace game {

class LoginPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LoginPanel";
    static constexpr int MAX_ACCOUNT_LENGTH = 10;
    static constexpr int TEST_SERVER_TAPS = 7;

    LoginPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "LoginPanel") {}

    void initPanel() override;
    void registerEvents() override;

    void setSelectedServerInfo(const engine::Value& record);
    // Null before a server is selected.
    engine::Value getLastServerInfo();
    std::string getUserName();
    void onLoginBtnTouch();
    void onOpenServerListPanelTouch();
    void onVersionTxtTouch();

    engine::EditBox* getAccountBox() {
        GC_PANEL_GUARD(nullptr);
        return _accountBox;
    }

private:
    engine::EditBox* _accountBox = nullptr;
    engine::Value _selected;
    int _versionTaps = 0;
};

}  // namespace game
