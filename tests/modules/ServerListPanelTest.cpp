// The server list: pages of fifty in rows of two, the tabs of the first four
// pages, the last and the newest server, and what each tap does.
#include "modules/login/panel/ServerListPanel.h"

#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "modules/login/LoginModule.h"
#include "modules/login/panel/LoginPanel.h"
#include "modules/login/view/LoginView.h"
#include "support/NodeBounds.h"

namespace entrytest {
namespace {

using engine::Value;

// Servers S1..Sn with ids 1..n, all open.
std::string servers(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) {
        text += "10.0.0." + std::to_string(i) + ",8080,1,S" + std::to_string(i) + ",1," +
                std::to_string(i) + ",0;";
    }
    return text;
}

struct ServerListPanelTest : EntryFixture {
    game::LoginView& view() {
        return *dynamic_cast<game::LoginModule*>(state()->getModule("LoginModule"))->getLoginView();
    }
    game::ServerListPanel& list() { return *view().getServerListPanel(); }
    void openWith(int count) {
        enterLogin(servers(count));
        ASSERT_TRUE(
            pumpUntil([this] { return !view().getLoginPanel()->getLastServerInfo().isNull(); }));
        tap(view().getLoginPanel()->getChildByName("serverInfoImg"));
        ASSERT_TRUE(list().isVisible());
    }
    engine::ListView* listView() {
        return dynamic_cast<engine::ListView*>(list().getChildByName("bgPanel/serverListView"));
    }
    // The shown rows' server names, "-" for a hidden second panel.
    std::vector<std::string> shownRows() {
        std::vector<std::string> names;
        for (const auto& item : listView()->getItems()) {
            if (!item->isVisible()) continue;
            for (const char* panel : {"serverPanel1", "serverPanel2"}) {
                engine::Node* p = item->getChildByName(panel);
                auto* name = dynamic_cast<engine::Text*>(p->getChildByName("serverNameTxt"));
                names.push_back(p->isVisible() ? name->getString() : "-");
            }
        }
        return names;
    }
    engine::Node* visibleRow(std::size_t k) {
        for (const auto& item : listView()->getItems()) {
            if (item->isVisible() && k-- == 0) return item.get();
        }
        return nullptr;
    }
    bool tabShown(int i) {
        return list().getChildByName("bgPanel/tabBtn" + std::to_string(i))->isVisible();
    }
};

TEST_F(ServerListPanelTest, FiveOddPagesShowTabsForTheFirstFourAndTheLastServerAsTheNewest) {
    openWith(203);
    EXPECT_EQ(list().getPages().size(), 5u);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(tabShown(i)) << i;
    const std::vector<std::string> first = shownRows();
    ASSERT_EQ(first.size(), 50u);
    EXPECT_EQ(first.front(), "S1");
    EXPECT_EQ(first.back(), "S50");
    EXPECT_TRUE(showsText(list().getChildByName("bgPanel/newServerPanel"), "S203"));
    EXPECT_TRUE(showsText(list().getChildByName("bgPanel/lastServerPanel"), "S1"));
    step(0.5);  // the dialog's opening animation
    stage.render("ServerListPanel");
    // The fifth page has no tab: its servers are reached only as the newest one.
    tap(list().getChildByName("bgPanel/tabBtn4"));
    const std::vector<std::string> fourth = shownRows();
    EXPECT_EQ(fourth.front(), "S151");
    EXPECT_EQ(fourth.back(), "S200");
    tap(list().getChildByName("bgPanel/newServerPanel"));
    step(0.25);  // the dialog's closing animation
    EXPECT_FALSE(list().isVisible());
    EXPECT_EQ(services->gameConfig().serverId, "203");
}

TEST_F(ServerListPanelTest, ARowWithOneServerHidesItsSecondPanelAndTheSelectedOneIsMarked) {
    openWith(3);
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"S1", "S2", "S3", "-"}));
    EXPECT_TRUE(tabShown(1));
    EXPECT_FALSE(tabShown(2));
    engine::Node* firstRow = visibleRow(0);
    ASSERT_NE(firstRow, nullptr);
    EXPECT_TRUE(firstRow->getChildByName("serverPanel1")->getChildByName("stateImg")->isVisible());
    EXPECT_TRUE(
        firstRow->getChildByName("serverPanel1")->getChildByName("Image_select")->isVisible());
    EXPECT_FALSE(firstRow->getChildByName("serverPanel2")->getChildByName("stateImg")->isVisible());
    // A row's server: selected on the login panel, and the list hides.
    tap(firstRow->getChildByName("serverPanel2"));
    step(0.25);  // the dialog's closing animation
    EXPECT_FALSE(list().isVisible());
    EXPECT_EQ(view().getLoginPanel()->getLastServerInfo()["name"].asText(), "S2");
    EXPECT_EQ(services->gameConfig().server, "10.0.0.2");
    // Reopened: the mark follows the selection; a tap on the root hides it.
    tap(view().getLoginPanel()->getChildByName("serverInfoImg"));
    EXPECT_TRUE(firstRow->getChildByName("serverPanel2")->getChildByName("stateImg")->isVisible());
    tap(list().getPanelRoot());
    step(0.25);
    EXPECT_FALSE(list().isVisible());
}

TEST_F(ServerListPanelTest, ThePageChosenStaysForTheNextOpening) {
    openWith(120);
    tap(list().getChildByName("bgPanel/tabBtn3"));
    EXPECT_EQ(list().getCurPage(), 3);
    EXPECT_EQ(shownRows().front(), "S101");
    EXPECT_EQ(shownRows().size(), 20u);
    tap(list().getPanelRoot());
    step(0.25);
    tap(view().getLoginPanel()->getChildByName("serverInfoImg"));
    EXPECT_EQ(list().getCurPage(), 3);
    EXPECT_EQ(shownRows().front(), "S101");
}

// Nothing of the list covers what it names: the page tabs show their
// ranges through the selected look, the selected server's box its name, and
// the close button stands whole on the dialog's top.
TEST_F(ServerListPanelTest, TheTabsAndTheSelectedServerShowTheirTextsAndTheCloseButtonIsWhole) {
    openWith(120);
    step(0.5);  // the dialog's opening animation
    const engine::Image frame = stage.render("ServerListPanel-texts");
    // The pixels of a design box that are nearly white, as the texts are.
    auto whitePixels = [&](const engine::Rect& box) {
        const engine::Vec2 a = stage.director.designToFrame(box.origin);
        const engine::Vec2 b = stage.director.designToFrame({box.getMaxX(), box.getMaxY()});
        int count = 0;
        for (int y = static_cast<int>(std::min(a.y, b.y)); y < static_cast<int>(std::max(a.y, b.y)); ++y)
            for (int x = static_cast<int>(std::min(a.x, b.x)); x < static_cast<int>(std::max(a.x, b.x)); ++x) {
                if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
                const std::uint8_t* p = frame.pixel(x, y);
                count += p[0] > 215 && p[1] > 215 && p[2] > 215;
            }
        return count;
    };
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        auto* tab = dynamic_cast<engine::Button*>(list().getChildByName("bgPanel/tabBtn" + std::to_string(i)));
        ASSERT_NE(tab, nullptr);
        EXPECT_FALSE(tab->getTitleText().empty());
        EXPECT_GT(whitePixels(testsupport::titleBox(*tab)), 20) << "the range shows on the tab";
    }
    engine::Node* row = visibleRow(0);
    ASSERT_NE(row, nullptr);
    engine::Node* selected = row->getChildByName("serverPanel1");
    ASSERT_TRUE(selected->getChildByName("Image_select")->isVisible());
    EXPECT_GT(whitePixels(testsupport::worldBox(*selected->getChildByName("serverNameTxt"))), 20)
        << "the selected server's name shows through its mark";
    // The lower half of the close button is the button's, not the dialog's.
    engine::Node* close = find(stage.director.getRunningScene(), "closeBtn");
    ASSERT_NE(close, nullptr);
    const engine::Rect box = testsupport::worldBox(*close);
    const engine::Vec2 low = stage.director.designToFrame({box.getMidX(), box.getMinY() + box.size.height * 0.25});
    const std::uint8_t* p = frame.pixel(static_cast<int>(low.x), static_cast<int>(low.y));
    EXPECT_GT(p[0], p[1] + 60) << "red of the button, not the dialog's cream: " << int(p[0]) << "," << int(p[1])
                               << "," << int(p[2]);
}

}  // namespace
}  // namespace entrytest
