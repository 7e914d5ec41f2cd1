/*
 * Opens the login module over the login music and leaves the screen to it. While the state runs it
 * listens for one system notice, a login from elsewhere, and answers with a message box. Both
 * callbacks of that box lead to the same network event, which asks for the connection to be
 * closed.
 */
#include "game/states/LoginState.h"

#include "framework/module/ReplyCode.h"
#include "game/Game.h"
#include "game/const/ModuleConfig.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"

namespace game {

void LoginState::registerModules() {
    GameBaseState::registerModules();
    addModuleConfig(std::string(ModuleName::LoginModule), "modules.login.LoginModule");
}

void LoginState::initialize() {
    GameBaseState::initialize();
    _game->audioManager().playMusic("BGM_login");
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
                     engine::Value::map({{"moduleName", std::string(ModuleName::LoginModule)}, {"isPerLoad", true}}));
    _game->services().appUtils().loadGameComplete();
}

void LoginState::addEventHandler() {
    GameBaseState::addEventHandler();
    addProxyEventListener(std::string(GameProxys::System), std::string(AppEvent::PROXY_SYSTEM_OTHERLOGIN),
                          engine::Callback::of<&LoginState::onOtherLoginResp>(this));
}

void LoginState::removeHandler() {
    GameBaseState::removeHandler();
    // Proxy, event and method repeat those of addEventHandler; a mismatch would leave the listener
    // behind after the state is left.
    removeProxyEventListener(std::string(GameProxys::System), std::string(AppEvent::PROXY_SYSTEM_OTHERLOGIN),
                             engine::Callback::of<&LoginState::onOtherLoginResp>(this));
}

void LoginState::onOtherLoginResp(const engine::Value& record) {
    std::string text = record["reason"].asText();
    if (text.empty()) {
        // Without a reason from the server the reply code picks a stock text: code 1 reads text
        // 11. An unknown text id leaves the box empty.
        const int word = static_cast<int>(10 + framework::replyCode(record));
        text = std::string(TextWords::getTextWord(word).value_or(""));
    }
    const engine::Callback close = engine::Callback::of<&LoginState::closeConnection>(this);
    showMessageBox(text, close, close, "", "");
}

void LoginState::closeConnection() {
    sendNotification(std::string(AppEvent::NET_EVENT), std::string(AppEvent::NET_AUTO_CLOSE_CONNECT),
                     engine::Value::map());
}

}  // namespace game
