// The friends window over the real store: the friends tab's rows and
// buttons by list mode, the search, an add turning the found player into a
// friend, bless-all judged on the rows shown and bright again after the
// daily reset; the blessings tab's badge and collect-all; the tab an
// opening lands on.
#include "modules/friend/FriendModule.h"

#include <gtest/gtest.h>

#include "component/UIWatchPlayerInfo.h"

#include "CityScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "modules/friend/panel/FriendBlessPanel.h"
#include "modules/friend/panel/FriendListPanel.h"
#include "modules/friend/panel/FriendPanel.h"
#include "modules/friend/view/FriendView.h"

namespace entrytest {
namespace {

using engine::Value;

// Eight bytes with the varying one first. The list constructor keeps the seven zero bytes, where
// building from a C string would stop at the first of them.
Value idOf(unsigned char low) { return Value(std::string({static_cast<char>(low), 0, 0, 0, 0, 0, 0, 0})); }

// The level is derived from the id, so id 1 shows as "Lv.21" and a row's text also tells which
// record it was drawn from. A blessState of 1 means already blessed today.
Value friendOf(unsigned char id, const char* name, int64_t blessState) {
    return Value::map({{"playerId", idOf(id)}, {"name", name}, {"level", 20 + id}, {"iconId", 101},
                       {"pendantId", 0}, {"blessState", blessState}});
}

// A getState of 0 is a blessing still waiting and 1 is one already collected.
Value blessingOf(unsigned char id, const char* name, int64_t getState) {
    return Value::map({{"playerId", idOf(id)}, {"name", name}, {"level", 20 + id}, {"iconId", 101},
                       {"getState", getState}});
}

// Feeds the friends' store through the net channel and reads the result from the widgets. Call
// startWith first, then openModule; the helpers below look the module up and need it open.
struct FriendModuleTest : CityScreenFixture {
    void startWith(const Value& friends, const Value& blessings) {
        start();
        // The friends arrive inside the role data, under friBleInfos, so the store is filled
        // before the window first draws.
        game->netChannel().deliver(
            2, 20000,
            Value::map({{"actorInfo", actorRecord("曹操", {})},
                        {"friBleInfos", Value::map({{"friendInfos", friends}, {"blessInfos", blessings}})}}));
        step(0.25);
    }
    // The channel takes the module number apart from the command. It is the command divided by
    // 10000: 170002 belongs to 17, as 30103 belongs to 3 and 140001 to 14.
    void deliver(int64_t cmd, const Value& reply) {
        game->netChannel().deliver(17, cmd, reply);
        step(0.25);
    }
    game::FriendView& view() {
        return *dynamic_cast<game::FriendModule*>(state()->getModule("FriendModule"))->getFriendView();
    }
    // Each row shown: "name level add|bless[:title][-dim]".
    std::vector<std::string> rows(const char* panel, const char* list) {
        std::vector<std::string> shown;
        for (const auto& item : view().getPanel(panel)->child<engine::ListView>(list)->getItems()) {
            // Hidden items stay in the list view, so they are passed over and the result holds
            // only what a player would see.
            if (!item->isVisible()) continue;
            std::string line = text(item.get(), "nameTxt") + " " + text(item.get(), "levelTxt");
            // One list of names serves both tabs: friend rows show addBtn or blessBtn, blessing
            // rows getBtn. A button that is absent or hidden adds nothing to the line.
            for (const char* name : {"addBtn", "blessBtn", "getBtn"}) {
                auto* button = framework::BasicPanel::child<engine::Button>(item.get(), name);
                if (!button || !button->isVisible()) continue;
                line += std::string(" ") + name + ":" + button->getTitleText() + (button->isBright() ? "" : "-dim");
            }
            shown.push_back(line);
        }
        return shown;
    }
    static std::string text(engine::Widget* from, const char* path) {
        return framework::BasicPanel::child<engine::Text>(from, path)->getString();
    }
    engine::Widget* rowButton(const char* panel, const char* list, std::size_t index, const char* name) {
        // The index counts every item, hidden ones included, unlike the result of rows(). An index
        // past the end throws.
        auto* row = view().getPanel(panel)->child<engine::ListView>(list)->getItems().at(index).get();
        return framework::BasicPanel::child(row, name);
    }
    bool bright(const char* panel, const char* name) {
        return view().getPanel(panel)->child<engine::Widget>(name)->isBright();
    }
    std::string badge() {
        engine::Widget* tip = view().getFriendPanel()->getTabs()->getTabItem(2)->getChildWidgetByName("Image_tip");
        // A hidden badge reads as "", which keeps "nothing waiting" apart from a badge showing
        // "0".
        if (!tip->isVisible()) return "";
        return dynamic_cast<engine::Text*>(tip->getChildWidgetByName("count"))->getString();
    }
    void search(const std::string& name) {
        auto* box = dynamic_cast<engine::EditBox*>(
            view().getFriendListPanel()->child("inputPanel")->getChildByName("editBox"));
        // Goes through the edit box as typing does. The old text is cleared first, since
        // insertText adds to what is there and a second search would otherwise send both names.
        box->openKeyboard();
        box->setText("");
        box->insertText(name);
        box->confirm();
        tap(view().getFriendListPanel()->child("searchBtn"));
    }
    // No selected tab gives "", which matches neither panel name.
    std::string currentTab() { return view().getFriendPanel()->getTabs()->getCurPanelName().value_or(""); }
    // The panel names serve both to fetch a panel from the view and to compare with the current
    // tab.
    static constexpr const char* LIST = game::FriendListPanel::NAME;
    static constexpr const char* BLESS = game::FriendBlessPanel::NAME;
};

TEST_F(FriendModuleTest, ASearchedPlayerIsAddedAndAFoundFriendShowsItsBlessButton) {
    startWith(Value::list({friendOf(1, "关羽", 1), friendOf(2, "张飞", 0)}), Value::list());
    openModule("FriendModule");
    EXPECT_EQ(currentTab(), LIST);
    EXPECT_EQ(rows(LIST, "friendListView"),
              (std::vector<std::string>{"关羽 Lv.21 blessBtn:已祝福-dim", "张飞 Lv.22 blessBtn:祝福"}));
    EXPECT_EQ(view().getFriendListPanel()->child<engine::Text>("countTxt")->getString(), "2");
    EXPECT_TRUE(bright(LIST, "blessAllBtn"));
    stage.render("FriendListPanel");

    // Drops what was sent while opening, so the checks below see the search requests alone.
    forgetSent();
    search("");
    EXPECT_TRUE(sent(170002).empty()) << "an empty input sends nothing";
    search("赵云");
    EXPECT_EQ(sent(170002), std::vector<std::string>{R"({"type":1,"roleName":"赵云"})"});
    // The player found is not in the store, so the row offers addBtn. The two friends are not
    // drawn while the search is on.
    deliver(170002, Value::map({{"rs", 0}, {"friendInfo", friendOf(3, "赵云", 0)}}));
    EXPECT_TRUE(view().getFriendListPanel()->isSearching());
    EXPECT_EQ(rows(LIST, "friendListView"), std::vector<std::string>{"赵云 Lv.23 addBtn:加为好友"});

    tap(rowButton(LIST, "friendListView", 0, "addBtn"));
    EXPECT_EQ(sent(170001).size(), 1u);
    // The store now holds 2 + 1 = 3 friends, yet the list keeps the single found row: the update
    // names the added friend, and only that one is redrawn.
    deliver(170001, Value::map({{"rs", 0}, {"friendInfo", friendOf(3, "赵云", 0)}}));
    EXPECT_EQ(rows(LIST, "friendListView"), std::vector<std::string>{"赵云 Lv.23 blessBtn:祝福"})
        << "the found player is a friend now";
    EXPECT_EQ(view().getFriendListPanel()->child<engine::Text>("countTxt")->getString(), "3");

    search("关羽");
    // Both other friends are still unblessed in the store. The button dims all the same, because
    // the only row drawn is one already blessed.
    deliver(170002, Value::map({{"rs", 0}, {"friendInfo", friendOf(1, "关羽", 1)}}));
    EXPECT_EQ(rows(LIST, "friendListView"), std::vector<std::string>{"关羽 Lv.21 blessBtn:已祝福-dim"});
    EXPECT_FALSE(bright(LIST, "blessAllBtn")) << "judged on the one row shown";

    // A bless answer raises its update with an empty list, unlike an add, which hands on the new
    // friend. That is why all three rows return here.
    deliver(170004, Value::map({{"rs", 0}, {"playerIds", Value::list({idOf(2)})}}));
    EXPECT_EQ(rows(LIST, "friendListView").size(), 3u) << "an empty update draws every friend, even searching";
    EXPECT_TRUE(view().getFriendListPanel()->isSearching());
    // Choosing the other tab hides the friends tab, and the search state must not outlive that.
    view().getFriendPanel()->selectPanel(BLESS);
    EXPECT_FALSE(view().getFriendListPanel()->isSearching()) << "hiding the tab ends the search";
}

TEST_F(FriendModuleTest, BlessAllIsDimmedWhenEveryFriendIsBlessedUntilTheDailyReset) {
    startWith(Value::list({friendOf(1, "关羽", 1), friendOf(2, "张飞", 0)}), Value::list());
    openModule("FriendModule");
    forgetSent();
    tap(view().getFriendListPanel()->child("blessAllBtn"));
    // The first friend was blessed before login, so the request carries the second id alone.
    const std::string two = Value::map({{"playerIds", Value::list({idOf(2)})}}).toJson();
    EXPECT_EQ(sent(170004), std::vector<std::string>{two}) << "only the friends not blessed";
    deliver(170004, Value::map({{"rs", 0}, {"playerIds", Value::list({idOf(2)})}}));
    EXPECT_FALSE(bright(LIST, "blessAllBtn"));
    forgetSent();
    // With nobody left to bless, tapping the dimmed button must not send a request with an empty
    // list.
    tap(view().getFriendListPanel()->child("blessAllBtn"));
    EXPECT_TRUE(sent(170004).empty());

    // The blessStateLog field in this push sets off the reset. Both friends return to unblessed,
    // including the one blessed before login, and the button lights again with no reopening.
    game->netChannel().deliver(3, 30103, Value::map({{"blessStateLog", 4}}));
    step(0.25);
    EXPECT_TRUE(bright(LIST, "blessAllBtn"));
    EXPECT_EQ(rows(LIST, "friendListView"),
              (std::vector<std::string>{"关羽 Lv.21 blessBtn:祝福", "张飞 Lv.22 blessBtn:祝福"}));
}

TEST_F(FriendModuleTest, TheBlessingsBadgeCountsThoseWaitingAndCollectingAllClearsIt) {
    // Two of the three wait, so the badge says 2 while the collected count on the panel says 1.
    startWith(Value::list(), Value::list({blessingOf(1, "关羽", 0), blessingOf(2, "张飞", 0), blessingOf(4, "马超", 1)}));
    openModule("FriendModule");
    EXPECT_EQ(badge(), "2");
    view().getFriendPanel()->selectPanel(BLESS);
    step(0.25);
    EXPECT_EQ(rows(BLESS, "blessListView"),
              (std::vector<std::string>{"关羽 Lv.21 getBtn:领取", "张飞 Lv.22 getBtn:领取", "马超 Lv.24 getBtn:已领取-dim"}));
    EXPECT_EQ(view().getFriendBlessPanel()->child<engine::Text>("getNumTxt")->getString(), "1");
    forgetSent();
    tap(view().getFriendBlessPanel()->child("getAllBtn"));
    // The ids of the waiting blessings, in row order. The collected third one must not be asked
    // for again.
    const Value waiting = Value::list({idOf(1), idOf(2)});
    EXPECT_EQ(sent(170006), std::vector<std::string>{Value::map({{"playerIds", waiting}}).toJson()});
    // The same ids come back as the answer. The collected count goes from 1 to 3, and with none
    // waiting the badge hides and the button dims.
    deliver(170006, Value::map({{"rs", 0}, {"playerIds", waiting}}));
    EXPECT_EQ(badge(), "");
    EXPECT_FALSE(bright(BLESS, "getAllBtn"));
    EXPECT_EQ(view().getFriendBlessPanel()->child<engine::Text>("getNumTxt")->getString(), "3");
}

TEST_F(FriendModuleTest, AnOpeningNamingAPanelLandsOnItsTabAndTheNextOpeningOnTheFriends) {
    startWith(Value::list({friendOf(1, "关羽", 0)}), Value::list());
    openModule("FriendModule", BLESS);
    EXPECT_EQ(currentTab(), BLESS);
    // Closing and stepping lets the window finish before the next opening, which then names no
    // panel. The earlier choice must not carry over.
    view().getFriendPanel()->onClosePanelHandler();
    step(0.5);
    openModule("FriendModule");
    EXPECT_EQ(currentTab(), LIST);
    EXPECT_EQ(rows(LIST, "friendListView").size(), 1u);
}

TEST_F(FriendModuleTest, ACardAnswerShowsOnTheWindowsCardWithoutBlocking) {
    startWith(Value::list({friendOf(1, "关羽", 0)}), Value::list());
    openModule("FriendModule");
    // The tap is on the row itself, not on one of its buttons, and asks for the player's details
    // once.
    tap(view().getPanel(LIST)->child<engine::ListView>("friendListView")->getItems().at(0).get());
    step(0.25);
    ASSERT_EQ(sent(140001).size(), 1u);
    // The answer carries the same id as the stored friend, so the card recognises the player: its
    // friend button offers removal and the shield button is hidden.
    game->netChannel().deliver(
        14, 140001, Value::map({{"rs", 0}, {"info", Value::map({{"playerId", friendOf(1, "关羽", 0)["playerId"]}, {"name", "关羽"}})}}));
    step(0.25);
    component::UIWatchPlayerInfo* card = view().getFriendPanel()->getWatchPlayInfoPanel();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Button*>(card->getChildByName("friendBtn"))->getTitleText(), "删除好友");
    EXPECT_FALSE(card->getChildByName("shieldBtn")->isVisible());
}

}  // namespace
}  // namespace entrytest
