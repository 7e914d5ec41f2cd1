// The special items' target choice: one tab's list at a time, at most one
// ticked entry that a second tick forgets, marks cleared by every tab press
// and show, the chosen name handed to the input dialog, and the card asked
// by id or, for a bookmark, by name.
#include "modules/especialGoodsUse/panel/EspecialSelectPanel.h"

#include <gtest/gtest.h>

#include "EspecialFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/const/PlayerPowerDefine.h"

namespace entrytest {
namespace {

using engine::Value;
using Panel = game::EspecialSelectPanel;

// The icon and pendant are the same for everyone, so rows differ by id and name alone.
Value person(int64_t id, const std::string& name) {
    return Value::map({{"playerId", id}, {"name", name}, {"iconId", 3}, {"pendantId", 1}});
}

struct EspecialSelectPanelTest : EspecialFixture {
    // Searches depth first, the root itself before its children in order, so a test can tap a head
    // without knowing its node path. A null root or a tree without a button gives nullptr.
    static engine::Button* firstButton(engine::Node* root) {
        if (!root) return nullptr;
        if (auto* button = dynamic_cast<engine::Button*>(root)) return button;
        for (const auto& child : root->getChildren())
            if (engine::Button* found = firstButton(child.get())) return found;
        return nullptr;
    }
    // Goes in as a player would, through the input dialog's own button. The panel is therefore
    // already shown once, with whatever the fakes held at that moment.
    void openChoice() {
        enter();
        openEspecial(3371, 3);
        tap(input().getChildByName("Panel_1/Button_2"));
        step(0.5);
        ASSERT_TRUE(choice().isVisible());
    }
    // Serves any button directly under mainPanel, the confirming "choosebtn" as well as the tabs.
    void press(const std::string& tab) {
        tap(choice().getChildByName("mainPanel/" + tab));
        step(0.2);
    }
    engine::ListView* list(const std::string& name) {
        return dynamic_cast<engine::ListView*>(choice().getChildByName("mainPanel/" + name));
    }
    engine::Widget* row(const std::string& listName, std::size_t k) {
        return list(listName)->getItem(k);
    }
    void tick(const std::string& listName, std::size_t k) {
        tap(row(listName, k)->getChildByName("chooseBtn"));
        step(0.2);
    }
    // The tick mark is the "img" child of the row's button; its visibility is the state read here,
    // apart from the record that getChosen() gives.
    bool ticked(const std::string& listName, std::size_t k) {
        return row(listName, k)->getChildByName("chooseBtn")->getChildByName("img")->isVisible();
    }
    std::string nameBox() { return input().getNameBox()->getText(); }
    // Changes the fakes and not the open panel, so the tests show the panel again afterwards to
    // have the lists read anew.
    void setUpPeople() {
        friendsPtr->friends = Value::list({person(11, "甲"), person(12, "乙")});
        // The two bookmarks differ in isPerson, and the bookmark tab is expected to keep the one
        // with 0. Neither has a playerId, which is why a bookmark's card must be asked by name.
        friendsPtr->bookmarks = Value::list(
            {Value::map({{"name", "丙城"}, {"iconId", 2}, {"pendantId", 1}, {"isPerson", 0}}),
             Value::map({{"name", "矿"}, {"iconId", 2}, {"pendantId", 1}, {"isPerson", 1}})});
    }
};

TEST_F(EspecialSelectPanelTest, WithoutALegionTheLegionTabIsEmptyAndTheFriendsTabListsAll) {
    openChoice();
    setUpPeople();
    // Hiding and tapping the button again takes the real way back in, which must land on the
    // legion tab.
    choice().hide();
    step(0.5);
    tap(input().getChildByName("Panel_1/Button_2"));
    step(0.5);
    EXPECT_EQ(choice().getShownGroup(), Panel::LEGION);
    EXPECT_TRUE(list("ListView_legion")->isVisible());
    EXPECT_EQ(choice().getRecords(Panel::LEGION).size(), 0u);
    // The title colour tells the selected tab: white for the shown one, the darker tone for the
    // others.
    auto colour = [this](const char* tab) {
        return dynamic_cast<engine::Button*>(
                   choice().getChildByName(std::string("mainPanel/") + tab))
            ->getTitleColor();
    };
    EXPECT_EQ(colour("teamBtn"), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(colour("friBtn"), (engine::Color3B{95, 88, 78}));
    press("friBtn");
    EXPECT_TRUE(list("ListView_friend")->isVisible());
    EXPECT_FALSE(list("ListView_legion")->isVisible());
    EXPECT_EQ(choice().getRecords(Panel::FRIENDS).size(), 2u);
    EXPECT_TRUE(showsText(row("ListView_friend", 1), "乙"));
    press("getBtn");
    EXPECT_EQ(choice().getRecords(Panel::BOOKMARKS).size(), 1u) << "player cities only";
}

TEST_F(EspecialSelectPanelTest, OneTickAtATimeASecondTickForgetsAndNothingChosenIsToldSo) {
    openChoice();
    setUpPeople();
    // Shows the panel again directly, with a null argument, so that it picks up the people just
    // set.
    choice().onShowHandler(Value());
    press("friBtn");
    tick("ListView_friend", 0);
    // No untick comes between the two taps: the second has to clear row 0 by itself, leaving 乙 as
    // the one choice.
    tick("ListView_friend", 1);
    EXPECT_FALSE(ticked("ListView_friend", 0));
    EXPECT_TRUE(ticked("ListView_friend", 1));
    EXPECT_EQ(choice().getChosen()["name"].asText(), "乙");
    tick("ListView_friend", 1);
    EXPECT_FALSE(ticked("ListView_friend", 1));
    EXPECT_TRUE(choice().getChosen().isNull());
    // Emptied first so that the exact comparison sees what this press raised.
    toasts.clear();
    press("choosebtn");
    EXPECT_EQ(toasts, std::vector<std::string>{word(4015)});
    EXPECT_TRUE(choice().isVisible());
}

TEST_F(EspecialSelectPanelTest, ATabPressOrANewShowForgetsTheTick) {
    openChoice();
    setUpPeople();
    choice().onShowHandler(Value());
    press("friBtn");
    tick("ListView_friend", 0);
    // Going to another tab and back rebuilds nothing the test relies on; what counts is that both
    // the mark and the chosen record are gone.
    press("teamBtn");
    press("friBtn");
    EXPECT_FALSE(ticked("ListView_friend", 0));
    EXPECT_TRUE(choice().getChosen().isNull());

    // The second half ticks again and leaves by hide(). Confirming straight after the new show
    // must find no choice, even though the tab with the ticked row was not visited.
    tick("ListView_friend", 0);
    choice().hide();
    step(0.5);
    tap(input().getChildByName("Panel_1/Button_2"));
    step(0.5);
    toasts.clear();
    press("choosebtn");
    EXPECT_EQ(toasts, std::vector<std::string>{word(4015)});
}

TEST_F(EspecialSelectPanelTest, AChosenBookmarkNamesTheInputAndItsHeadAsksByName) {
    openChoice();
    setUpPeople();
    // Text typed beforehand lets the last check prove that the chosen name replaces what was in
    // the box.
    type("已输入");
    choice().onShowHandler(Value());
    press("getBtn");
    engine::Button* head = firstButton(row("ListView_collect", 0)->getChildByName("person"));
    ASSERT_NE(head, nullptr);
    tap(head);
    step(0.2);
    press("friBtn");
    tap(firstButton(row("ListView_friend", 1)->getChildByName("person")));
    step(0.2);
    // One exact list covers both ways of asking: the bookmark sends its name, and the friend in
    // row 1 sends playerId 12 and no name.
    EXPECT_EQ(calls, (std::vector<std::string>{R"(Chat.watchPlayerInfoReq {"name":"丙城"})",
                                               R"(Chat.watchPlayerInfoReq {"playerId":12})"}));

    // Tapping heads has chosen nothing, so the bookmark still needs its tick before the confirm.
    press("getBtn");
    tick("ListView_collect", 0);
    press("choosebtn");
    step(0.5);
    EXPECT_FALSE(choice().isVisible());
    EXPECT_EQ(nameBox(), "丙城");
}

TEST_F(EspecialSelectPanelTest, TheLegionTabListsTheMembersButThePlayer) {
    openChoice();
    attrs({{game::PlayerPowerDefine::POWER_LegionId, 3}});
    step(0.1);
    // The fake leaves out the member whose name equals self, so of the two records below 马超
    // remains.
    legionPtr->self = "赵云";
    legionPtr->members =
        Value::list({Value::map({{"id", 21}, {"name", "赵云"}, {"level", 9}, {"capacity", 12000}}),
                     Value::map({{"id", 22}, {"name", "马超"}, {"level", 7}, {"capacity", 1500}})});
    choice().onShowHandler(Value());
    step(0.2);
    // Checked first because without a legion the list is empty for another reason, and the size
    // below would mislead.
    ASSERT_TRUE(role().hasLegion());
    ASSERT_EQ(choice().getRecords(Panel::LEGION).size(), 1u);
    EXPECT_TRUE(showsText(row("ListView_legion", 0), "Lv.7 马超"));
}

}  // namespace
}  // namespace entrytest
