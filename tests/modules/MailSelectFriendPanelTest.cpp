// The composer's recipient picker over the mail window: marks live only on
// the current tab, confirm replaces the composer's names with the marked
// names of that tab, select all toggles the legion's members, the recent
// contacts come once per window life from the server, and the legion tab
// never lists the player.
#include "modules/mail/panel/MailSelectFriendPanel.h"

#include <gtest/gtest.h>

#include <sstream>

#include "FakeNeighbours.h"
#include "MailFixture.h"

namespace entrytest {
namespace {

using engine::Value;
using Picker = game::MailSelectFriendPanel;

// One record shape serves the friends, the bookmark, the members and the recent contacts. The
// default level is the source of the Lv.10 expected on the first legion row.
Value player(const char* name, int64_t level = 10) {
    return Value::map({{"name", name}, {"iconId", 102}, {"level", level}, {"capacity", 15000}});
}

// Leaves the composer open and the picker closed. The fakes go into setup before start(), the
// login record follows, and then the mail window opens and its write button is tapped.
struct MailSelectFriendPanelTest : MailFixture {
    void SetUp() override {
        setup.proxies["Friend"] = [this] {
            auto fake = engine::make<modulestest::FakeFriend>(calls);
            fake->friends = Value::list({player("关羽"), player("张飞")});
            Value city = player("黄忠");
            city.set("isPerson", 0);
            fake->bookmarks = Value::list({city});
            return engine::RefPtr<framework::BasicProxy>(fake);
        };
        setup.proxies["Legion"] = [this] {
            auto fake = engine::make<modulestest::FakeLegion>(calls);
            fake->members = Value::list({player("曹操"), player("许褚"), player("张辽")});
            // Matches the logged-in actor and the first member, so the legion tab is expected to
            // hold two rows, not three: row 0 is 许褚 and row 1 is 张辽. The marks in the cases count
            // from that shortened list.
            fake->self = "曹操";
            return engine::RefPtr<framework::BasicProxy>(fake);
        };
        start();
        Value actor = actorRecord("曹操");
        // The length is passed because the id holds zero bytes; built from the literal alone, the
        // string would end at the first zero and be one byte long instead of eight.
        actor.set("legionId", std::string("\x07\0\0\0\0\0\0\0", 8));
        deliver(2, 20000, Value::map({{"actorInfo", actor}, {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})}}));
        openMail();
        tap(strip().child("writeBtn"));
        step(0.25);
    }
    Picker& picker() { return *static_cast<Picker*>(view().getPanel(Picker::NAME)); }
    void openPicker() {
        tap(detail().child("addBtn"));
        step(0.25);
    }
    // The index counts from 0 in the tab's list as it stands now, and at() throws when it is past
    // the end, so a script that marks a row before its list is filled fails the test.
    engine::Widget* row(int tab, std::size_t index) {
        return picker().getListView(tab)->getItems().at(index).get();
    }
    // Steps: "tab N", "mark I" (the current tab's row I), "all", "recent"
    // (the recent contacts arrive), "confirm".
    void run(const std::string& steps) {
        std::istringstream in(steps);
        std::string word;
        while (in >> word) {
            if (word == "tab") {
                int tab = 0;
                in >> tab;
                tap(picker().child(std::string("mainPanel/connect_Image/") + TAB_NAMES[tab]));
            } else if (word == "mark") {
                std::size_t index = 0;
                in >> index;
                tap(framework::BasicPanel::child(row(picker().getCurrentTab(), index), "chooseBtn"));
            } else if (word == "all") {
                tap(picker().child("mainPanel/allBtn"));
            } else if (word == "recent") {
                deliver(2, 20400, Value::map({{"rs", 0}, {"infos", Value::list({player("马超"), player("貂蝉")})}}));
            } else if (word == "confirm") {
                tap(picker().child("mainPanel/choosebtn"));
            }
            step(0.5);  // past each button's lock
        }
    }
    // Indexed by the script's tab number, which runs from 1 to 4; the empty first entry keeps
    // number and name aligned.
    static constexpr const char* TAB_NAMES[] = {"", "teamBtn", "nearBtn", "friBtn", "getBtn"};
    std::vector<std::string> calls;
};

TEST_F(MailSelectFriendPanelTest, ConfirmReplacesTheNamesWithTheCurrentTabsMarksOnly) {
    struct Case {
        const char* what;
        const char* steps;
        std::string names;  // the name box afterwards; "旧名" unchanged
        bool nothingChosen;
    } cases[] = {
        {"two friends replace what was typed", "tab 3 mark 0 mark 1 confirm", "关羽;张飞", false},
        {"a member marked, then a friend on the friends tab", "mark 1 tab 3 mark 0 confirm", "关羽", false},
        {"marks left behind are dropped", "mark 0 tab 3 tab 1 confirm", "旧名", true},
        {"a second mark of a row unmarks it", "tab 4 mark 0 mark 0 confirm", "旧名", true},
        {"select all takes every other member", "all confirm", "许褚;张辽", false},
        {"select all twice unmarks them", "all all confirm", "旧名", true},
        {"the recent tab before its answer finds nobody", "tab 2 confirm", "旧名", true},
        {"the recent contacts once they arrive", "tab 2 recent mark 1 confirm", "貂蝉", false},
        {"tapping the current tab keeps its marks", "tab 3 mark 1 tab 3 confirm", "张飞", false},
    };
    // The cases share one mail window, so the name box and the toasts are reset at the start of
    // each and a picker left open is hidden at the end. As an example of the marks, in mark 1 tab
    // 3 mark 0 the switch drops 张辽, and confirm writes just 关羽.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        type(detail().getNameBox(), "旧名");
        toasts.clear();
        openPicker();
        ASSERT_TRUE(picker().isVisible());
        EXPECT_EQ(picker().getCurrentTab(), Picker::LEGION) << "every opening starts on the legion tab";
        run(c.steps);
        EXPECT_EQ(detail().getNameBox()->getText(), c.names);
        // A confirm with nothing marked leaves the picker open and shows one toast, while a
        // successful one closes it silently, so one flag drives both checks.
        EXPECT_EQ(picker().isVisible(), c.nothingChosen);
        EXPECT_EQ(toasts, c.nothingChosen ? std::vector<std::string>{word(Picker::NOTHING_CHOSEN_TEXT)}
                                          : std::vector<std::string>{});
        if (picker().isVisible()) picker().hide();
        step(0.5);  // past the closing animation
    }
}

TEST_F(MailSelectFriendPanelTest, EachListIsTakenOnceAndTheLegionTabOmitsThePlayer) {
    openPicker();
    std::vector<std::string> members;
    for (const Value& e : picker().getEntries(Picker::LEGION).items()) members.push_back(e["name"].asText());
    EXPECT_EQ(members, (std::vector<std::string>{"许褚", "张辽"}));
    EXPECT_EQ(framework::BasicPanel::child<engine::Text>(row(Picker::LEGION, 0), "lv")->getString(), "Lv.10");
    EXPECT_TRUE(picker().child("mainPanel/allBtn")->isVisible());
    run("tab 2");
    EXPECT_EQ(sent(20400), std::vector<std::string>{"{}"});
    run("recent");
    EXPECT_FALSE(picker().child("mainPanel/allBtn")->isVisible()) << "select all is the legion tab's";
    run("tab 3 tab 2");
    picker().hide();
    step(0.5);
    openPicker();
    run("tab 2");
    // Still one request after two returns to the tab, one by switching away and back and one by
    // closing and reopening the picker.
    EXPECT_EQ(sent(20400).size(), 1u) << "the recent contacts are kept for the window's life";
    EXPECT_EQ(picker().getEntries(Picker::RECENT).size(), 2u);
}

}  // namespace
}  // namespace entrytest
