// The bag module: the relocation reply (the map opens at the new tile and
// the bag closes only when the city moved), the contribution toast, and the
// bag coming back on its all-items tab.
#include "modules/bag/BagModule.h"

#include <gtest/gtest.h>

#include "BagFixture.h"

namespace entrytest {
namespace {

using engine::Value;

// Feeds server replies and item taps to the open bag and checks which events leave it and whether
// it stays on screen. The fixture's listeners append to one shared journal, notes, so comparing it
// checks the order of events across the proxy and the message center. Tests clear the journal just
// before the step they examine, because opening the bag is noted as well.
struct BagModuleTest : BagFixture {
    bool bagShown() { return bag() && bag()->isModuleVisible(); }
};

TEST_F(BagModuleTest, TheMapOpensAtTheNewTileOnlyWhenTheCityMoved) {
    struct Case {
        int rs;
        bool moves;
    };
    // The replies all carry the same tile, so rs alone decides: 0 moves the city, the other values
    // do not.
    for (const Case c : {Case{0, true}, Case{-2, false}, Case{-3, false}, Case{5, false}}) {
        SCOPED_TRACE(c.rs);
        loginWith({{3301, 2}});
        openBag();
        tapItem(tab<game::BagAllItemPanel>(), 3301);
        tapBox("okBtn");
        EXPECT_EQ(sent(80011), std::vector<std::string>{"{}"});
        // Drops the notes made up to the request, leaving those the reply causes.
        notes.clear();
        gameServer.push(8, 80011, Value::map({{"rs", c.rs}, {"x", 120}, {"y", 45}}));
        step(0.5);
        const std::vector<std::string> moved = {
            R"(openmap {"moduleName":"MapModule","extraMsg":{"tileX":120,"tileY":45}})",
            R"(watch {"tileX":120,"tileY":45})",
            R"(open {"moduleName":"MapModule","extraMsg":{"tileX":120,"tileY":45}})",
            R"(close {"moduleName":"BagModule"})"};
        // A refused move must leave no note at all, neither an opened map nor a closed bag.
        EXPECT_EQ(notes, c.moves ? moved : std::vector<std::string>{});
        EXPECT_EQ(bagShown(), !c.moves);
        endGame();
        forgetSent();
    }
}

TEST_F(BagModuleTest, ASpecialItemClosesTheBagAndOpensItsScreenWithItsKind) {
    struct Case {
        int item;
        int kind;
    };
    // One login serves all the cases, so each pass has to reopen the bag and close the special
    // screen again.
    loginWith({{3351, 1}, {3331, 1}, {3341, 1}, {3342, 1}, {3371, 1}, {3381, 1}});
    for (const Case c : {Case{3351, 0}, Case{3331, 1}, Case{3341, 2}, Case{3342, 2}, Case{3371, 3},
                         Case{3381, 4}}) {
        SCOPED_TRACE(c.item);
        openBag();
        notes.clear();
        tapItem(tab<game::BagAllItemPanel>(), c.item);
        const std::string name =
            services->configData().getItemConfig().find(c.item).getText("name");
        // The bag closes before the screen opens. The num field carries the kind, not the owned
        // count: 3341 and 3342 both pass 2 although one of each is owned.
        EXPECT_EQ(
            notes,
            (std::vector<std::string>{
                R"(close {"moduleName":"BagModule"})",
                Value::map({{"moduleName", "EspecialGoodsUseModule"},
                            {"extraMsg",
                             Value::map({{"name", name}, {"typeid", c.item}, {"num", c.kind}})}})
                    .toJson()
                    .insert(0, "open ")}));
        EXPECT_FALSE(bagShown());
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", "EspecialGoodsUseModule"}}));
        step(0.5);
    }
}

TEST_F(BagModuleTest, ASuccessfulContributionIsToastedOnce) {
    loginWith({{4101, 2}}, {{P::POWER_LegionId, 7}});
    openBag();
    selectTab(game::BagGItemPanel::NAME);
    toasts.clear();
    // Sends a success and a failure together; a single toast of word 4026 shows that the failure
    // did not raise it too.
    for (int rs : {0, -1}) gameServer.push(9, 90007, Value::map({{"rs", rs}}));
    step(0.5);
    // Keeps just the contribution toast, so other messages do not affect the count.
    std::erase_if(toasts, [](const std::string& t) { return t != word(4026); });
    EXPECT_EQ(toasts, std::vector<std::string>{word(4026)});
}

TEST_F(BagModuleTest, TheBagComesBackOnItsAllItemsTabReadAfresh) {
    loginWith({{2051, 1}, {3073, 2}});
    openBag();
    // Leaves the bag on another tab, so that coming back on the all-items tab is a real change.
    selectTab(game::BagResourcePanel::NAME);
    closeBag();
    // Items changed while the bag was closed.
    game->netChannel().deliver(
        2, 20007,
        Value::map({{"itemList", Value::list({Value::map({{"typeid", 2051}, {"num", 4}})})}}));
    step(0.25);
    openBag();
    EXPECT_EQ(bagPanel().getTabs()->getCurPanelName(), std::string(game::BagAllItemPanel::NAME));
    EXPECT_FALSE(tab<game::BagResourcePanel>().isVisible());
    ASSERT_NE(cell(tab<game::BagAllItemPanel>(), 2051), nullptr);
    // The stack was 1 at login and 4 in the update, so "4" proves the cell was rebuilt from
    // current data.
    EXPECT_TRUE(showsText(cell(tab<game::BagAllItemPanel>(), 2051), "4"));
}

}  // namespace
}  // namespace entrytest
