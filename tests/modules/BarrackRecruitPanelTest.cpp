// The produce tab: the products of each building kind in their order, what
// unlocks them (the building's level, the drill ground's highest barracks,
// the player's level) and what a locked one shows, and the taps that open
// the product dialog.
#include "modules/barrack/panel/BarrackRecruitPanel.h"

#include <gtest/gtest.h>

#include "BarrackFixture.h"
#include "component/ComponentUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/utils/Printf.h"
#include "game/const/PlayerPowerDefine.h"

namespace entrytest {
namespace {

using engine::Value;

// Logs in with building records, opens one building and reads the produce tab back through the
// names of its widgets. Cells are numbered from 1 while getProducts() counts from 0, so cell k
// shows the product at index k - 1: productIds().at(20) belongs to cell 21.
struct BarrackRecruitPanelTest : BarrackFixture {
    // Null when no widget is stored under that name or the stored one is no Widget; cellText and
    // cellShows rely on this to report a missing cell without a crash.
    engine::Widget* cell(int k) {
        return dynamic_cast<engine::Widget*>(produce().getStoredWidget("itemPanel" + std::to_string(k)));
    }
    std::string cellText(int k, const char* name) {
        auto* label = cell(k) ? dynamic_cast<engine::Text*>(cell(k)->getChildByName(name)) : nullptr;
        return label ? label->getString() : "<none>";
    }
    // Unlike cellText this has no null checks: the cell and its nameLab must exist, or the test
    // crashes.
    engine::Color4B cellColour(int k) {
        auto* label = dynamic_cast<engine::Text*>(cell(k)->getChildByName("nameLab"));
        return label->getTextColor();
    }
    // False for a hidden node and for an absent one alike, so a false result does not prove that
    // the node was built.
    bool cellShows(int k, const char* name) {
        engine::Node* node = cell(k) ? cell(k)->getChildByName(name) : nullptr;
        return node && node->isVisible();
    }
    std::vector<int64_t> productIds() {
        std::vector<int64_t> ids;
        for (const Value& p : produce().getProducts().items()) ids.push_back(p["info"]["ID"].asInt());
        return ids;
    }
    // Where a node's box stands on the screen (no rotation on the way).
    static engine::Rect worldRect(engine::Node* node) {
        // Two opposite corners are converted rather than the size copied, so a scale on any parent
        // is included: a box 100 wide under a scale of 0.5 comes out 50 wide.
        const engine::Size size = node->getContentSize();
        const engine::Vec2 from = node->convertToWorldSpace({0, 0});
        const engine::Vec2 to = node->convertToWorldSpace({size.width, size.height});
        return {from, engine::Size(to.x - from.x, to.y - from.y)};
    }
    static std::string formatted(int text, std::vector<Value> args) {
        // Expected texts go through the word table and the printf formatter, so a test names a
        // text by its number and arguments; a format that fails gives "?".
        return framework::formatPrintf(word(text), args).value_or("?");
    }
};

TEST_F(BarrackRecruitPanelTest, BarracksAtLevelTwelveOffersTheFirstFourTypes) {
    start();
    // The arguments are building type, index and level: 9, 2, 12 is the barracks that
    // openBarrack(9, 2) opens, at level 12.
    login({buildingRecord(1, 1, 20), buildingRecord(9, 2, 12)},
          {{game::PlayerPowerDefine::POWER_level, 30}});
    openBarrack(9, 2, "BarrackRecruitPanel");
    ASSERT_TRUE(produce().isVisible());
    const std::vector<int64_t> ids = productIds();
    ASSERT_EQ(ids.size(), 24u);
    // 102 comes after 401, so an order by ID would fail here; the first four are the lowest
    // product of each type.
    EXPECT_EQ((std::vector<int64_t>(ids.begin(), ids.begin() + 5)),
              (std::vector<int64_t>{101, 201, 301, 401, 102})) << "by the table's sort";
    const char* names[] = {"步兵", "骑兵", "枪兵", "弓兵"};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(cellText(k, "nameLab"), names[k - 1]);
        EXPECT_TRUE(cellShows(k, "numLab"));
        EXPECT_TRUE(cellShows(k, "Image_40"));
        // The login hands over no soldiers, so an unlocked cell still shows its count, as 0.
        EXPECT_EQ(cellText(k, "numLab"), "0");
    }
    // The fifth product needs level 13 and the building has 12, one short. The lock text takes the
    // place of the name in the same label, in red, and the count and its image go away.
    EXPECT_EQ(cellText(5, "nameLab"), formatted(8009, {Value(13)}));
    EXPECT_EQ(cellColour(5), (engine::Color4B{255, 0, 0, 255}));
    EXPECT_FALSE(cellShows(5, "numLab"));
    EXPECT_FALSE(cellShows(5, "Image_40"));
    stage.render("BarrackRecruitPanel-archers");
    auto* list = produce().child<engine::ListView>("listView2");
    EXPECT_TRUE(list->isVisible());
    // The first locked product and its lock text stand inside the list's window.
    const engine::Rect window = worldRect(list);
    engine::Node* locked = cell(5);
    for (engine::Node* node : {locked, locked->getChildByName("nameLab")}) {
        const engine::Rect r = worldRect(node);
        // Both boxes are upright, so the lower left and upper right corners inside the window put
        // the whole box inside.
        EXPECT_TRUE(window.containsPoint(r.origin) &&
                    window.containsPoint(r.origin + engine::Vec2(r.size.width, r.size.height)))
            << node->getName() << " from (" << r.getMinX() << ", " << r.getMinY() << ") to ("
            << r.getMaxX() << ", " << r.getMaxY() << ") outside (" << window.getMinX() << ", "
            << window.getMinY() << ") to (" << window.getMaxX() << ", " << window.getMaxY() << ")";
    }
    EXPECT_FALSE(produce().child<engine::ListView>("listView1")->isVisible());

    // The locked cell goes first, while the dialog is still closed; after the unlocked one the
    // dialog would be open anyway and the check would prove nothing.
    produce().onAddArmUseTouch(cell(5));
    EXPECT_FALSE(dialog().isVisible()) << "a locked product opens nothing";
    produce().onAddArmUseTouch(cell(1));
    step(0.5);
    EXPECT_TRUE(dialog().isVisible());
}

TEST_F(BarrackRecruitPanelTest, AProductPressedWithACountOpensTheDialogAtThatCount) {
    namespace P = game::PlayerPowerDefine;
    start();
    login({buildingRecord(1, 1, 20), buildingRecord(9, 2, 12)},
          {{P::POWER_level, 30}, {P::POWER_iron, 5000}, {P::POWER_wood, 5000},
           {P::POWER_stones, 5000}, {P::POWER_food, 5000}});
    openBarrack(9, 2, "BarrackRecruitPanel");
    step(0.5);
    ASSERT_TRUE(component::ComponentUtils::touch(cell(1), engine::TouchEventType::Ended));
    step(0.5);
    ASSERT_TRUE(dialog().isVisible());
    const int64_t chosen = dialog().getCount();
    // If the dialog's own choice were already 10, the last check would pass even with the passed
    // count ignored.
    ASSERT_NE(chosen, 10) << "a tap without a count lets the dialog choose";
    // Closed between the taps, so that the second one has to open the dialog anew with its own
    // count.
    dialog().hide();
    step(0.5);
    ASSERT_TRUE(component::ComponentUtils::touch(cell(1), engine::TouchEventType::Ended, Value(10)));
    step(0.5);
    ASSERT_TRUE(dialog().isVisible());
    EXPECT_EQ(dialog().getCount(), 10);
}

TEST_F(BarrackRecruitPanelTest, ALockByThePlayersLevelNamesBothNeeds) {
    start();
    login({buildingRecord(1, 1, 60), buildingRecord(9, 2, 61)},
          {{game::PlayerPowerDefine::POWER_level, 70}});
    openBarrack(9, 2, "BarrackRecruitPanel");
    // 磐石卫士 stands 21st, in the second cell of the eleventh row.
    ASSERT_EQ(productIds().at(20), 108);
    // The building's need of 61 is met and still stands in the text; what locks the cell is the
    // player's level, 70 against 74.
    EXPECT_EQ(cellText(21, "nameLab"),
              formatted(80009, {Value(61)}) + "," + formatted(805, {Value(74)}));
    EXPECT_EQ(cellText(20, "nameLab"), "神机营") << "level 58 is reached";
    EXPECT_FALSE(cellShows(24, "numLab"));
}

TEST_F(BarrackRecruitPanelTest, TheDrillGroundComparesWithTheHighestBarracks) {
    start();
    // Two barracks, of levels 40 and 1, with the lower one later in the list: taking the last or
    // the first-level one would lock products that 40 unlocks. The drill ground's own level is
    // only 1.
    login({buildingRecord(1, 1, 60), buildingRecord(9, 2, 40), buildingRecord(9, 3, 1),
           buildingRecord(10, 4, 1)},
          {{game::PlayerPowerDefine::POWER_level, 70}});
    openBarrack(10, 4, "BarrackRecruitPanel");
    ASSERT_EQ(productIds().size(), 20u);
    // The products up to a barracks level of 40 are the first ten.
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(cellShows(k, "numLab")) << k;
    // The eleventh product needs a barracks of 43, above the highest one's 40.
    EXPECT_FALSE(cellShows(11, "numLab"));
    EXPECT_EQ(cellText(11, "nameLab"), formatted(8009, {Value(43)}));
    EXPECT_EQ(produce().getProducts().at(0)["countedType"], Value(101))
        << "a drill-ground cell counts the soldiers of the type below";
}

TEST_F(BarrackRecruitPanelTest, TheWorkshopListsItsItemsOnePerRow) {
    start();
    // The last argument gives the player two of item 3031, which the first row shows as its count.
    loginWith({buildingRecord(1, 1, 20), buildingRecord(11, 11, 1)}, {}, {{3031, 2}});
    openBarrack(11, 11, "BarrackRecruitPanel");
    EXPECT_TRUE(produce().child<engine::ListView>("listView1")->isVisible());
    EXPECT_FALSE(produce().child<engine::ListView>("listView2")->isVisible());
    EXPECT_EQ(productIds(), (std::vector<int64_t>{3031, 3041, 3051, 3061, 3071, 3111}))
        << "by ID, the table has no sort";
    auto* list = produce().child<engine::ListView>("listView1");
    ASSERT_GE(list->getItems().size(), 6u);
    // A borrowed pointer: the list keeps owning the row, so it is valid only as long as the list
    // holds it.
    engine::Widget* row = list->getItems().at(0).get();
    auto label = [row](const char* name) {
        return dynamic_cast<engine::Text*>(row->getChildByName(name))->getString();
    };
    EXPECT_EQ(label("nameTxt"), "铁矿开采[4H]");
    EXPECT_EQ(label("infoTxt"), "8h0m0s");
    EXPECT_EQ(label("numTxt"), "2");
    EXPECT_EQ(label("numTxt_0"), word(824));
    EXPECT_EQ(dynamic_cast<engine::Button*>(row->getChildByName("useBtn"))->getTitleText(),
              word(8005));
    // The workshop's level 1 is enough for the first item, so the row shows its clock and no lock
    // text.
    EXPECT_FALSE(row->getChildByName("lockedTxt")->isVisible());
    EXPECT_TRUE(row->getChildByName("clockImg")->isVisible());

    // Here the sender is the button inside the row, while in the two-column list it is the cell
    // itself; the handler has to find the product from either.
    produce().onAddArmUseTouch(dynamic_cast<engine::Widget*>(row->getChildByName("useBtn")));
    step(0.5);
    EXPECT_TRUE(dialog().isVisible()) << "the row's button opens the dialog";
}

}  // namespace
}  // namespace entrytest
