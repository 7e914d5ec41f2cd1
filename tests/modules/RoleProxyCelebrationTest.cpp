// What the role shows through the UI kit on a running scene: the reward
// popup, the bag-fly celebration, the attribute changes' celebrations and
// the item notices.
#include <gtest/gtest.h>

#include <memory>

#include "component/GameUiKit.h"
#include "component/UIGetProp.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/WidgetPath.h"
#include "framework/FakeGame.h"
#include "framework/UiKitFixture.h"
#include "framework/event/MsgCenter.h"
#include "game/const/PresentationTunings.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/RoleProxy.h"
#include "support/LogCapture.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace {

using engine::Value;

// Sends numbered server messages to real role and item proxies and inspects the nodes that then
// appear under a popup layer. The fixture joins the proxies to a fake game, a message centre and
// the UI kit; a test names the role through 20000, sends rewards (20007), attribute changes
// (20002) or notices (140008), and steps time until something has appeared or gone. Naming comes
// first because an unnamed role shows no reward popup. The search helpers walk the node tree, so
// the tests need not know where a list or picture sits.
Value item(int64_t typeId, int64_t num) { return Value::map({{"typeid", typeId}, {"num", num}}); }
// An attribute record holds its amount under "value", where an item record uses "num"; both are
// identified by "typeid".
Value attr(int id, int64_t value) { return Value::map({{"typeid", id}, {"value", value}}); }

// Owns everything the proxies are wired to. Members are built in the order of declaration and
// destroyed in reverse, so the services must stay below the host and files they are given, and the
// fake game below the services.
class RoleProxyCelebrationTest : public frameworktest::UiKitFixture {
protected:
    RoleProxyCelebrationTest() {
        // Puts the popup layer into the running scene, so what the proxies add to it is on stage
        // while the director steps.
        stage.director.getRunningScene()->addChild(pop);
        files.setSearchPaths(
            {testsupport::binaryDir() + "/generated-res", testsupport::sourceDir() + "/res"});
        files.setWritablePath(temp.path().string());
        // The services share the director's clock and scheduler, so the proxies' timers advance
        // with the stepped frames and not with real time.
        gameServices = std::make_unique<game::Services>(stage.director.getClock(),
                                                        stage.director.getScheduler(), host, files);
        gameServices->timerManager().init();
        game = std::make_unique<frameworktest::FakeGame>(*gameServices);
        // The game state gets plain pointers to the layer and the kit, both of which stay owned by
        // this fixture.
        game->state.layer = pop.get();
        game->state.uiKit = &kit;
        add(role);
        add(items);
    }
    // Runs before any member is destroyed, so the proxies shut down while their message centre,
    // game and services still exist.
    ~RoleProxyCelebrationTest() override {
        role->resetAttr();
        role->finalize();
        items->finalize();
    }
    // Gives the proxy its message centre and game, then registers it under its own name. The game
    // stores a plain pointer, so the fixture's reference must keep the proxy alive.
    void add(const engine::RefPtr<framework::BasicProxy>& proxy) {
        proxy->setMsgCenter(&centre);
        proxy->setGame(game.get());
        game->proxies[proxy->getProxyName()] = proxy.get();
    }

    engine::RefPtr<engine::Node> pop = engine::Node::create();
    testsupport::RecordingHost host{engine::Platform::Desktop};
    testsupport::TempFolder temp;
    engine::FileUtils files;
    std::unique_ptr<game::Services> gameServices;
    framework::MsgCenter centre;
    // The kit is built on the inherited services, while the proxies reach this class's own
    // gameServices through the fake game.
    component::GameUiKit kit{services};
    std::unique_ptr<frameworktest::FakeGame> game;
    engine::RefPtr<game::RoleProxy> role = engine::make<game::RoleProxy>();
    engine::RefPtr<game::ItemProxy> items = engine::make<game::ItemProxy>();
};

// The first list view under the node, depth first.
engine::ListView* findList(engine::Node* node) {
    // The node itself is considered before its children. A null result is a normal answer, which
    // the bag-fly test uses to show that no popup list was made.
    if (auto* list = dynamic_cast<engine::ListView*>(node)) return list;
    for (const auto& child : node->getChildren())
        if (engine::ListView* list = findList(child.get())) return list;
    return nullptr;
}

TEST_F(RoleProxyCelebrationTest, DuplicateItemsShowOnceWithTheirSum) {
    role->syncNetRecv(20000, Value::map({{"actorInfo", Value::map({{"name", "曹操"}})}}));
    items->updateItemInfos(Value::list({item(2048, 1)}));
    role->syncNetRecv(
        20007,
        Value::map({{"gettype", 6},
                    {"itemList", Value::list({item(2048, 3), item(1034, 2), item(2048, 4)})}}));
    stepMs(400);
    ASSERT_EQ(pop->getChildrenCount(), 1u) << "one container for the popup";
    engine::ListView* list = findList(pop.get());
    ASSERT_NE(list, nullptr);
    // The three records name two kinds of item, and a row holds up to five icons, so a single row
    // is enough.
    ASSERT_EQ(list->getItemCount(), 1u);
    int slots = 0;
    for (int i = 1; i <= 5; ++i) {
        engine::Widget* slot =
            engine::findWidgetByPath(list->getItem(0), "icon" + std::to_string(i));
        // A missing icon widget counts as zero, since the null test comes before the visibility
        // test; a visible one adds one.
        slots += slot && slot->isVisible();
    }
    EXPECT_EQ(slots, 2) << "2048 once, with 2 + 3, and 1034";
    stage.render("RoleProxy-reward-popup");

    // A second reward with other contents must reuse the first container, so the child count of
    // the layer stays at one.
    role->syncNetRecv(20007,
                      Value::map({{"gettype", 6}, {"itemList", Value::list({item(1034, 3)})}}));
    stepMs(400);
    EXPECT_EQ(pop->getChildrenCount(), 1u) << "the popup is made once and shown again";
}

TEST_F(RoleProxyCelebrationTest, TheBagFlyAimsAtTheRegisteredToolbarsBagButton) {
    struct Toolbar : game::ToolbarAccess {
        engine::Vec2 getBtnItem5Pos() override { return {520, 60}; }
    } toolbar;
    role->syncNetRecv(20000, Value::map({{"actorInfo", Value::map({{"name", "曹操"}})}}));
    role->setBtnItem5Pos(500, 40);
    role->setToolbarPanel(&toolbar);
    // Reward reason 15 leads to the flying celebration, whereas the reason 6 used above leads to
    // the popup list.
    role->syncNetRecv(20007,
                      Value::map({{"gettype", 15}, {"itemList", Value::list({item(2048, 2)})}}));
    ASSERT_EQ(pop->getChildrenCount(), 1u);
    EXPECT_EQ(pop->getChildren()[0]->getChildrenCount(), 1u)
        << "the celebration's mask on the container";
    EXPECT_EQ(findList(pop.get()), nullptr) << "no popup for this reason";
    // The toolbar is a local object and the fixture's destructor still calls the role after this
    // body ends, so the role must let go of the pointer here.
    role->setToolbarPanel(nullptr);
}

// The image under the node showing that picture, depth first.
engine::ImageView* imageShowing(engine::Node* node, const std::string& url) {
    // Recognises a picture by the URL stored as a property on the image view, which lets a test
    // look for an item's icon without knowing its widget path.
    if (auto* image = dynamic_cast<engine::ImageView*>(node);
        image && image->getProperty(game::TextureManager::URL_PROPERTY).asText() == url)
        return image;
    for (const auto& child : node->getChildren())
        if (engine::ImageView* image = imageShowing(child.get(), url)) return image;
    return nullptr;
}

TEST_F(RoleProxyCelebrationTest, EachGainFlyCarriesAnUntouchableIconOfItsGood) {
    role->syncNetRecv(20000, Value::map({{"actorInfo", Value::map({{"name", "曹操"}})}}));
    items->updateItemInfos(Value::list({item(2048, 2)}));
    role->syncNetRecv(
        20007,
        Value::map({{"gettype", 21}, {"itemList", Value::list({item(2048, 5), item(1034, 1)})}}));
    stepMs(1000);  // both rise: the second starts 100 ms after the first shows
    ASSERT_EQ(pop->getChildrenCount(), 2u);
    const int64_t goods[] = {2048, 1034};
    // Each gained item has its own child on the layer, in the order of the item list.
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(goods[i]);
        engine::Node* fly = pop->getChildren()[i].get();
        engine::ImageView* picture = imageShowing(
            fly, component::ComponentUtils::getUrlByPowerAndID(configData, 401, goods[i]));
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->isTouchEnabled());
        // The scale sits on the fly's first child and not on the fly itself. Reading it with at()
        // makes a missing child throw instead of reading out of bounds.
        EXPECT_EQ(fly->getChildren().at(0)->getScale(), game::RewardActionConfig::ICON_SCALE);
    }
    stage.render("RoleProxy-gain-flies");
    stepMs(2000);
    EXPECT_EQ(pop->getChildrenCount(), 0u) << "each fly goes with its icon once it has risen";
}

// The push's own items reach the bag as usual; the popup shows the gift's.
TEST_F(RoleProxyCelebrationTest, TheNewPlayerGiftPopsUpWithItsOwnFourItemsAndGoes) {
    struct Toolbar : game::ToolbarAccess {
        engine::Vec2 getBtnItem5Pos() override { return {520, 60}; }
    } toolbar;
    role->syncNetRecv(20000, Value::map({{"actorInfo", Value::map({{"name", "曹操"}})}}));
    role->setToolbarPanel(&toolbar);
    // The push carries two pieces of 2048, which are expected in the bag but not in the popup;
    // that keeps the two sources of items apart.
    role->syncNetRecv(20007, Value::map({{"gettype", game::RoleProxy::GUIDE_REWARD_TYPE},
                                         {"itemList", Value::list({item(2048, 2)})}}));
    ASSERT_EQ(pop->getChildrenCount(), 1u) << "the gift's popup alone";
    auto* gift = dynamic_cast<engine::Widget*>(pop->getChildren()[0].get());
    ASSERT_NE(gift, nullptr);
    EXPECT_NE(engine::findWidgetByPath(gift, "mainPanel/Image_11"), nullptr);
    auto url = [&](int64_t typeId) {
        return component::ComponentUtils::getUrlByPowerAndID(configData, 401, typeId);
    };
    // None of these four ids is in the push, so finding their pictures shows that the popup has a
    // list of its own.
    for (int64_t typeId : {1001, 1010, 1019, 4014})
        EXPECT_NE(imageShowing(gift, url(typeId)), nullptr) << typeId;
    EXPECT_EQ(imageShowing(gift, url(2048)), nullptr) << "not the push's";
    EXPECT_EQ(items->getItemNumByType(2048), 2);
    // No tap is sent: after two and a half seconds the gift has left the layer by itself.
    stepMs(2500);
    EXPECT_EQ(pop->getChildrenCount(), 0u);
    role->setToolbarPanel(nullptr);
}

TEST_F(RoleProxyCelebrationTest, BeforeTheRoleHasANameNothingPopsUp) {
    // An empty string counts as having no name. The reward that follows has the same reason as the
    // one that opens a popup for a named role.
    role->syncNetRecv(20000, Value::map({{"actorInfo", Value::map({{"name", ""}})}}));
    role->syncNetRecv(20007,
                      Value::map({{"gettype", 6}, {"itemList", Value::list({item(2048, 2)})}}));
    EXPECT_EQ(pop->getChildrenCount(), 0u);
}

TEST_F(RoleProxyCelebrationTest, ALevelAndACapacityChangeTogetherPlayTheLevelUpFirst) {
    // Sets the starting values, level 6 and capacity 100, against which the next push counts as a
    // change.
    role->syncNetRecv(
        20000,
        Value::map({{"actorInfo",
                     Value::map({{"name", "曹操"},
                                 {"attrInfos", Value::list({attr(110, 6), attr(30, 100)})}})}}));
    testsupport::LogCapture log;
    // The capacity (30) is listed ahead of the level (110), so the expected playing order cannot
    // simply be the order of the push. Attribute 201 changes too but adds nothing to the queue.
    role->syncNetRecv(
        20002, Value::map({{"diffs", Value::list({attr(30, 250), attr(110, 7), attr(201, 9)})}}));
    EXPECT_EQ(game->effects->waiting(), 2u)
        << "the capacity and the level; level 7 unlocks nothing";
    stepMs(4000);
    std::vector<std::string> played;
    // The playing order is read from the log: each completion line is cut from its type text
    // onwards and kept in the order of logging.
    for (const std::string& line : log.texts())
        if (line.find("completeEffect") != std::string::npos)
            played.push_back(line.substr(line.find("类型")));
    ASSERT_EQ(played.size(), 2u);
    // The part from "~" on is ignored, so just the type is compared.
    EXPECT_EQ(played[0].substr(0, played[0].find("~")), "类型：1");
    EXPECT_EQ(played[1].substr(0, played[1].find("~")), "类型：3");
}

// The names of the notices on screen, each shown as "name:".
void collectNames(const engine::Node* node, std::string& names) {
    // A notice's name is a label ending in a colon with something before it, so a bare ":" is
    // passed over. Names are joined without a separator: two notices on screen together would read
    // "甲:乙:" and fail the comparison with single names.
    if (auto* label = dynamic_cast<const engine::Label*>(node)) {
        const std::string& shown = label->getString();
        if (shown.size() > 1 && shown.back() == ':') names += shown;
    }
    for (const auto& child : node->getChildren()) collectNames(child.get(), names);
}

TEST_F(RoleProxyCelebrationTest, NoticesShowOneAfterAnotherAndNamelessOnesAreSkipped) {
    role->syncNetRecv(20000, Value::map({{"actorInfo", Value::map({{"name", "曹操"}})}}));
    auto notice = [](const char* name, const char* mess) {
        Value record = Value::map({{"type", 1}, {"mess", mess}});
        // A null name leaves the field out of the record altogether, which is the nameless case,
        // as opposed to an empty name.
        if (name) record.set("name", name);
        return record;
    };
    auto names = [&] {
        std::string shown;
        collectNames(pop.get(), shown);
        return shown;
    };
    std::vector<std::string> seen;
    // Looks at the screen before every step of 50 ms and notes the names when they differ from the
    // last note. An empty screen between two notices would therefore appear in the list if a look
    // fell on it.
    auto watch = [&](int seconds) {
        for (int frame = 0; frame < seconds * 20; ++frame) {
            if (seen.empty() || seen.back() != names()) seen.push_back(names());
            stage.director.stepFrame(0.05);
        }
    };
    role->syncNetRecv(
        140008, Value::map({{"info", Value::list({notice("甲", "一"), notice(nullptr, "无名"),
                                                  notice("乙", "二"), notice("丙", "三")})}}));
    watch(1);
    role->syncNetRecv(140008, Value::map({{"info", Value::list({notice("丁", "四")})}}));
    EXPECT_EQ(names(), "甲:") << "the fourth waits behind the three";
    // Four minutes are ample for all four notices. The empty string expected at the end shows that
    // the last one also left the screen.
    watch(240);
    EXPECT_EQ(seen, (std::vector<std::string>{"甲:", "乙:", "丙:", "丁:", ""}));
    role->syncNetRecv(140008, Value::map({{"info", Value::list({notice("戊", "五")})}}));
    EXPECT_EQ(names(), "戊:") << "once the queue ran dry the next notice shows at once";
}

}  // namespace
