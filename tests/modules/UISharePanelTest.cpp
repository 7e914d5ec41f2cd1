// The share menu on the top layer: placed beside the touched widget by the
// screen's quarter it stands in, the world and legion buttons sending the
// share with their channel, and a tap elsewhere hiding it unsent.
#include "component/UISharePanel.h"

#include "ChatFixture.h"
#include "engine/ui/Layout.h"

namespace entrytest {
namespace {

using engine::Value;

// The menu is built straight on the top layer, and its effect is read from the requests the test
// server received.
struct UISharePanelTest : ChatFixture {
    UISharePanelTest() {
        startChat();
        // The share command gets a reply with rs -1. The tests look at what was sent and at the
        // menu hiding, so the result of the share does not matter to them.
        gameServer.answer(25, 250000, [this](const auto&, const Value&) {
            return std::vector{gameServer.message(25, 250000, Value::map({{"rs", -1}}))};
        });
        layer = state()->getLayer("uiTopLayer");
        menu = engine::make<component::UISharePanel>(game->uiServices(), *game, layer);
    }
    // The destructor body runs before the members and the base fixture are torn down, so the menu
    // is finalized while its layer and game still exist.
    ~UISharePanelTest() override { menu->finalize(); }
    // A 100 x 40 button at (x, y) on the top layer.
    engine::Widget* button(double x, double y) {
        auto widget = engine::Layout::create();
        widget->setContentSize({100, 40});
        widget->setPosition(x, y);
        // The layer holds the widget from here on, which is why a plain pointer can be returned
        // once the local reference is gone.
        layer->addChild(widget);
        return widget.get();
    }
    // The server's record is never cleared, so the result grows over a test and holds every share
    // sent so far, in order.
    std::vector<Value> shares() {
        std::vector<Value> sent;
        for (const auto& [message, fields] : gameServer.received())
            if (message.cmdId == 250000) sent.push_back(fields);
        return sent;
    }

    engine::Node* layer = nullptr;
    engine::RefPtr<component::UISharePanel> menu;
};

TEST_F(UISharePanelTest, TheMenuStandsBesideTheWidgetByTheQuarterOfTheScreenItIsIn) {
    struct Case {
        const char* what;
        double x, y;
        // Worked out, the boxes stand at (215, 625), (15, 125) and (235, 505). The 20 is half the
        // button's height. The last case sits exactly on both middle lines, 320 and 480, and is
        // treated as left and bottom.
        engine::Vec2 at;  // the box's position
    } cases[] = {
        {"top right: below it, ending at it", 500, 800, {500 - 200 - 85, 800 - 150 - 20 - 5}},
        {"bottom left: above it, starting at it", 100, 100, {100 - 85, 100 + 20 + 5}},
        {"on the middle lines: above it, starting at it", 320, 480, {320 - 85, 480 + 20 + 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every pass adds a button of its own, and the menu is still visible from the pass before:
        // showing it again has to move it.
        menu->showPanel(button(c.x, c.y), Value::map({{"type", 1}, {"typeId", 401}}));
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->getSharePanel()->getPosition(), c.at);
    }
}

TEST_F(UISharePanelTest, AChannelButtonSendsTheShareAndATapElsewhereSendsNothing) {
    engine::Widget* share = button(100, 100);
    struct Case {
        const char* what;
        const char* tapped;
        // The lists are cumulative: 1 for the world, then 2 added for the legion. The last case
        // repeats the list before it, which shows that nothing more was sent.
        std::vector<int64_t> channels;
    } cases[] = {
        {"the world button", "sharePanel/worldBtn", {1}},
        {"the legion button, offered without a legion too", "sharePanel/legionBtn", {1, 2}},
        {"the layer around the box", "", {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The menu hides after each tap, so it is shown again for every case, with the same share
        // data.
        menu->showPanel(share, Value::map({{"type", 1}, {"typeId", 401}}));
        tap(menu->getChildByName(c.tapped));
        step(0.5);
        EXPECT_FALSE(menu->isVisible());
        std::vector<int64_t> channels;
        for (const Value& fields : shares()) {
            EXPECT_EQ(fields["type"].asInt(), 1);
            EXPECT_EQ(fields["typeId"].asInt(), 401);
            channels.push_back(fields["shareType"].asInt());
        }
        EXPECT_EQ(channels, c.channels);
    }
}

}  // namespace
}  // namespace entrytest
