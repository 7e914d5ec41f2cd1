// The city's upgrade screen: the viewed building with its title, following
// the building's record changes, the tick, the finish requests of the
// speed-up dialog, the close callback, the hide after a demolish, and the
// command-centre shortcut of a building that lacks the command level.
#include "modules/mainScene/panel/BuildingUpPanel.h"

#include <gtest/gtest.h>

#include "BuildingScreenFixture.h"
#include "engine/ui/ImageView.h"
#include "framework/utils/TimeUtils.h"
#include "game/manager/TextureManager.h"

namespace entrytest {
namespace {

// These helpers read the screen through the panel itself. ui() dereferences getUIBuilding(), so
// the tests call it after showUp() has put a building on the panel.
struct BuildingUpPanelTest : BuildingScreenFixture {
    game::BuildingUpPanel& up() { return panel<game::BuildingUpPanel>(); }
    game::UIBuilding& ui() { return *up().getUIBuilding(); }
    std::string uiLabel(const std::string& path) {
        auto* text = dynamic_cast<engine::Text*>(ui().getSkin()->getChildByName(path));
        return text ? text->getString() : "<none>";
    }
    engine::Node* uiNode(const std::string& path) { return ui().getSkin()->getChildByName(path); }
    // The title image's path and the text after it.
    std::string titleShown() {
        // The title is searched from the uiTopLayer down, not by a path in the skin. The picture
        // is told by the path kept as a property on the image, so the result reads like
        // "images/titleIcon/guandi.png (Lv.1)".
        engine::Node* layer = state()->getLayer("uiTopLayer");
        auto* image = dynamic_cast<engine::ImageView*>(find(layer, "titleImg"));
        auto* extra = dynamic_cast<engine::Text*>(find(layer, "name"));
        if (!image || !extra) return "<none>";
        return image->getProperty(game::TextureManager::URL_PROPERTY).asText() + " " +
               extra->getString();
    }
    // The position in the store picks the building, so it has to be set before show(). The data is
    // what show() receives; null stands for a plain opening, and the close test hands in a
    // callback here.
    void showUp(int type, int index, const Value& data = Value()) {
        buildings().setBuildingPos(type, index);
        up().show(data);
    }
};

TEST_F(BuildingUpPanelTest, ItShowsTheViewedBuildingAndFollowsItsRecord) {
    start();
    login({buildingRecord(1, 1, 1)});
    resources(0);
    // Emptied here so that the next comparison holds nothing but what showUp() causes.
    journal.clear();
    showUp(1, 1);
    EXPECT_EQ(journal, std::vector<std::string>{"cover"});
    EXPECT_EQ(uiLabel("topPanel/nameTxt"), "官邸");
    EXPECT_EQ(titleShown(), "images/titleIcon/guandi.png (Lv.1)");
    EXPECT_EQ(up().getStoredWidget("upBtn"), ui().getUpBtn());
    EXPECT_EQ(up().getStoredWidget("quickBtn"), ui().getQuickBtn());
    EXPECT_FALSE(up().getChildByName("mainPanel")->isVisible());

    // The upgrade is answered: the record goes through the store's update.
    Value record = buildings().getBuildingInfo(1, 1);
    // The panel is not shown again after this change: the store's update alone must bring the
    // title from Lv.1 to Lv.2.
    record.set("level", 2);
    buildings().updateBuildingInfo(record, false);
    EXPECT_EQ(titleShown(), "images/titleIcon/guandi.png (Lv.2)");
    // The expected text is built from the configuration entry (1, 2), in step with the new level
    // 2, so a changed time in the table does not break the test.
    EXPECT_EQ(uiLabel("topPanel/timeTxt"),
              framework::TimeUtils::getStandardFormatTimeString6(
                  static_cast<double>(buildings().getBuildingConfigInfo(1, 2).getInt("time"))));

    up().hide();
    EXPECT_EQ(journal, (std::vector<std::string>{"cover", "uncover"}));
    // The store moves on to level 3 while the panel is hidden. The title has to stay at Lv.2,
    // which shows that hide() ended the following.
    record.set("level", 3);
    buildings().updateBuildingInfo(record, false);
    EXPECT_EQ(titleShown(), "images/titleIcon/guandi.png (Lv.2)") << "no following once hidden";
}

TEST_F(BuildingUpPanelTest, TheTickCountsTheUpgradeDown) {
    start();
    // The fourth argument is the remaining time in seconds: 300 reads 0h5m0s, and after three
    // seconds 297 reads 0h4m57s.
    login({buildingRecord(1, 1, 5), buildingRecord(4, 8, 3, 300)});
    showUp(4, 8);
    EXPECT_EQ(uiLabel("mainPanelN/remainTxt"), "0h5m0s");
    step(3);
    EXPECT_EQ(uiLabel("mainPanelN/remainTxt"), "0h4m57s");
}

TEST_F(BuildingUpPanelTest, FinishRequestsSendTheCountOnlyForItems) {
    start();
    login({buildingRecord(1, 1, 5), buildingRecord(4, 8, 3, 300)});
    showUp(4, 8);
    // The first argument goes out as useType and the last as useNum. A count of 0 leaves useNum
    // out of the request altogether, while 3 is sent; the 5 in the second place appears in neither
    // request.
    up().onQuickReq(1, 5, Value(), 0);
    step(0.5);
    up().onQuickReq(4, 0, Value(), 3);
    EXPECT_EQ(sent(280004),
              (std::vector<std::string>{R"({"buildingType":4,"index":8,"useType":1})",
                                        R"({"buildingType":4,"index":8,"useType":4,"useNum":3})"}));
}

TEST_F(BuildingUpPanelTest, TheCloseCallbackRunsOnce) {
    start();
    login({buildingRecord(1, 1, 1)});
    int closed = 0;
    showUp(1, 1, Value(engine::Callback::lambda([&closed] { ++closed; })));
    up().onClosePanelHandler();
    EXPECT_FALSE(up().isVisible());
    EXPECT_EQ(closed, 1);
    // Shown again without a callback. The count staying at 1 proves that the callback of the first
    // show is not kept for a later close.
    showUp(1, 1);
    up().onClosePanelHandler();
    EXPECT_EQ(closed, 1);
}

TEST_F(BuildingUpPanelTest, ADemolishHidesThePanelAndUncoversTheCity) {
    start();
    login({buildingRecord(1, 1, 5), buildingRecord(4, 8, 3)});
    showUp(4, 8);
    // The button asks first, and the box's okBtn confirms. The request names the building by its
    // index alone, without the type.
    press(uiNode("mainPanelN/demolitBtn"));
    tapBox("okBtn");
    EXPECT_EQ(sent(280005), std::vector<std::string>{R"({"index":8})"});
    EXPECT_FALSE(up().isVisible());
    EXPECT_EQ(journal, (std::vector<std::string>{"cover", "uncover"}));
}

TEST_F(BuildingUpPanelTest, TheCommandLevelShortcutShowsTheCommandCentreAndComesBack) {
    start();
    // A level-1 silver mine needs command level 2.
    login({buildingRecord(1, 1, 1), buildingRecord(2, 8, 1)});
    resources(100);
    showUp(2, 8);
    // The missing command level brings up a box instead of an upgrade, and its okBtn makes the
    // jump. The jump changes the store's current building too, from type 2 to type 1, as the next
    // check shows.
    press(uiNode("mainPanelN/upBtn"));
    tapBox("okBtn");
    EXPECT_EQ(buildings().getCurBuildingInfo()["buildingType"].asInt(), 1);
    EXPECT_EQ(uiLabel("topPanel/nameTxt"), "官邸");
    EXPECT_TRUE(up().isVisible());

    // Closing the command centre must lead back to the mine the jump started from: type and index
    // are both checked, since the index tells apart buildings of one type.
    up().onClosePanelHandler();
    step(0.5);
    const Value current = buildings().getCurBuildingInfo();
    EXPECT_EQ(current["buildingType"].asInt(), 2);
    EXPECT_EQ(current["index"].asInt(), 8);
    EXPECT_TRUE(up().isVisible()) << "the jump opens the city's upgrade screen again";
    EXPECT_EQ(uiLabel("topPanel/nameTxt"), "银矿");
}

TEST_F(BuildingUpPanelTest, TheCommandCentreScreenIsDrawn) {
    start();
    login({buildingRecord(1, 1, 3)});
    resources(150, {{P::POWER_gold, 300}});
    showUp(1, 1);
    step(0.5);
    stage.render("BuildingUpPanel-command-centre");
    EXPECT_TRUE(onLayer("uiTopLayer", "官邸"));
}

}  // namespace
}  // namespace entrytest
