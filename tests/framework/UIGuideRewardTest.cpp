// The new-player gift's two popups on the layout "UIGuideReward": the one
// the gift's arrival shows, which presents the four items and flies them
// into the bag, and the one with a claim button.
#include "component/UIGuideReward.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "component/UIGuideRewardWithAct.h"
#include "engine/ui/ImageView.h"
#include "game/manager/TextureManager.h"
#include "game/manager/access/ToolbarAccess.h"

namespace {

using component::UIGuideReward;
using component::UIGuideRewardWithAct;
using engine::Value;

// Type ids in the order in which the icons stand. Both popups are checked against this array by
// index, so the order matters as much as the values.
constexpr int64_t GIFT[] = {1001, 1010, 1019, 4014};

// Gives the bag button a fixed position, so the point where the icons land is known exactly.
struct Toolbar : game::ToolbarAccess {
    engine::Vec2 getBtnItem5Pos() override { return {560, 70}; }
};

// Common ground for both popups: a layer in the running scene to build them on, and helpers that
// find a popup, its icons and the sounds played. A popup is looked up afresh on each call, so the
// helpers also show when it has gone.
class GiftFixture : public frameworktest::UiKitFixture {
protected:
    GiftFixture() {
        // The tests count effect sounds in the backend's call log, so effects are switched on
        // before anything plays.
        audio.effectEnable(true);
        stage.director.getRunningScene()->addChild(layer);
    }
    std::size_t sounds(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& call : backend->calls())
            n += call.find("sounds/" + name + ".mp3") != std::string::npos;
        return n;
    }
    // The popup's layout, the layer's last child.
    engine::Node* popup() const {
        const auto& children = layer->getChildren();
        // Null means that no popup is up: either the layer is empty or its last child is something
        // other than a layout root.
        return children.empty() || children.back()->getName() != "root" ? nullptr : children.back().get();
    }
    engine::Node* mainPanel() const { return popup() ? popup()->getChildByName("mainPanel") : nullptr; }
    // Collects direct children only and keeps their order. Several icons share one name, so a
    // lookup by name alone could not tell them apart.
    std::vector<engine::Node*> named(engine::Node* parent, const std::string& name) const {
        std::vector<engine::Node*> found;
        for (const auto& child : parent->getChildren())
            if (child->getName() == name) found.push_back(child.get());
        return found;
    }
    // Whether an item icon of that type stands under the node.
    bool showsItem(engine::Node* node, int64_t typeId) {
        // An icon is recognised by the picture address stored on its image view, compared with the
        // address that the configuration gives for the type under power 401.
        const std::string url = component::ComponentUtils::getUrlByPowerAndID(configData, 401, typeId);
        if (auto* image = dynamic_cast<engine::ImageView*>(node);
            image && image->getProperty(game::TextureManager::URL_PROPERTY).asText() == url)
            return true;
        // The image may sit at any depth below the node, so the search goes down through all
        // descendants until one matches.
        for (const auto& child : node->getChildren())
            if (showsItem(child.get(), typeId)) return true;
        return false;
    }

    engine::RefPtr<engine::Node> layer = engine::Node::create();
    Toolbar toolbar;
};

using UIGuideRewardWithActTest = GiftFixture;
using UIGuideRewardTest = GiftFixture;

TEST_F(UIGuideRewardWithActTest, TheGiftGrowsStandsAndFliesIntoTheBagThenGoesAfterAbout2_3s) {
    UIGuideRewardWithAct::create(services, layer.get(), &toolbar);
    ASSERT_NE(mainPanel(), nullptr);
    auto* mask = dynamic_cast<engine::Layout*>(popup()->getChildByName("mask"));
    ASSERT_NE(mask, nullptr) << "the layout has no dim layer of its own";
    EXPECT_EQ(mask->getBackGroundColorOpacity(), UIGuideRewardWithAct::MASK_OPACITY);
    EXPECT_FALSE(mask->isTouchEnabled());
    EXPECT_EQ(mask->getLocalZOrder(), 0);
    EXPECT_EQ(mainPanel()->getLocalZOrder(), 1) << "over the dim layer";
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(mainPanel())->isTouchEnabled());
    EXPECT_FALSE(mainPanel()->getChildByName("rewardBtn")->isVisible());
    EXPECT_FALSE(mainPanel()->getChildByName("TextField_8")->isVisible());
    const std::vector<engine::Node*> icons = named(mainPanel(), "icon");
    ASSERT_EQ(icons.size(), 4u);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(GIFT[i]);
        // The icons stand 110 apart on one line: x is 155, 265, 375 and 485 for the indexes 0 to
        // 3.
        EXPECT_EQ(icons[i]->getPosition(), (engine::Vec2{45 + 110.0 * (i + 1), 525}));
        EXPECT_TRUE(showsItem(icons[i], GIFT[i]));
    }
    EXPECT_EQ(mainPanel()->getScale(), 0) << "it grows from nothing";

    stepMs(500);
    EXPECT_EQ(mainPanel()->getScale(), 1);
    EXPECT_EQ(mainPanel()->getPosition(), (engine::Vec2{320, 480})) << "anchored at its middle, in place";
    stage.render("UIGuideReward");
    stepMs(1080);  // 1.58 s: still standing
    EXPECT_TRUE(mainPanel()->getChildByName("Image_11")->isVisible());
    // The sound belongs to the start of each flight, so none may be heard while the gift is still
    // standing.
    EXPECT_EQ(sounds("TouchMarket"), 0u);

    stepMs(80);  // 1.66 s: the first hops, only the icons are left
    EXPECT_FALSE(mainPanel()->getChildByName("Image_11")->isVisible());
    for (engine::Node* icon : icons) EXPECT_TRUE(icon->isVisible());
    EXPECT_NE(icons[0]->getPosition(), (engine::Vec2{155, 525}));
    EXPECT_EQ(icons[1]->getPosition(), (engine::Vec2{265, 525})) << "the second waits 100 ms";
    stepMs(60);  // 1.72 s: the hop is over, the flight begins
    EXPECT_EQ(sounds("TouchMarket"), 1u);

    stepMs(340);  // 2.06 s: the first is in the bag
    // The toolbar gives its point in world coordinates, while an icon's position is relative to
    // the panel, so the target is converted before comparing.
    EXPECT_EQ(icons[0]->getPosition(), mainPanel()->convertToNodeSpace({560, 70}));
    EXPECT_EQ(icons[0]->getScale(), 0);
    stepMs(180);  // 2.24 s
    ASSERT_NE(popup(), nullptr) << "the fourth is still flying";
    // The starts are staggered by 100 ms, so by now all four flights have begun, one sound each,
    // though the last icon has not landed.
    EXPECT_EQ(sounds("TouchMarket"), 4u);
    stepMs(110);  // 2.35 s
    EXPECT_EQ(popup(), nullptr);
    // The sweep comes before the counts so that objects merely waiting to be freed are not taken
    // for live ones.
    engine::Graveyard::sweep();
    EXPECT_EQ(engine::live::count("UIGuideRewardWithAct"), 0u);
    EXPECT_EQ(engine::live::count("UIIcon"), 0u);
}

TEST_F(UIGuideRewardWithActTest, TheIconsAimAtTheToolbarsBagOrWithoutOneAtTheCorner) {
    const std::pair<game::ToolbarAccess*, engine::Vec2> cases[] = {{&toolbar, {560, 70}},
                                                                   {nullptr, {543, 44}}};
    for (const auto& [given, target] : cases) {
        SCOPED_TRACE(given ? "a toolbar" : "none");
        EXPECT_EQ(UIGuideRewardWithAct::create(services, layer.get(), given)->getTargetPos(), target);
        // Outlasts the whole run of about 2.35 s, so the layer is empty again before the next case
        // builds its popup.
        stepMs(2500);
        EXPECT_EQ(layer->getChildrenCount(), 0u);
    }
}

// The screen beneath goes on: the popup takes no tap, not even on its icons.
TEST_F(UIGuideRewardWithActTest, TapsGoThroughThePopupToTheScreenBeneath) {
    struct Tapped : engine::Ref {
        Tapped() : Ref("Tapped") {}
        void onTap() { ++taps; }
        int taps = 0;
    };
    auto beneath = engine::Layout::create();
    beneath->setContentSize({640, 960});
    beneath->setTouchEnabled(true);
    // Added before the popup, so the popup lies on top of it and a tap arrives here only if the
    // popup lets it through.
    layer->addChild(beneath);
    auto tapped = engine::make<Tapped>();
    utils->addTouchEventListener(beneath.get(), engine::Callback::of<&Tapped::onTap>(tapped.get()));
    UIGuideRewardWithAct::create(services, layer.get(), &toolbar);
    stepMs(500);
    // The taps fall at about 0.5, 1.1 and 1.7 s, all before the popup leaves at about 2.3 s. The
    // icon is tapped first, while it still rests at its place.
    for (const engine::Vec2& at : {engine::Vec2{155, 525}, engine::Vec2{320, 510}, engine::Vec2{320, 100}}) {
        stage.director.getTouchDispatcher().tap(at);
        stepMs(600);  // past the button lock
    }
    EXPECT_EQ(tapped->taps, 3) << "an icon, the background and the dim layer";
}

TEST_F(UIGuideRewardWithActTest, AStatesEndCutsThePopupOffMidFlightAndFreesIt) {
    UIGuideRewardWithAct::create(services, layer.get(), &toolbar);
    // At 1.75 s the first icon is in flight and the others have yet to follow, so timers and
    // animations are pending when everything is cut off.
    stepMs(1750);
    // The timers end before the nodes are removed, the order in which the popup must cope with a
    // state's end. Nothing may then keep the popup or its icons alive.
    timers.finalize();
    layer->removeAllChildren();
    stepMs(10);
    engine::Graveyard::sweep();
    EXPECT_EQ(engine::live::count("UIGuideRewardWithAct"), 0u);
    EXPECT_EQ(engine::live::count("UIIcon"), 0u);
}

TEST_F(UIGuideRewardTest, TheClaimButtonSendsTheGiftClaimAndThePopupGoes30msLater) {
    std::vector<std::string> sent;
    auto gift = engine::make<UIGuideReward>(
        services, layer.get(), [&](int moduleId, int64_t cmdId, const Value& record) {
            sent.push_back(std::to_string(moduleId) + " " + std::to_string(cmdId) + " " + record.toJson());
        });
    ASSERT_NE(popup(), nullptr);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        // Holders are numbered from 1 and the array from 0, hence the i - 1 below.
        engine::Widget* holder = engine::findWidgetByPath(
            gift->getRoot(), "mainPanel/rewardPanel/iconContainer" + std::to_string(i));
        ASSERT_NE(holder, nullptr);
        EXPECT_TRUE(showsItem(holder, GIFT[i - 1]));
    }
    EXPECT_TRUE(engine::findWidgetByPath(gift->getRoot(), "mainPanel/rewardBtn")->isVisible());
    tapPath(gift->getRoot(), "mainPanel/rewardBtn");
    EXPECT_EQ(sent, std::vector<std::string>{"2 20301 {}"});
    // The claim goes out during the tap itself, but the popup outlives it by 30 ms, so it must
    // still be found here and be gone after 40 ms.
    ASSERT_NE(popup(), nullptr);
    stepMs(40);
    EXPECT_EQ(popup(), nullptr);
    // Closing must not send the claim a second time.
    EXPECT_EQ(sent.size(), 1u);
}

}  // namespace
