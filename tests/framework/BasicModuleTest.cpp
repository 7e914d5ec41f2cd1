/*
 * Drives a BagModule through showing, hiding and finalizing against a faked game, and checks what
 * becomes of its listeners, root node, close time and widgets. The module hears events by two
 * routes: straight from the message centre, and from the proxy that fakeGame lists under "Item",
 * which posts on the same centre. A test registers the module, sets its options, shows it and
 * reads counters or nodes back. Options such as the show type are set before showModule, and
 * step() moves time on where an entrance effect has to advance.
 */
#include "framework/module/BasicModule.h"

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "TestScreens.h"
#include "game/const/ModuleConfig.h"

namespace frameworktest {
namespace {

using game::ModuleShowType;

class BasicModuleTest : public ScreenFixture {
protected:
    // The proxy posts its notifications on the centre, so it must have one before the first
    // raiseBoth. The game has to list it under "Item", the name by which the module's proxy
    // listeners are looked up.
    BasicModuleTest() {
        proxy->setMsgCenter(&centre);
        proxy->setGame(fakeGame.get());
        fakeGame->proxies["Item"] = proxy.get();
    }
    ~BasicModuleTest() override { proxy->finalize(); }

    void raiseBoth() {
        centre.sendNotification("chat_event", "chat_new");
        proxy->sendNotification(BagModule::ITEM_EVENT);
    }
    std::size_t chatListeners() const { return centre.listenerCount("chat_event", "chat_new"); }
    // Notifications of a proxy share the one centre type "PROXY_EVENT", with the proxy's own event
    // name as the second key.
    std::size_t itemListeners() const {
        return centre.listenerCount("PROXY_EVENT", BagModule::ITEM_EVENT);
    }

    engine::RefPtr<BagProxy> proxy{new BagProxy()};
};

TEST_F(BasicModuleTest, HiddenModuleHearsNothingAndIsResubscribedOnceOnShow) {
    auto& bag = registerModule<BagModule>("BagModule");
    bag.showModule();
    raiseBoth();
    EXPECT_EQ(bag.chats, 1);
    EXPECT_EQ(bag.items, 1);

    bag.hideModule();
    EXPECT_EQ(chatListeners(), 0u);
    EXPECT_EQ(itemListeners(), 0u);
    raiseBoth();
    EXPECT_EQ(bag.chats, 1);
    EXPECT_EQ(bag.items, 1);

    // A resubscription that also recorded the listener anew would give 1 in the first round and 2
    // in the second, so a single round would not reveal it.
    for (int round = 0; round < 2; ++round) {
        bag.showModule();
        EXPECT_EQ(chatListeners(), 1u);
        EXPECT_EQ(itemListeners(), 1u);
        bag.hideModule();
    }
    bag.showModule();
    raiseBoth();
    // Two of the three raises met a visible module, hence 2. The module was shown four times in
    // all, but initModule ran at the first show only.
    EXPECT_EQ(bag.chats, 2);
    EXPECT_EQ(bag.items, 2);
    EXPECT_EQ(bag.initCount, 1);
}

TEST_F(BasicModuleTest, ListenerRemovedByHandComesBackAfterTheNextHideAndShow) {
    auto& bag = registerModule<BagModule>("BagModule");
    bag.showModule();
    // The callbacks are built afresh here, so removal matches on object and method, not on the
    // identity of the callback that was added.
    bag.removeProxyEventListener("Item", BagModule::ITEM_EVENT,
                                 engine::Callback::of<&BagModule::onItem>(&bag));
    bag.removeEventListener("chat_event", "chat_new",
                            engine::Callback::of<&BagModule::onChat>(&bag));
    raiseBoth();
    EXPECT_EQ(bag.items, 0);
    EXPECT_EQ(bag.chats, 0);

    // Showing again subscribes from what the module remembers of its listeners. Removal by hand
    // does not erase that memory, so it lasts only until the next hide and show.
    bag.hideModule();
    bag.showModule();
    raiseBoth();
    EXPECT_EQ(bag.items, 1);
    EXPECT_EQ(bag.chats, 1);
}

TEST_F(BasicModuleTest, ModuleThatKeepsItsEventsHearsThemWhileHidden) {
    auto& bag = registerModule<BagModule>("BagModule");
    // With this off, hiding leaves the listeners in place, and the next show must not add them a
    // second time: the count has to stay 1, not become 2.
    bag.hideRemoveEvent = false;
    bag.showModule();
    bag.hideModule();
    raiseBoth();
    EXPECT_EQ(bag.items, 1);
    bag.showModule();
    EXPECT_EQ(itemListeners(), 1u);
}

TEST_F(BasicModuleTest, EntranceByShowType) {
    struct Case {
        const char* what;
        ModuleShowType type;
        bool noAnimation;
        double homeOffsetX;     // where the root starts, from home
        bool initAtOnce;        // initModule ran inside showModule
        double maskSeconds;     // how long the touch mask stays on (0: never on)
        double arrivalSeconds;  // when the root stands at home
    };
    // LEFT begins 640 to the left of home and RIGHT 640 to the right. Only the plain Animation row
    // puts the mask on and postpones initModule; with noAnimation the same type behaves like NONE.
    const Case cases[] = {
        {"at once", ModuleShowType::NONE, false, 0, true, 0, 0},
        {"slides in from the left", ModuleShowType::LEFT, false, -640, true, 0, 0.2},
        {"slides in from the right", ModuleShowType::RIGHT, false, 640, true, 0, 0.2},
        {"behind the jump effect", ModuleShowType::Animation, false, 0, false, 0.58, 0},
        {"jump effect skipped", ModuleShowType::Animation, true, 0, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a module that has not been shown yet, because initCount and the entrance
        // are judged on a first show. The old entry goes before the same name is registered again.
        state.modules.clear();
        kit.journal.clear();
        auto& bag = registerModule<BagModule>("BagModule");
        bag.showActionType = c.type;
        bag.showModule(engine::Value(), engine::Callback(), c.noAnimation);
        EXPECT_EQ(bag.initCount, c.initAtOnce ? 1 : 0);
        EXPECT_EQ(state.mask, c.maskSeconds > 0);
        if (c.maskSeconds > 0) {
            EXPECT_EQ(kit.journal, (Journal{"playTimelineEffect rgb-guochangyun on topLayer at "
                                            "320,480 z 10000"}));
            // Brackets the end of the mask: 0.58 s less one frame is about 0.563 s, still masked
            // and not initialised; two frames more give about 0.597 s, when both must have
            // changed.
            step(c.maskSeconds - 1.0 / 60);
            EXPECT_TRUE(state.mask);
            EXPECT_EQ(bag.initCount, 0);
            step(2.0 / 60);
            EXPECT_FALSE(state.mask);
            EXPECT_EQ(bag.initCount, 1);
            EXPECT_TRUE(bag.isVisible());
            EXPECT_EQ(bag.getRootNode()->getParent(), state.getLayer("uiLayer"));
        }
        engine::Node* root = bag.getRootNode();
        EXPECT_DOUBLE_EQ(root->getPositionX(), c.homeOffsetX);
        if (c.arrivalSeconds > 0) {
            EXPECT_EQ(bag.getWidget("BagPanel", "closeBtn", true), nullptr);
            step(c.arrivalSeconds / 2);
            // For LEFT, 0.1 of the 0.2 s brings the root from -640 to about -320. At even speed
            // one frame covers about 53 units, so a tolerance of 12 does not let a slide that is a
            // whole frame out pass.
            EXPECT_NEAR(root->getPositionX(), c.homeOffsetX / 2, 12);
            step(c.arrivalSeconds / 2 + 1.0 / 60);
            EXPECT_DOUBLE_EQ(root->getPositionX(), 0);
        }
        bag.finalize();
    }
}

TEST_F(BasicModuleTest, LevelSetsTheRootsDrawingOrderOnEveryShow) {
    struct Case {
        int level;
        int z;
    };
    // The 7 is the order set by hand between hide and show below. LOW_LEVEL and SUPER_LEVEL
    // overwrite it with 100 and 400 on the second show, while NORMAL_LEVEL and FREE_LEVEL leave it
    // alone.
    const Case cases[] = {{game::ModuleLevel::LOW_LEVEL, 100},
                          {game::ModuleLevel::NORMAL_LEVEL, 7},
                          {game::ModuleLevel::FREE_LEVEL, 7},
                          {game::ModuleLevel::SUPER_LEVEL, 400}};
    for (const auto& c : cases) {
        state.modules.clear();
        auto& bag = registerModule<BagModule>("BagModule");
        bag.moduleLevel = c.level;
        bag.showModule();
        bag.hideModule();
        bag.setLocalZOrder(7);
        bag.showModule();
        EXPECT_EQ(bag.getRootNode()->getLocalZOrder(), c.z) << c.level;
        bag.finalize();
    }
}

TEST_F(BasicModuleTest, HideStampsTheCloseTimeAndReleaseByTimeFollowsTheLoadMap) {
    // Both modules are of the same class, so the different isTimeFinalize values after showing can
    // come only from the name each is registered under.
    auto& lottery = registerModule<BagModule>("LotteryEquipModule");
    auto& bag = registerModule<BagModule>("BagModule");
    bag.hideModule();  // never shown: only the logical flag changes
    EXPECT_FALSE(bag.isHideModule);
    EXPECT_EQ(bag.lastCloseTime, 0);

    lottery.showModule();
    bag.showModule();
    EXPECT_TRUE(lottery.isTimeFinalize);
    EXPECT_FALSE(bag.isTimeFinalize);
    EXPECT_TRUE(bag.isModuleVisible());
    bag.hideModule();
    EXPECT_TRUE(bag.isHideModule);
    EXPECT_FALSE(bag.isModuleVisible());
    EXPECT_FALSE(bag.isVisible());
    EXPECT_EQ(bag.lastCloseTime, director.getClock().wallSeconds());
}

TEST_F(BasicModuleTest, RequestsGoOutAsTheNetSendNotification) {
    auto& bag = registerModule<BagModule>("BagModule");
    engine::Value sent;
    centre.addEventListener("net_event", "net_send_data",
                            engine::Callback::lambda([&](const engine::Value& v) { sent = v; }));
    bag.sendServerMessage(9, 90001, engine::Value::map({{"typeid", 101}}));
    // The text comparison also fixes the key order: moduleId, cmdId, obj, with the caller's data
    // nested unchanged under obj. The notification is delivered within the call, so no step is
    // needed.
    EXPECT_EQ(sent.toJson(), R"({"moduleId":9,"cmdId":90001,"obj":{"typeid":101}})");
}

TEST_F(BasicModuleTest, MainPanelNameAndTutorialWidgets) {
    auto& bag = registerModule<BagModule>("BagModule");
    EXPECT_EQ(bag.getMainPanelName(), "BagPanel");
    EXPECT_EQ(bag.getWidget("BagPanel", "closeBtn"), nullptr);  // no view before the first show
    bag.showModule();

    // Registered but never shown: created, not visible, and nothing stored yet.
    EXPECT_EQ(bag.getWidget("BagItemPanel", "closeBtn"), nullptr);
    EXPECT_EQ(bag.getWidget("BagItemPanel", "closeBtn", true), nullptr);
    EXPECT_NE(bag.getView()->getPanel("BagItemPanel"), nullptr);
    EXPECT_EQ(bag.getWidget("NoSuchPanel", "closeBtn", true), nullptr);

    framework::BasicPanel* panel = bag.getPanel("BagItemPanel");
    panel->show();
    engine::Node* closeBtn = panel->getChildByName("closeBtn");
    // Lookup goes by what was stored, not by the child's name: closeBtn was already a child of the
    // panel but is found only after this call.
    panel->storeWidget("closeBtn", closeBtn);
    EXPECT_EQ(bag.getWidget("BagItemPanel", "closeBtn"), closeBtn);
    panel->hide();
    // A hidden panel gives null unless the last argument is true, which skips the visibility
    // check. Once reset, the entry itself is gone, so that flag no longer helps.
    EXPECT_EQ(bag.getWidget("BagItemPanel", "closeBtn"), nullptr);
    EXPECT_EQ(bag.getWidget("BagItemPanel", "closeBtn", true), closeBtn);
    bag.resetWidget("BagItemPanel", "closeBtn");
    EXPECT_EQ(bag.getWidget("BagItemPanel", "closeBtn", true), nullptr);
}

}  // namespace
}  // namespace frameworktest
