// The login state: the login music and a fresh login screen on every entry,
// and the login-elsewhere notice answered with a box whose buttons close the
// connection while the state stays.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "component/ComponentUtils.h"
#include "engine/ui/Text.h"
#include "game/events/AppEvent.h"
#include "game/states/LoginState.h"
#include "support/LogCapture.h"

namespace shelltest {
namespace {

using engine::Value;
using game::AppEvent;

// Searches depth first, the node itself before its children, and returns the first match or null.
// Where two nodes share a name, the one in the earlier branch wins.
engine::Node* findByName(engine::Node* node, const std::string& name) {
    if (node->getName() == name) return node;
    for (const auto& child : node->getChildren()) {
        if (engine::Node* found = findByName(child.get(), name)) return found;
    }
    return nullptr;
}

struct LoginStateTest : ShellFixture {
    // Asks for the state through the same event the game listens to, then casts whatever state is
    // current. The result is null if the change did not lead to a LoginState, so callers check it
    // before use.
    game::LoginState* enterLogin() {
        send(AppEvent::STATE_EVENT, AppEvent::STATE_CHANGE_EVENT, Value::map({{"stateName", "Login"}}));
        return dynamic_cast<game::LoginState*>(game->getCurBaseState());
    }
    // Modules and the System proxy are added before startGame. Music is switched on afterwards, on
    // the audio manager of the started game, as the tests read the current music name from it.
    void start() {
        addModule("LoaderModule");
        addModule("LoginModule");
        addProxy("System");
        makeGame().startGame();
        game->audioManager().musicEnable(true);
    }
};

TEST_F(LoginStateTest, EveryEntryReplaysTheLoginMusicWithAFreshLoginScreen) {
    start();
    game::LoginState* login = enterLogin();
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(login->isModuleShow("LoginModule"));
    framework::BasicModule* first = login->getModule("LoginModule");
    EXPECT_EQ(game->audioManager().musicName(), "BGM_login");

    send(AppEvent::STATE_EVENT, AppEvent::STATE_CHANGE_EVENT, Value::map({{"stateName", "UpdateState"}}));
    // Another track has to be playing before the second entry; otherwise BGM_login could be left
    // over from the first one and prove nothing.
    game->audioManager().playMusic("BGM_city");
    login = enterLogin();
    EXPECT_EQ(game->audioManager().musicName(), "BGM_login") << "played again on the second entry";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "create LoginModule in (unnamed)"), 2);
    EXPECT_TRUE(login->isModuleShow("LoginModule"));
    EXPECT_NE(login->getModule("LoginModule"), first) << "a fresh login screen";
}

TEST_F(LoginStateTest, ALoginElsewhereShowsABoxWhoseButtonsCloseTheConnection) {
    start();
    game::LoginState* login = enterLogin();
    int closes = 0;
    // Counts the close requests published to listeners; no real connection is needed to see that a
    // button asked for one.
    auto count = engine::Callback::lambda([&closes] { ++closes; });
    game->getMsgCenter().addEventListener(std::string(AppEvent::NET_EVENT), std::string(AppEvent::NET_AUTO_CLOSE_CONNECT),
                                          count);
    struct Case {
        Value record;
        std::string text;
        const char* button;
    };
    int expectedCloses = 0;
    // With an empty or absent reason, rs selects the text: 2 for a forced logout, 1 for a login
    // elsewhere, 3 for an unstable network. A reason with text in it is shown in place of the rs 2
    // wording. The rows take turns between the two buttons, since either must close.
    for (const Case& c : {Case{Value::map({{"rs", 2}, {"reason", ""}}), "你已被强制踢下线！", "okBtn"},
                          Case{Value::map({{"rs", 1}, {"reason", ""}}), "你的账号在异地登陆，请重新登陆！", "cancelBtn"},
                          Case{Value::map({{"rs", 3}}), "提示：主公，您当前网络不稳定，已断开，请重新连接。", "okBtn"},
                          Case{Value::map({{"rs", 2}, {"reason", "server maintenance"}}), "server maintenance", "cancelBtn"}}) {
        game->getProxy("System")->sendNotification(std::string(AppEvent::PROXY_SYSTEM_OTHERLOGIN), c.record);
        step(0.125);
        engine::Node* layer = login->getLayer("uiTopLayer");
        ASSERT_FALSE(layer->getChildren().empty());
        // The last child of the layer is taken as the box just shown.
        engine::Node* box = layer->getChildren().back().get();
        auto* content = dynamic_cast<engine::Text*>(findByName(box, "contentTxt"));
        ASSERT_NE(content, nullptr);
        std::string shown = content->getString();
        // The shown text may carry line breaks, so they are removed before it is compared with the
        // unbroken sentence.
        std::erase(shown, '\n');
        EXPECT_EQ(shown, c.text);
        auto* button = dynamic_cast<engine::Widget*>(findByName(box, c.button));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << "OK and Cancel";
        component::ComponentUtils::touch(button, engine::TouchEventType::Ended);
        step(0.125);
        // The expected count goes up by one per row, so a press that closes twice fails just as
        // one that does nothing.
        EXPECT_EQ(closes, ++expectedCloses) << c.button;
        EXPECT_EQ(game->getCurBaseState(), login) << "the state does not change";
        EXPECT_TRUE(login->isModuleShow("LoginModule"));
    }
}

}  // namespace
}  // namespace shelltest
