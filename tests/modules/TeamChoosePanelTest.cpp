// The troop screen's chooser panel: the grid built in place (rows of three,
// cells past the entries hidden, surplus rows removed), the chosen and left
// counts under the slider, the command as the cap, and the confirmed stack
// put into the owner's slot.
#include "modules/team/panel/TeamChoosePanel.h"

#include <gtest/gtest.h>

#include "TeamScreenFixture.h"
#include "component/team/UITeamMiPanel.h"
#include "engine/ui/ListView.h"
#include "game/const/PlayerPowerDefine.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

struct TeamChoosePanelTest : TeamScreenFixture {
    // With the default command of 120, type 101 (150 owned) and type 103 (500) exceed the cap,
    // while 102 (40) and 104 (7) stay below it.
    void openChooser(int64_t command = 120) {
        start();
        login({buildingRecord(1, 1, 5)}, {{P::POWER_command, command}, {P::POWER_level, 30}});
        own({{101, 150}, {102, 40}, {103, 500}, {104, 7}});
        auto& host = openPanel<game::TeamWorkPanel>();
        // The set-up is the owner that receives the confirmed stack. It lives on a separate host
        // panel, so the chooser can open and hide without touching it.
        setUp = engine::make<game::UITeamMiPanel>(game->uiServices(), host, Value::map(),
                                                  game::UITeamMiPanel::ATTACK_TEAM);
        chooser = &openPanel<game::TeamChoosePanel>();
    }
    void TearDown() override {
        // The guard covers a test that ends before openChooser() has built the set-up.
        if (setUp) setUp->finalize();
    }
    std::vector<engine::RefPtr<engine::Widget>> rows() {
        // Read afresh on each call, because filling the chooser adds and removes rows; a vector
        // kept from before a fill would still hold the removed ones.
        return chooser->child<engine::ListView>("Image_3/ListView_6")->getItems();
    }
    engine::Widget* cell(std::size_t row, int i) {
        return framework::BasicPanel::child(rows().at(row).get(), "panel" + std::to_string(i));
    }
    // Chosen first, then left: "120|30" is 120 chosen out of 150.
    std::string counts(std::size_t row, int i) {
        return label(cell(row, i), "infoImg/select") + "|" + label(cell(row, i), "infoImg/rest");
    }
    engine::RefPtr<game::UITeamMiPanel> setUp;
    game::TeamChoosePanel* chooser = nullptr;
};

TEST_F(TeamChoosePanelTest, TheGridIsBuiltInPlace) {
    struct Case {
        std::size_t entries;
        std::vector<std::vector<bool>> cells;  // shown, by row
    };
    // The order matters, as the same panel is refilled each time. Four entries need two rows, five
    // keep both rows and show one more cell, and one entry must drop the second row and hide two
    // cells of the first.
    const std::vector<Case> cases = {
        {4, {{true, true, true}, {true, false, false}}},
        {5, {{true, true, true}, {true, true, false}}},
        {1, {{true, false, false}}},
    };
    openChooser();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        Value list = Value::list();
        for (std::size_t i = 0; i < c.entries; ++i)
            list.push(Value::map({{"typeid", 101 + static_cast<int64_t>(i)}, {"num", 10}, {"sort", 1}}));
        chooser->onMakeCurrData(list, setUp.get(), 3);
        ASSERT_EQ(rows().size(), c.cells.size()) << "surplus rows are removed";
        for (std::size_t r = 0; r < c.cells.size(); ++r)
            for (int i = 0; i < 3; ++i) EXPECT_EQ(shown(cell(r, i)), c.cells[r][static_cast<std::size_t>(i)]);
    }
}

TEST_F(TeamChoosePanelTest, TheSliderSplitsTheChosenFromTheRestUpToTheCommand) {
    openChooser(120);
    // The first entry is selected by the fill itself: min(150, 120) gives 120 chosen and 30 left.
    chooser->onMakeCurrData(freeTypes({{101, 150}, {102, 40}}), setUp.get(), 2);
    EXPECT_EQ(label(*chooser, "Image_3/useCount"), "120") << "the command caps the count";
    EXPECT_EQ(counts(0, 0), "120|30");
    tap(cell(0, 1));
    step(0.1);
    EXPECT_EQ(counts(0, 0), "120|30") << "a cell left keeps its labels";
    // The second stack is smaller than the command, so its own size is the limit: 40 chosen, none
    // left. Moving to 25 then leaves 15.
    EXPECT_EQ(counts(0, 1), "40|0");
    chooser->onSliderMove(Value(25));
    EXPECT_EQ(counts(0, 1), "25|15");
    // This longer list is there for the rendered picture. Refilling with the first list afterwards
    // starts the selection over, so the cell is tapped and the slider moved again before
    // confirming.
    chooser->onMakeCurrData(freeTypes({{401, 80}, {402, 60}, {403, 150}, {404, 20}}), setUp.get(), 2);
    step(0.5);
    stage.render("TeamChoosePanel-archers");
    chooser->onMakeCurrData(freeTypes({{101, 150}, {102, 40}}), setUp.get(), 2);
    tap(cell(0, 1));
    chooser->onSliderMove(Value(25));
    tap(chooser->getChildByName("Image_3/sureBtn"));
    step(0.5);
    EXPECT_FALSE(chooser->isVisible());
    const Value members = setUp->getMemberList();
    ASSERT_EQ(members.size(), 1u);
    // The post is the third argument of onMakeCurrData, the typeid comes from the tapped cell and
    // the num from the slider.
    EXPECT_EQ(members.at(0).toJson(), R"({"post":2,"typeid":102,"num":25})");
}

TEST_F(TeamChoosePanelTest, GivingUpFillsNothingAndTheSlotDefaultsToOne) {
    openChooser();
    chooser->onMakeCurrData(freeTypes({{103, 500}}), setUp.get());
    tap(chooser->getChildByName("Image_3/giveUpBtn"));
    step(0.5);
    EXPECT_EQ(setUp->getMemberList().size(), 0u);
    // Giving up must leave the set-up empty, and the chooser is shown again before its second
    // fill.
    chooser->show();
    step(0.5);
    chooser->onMakeCurrData(freeTypes({{103, 500}}), setUp.get());
    tap(chooser->getChildByName("Image_3/sureBtn"));
    step(0.5);
    // No slot was passed, so the post is 1; the 500 soldiers are cut to the default command of
    // 120.
    EXPECT_EQ(setUp->getMemberList().at(0).toJson(), R"({"post":1,"typeid":103,"num":120})");
}

}  // namespace
}  // namespace entrytest
