// The arena reports over the real stores: the two lists with their rows and
// counters, reading a report into the detail (once from the server, then
// from the cache), the detail's blocks and buttons by report type, losses
// summed by type, shared mode, marking read on close, deleting all, and the
// all-report list's newer reports shown without an event.
#include "modules/arenaMail/ArenaMailModule.h"

#include <gtest/gtest.h>

#include "ArenaScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "modules/arenaMail/panel/ArenaMailInfoPanel.h"
#include "modules/arenaMail/panel/ArenaMailListPanel.h"
#include "modules/arenaMail/panel/ArenaMailPanel.h"
#include "modules/arenaMail/view/ArenaMailView.h"

namespace entrytest {
namespace {

using engine::Value;
using framework::BasicPanel;

// isRead is 2 for an unread report and 1 for a read one. In type 1 赵云 attacks; in the other types
// 马超 attacks him, so the names in a row tell which type it came from.
Value summary(int64_t id, int64_t type, int64_t time, int64_t isRead, int64_t result = 1) {
    return Value::map({{"id", id}, {"type", type}, {"time", time}, {"isRead", isRead},
                       {"attack", type == 1 ? "赵云" : "马超"}, {"protect", type == 1 ? "关羽" : "赵云"},
                       {"result", result}});
}

Value side(const std::string& name, Value lost, int64_t vip = 0, const std::string& team = "",
           const std::string& boss = "") {
    return Value::map({{"name", name}, {"vip", vip}, {"team", team}, {"boss", boss},
                       {"bossSkill", boss.empty() ? "" : "火计"}, {"lost", lost}});
}

Value loss(int64_t type, int64_t num) { return Value::map({{"typeid", type}, {"num", num}}); }

// Result and reward are the same for every type, so where the expected headers and reward blocks
// differ, the type or the shared flag is the cause. Report 3 gets battle 73.
Value detail(int64_t id, int64_t type, Value attackLost, Value protectLost) {
    return Value::map({{"id", id}, {"type", type}, {"result", 1}, {"time", 1704416580}, {"first", 0},
                       {"battleId", 70 + id},
                       {"attack", side("赵云", attackLost, 3, "西凉铁骑")},
                       {"protect", side("关羽", protectLost, 0, "", "华雄")},
                       {"reward", Value::list({Value::map({{"power", 401}, {"typeid", 4045}, {"num", 2}})})}});
}

// Reports go in as server answers, and the helpers turn what the widgets show into short strings
// to compare. The module has to be open before they are used: they look it up anew at each call
// and dereference it unchecked.
struct ArenaMailTest : ArenaScreenFixture {
    void openReports(Value perInfos, Value allInfos = Value::list()) {
        loginArena(true);
        deliver(200100, Value::map({{"perInfos", perInfos}, {"allInfos", allInfos}}));
        openModule("ArenaMailModule");
    }
    game::ArenaMailView& view() {
        return *dynamic_cast<game::ArenaMailModule*>(state()->getModule("ArenaMailModule"))->getArenaMailView();
    }
    game::ArenaMailInfoPanel& info() { return *view().getArenaMailInfoPanel(); }
    BasicPanel& list(const std::string& name) { return *view().getListPanel(name); }
    // A missing text and a hidden one both read "-", so a string left over in a hidden widget is
    // not taken for something the player sees.
    static std::string label(engine::Node* from, const std::string& path) {
        auto* text = BasicPanel::child<engine::Text>(from, path);
        return text && text->isVisible() ? text->getString() : "-";
    }
    // Each shown row as "<text> <time> read|unread".
    std::vector<std::string> rows(const std::string& name) {
        std::vector<std::string> out;
        for (const auto& row : list(name).child<engine::ListView>("ListView_1")->getItems()) {
            // Hidden items stay out of the result, so an emptied list compares equal to {} whether
            // its items are removed or only hidden.
            if (!row->isVisible()) continue;
            out.push_back(label(row.get(), "info") + " " + label(row.get(), "time") + " " +
                          (BasicPanel::child(row.get(), "Image_10")->isVisible() ? "read" : "unread"));
        }
        return out;
    }
    std::string counters(const std::string& name) {
        return list(name).child<engine::Text>("downPanel/total")->getString() + "/" +
               list(name).child<engine::Text>("downPanel/notRead")->getString();
    }
    // The detail's blocks: header, sides with their notes, loss rows with
    // their counts, the rewards' shown cells.
    std::vector<std::string> blocks() {
        std::vector<std::string> out;
        for (const auto& block : info().child<engine::ListView>("ListView_1")->getItems()) {
            const std::string name = block->getName();
            if (name == "headPanel") {
                out.push_back(label(block.get(), "titleTxt") + "|" + label(block.get(), "resultTxt"));
            } else if (name == "lostPanel") {
                std::string cells = "lost";
                // A loss row has three cells. A fourth soldier type goes into a further lostPanel,
                // which gives a second "lost" entry in the result.
                for (int k = 1; k <= 3; ++k) {
                    engine::Widget* cell = BasicPanel::child(block.get(), "cell" + std::to_string(k));
                    if (cell->isVisible()) cells += " " + label(cell, "nameTxt") + label(cell, "numTxt");
                }
                out.push_back(cells);
            } else if (name == "rewardPanel") {
                out.push_back("rewards " + label(block.get(), "reward1/nameTxt") + label(block.get(), "reward1/numTxt"));
            } else {
                // Whatever is not a header, loss or reward block is read as a side. Its note is
                // "-" when that side lost soldiers, as the loss rows after it then speak for it.
                out.push_back(label(block.get(), "nameTxt") + "|" + label(block.get(), "noteTxt"));
            }
        }
        return out;
    }
    std::string button(const std::string& name) {
        auto* b = info().child<engine::Button>("downPanel/" + name);
        if (!b->isVisible()) return "hidden";
        return b->isEnabled() ? "on" : "off";
    }
    void tapRow(const std::string& name, std::size_t at) {
        // The index counts hidden items too, so it matches an index into rows() only while no
        // hidden item stands before it. Past the end, at() throws.
        tap(list(name).child<engine::ListView>("ListView_1")->getItems().at(at).get());
        step(0.5);
    }
};

TEST_F(ArenaMailTest, TheListsShowTheirRowsAndCounters) {
    // Reports 1 and 3 are unread, which gives the "3/2" below. Report 3 has time 0 and shows a
    // plain 0 instead of a date. The expected dates are in UTC+8: 1704416580 is 01:03 UTC on 5
    // January and prints as 09:03.
    openReports(Value::list({summary(1, 1, 1704416580, 2), summary(2, 2, 1704330000, 1, 2), summary(3, 2, 0, 2)}),
                Value::list({summary(4, 3, 1704416580, 2)}));
    EXPECT_EQ(view().getArenaMailPanel()->getTabs()->getCurPanelName(), std::optional<std::string>("ArenaMailPerPanel"));
    EXPECT_EQ(rows("ArenaMailPerPanel"), (std::vector<std::string>{
                                             "你挑战了关羽 胜利 1/5 09:03 unread",
                                             "马超 挑战了你，失败 1/4 09:00 read",
                                             "马超 挑战了你，胜利 0 unread",
                                         }));
    EXPECT_EQ(counters("ArenaMailPerPanel"), "3/2");
    EXPECT_EQ(sent(200105), std::vector<std::string>{"{}"});

    // The newer reports merge in without an event and show with the tab.
    deliver(200105, Value::map({{"allInfos", Value::list({summary(5, 3, 1704420000, 2)})}}));
    view().getArenaMailPanel()->getTabs()->setTabSelectByName("ArenaMailAllPanel");
    step(0.5);
    // Report 5 is 57 minutes younger than report 4 (1704420000 - 1704416580 = 3420 s), so it has
    // to stand first.
    EXPECT_EQ(rows("ArenaMailAllPanel"), (std::vector<std::string>{"马超 挑战 赵云 胜利 1/5 10:00 unread",
                                                                   "马超 挑战 赵云 胜利 1/5 09:03 unread"}));
    EXPECT_EQ(counters("ArenaMailAllPanel"), "2/2");
}

TEST_F(ArenaMailTest, AReportOpensOnceFromTheServerThenFromTheCacheAndClosesRead) {
    openReports(Value::list({summary(1, 1, 1704416580, 2)}));
    // Drops what the login and the opening sent, so the next check sees only what the tap causes.
    forgetSent();
    tapRow("ArenaMailPerPanel", 0);
    EXPECT_EQ(sent(200101), std::vector<std::string>{R"({"type":1,"id":1})"});
    EXPECT_FALSE(info().isVisible()) << "nothing before the answer";
    deliver(200101, Value::map({{"rs", 0}, {"infos", detail(1, 1, Value::list({loss(101, 20)}), Value::list({loss(102, 5)}))}}));
    ASSERT_TRUE(info().isVisible());
    stage.render("ArenaMailInfoPanel");
    info().onClosePanelHandler();
    step(0.5);
    EXPECT_FALSE(info().isVisible());
    // The same row turns from unread to read and the unread counter drops from 1 to 0, without a
    // further answer from the server.
    EXPECT_EQ(rows("ArenaMailPerPanel"), std::vector<std::string>{"你挑战了关羽 胜利 1/5 09:03 read"});
    EXPECT_EQ(counters("ArenaMailPerPanel"), "1/0");

    forgetSent();
    tapRow("ArenaMailPerPanel", 0);
    // No second answer is delivered here, so the detail can only be filled from what the first one
    // left in the store.
    EXPECT_TRUE(sent(200101).empty());
    EXPECT_TRUE(info().isVisible()) << "from the cache";
}

TEST_F(ArenaMailTest, TheDetailShowsItsBlocksAndButtonsByType) {
    const Value none = Value::list();
    // Expected blocks run header, attacker, defender, rewards, with loss rows right after their
    // side. In the first case 20 + 100 of type 101 make one cell of -120, and type 1001 prints
    // under the same soldier name. Result 1 is a win for the attacker, so a type 2 report reads
    // 防守失败. A note names its side only when neither side lost anything.
    struct Case {
        const char* what;
        Value detail;
        bool shared;
        std::vector<std::string> blocks;
        // Sharing is off both for type 3 and for a shared report, but deleting differs: hidden for
        // type 3, shown yet disabled for the shared one.
        std::string share, remove;
    } cases[] = {
        {"losses summed by type, negative", detail(1, 1, Value::list({loss(101, 20), loss(101, 100)}), Value::list({loss(1001, 7)})),
         false,
         {"你挑战了关羽|挑战成功", "赵云VIP3(西凉铁骑)(先手)|-", "lost 步兵-120", "关羽|-", "lost 步兵-7",
          "rewards 加速1分钟2"},
         "on", "on"},
        {"neither side lost anything", detail(2, 2, none, none), false,
         {"赵云向你发起了挑战|防守失败", "赵云VIP3(西凉铁骑)(先手)|进攻方未损失部队", "关羽|防守方未损失部队", "rewards 加速1分钟2"},
         "on", "on"},
        {"four types take two loss rows", detail(3, 1, Value::list({loss(101, 1), loss(102, 2), loss(103, 3), loss(104, 4)}), none),
         false,
         {"你挑战了关羽|挑战成功", "赵云VIP3(西凉铁骑)(先手)|-", "lost 步兵-1 朴刀兵-2 重刀兵-3", "lost 巨刀兵-4",
          "关羽|未损失部队", "rewards 加速1分钟2"},
         "on", "on"},
        {"a fight of the all-report list", detail(4, 3, none, Value::list({loss(101, 9)})), false,
         {"赵云 vs 关羽|挑战成功", "赵云VIP3(西凉铁骑)(先手)|未损失部队", "关羽|-", "lost 步兵-9"}, "off", "hidden"},
        {"a shared report", detail(5, 1, none, none), true,
         {"你挑战了关羽|挑战成功", "赵云VIP3(西凉铁骑)(先手)|进攻方未损失部队", "关羽|防守方未损失部队", "rewards 加速1分钟2"},
         "off", "off"},
    };
    openReports(Value::list());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The panel is not closed between cases, so blocks left over from the case before would
        // turn up in the comparison.
        info().show();
        info().onUpdateData(c.detail, c.shared);
        step(0.5);
        EXPECT_EQ(blocks(), c.blocks);
        EXPECT_EQ(button("shareBtn"), c.share);
        EXPECT_EQ(button("deleteBtn"), c.remove);
        EXPECT_EQ(button("replayBtn"), "on");
    }
}

TEST_F(ArenaMailTest, ASharedReportShowsAloneAndClosingItLeavesTheScreen) {
    loginArena(true);
    // The report travels in extraMsg, so the module is opened by the event itself. No report list
    // has been delivered, and the detail has only this record to draw from.
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
         Value::map({{"moduleName", "ArenaMailModule"},
                     {"extraMsg", Value::map({{"type", "shares"}, {"info", detail(9, 1, Value::list(), Value::list())}})}}));
    step(0.5);
    ASSERT_TRUE(info().isVisible());
    EXPECT_EQ(button("shareBtn"), "off");
    EXPECT_EQ(button("deleteBtn"), "off") << "shared mode";
    EXPECT_EQ(view().getArenaMailPanel()->getTabs()->getCurPanelName(), std::nullopt) << "no tab selected";
    EXPECT_TRUE(sent(200105).empty());
    info().onClosePanelHandler();
    step(0.5);
    // With no tab selected there is nothing behind the detail, so closing it has to hide the whole
    // module; otherwise the player would be left on an empty screen.
    EXPECT_FALSE(state()->getModule("ArenaMailModule")->isVisible());
}

TEST_F(ArenaMailTest, DeletingAllSendsEveryRowAndEmptiesTheList) {
    // The times fall from 300 to 100, so list order equals id order and the request reads [1,2,3].
    // Report 2 is already read and has to go as well.
    openReports(Value::list({summary(1, 1, 300, 2), summary(2, 2, 200, 1), summary(3, 2, 100, 2)}));
    forgetSent();
    tap(list("ArenaMailPerPanel").child("downPanel/deleteBtn"));
    step(0.5);
    EXPECT_EQ(boxText(), "确定删除全部个人战报吗？");
    tapBox("okBtn");
    EXPECT_EQ(sent(200102), std::vector<std::string>{R"({"id":[1,2,3]})"});
    deliver(200102, Value::map({{"rs", 0}}));
    EXPECT_EQ(rows("ArenaMailPerPanel"), std::vector<std::string>{});
    EXPECT_EQ(counters("ArenaMailPerPanel"), "0/0");
}

TEST_F(ArenaMailTest, TheShareButtonOpensTheShareMenuMovedToItsRight) {
    openReports(Value::list());
    info().show();
    info().onUpdateData(detail(3, 1, Value::list(), Value::list()), false);
    step(0.5);
    auto* share = info().child<engine::Button>("downPanel/shareBtn");
    tap(share);
    step(0.2);
    // The menu hangs in the top layer and not under the detail, so it is searched for there.
    engine::Node* layer = state()->getLayer("uiTopLayer");
    auto* box = dynamic_cast<engine::Widget*>(find(layer, "sharePanel"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->getParent()->isVisible());
    const double at = share->getParent()->convertToWorldSpace(share->getPosition()).x;
    // Repeats the placing of the menu: a button right of 320 puts the box to its left by the box's
    // width, then 85 is taken off. With a width of 200, a button at 400 gives 400 - 200 - 85 = 115
    // and one at 300 gives 215. SHARE_SHIFT comes on top.
    const double placed = (at > 320 ? at - box->getContentSize().width : at) - 85;
    EXPECT_DOUBLE_EQ(box->getPositionX(), placed + game::ArenaMailInfoPanel::SHARE_SHIFT);
    tap(find(box, "worldBtn"));
    // The type 2 sent here is not the report's own type, which is 1; the id is what names the
    // report.
    EXPECT_EQ(sent(250000), std::vector<std::string>{R"({"type":2,"id":3,"shareType":1})"});
}

}  // namespace
}  // namespace entrytest
