// The login panel: its first show, the login tap's refusals in their order,
// and the hidden test servers of channel 0.
#include "modules/login/panel/LoginPanel.h"

#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "engine/ui/EditBox.h"
#include "modules/login/LoginModule.h"
#include "modules/login/panel/ServerListPanel.h"
#include "modules/login/view/LoginView.h"

namespace entrytest {
namespace {

using engine::Value;

// view() looks the module up in the current state on every call, so one test can enter the login
// several times and reach each new panel. Both accessors need the login state to be entered first.
// loginRequests is not set back between the runs of one test; it counts on until the test ends.
struct LoginPanelTest : EntryFixture {
    game::LoginView& view() {
        return *dynamic_cast<game::LoginModule*>(state()->getModule("LoginModule"))->getLoginView();
    }
    game::LoginPanel& panel() { return *view().getLoginPanel(); }
    bool toast(const std::string& text) { return onLayer("popLayer", text); }
    int loginRequests = 0;
    // The listener hangs on the view of the current run, so it must be added again after each
    // enterLogin.
    void countLogins() {
        view().addEventListener("login_req", engine::Callback::lambda([this] { ++loginRequests; }));
    }
};

// The account is stored in a game of its own, which ends before the login is entered. The panel
// can therefore have "lord" only from the stored data, not from anything typed or kept in the
// panel.
TEST_F(LoginPanelTest, TheFirstShowOnTheDesktopOffersTheStoredAccountAndAPulsingButton) {
    host.setPlatform(engine::Platform::Desktop);
    makeGame();
    services->localDB().setValueForKey("lastLoginAccount", Value("lord"), true);
    endGame();
    enterLogin("10.0.0.1,8080,1,S1-first,1,101,0");
    // The server list arrives some frames after the login opens; until then the last server info
    // is null and the labels below have nothing to show.
    ASSERT_TRUE(pumpUntil([this] { return !panel().getLastServerInfo().isNull(); }));
    EXPECT_EQ(panel().getAccountBox()->getText(), "lord");
    EXPECT_EQ(panel().getAccountBox()->getMaxLength(), 10u);
    EXPECT_EQ(panel().getAccountBox()->getPlaceHolder(), "请输入账号名:");
    EXPECT_EQ(services->gameConfig().accountName, "lord");
    EXPECT_TRUE(showsText(panel().getChildByName("versionTxt"), "1.0.0.0"));
    EXPECT_TRUE(showsText(panel().getChildByName("serverInfoImg/selectTxt"), "S1-first"));
    engine::Node* button = panel().getChildByName("mainPanel/loginBtn");
    // The button only pulses and takes no touch itself, which is why the tap tests below tap
    // mainPanel.
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(button)->isTouchEnabled());
    // One pulse lasts 1.5 s: 0.75 s down to a scale of 0.9, then 0.75 s back to 1. Both checks
    // hang on the time stepped since the panel was shown.
    step(0.75);
    EXPECT_NEAR(button->getScale(), 0.9, 0.01);
    step(0.75);
    EXPECT_NEAR(button->getScale(), 1, 0.01);
    stage.render("LoginPanel");
}

// A node of that name anywhere under `node`.
engine::Node* findNamed(engine::Node* node, const std::string& name) {
    // A null start and a match share this return, so callers get null for a missing root. The
    // search goes depth first with a parent before its children; the first match wins.
    if (!node || node->getName() == name) return node;
    for (const auto& child : node->getChildren())
        if (engine::Node* found = findNamed(child.get(), name)) return found;
    return nullptr;
}

TEST_F(LoginPanelTest, TheOpeningPictureCoversThePanelAndTheLogoStandsInIt) {
    enterLogin("10.0.0.1,8080,1,S1-first,1,101,0");
    ASSERT_TRUE(pumpUntil([this] { return !panel().getLastServerInfo().isNull(); }));
    engine::Node* mainPanel = panel().getChildByName("mainPanel");
    ASSERT_TRUE(mainPanel);
    engine::Node* opening = findNamed(mainPanel, "kaiji");
    engine::Node* logo = findNamed(mainPanel, "logoImg");
    ASSERT_TRUE(opening && logo);
    const engine::Size size = mainPanel->getContentSize();
    // The two nodes may have different parents, so their positions are compared in world space.
    EXPECT_EQ(opening->getParent()->convertToWorldSpace(opening->getPosition()),
              mainPanel->convertToWorldSpace({size.width / 2, size.height / 2}));
    const engine::Vec2 logoAt = logo->getParent()->convertToWorldSpace(logo->getPosition());
    const engine::Vec2 corner = mainPanel->convertToWorldSpace({0, 0});
    // Only the logo's position point is checked, not its whole picture. Adding the content size to
    // the world corner presumes that the panel itself is not scaled.
    EXPECT_TRUE(logoAt.x > corner.x && logoAt.x < corner.x + size.width && logoAt.y > corner.y &&
                logoAt.y < corner.y + size.height)
        << "the logo must stand on the panel";
}

TEST_F(LoginPanelTest, TheLoginTapIsRefusedInMaintenanceBeforeTheListAndBeforeTheOpening) {
    // The fifth field of a server's answer decides the outcome: 3 is refused as maintenance, 4 as
    // not yet open, with the last field as the opening time, and 2 goes through. An opening time
    // of 0 is shown as the plain "0".
    struct Case {
        const char* servers;  // the admin centre's answer; "" sends none before the tap
        const char* toast;    // "" for a login request
    };
    // 1797850800 is 2026-12-21 19:00 in Asia/Shanghai.
    const Case cases[] = {
        {"10.0.0.1,8080,1,S1,3,101,0", "服务器正在维护中，请稍后重登！"},
        {"", "正在努力请求服务器列表数据，稍等片刻！"},
        {"10.0.0.1,8080,1,S1,4,101,1797850800", "服务器将于12月21日19:00开服，敬请期待!"},
        {"10.0.0.1,8080,1,S1,4,101,0", "服务器将于0开服，敬请期待!"},
        {"10.0.0.1,8080,1,S1,2,101,0", ""},
    };
    // Each case plays a whole run, but loginRequests carries over from case to case. The one
    // accepted case has to stay last, since a request counted earlier would break the checks for 0
    // that follow it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.servers);
        enterLogin(c.servers);
        // Without an answer the last server info stays null, so waiting for it would fail the
        // case.
        if (*c.servers) {
            ASSERT_TRUE(pumpUntil([this] { return !panel().getLastServerInfo().isNull(); }));
        }
        countLogins();
        tap(panel().getChildByName("mainPanel"));
        if (*c.toast) {
            EXPECT_TRUE(toast(c.toast));
            EXPECT_EQ(loginRequests, 0);
        } else {
            EXPECT_EQ(loginRequests, 1);
        }
        // The same missing list also keeps the server selection shut, so the tap on the server
        // info must leave the list panel hidden.
        if (!*c.servers) {
            tap(panel().getChildByName("serverInfoImg"));
            EXPECT_FALSE(view().getServerListPanel()->isVisible()) << "no list to open";
        }
        endGame();
    }
}

TEST_F(LoginPanelTest, TheSeventhTapOnTheVersionOfChannelZeroAddsTheTwoTestServersOnce) {
    build.outerTestServer = "outer.example";
    build.innerTestServer = "inner.example";
    // Channel 5 is the counter-check: the same eight taps must leave its list at one server.
    for (int channel : {0, 5}) {
        SCOPED_TRACE(channel);
        enterLogin("10.0.0.1,8080,1,S1,1,101,0", ", \"plat_id\": " + std::to_string(channel));
        ASSERT_TRUE(pumpUntil([this] { return view().getServerList().size() == 1; }));
        engine::Node* version = panel().getChildByName("versionTxt");
        // The eighth tap proves the "once": on channel 0 the size is 1 for taps 1 to 6, 3 at tap 7
        // and still 3 at tap 8.
        for (int taps = 1; taps <= 8; ++taps) {
            tap(version);
            step(0.25);
            const std::size_t expected = channel == 0 && taps >= 7 ? 3 : 1;
            EXPECT_EQ(view().getServerList().size(), expected) << "after tap " << taps;
            // The pulse is read 0.25 s after the seventh tap, when the label is near its largest
            // size; a different step above would meet it at another scale.
            if (taps == 7 && channel == 0) {
                EXPECT_NEAR(version->getScale(), 1.5, 0.05) << "pulsing";
            }
        }
        if (channel == 0) {
            // The test servers are appended, the outer one first, so index 0 remains the server
            // from the admin centre's answer.
            const Value outer = view().getServerList().at(1);
            const Value inner = view().getServerList().at(2);
            EXPECT_EQ(outer["name"].asText(), "S2-真●外网测试服");
            EXPECT_EQ(outer["serverId"].asText(), "9901");
            EXPECT_EQ(outer["ip"].asText(), "outer.example");
            EXPECT_EQ(inner["name"].asText(), "S1-内网测试服");
            EXPECT_EQ(inner["serverId"].asText(), "9993");
            EXPECT_EQ(inner["ip"].asText(), "inner.example");
            EXPECT_EQ(inner["port"].asText(), "8080");
            EXPECT_EQ(inner["state"].asText(), "1");
        }
        endGame();
    }
}

}  // namespace
}  // namespace entrytest
