/*
 * Builds the login screen and turns its taps into calls on LoginView. The selected server is kept
 * twice, as the whole record in _selected and as single fields in GameConfig, and
 * setSelectedServerInfo writes both together. A login tap is checked against these two and then
 * goes through the view, which dispatches it as an event to the module. The module comes back for
 * the typed account through getUserName.
 */
#include "modules/login/panel/LoginPanel.h"

#include "component/ComponentUtils.h"
#include "engine/action/Repeat.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "framework/utils/Printf.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "modules/login/panel/ServerStateLabel.h"
#include "modules/login/view/LoginView.h"

namespace game {

void LoginPanel::initPanel() {
    BasicPanel::initPanel();
    Game* game = gameOf(getView().getState());
    GameConfig& config = game->services().gameConfig();
    engine::Node* mainPanel = getChildByName("mainPanel");
    // The effects are laid out over the whole panel from its corner, as on the loader.
    for (const char* effect : {"rgb-piantou-kaiji", "rgb-logo"})
        getView().getState()->getUiKit().playTimelineEffect(effect, mainPanel, {0, 0}, 0);
    if (auto* version = child<engine::Text>("versionTxt")) {
        version->setString(
            framework::formatPrintf(getTextWord(116),
                                    {engine::Value(game->versionManager().getVersionStr())})
                .value_or(""));
    }
    game->textureManager().preLoadStartupImages();
    auto* inputPanel = child<engine::Widget>("inputPanel");
    // The box is created in every mode and merely hidden where no account is typed, so _accountBox
    // is set once the panel is built.
    _accountBox = component::ComponentUtils::addEditeBox(game->uiServices(), inputPanel,
                                                         MAX_ACCOUNT_LENGTH, getTextWord(202), {},
                                                         false, "images/login/input.png");
    // LoginModule::onLoginReq uses the opposite of this condition to take the account from
    // GameConfig instead of the box; change both together.
    const bool typed = game->services().host().isDevelopmentPlatform() || config.autoLoginDebug;
    if (!typed) {
        _accountBox->setVisible(false);
        inputPanel->setVisible(false);
    } else {
        // An account named by the launch settings goes before the one saved at the last login.
        // With neither, the box starts empty.
        const std::string& launched = game->services().buildSettings().login;
        const std::string account =
            launched.empty() ? getLocalData("lastLoginAccount", true).value_or("") : launched;
        _accountBox->setText(account);
        config.accountName = account;
    }
    engine::Node* loginBtn = getChildByName("mainPanel/loginBtn");
    // The button is there to be seen: the login listener sits on mainPanel, and the button's own
    // touch is switched off so that it does not take the tap. It pulses in a cycle of 1.5 seconds,
    // 0.75 down to 0.9 of its size and 0.75 back.
    if (auto* button = dynamic_cast<engine::Widget*>(loginBtn)) button->setTouchEnabled(false);
    loginBtn->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(0.75, 0.9), engine::ScaleTo::create(0.75, 1))));
}

void LoginPanel::registerEvents() {
    BasicPanel::registerEvents();
    auto widget = [this](const char* path) {
        return dynamic_cast<engine::Widget*>(getChildByName(path));
    };
    if (auto* mainPanel = widget("mainPanel")) {
        mainPanel->setTouchEnabled(true);
        addTouchEventListener(mainPanel, take<&LoginPanel::onLoginBtnTouch>());
    }
    if (auto* serverInfo = widget("serverInfoImg")) {
        serverInfo->setTouchEnabled(true);
        addTouchEventListener(serverInfo, take<&LoginPanel::onOpenServerListPanelTouch>());
    }
    Game* game = gameOf(getView().getState());
    // On other channels the version line gets no listener from here, so taps on it are not
    // counted.
    if (game->services().gameConfig().platformChanleId == 0) {
        if (auto* version = widget("versionTxt")) {
            version->setTouchEnabled(true);
            addTouchEventListener(version, take<&LoginPanel::onVersionTxtTouch>());
        }
    }
}

// Called through the view, both when a list arrives and when the player picks a server from the
// list. It has to run before a login tap can pass, since onLoginReq in the module reads serverId
// from GameConfig.
void LoginPanel::setSelectedServerInfo(const engine::Value& record) {
    GC_PANEL_GUARD();
    if (auto* name = child<engine::Text>("serverInfoImg/selectTxt")) {
        name->setString(record["name"].asText());
        name->enableShadow(engine::TextShadow{});
    }
    GameConfig& config = gameOf(getView().getState())->services().gameConfig();
    config.server = record["ip"].asText();
    config.port = static_cast<int>(std::strtol(record["port"].asText().c_str(), nullptr, 10));
    config.serverName = record["name"].asText();
    config.serverArea = record["area"].asText();
    config.serverId = record["serverId"].asText();
    // The number kept here is the one onLoginBtnTouch tests, while the label below works out the
    // state from the same record.
    config.serverState = serverStateOf(record);
    showServerState(child<engine::Text>("serverInfoImg/stateTxt"), record, *this);
    _selected = record;
}

engine::Value LoginPanel::getLastServerInfo() {
    GC_PANEL_GUARD(engine::Value());
    return _selected;
}

std::string LoginPanel::getUserName() {
    GC_PANEL_GUARD(std::string());
    return _accountBox ? _accountBox->getText() : std::string();
}

void LoginPanel::onLoginBtnTouch() {
    GC_PANEL_GUARD();
    const GameConfig& config = gameOf(getView().getState())->services().gameConfig();
    // The state is tested first and comes from GameConfig, not from _selected. State 3 is
    // maintenance, state 4 a server that is not open yet.
    if (config.serverState == 3) {
        showSysMessage(getTextWord(117));
        return;
    }
    // Has to stand before the state 4 branch, which reads openTime from the record.
    if (_selected.isNull()) {
        showSysMessage(getTextWord(118));
        return;
    }
    if (config.serverState == 4) {
        // An opening time of 0 or less is shown as "0" and not as a date.
        const int64_t openTime = _selected["openTime"].asInt(0);
        const std::string when =
            openTime > 0 ? framework::TimeUtils::setTimestampToString4(openTime) : "0";
        showSysMessage(
            framework::formatPrintf(getTextWord(119), {engine::Value(when)}).value_or(""));
        return;
    }
    static_cast<LoginView&>(getView()).onLoginReq(_selected);
}

void LoginPanel::onOpenServerListPanelTouch() {
    GC_PANEL_GUARD();
    // Until a list has arrived nothing is selected, and there would be nothing to show.
    if (_selected.isNull()) return;
    static_cast<LoginView&>(getView()).onShowServerListPanel();
}

void LoginPanel::onVersionTxtTouch() {
    GC_PANEL_GUARD();
    // The count runs on past the limit and the test is for equality: tap 7 passes, tap 8 does not,
    // so the two servers are added once in the panel's life.
    if (++_versionTaps != TEST_SERVER_TAPS) return;
    engine::Node* version = getChildByName("versionTxt");
    version->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.5, 2), engine::ScaleTo::create(0.5, 1)));
    const GameBuildSettings& build = gameOf(getView().getState())->services().buildSettings();
    auto& view = static_cast<LoginView&>(getView());
    for (const auto& [name, id, address] :
         {std::tuple{"S2-真●外网测试服", "9901", build.outerTestServer},
          std::tuple{"S1-内网测试服", "9993", build.innerTestServer}}) {
        // The records have the shape parseServerList produces: text fields, with openTime as an
        // integer. They go to the end of the view's list and leave the selection alone; the server
        // list shows them at its next opening, where the last one added counts as the newest
        // server.
        view.addServerInfo(engine::Value::map({{"ip", address},
                                               {"port", "8080"},
                                               {"area", "1"},
                                               {"name", name},
                                               {"state", "1"},
                                               {"serverId", id},
                                               {"openTime", int64_t(0)}}));
    }
}

}  // namespace game
