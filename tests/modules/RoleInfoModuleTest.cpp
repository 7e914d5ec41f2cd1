// The role bar's module: where it sits, the refresh on every opening, the
// events it stops hearing while closed, and the screens its buttons ask for.
#include "modules/roleInfo/RoleInfoModule.h"

#include <gtest/gtest.h>

#include "RoleInfoFixture.h"
#include "component/ComponentUtils.h"

namespace entrytest {
namespace {

using engine::Value;
using game::AppEvent;

// Adds a record of the screens asked for, so a button can be checked by its request instead of by
// what the other screen draws.
struct RoleInfoModuleTest : RoleInfoFixture {
    std::vector<std::string> opened;
    // Call it after start(), because it needs the running game's message centre. Names are
    // appended in the order they are asked for.
    void listenOpens() {
        game->getMsgCenter().addEventListener(std::string(AppEvent::MODULE_EVENT),
                                              std::string(AppEvent::MODULE_OPEN_EVENT),
                                              engine::Callback::lambda([this](const Value& record) {
                                                  opened.push_back(record["moduleName"].asText());
                                              }));
    }
    void close() {
        send(AppEvent::MODULE_EVENT, AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", "RoleInfoModule"}}));
    }
};

TEST_F(RoleInfoModuleTest, AFreeBarOnTheSecondUiLayer) {
    start();
    EXPECT_FALSE(module()->isFullScreen);
    EXPECT_EQ(module()->moduleLevel, game::ModuleLevel::FREE_LEVEL);
    EXPECT_EQ(module()->getRootNode()->getParent(), state()->getLayer("ui2Layer"));
    EXPECT_EQ(module()->getRootNode()->getLocalZOrder(), game::ModuleLayer::UI_Z_ORDER_1);
}

// The label is seen at 2 while the bar is open, so the 7 read later can come only from the
// reopening.
TEST_F(RoleInfoModuleTest, ChangesWhileClosedAreDrawnAtTheNextOpening) {
    start();
    attrs({{P::POWER_vipLevel, 2}});
    ASSERT_EQ(label("vipBtn/vipTxt"), "2");
    close();
    // Written straight into the proxy: only the opening's refresh can show it.
    role().setRoleAttrValue(P::POWER_vipLevel, 7);
    open("RoleInfoModule");
    EXPECT_EQ(label("vipBtn/vipTxt"), "7");
}

TEST_F(RoleInfoModuleTest, TheButtonsAskForTheirScreensThroughTheModuleManager) {
    start();
    listenOpens();
    struct Case {
        const char* button;
        std::vector<std::string> opens;
    };
    // The VIP button asks for no module, so its list is empty; its page is checked through the
    // host calls after the loop.
    for (const Case& c :
         {Case{"Panel_btn", {"PersonInfoModule"}}, Case{"fightBtn", {"FightingCapModule"}},
          Case{"monryBtn", {"RechargeModule"}}, Case{"vipBtn", {}}}) {
        SCOPED_TRACE(c.button);
        // Without this, a case would also see the screens asked for by the cases before it.
        opened.clear();
        tap(node(c.button));
        EXPECT_EQ(opened, c.opens);
    }
    // Gathered over the four taps together, so the exact comparison also proves that no other
    // button opened a web page.
    std::vector<std::string> pages;
    for (const auto& call : host.calls())
        if (call.method == "showWebHtmlView") pages.push_back(call.args[0].asText());
    EXPECT_EQ(pages, std::vector<std::string>{"file:///android_asset/html/vip.html"})
        << "the VIP page, in the native web view";
    ASSERT_NE(panel().getChildByName("Panel_1/heandBtnImg/headImg"), nullptr);
}

// The tutorial finds widgets by their published names and not by layout path. The head is
// published as headBtn and must lead to the same screen as a tap on Panel_btn.
TEST_F(RoleInfoModuleTest, TheTutorialPressesTheHeadAndTheResourcesItFindsByName) {
    start();
    listenOpens();
    struct Case {
        const char* published;
        std::vector<std::string> opens;
    };
    for (const Case& c : {Case{"headBtn", {"PersonInfoModule"}}, Case{"warehouseBtn", {"WarehouseModule"}}}) {
        SCOPED_TRACE(c.published);
        opened.clear();
        auto* widget = dynamic_cast<engine::Widget*>(panel().getStoredWidget(c.published));
        ASSERT_NE(widget, nullptr);
        // Sends the end of a touch straight to the widget, as a press from code does, and expects
        // it to be accepted.
        EXPECT_TRUE(component::ComponentUtils::touch(widget, engine::TouchEventType::Ended));
        // Lets half a second of frames run before the list is read, so a screen asked for with a
        // delay is still counted.
        step(0.5);
        EXPECT_EQ(opened, c.opens);
    }
}

}  // namespace
}  // namespace entrytest
