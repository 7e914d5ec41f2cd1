// The bookmarks tab over the real store: the tags chosen combining, a tag
// removed in the pop-up dropping the bookmark from the list, a deletion
// asked first and uploaded when the tab hides, the upload at every hide, a
// level missing shown as 0, and the watch button closing the window on the
// world map centred on the bookmark.
#include "modules/friend/panel/CollectionPanel.h"

#include <gtest/gtest.h>

#include <tuple>

#include "CityScreenFixture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/TestListener.h"
#include "game/const/ClientCacheType.h"
#include "game/proxy/FriendProxy.h"
#include "modules/friend/FriendModule.h"
#include "modules/friend/panel/CollectionDetailPanel.h"
#include "modules/friend/panel/FriendListPanel.h"
#include "modules/friend/panel/FriendPanel.h"
#include "modules/friend/view/FriendView.h"

namespace entrytest {
namespace {

using engine::Value;

// Builds one stored bookmark. isPerson is inverted against the parameter: a person is written as 0
// and a place as 1. Every bookmark sits at tileY 50, so only x tells the positions apart, as in
// "(10,50)".
Value bookmark(const char* name, int64_t x, Value tags, bool person = false) {
    Value b = Value::map({{"name", name}, {"tileX", x}, {"tileY", 50}, {"isPerson", person ? 0 : 1}, {"tags", tags}});
    if (person) {
        b.set("iconId", 101);
        b.set("power", 123456);
        // The empty legion name is what makes the pop-up hide its legion caption in the deletion
        // test.
        b.set("legionName", "");
        b.set("level", 12);
    } else {
        // A place gets no "level" field, which is how the rows come to show "Lv.0" for it.
        b.set("iconId", 1);
        b.set("buildingType", 6);
    }
    return b;
}

struct CollectionPanelTest : CityScreenFixture {
    // Brings the game up to an open bookmarks tab. The order matters: the role data goes in first,
    // then the bookmarks are put straight into the friend proxy, and only then is the window
    // opened, so the list has them when it is first shown.
    void startWith(const std::vector<Value>& bookmarks) {
        start();
        game->netChannel().deliver(2, 20000, Value::map({{"actorInfo", actorRecord("曹操", {})}}));
        step(0.25);
        for (const Value& b : bookmarks) friends().updateWorldCollectionInfo(b, false);
        openModule("FriendModule", game::CollectionPanel::NAME);
    }
    game::FriendProxy& friends() { return *dynamic_cast<game::FriendProxy*>(game->getProxy("Friend")); }
    // Hides the base fixture's view(), which returns the academy's. The module pointer is
    // dereferenced unchecked, so call this, and the panel getters built on it, only after
    // startWith() and while the window is open.
    game::FriendView& view() {
        return *dynamic_cast<game::FriendModule*>(state()->getModule("FriendModule"))->getFriendView();
    }
    game::CollectionPanel& tab() { return *static_cast<game::CollectionPanel*>(view().getPanel(game::CollectionPanel::NAME)); }
    game::CollectionDetailPanel& detail() {
        return *static_cast<game::CollectionDetailPanel*>(view().getPanel(game::CollectionDetailPanel::NAME));
    }
    // Collects the list's visible items in display order; items the list keeps but hides are left
    // out. The pointers are raw and belong to the list, so fetch them again after anything that
    // may change the rows.
    std::vector<engine::Widget*> rowWidgets() {
        std::vector<engine::Widget*> shown;
        for (const auto& item : tab().child<engine::ListView>("collectListView")->getItems())
            if (item->isVisible()) shown.push_back(item.get());
        return shown;
    }
    // "name level pos #tags" of each row shown.
    std::vector<std::string> rows() {
        std::vector<std::string> shown;
        for (engine::Widget* row : rowWidgets()) {
            std::string line = text(row, "nameTxt") + " " + text(row, "levelTxt") + " " + text(row, "posTxt");
            // mark[6] is the digit that ends the image's name, so a visible "tagImg2" adds " #2"
            // to the line.
            for (const char* mark : {"tagImg1", "tagImg2", "tagImg3"})
                if (framework::BasicPanel::child(row, mark)->isVisible()) line += std::string(" #") + mark[6];
            shown.push_back(line);
        }
        return shown;
    }
    static std::string text(engine::Widget* from, const char* path) {
        return framework::BasicPanel::child<engine::Text>(from, path)->getString();
    }
    // Taps toggle a tag. The tab and the pop-up both name their buttons tagBtn1, tagBtn2 and so
    // on, so one helper serves both: in the tab it changes the filter, in the pop-up the
    // bookmark's own tags.
    void tapTag(framework::BasicPanel& panel, int tag) {
        tap(panel.child("tagBtn" + std::to_string(tag)));
        step(0.5);
    }
    // The names each bookmark upload since the last look carried.
    std::vector<std::string> uploads() {
        step(0.25);
        std::vector<std::string> lists;
        const auto all = gameServer.received();
        for (std::size_t i = _seen; i < all.size(); ++i) {
            if (all[i].first.cmdId != 30101) continue;
            const Value entry = all[i].second["cacheInfo"];
            EXPECT_EQ(entry["msgType"], Value(game::ClientCacheType::WORLD_COLLECTION));
            // The cache entry carries the list as an encoded message inside its "msg" field, so it
            // needs a second decode before the names can be read.
            const auto decoded = services->protoRegistry().decode("M3.WorldCollectionInfos", entry["msg"].asText());
            std::string names;
            for (const Value& b : decoded.value["infos"].items()) names += (names.empty() ? "" : " ") + b["name"].asText();
            lists.push_back(names);
        }
        _seen = all.size();
        return lists;
    }
    // Index of the first request not yet looked at, counting all commands. It is separate from the
    // mark forgetSent() moves, so neither affects the other.
    std::size_t _seen = 0;
};

TEST_F(CollectionPanelTest, ChosenTagsCombineAndATagRemovedInThePopUpDropsTheRowOnClose) {
    startWith({bookmark("农田", 10, Value::list({1, 2})), bookmark("银矿", 20, Value::list({2})),
               bookmark("刘备", 30, Value::list(), true)});
    EXPECT_EQ(rows(), (std::vector<std::string>{"农田 Lv.0 (10,50) #1 #2", "刘备 Lv.12 (30,50)", "银矿 Lv.0 (20,50) #2"}))
        << "no tag chosen lists all; a level missing reads 0";
    stage.render("CollectionPanel");
    struct Case {
        int tap;
        std::vector<std::string> names;
    };
    // The taps add up, and a row must carry every chosen tag. Tap 2 chooses {2}: two rows. Tap 1
    // makes {1, 2}: only the first bookmark has both. Tap 2 again leaves {1}, and the last tap
    // leaves none, which lists all three.
    const Case cases[] = {{2, {"农田", "银矿"}}, {1, {"农田"}}, {2, {"农田"}}, {1, {"农田", "刘备", "银矿"}}};
    for (const Case& c : cases) {
        // Evaluated before the tap, so the trace names the selection the tap starts from.
        SCOPED_TRACE("tap " + std::to_string(c.tap) + " chosen " + tab().getSelection().describe());
        tapTag(tab(), c.tap);
        std::vector<std::string> names;
        for (engine::Widget* row : rowWidgets()) names.push_back(text(row, "nameTxt"));
        EXPECT_EQ(names, c.names);
    }

    // The table ended with no tag chosen, so this leaves tag 1 alone as the filter, and one row
    // matches it.
    tapTag(tab(), 1);
    ASSERT_EQ(rowWidgets().size(), 1u);
    tap(framework::BasicPanel::child(rowWidgets()[0], "detailBtn"));
    ASSERT_TRUE(detail().isVisible());
    tapTag(detail(), 1);
    EXPECT_EQ(friends().getWorldCollectBySelect(Value::list({0, 2, 0})).at(0)["tags"], Value::list({2}))
        << "stored at once";
    uploads();
    EXPECT_EQ(rowWidgets().size(), 1u) << "the list waits for the pop-up to close";
    detail().hide();  // the pop-up frame's close button
    step(0.25);
    // Tag 1 is still the filter, and the edited bookmark now has only tag 2, so no row is left.
    EXPECT_TRUE(rowWidgets().empty());
    EXPECT_TRUE(uploads().empty()) << "a tag edit uploads nothing by itself";
}

TEST_F(CollectionPanelTest, EveryHideUploadsTheListWithTheDeletionsMade) {
    startWith({bookmark("农田", 10, Value::list({1})), bookmark("刘备", 30, Value::list(), true)});
    // Moves the mark past whatever was sent while opening, so the later checks count only uploads
    // made from here on.
    uploads();
    // Row 1 is the person, whose power of 123456 the pop-up shortens to 123K.
    tap(framework::BasicPanel::child(rowWidgets()[1], "detailBtn"));
    EXPECT_EQ(detail().child<engine::Text>("playerPanel/powerTxt")->getString(), "123K");
    EXPECT_FALSE(detail().child("playerPanel/legionLab")->isVisible()) << "no legion, no caption";
    tap(detail().child("deleteBtn"));
    step(0.25);
    tapBox("cancelBtn");
    step(0.25);
    EXPECT_EQ(friends().getWorldCollectionInfos().size(), 2u) << "cancelling keeps it";
    tap(detail().child("deleteBtn"));
    step(0.25);
    tapBox("okBtn");
    step(0.25);
    EXPECT_FALSE(detail().isVisible());
    EXPECT_EQ(rows().size(), 1u);

    view().getFriendPanel()->selectPanel(game::FriendListPanel::NAME);
    EXPECT_EQ(uploads(), std::vector<std::string>{"农田"}) << "switching tabs uploads";
    view().getFriendPanel()->selectPanel(game::CollectionPanel::NAME);
    // The comparison below expects exactly one entry, so it also shows that returning to the tab
    // sent no upload of its own.
    view().getFriendPanel()->onClosePanelHandler();
    step(0.5);
    EXPECT_EQ(uploads(), std::vector<std::string>{"农田"}) << "closing the window uploads, changed or not";
}

TEST_F(CollectionPanelTest, WatchingABookmarkClosesTheWindowOnTheMapCentredOnIt) {
    startWith({bookmark("农田", 10, Value::list())});
    // All three listeners write into this one list, so the comparison below checks the order of
    // the events across groups as well as their data. It is declared before the listeners so that
    // it outlives them.
    std::vector<std::string> heard;
    std::vector<engine::RefPtr<frameworktest::TestListener>> listeners;
    for (const auto& [group, event, tag] : {std::tuple{game::AppEvent::M2M_MAIN_EVENT, game::AppEvent::WATCH_WORLD_TILE, "watch"},
                                            std::tuple{game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT, "open"},
                                            std::tuple{game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT, "close"}}) {
        listeners.push_back(engine::make<frameworktest::TestListener>(tag, heard));
        listeners.back()->recordData();
        game->getMsgCenter().addEventListener(Value(std::string(group)), Value(std::string(event)),
                                              listeners.back()->callback());
    }
    tap(framework::BasicPanel::child(rowWidgets()[0], "watchBtn"));
    step(0.5);
    // The tile is announced before the map is asked to open, and the map's open request carries
    // the same tile in extraMsg; the bookmarks window closes last.
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "watch:" + Value::map({{"tileX", 10}, {"tileY", 50}}).describe(),
                         "open:" + Value::map({{"moduleName", "MapModule"},
                                               {"extraMsg", Value::map({{"tileX", 10}, {"tileY", 50}})}}).describe(),
                         "close:" + Value::map({{"moduleName", "FriendModule"}}).describe()}));
    EXPECT_FALSE(state()->isModuleShow("FriendModule"));
}

}  // namespace
}  // namespace entrytest
