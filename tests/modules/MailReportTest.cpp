// The report and system-mail viewer with its sections: the buttons a report
// offers by its kind, its battle, its position and the chat channel it was
// shared in; loss items of zero, one and two rows; the notes that a side lost
// nothing; bars of a total of 0; a system mail's attachments taken once.
#include "modules/mail/panel/MailReportInfoPanel.h"

#include <gtest/gtest.h>

#include "MailFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "modules/mail/panel/MailListPanel.h"

namespace entrytest {
namespace {

using engine::Value;

// Makes n loss rows with the counts 10, 11, 12 and so on, so a row can be told by its number: the
// sixth has 15. For 0 the list is empty, not absent.
Value lost(int n) {
    Value list = Value::list();
    for (int i = 0; i < n; ++i) list.push(Value::map({{"typeid", 101}, {"num", 10 + i}}));
    return list;
}

// A complete report with id 40, in which a tweak replaces a whole top-level entry of infos and is
// not merged into it. Passing a resourcePanel with just a cityIcon, for example, also removes its
// type and info.
Value report(int64_t mailType, const Value& tweaks = Value::map()) {
    Value infos = Value::map(
        {{"mailType", mailType}, {"isPerson", 0}, {"haveBattle", 1}, {"battleId", 77},
         {"reward", Value::list({Value::map({{"power", 401}, {"typeid", 3131}, {"num", 2}})})},
         {"InfoPanel", Value::map({{"aim", "黄巾山贼"}, {"posX", 12}, {"posY", 30}, {"name", "黄巾山贼"},
                                   {"level", 3}, {"time", 1700000000}, {"result", 0}, {"honner", 5},
                                   {"posSoldier", "步兵"}})},
         {"cityPanel", Value::map({{"myName", "赵云"}, {"oName", "黄巾山贼"}, {"attackIcon", 50},
                                   {"defentIcon", 60}, {"attackAddBoom", 3}, {"defentAddBoom", -4},
                                   {"attackCurrBoom", 50}, {"attackTotalBoom", 200}})},
         {"resourcePanel", Value::map({{"type", 0}, {"cityIcon", 60},
                                       {"info", Value::map({{"posCount", Value::list({1200, 300})}})}})},
         {"lostSerPanel", Value::map({{"firstHand", 0},
                                      {"attackItem", Value::map({{"name", "赵云"}, {"ftLost", lost(2)}})},
                                      {"defentItem", Value::map({{"name", "黄巾山贼"}, {"ftLost", lost(1)}})}})}});
    for (const auto& [key, value] : tweaks.entries()) infos.set(key, value);
    return Value::map({{"id", 40}, {"type", 4}, {"name", "黄巾山贼"}, {"infos", infos}});
}

struct MailReportTest : MailFixture {
    game::MailReportInfoPanel& viewer() { return *view().getReportInfoPanel(); }
    // Hands the record straight to the viewer, past the server and the mailbox. A null share
    // stands for a report that was not opened from a chat channel.
    void showReport(const Value& record, const Value& share = Value()) {
        viewer().show();
        viewer().updateListData(record, false, share);
        step(0.1);
    }
    // Covers the report's button row alone. The attachment button of a system mail sits in
    // btnPanel2 and has to be looked up by its own path.
    bool on(const char* button) { return viewer().child(std::string("downPanel/btnPanel1/") + button)->isEnabled(); }
    engine::Widget* item(const char* name) { return viewer().child(std::string("ListView_2/") + name); }
    // A text that is missing and one that is invisible both give "<hidden>", which keeps them
    // apart from a visible label that is empty.
    std::string label(engine::Widget* from, const char* path) {
        auto* text = framework::BasicPanel::child<engine::Text>(from, path);
        return text && text->isVisible() ? text->getString() : "<hidden>";
    }
};

TEST_F(MailReportTest, TheButtonsFollowTheReportItsBattleItsPositionAndTheChannelItWasSharedIn) {
    struct Case {
        const char* name;
        int64_t mailType;
        Value tweaks;
        Value share;
        // replay, share, write, attack, delete
        std::vector<bool> buttons;
    };
    // A position of -1, -1 counts as none, which takes the attack button away even from an attack
    // report of one's own.
    const Value noPlace = Value::map({{"aim", "某处"}, {"posX", -1}, {"posY", -1}});
    // Replay needs haveBattle and a battleId other than 0, and the spy reports do not offer it.
    // Share, write and delete go away once the report comes from a channel. Index 1, the world,
    // leaves replay alone, while index 2, the legion, also leaves attack if there is a position.
    // The camp, a resourcePanel with cityIcon 10, loses attack as well.
    const Case cases[] = {
        {"an attack report", 1, Value::map(), Value(), {true, true, true, true, true}},
        {"a defence without a battle", 2, Value::map({{"haveBattle", 0}}), Value(), {false, true, true, true, true}},
        {"a battle without its record", 1, Value::map({{"battleId", 0}}), Value(), {false, true, true, true, true}},
        {"a spy report on a resource point", 3, Value::map({{"isPerson", 1}}), Value(),
         {false, false, false, true, true}},
        {"no position", 1, Value::map({{"InfoPanel", noPlace}}), Value(), {true, true, true, false, true}},
        {"shared in the world", 1, Value::map(), Value::map({{"index", 1}}), {true, false, false, false, false}},
        {"a spy report shared in the world", 3, Value::map(), Value::map({{"index", 1}}),
         {false, false, false, false, false}},
        {"shared in the legion", 1, Value::map(), Value::map({{"index", 2}}), {true, false, false, true, false}},
        {"a spy report on a camp shared in the legion", 3,
         Value::map({{"resourcePanel", Value::map({{"cityIcon", 10}})}}), Value::map({{"index", 2}}),
         {false, false, false, false, false}},
        {"shared in the legion without a position", 1, Value::map({{"InfoPanel", noPlace}}),
         Value::map({{"index", 2}}), {true, false, false, false, false}},
    };
    startWith(Value::list());
    openMail();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showReport(report(c.mailType, c.tweaks), c.share);
        EXPECT_EQ((std::vector<bool>{on("againBtn"), on("shareBtn"), on("writeBtn"), on("attackBtn"), on("deleteBtn")}),
                  c.buttons);
    }
}

TEST_F(MailReportTest, LossItemsTakeNoneOneOrTwoRowsAndANoteSaysWhoLostNothing) {
    struct Case {
        int attackerLost, defenderLost;
        double attackerGrowth;  // over the layout's two rows
        std::string attackerNote, defenderNote;
    };
    // Losses stand three to a row and a row is 83 high: four need both rows, two or three need
    // one, none needs no row and shrinks the item by 166. A side without losses gets the plain
    // note if the other side lost something, but when neither did, each note names its side.
    const Case cases[] = {
        {4, 0, 0, "<hidden>", "无损失"},
        {2, 0, -83, "<hidden>", "无损失"},
        {0, 0, -166, "我方无损失", "敌方无损失"},
        {0, 7, -166, "无损失", "<hidden>"},
        {3, 3, -83, "<hidden>", "<hidden>"},
    };
    startWith(Value::list());
    openMail();
    // Height of the item with both rows in place. The cases therefore expect 290, 207, 124, 124
    // and 207.
    const double laidOut = 290;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.attackerLost) + " and " + std::to_string(c.defenderLost));
        // One viewer takes all the cases in turn, from two rows to none and back to one, so each
        // height must be worked out from the layout and not from the height the last report left.
        showReport(report(1, Value::map({{"lostSerPanel",
                                          Value::map({{"attackItem", Value::map({{"name", "赵云"}, {"ftLost", lost(c.attackerLost)}})},
                                                      {"defentItem", Value::map({{"name", "山贼"}, {"ftLost", lost(c.defenderLost)}})}})}})));
        EXPECT_EQ(item("Panel_lostBegin")->getContentSize().height, laidOut + c.attackerGrowth);
        EXPECT_EQ(label(item("Panel_lostBegin"), "nameInfoPanel/noteam"), c.attackerNote);
        EXPECT_EQ(label(item("Panel_lostEnd"), "nameInfoPanel/noteam"), c.defenderNote);
    }
    // Seven losses for the defender, with no entry at all for the attacker and no name.
    showReport(report(1, Value::map({{"lostSerPanel",
                                      Value::map({{"defentItem", Value::map({{"ftLost", lost(7)}})}})}})));
    int slots = 0;
    // The image numbers run on across the rows: 1 to 3 are in Panel_lost1, 4 to 6 in Panel_lost2.
    for (int i = 1; i <= 6; ++i)
        slots += framework::BasicPanel::child(item("Panel_lostEnd"), "Panel_lost" + std::to_string(i <= 3 ? 1 : 2) +
                                                                          "/Image" + std::to_string(i))->isVisible();
    EXPECT_EQ(slots, 6) << "at most six losses are shown";
    // The sixth row holds 10 + 5 = 15 and is shown as a loss with a minus. The seventh, 16, has no
    // slot.
    EXPECT_EQ(label(framework::BasicPanel::child(item("Panel_lostEnd"), "Panel_lost2/Image6"), "count"), "-15");
}

TEST_F(MailReportTest, AProsperityBarOfATotalOfZeroStaysEmpty) {
    startWith(Value::list());
    openMail();
    // With a total of 0 there is no share to work out, so the bar stays at 0 while the label still
    // gives both numbers as they came.
    showReport(report(1, Value::map({{"cityPanel", Value::map({{"attackCurrBoom", 40}, {"attackTotalBoom", 0},
                                                                {"defentIcon", 60}})}})));
    auto* bar = framework::BasicPanel::child<engine::LoadingBar>(item("Panel_city"), "ProgressBar");
    EXPECT_EQ(bar->getPercent(), 0);
    EXPECT_EQ(label(item("Panel_city"), "frong"), "40/0");
    // The standard report has 50 of 200, which is 25 percent. Seen on the same bar, it proves that
    // the 0 before was a result and not a bar that is never set.
    showReport(report(1));
    EXPECT_EQ(bar->getPercent(), 25);
    stage.render("MailReportInfoPanel-attack");
}

TEST_F(MailReportTest, ASystemMailsAttachmentsAreTakenOnceAndTheReportReplaysItsBattle) {
    Value mail = Value::map({{"id", 3}, {"type", 1}, {"state", 0}, {"title", "欢迎"}, {"context", "主公"},
                             {"extracted", 0},
                             {"reward", Value::list({Value::map({{"power", 401}, {"typeid", 3131}, {"num", 2}})})}});
    startWith(Value::list({mail}));
    openMail();
    // A mail of type 1 is answered like any other read, but it opens in the report viewer instead
    // of the mail reader.
    deliver(16, 160001, Value::map({{"rs", 0}, {"info", mail}}));
    ASSERT_TRUE(view().isPanelShown(game::MailReportInfoPanel::NAME));
    auto* take = viewer().child<engine::Button>("downPanel/btnPanel2/getExterBtn");
    EXPECT_TRUE(take->isEnabled());
    forgetSent();
    tap(take);
    EXPECT_EQ(sent(160006), std::vector<std::string>{R"({"mailId":3})"});
    // The answer has no mail id, yet the button must change at once to its taken state.
    deliver(16, 160006, Value::map({{"rs", 0}}));
    EXPECT_FALSE(take->isEnabled());
    EXPECT_EQ(take->getTitleText(), "已领取");
    viewer().onClosePanelHandler();
    EXPECT_TRUE(windowShown()) << "a mail opened from its tab returns to the lists";

    game::MailListPanel* list = view().getMailPanel()->listOfKind(1);
    // Mail 3 was read above, so it opens from the cache. The cached record still came with
    // extracted 0, so taking the attachments must be remembered on the client or the button would
    // be offered again.
    list->onReadMailReq(3);
    EXPECT_FALSE(take->isEnabled()) << "also when opened again from the cache";

    showReport(report(1));
    forgetSent();
    tap(viewer().child("downPanel/btnPanel1/againBtn"));
    // The replay asks by the battle's id, 77 from the report's infos, and not by the mail's id 40.
    EXPECT_EQ(sent(160005), std::vector<std::string>{R"({"battleId":77})"});
}

TEST_F(MailReportTest, AReportHandedOverWholeClosesTheWindowWithTheViewer) {
    startWith(Value::list());
    struct Case {
        const char* what;
        Value open;
        bool deletable, attack;  // the world channel's share offers only the replay
    };
    // The two kinds of message name the report differently: "report" for mailInfos, "info" for
    // shares. The spy report from the map has no share index and so keeps its delete button, which
    // neither shared report has.
    const std::vector<Case> cases{
        {"the world map's spy report", Value::map({{"type", "mailInfos"}, {"mailId", 40}, {"report", report(3)}}),
         true, true},
        {"a report shared in the world channel", Value::map({{"type", "shares"}, {"info", report(1)}, {"index", 1}}),
         false, false},
        {"a report shared in the legion channel", Value::map({{"type", "shares"}, {"info", report(1)}, {"index", 2}}),
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openMail(c.open);
        ASSERT_TRUE(view().isPanelShown(game::MailReportInfoPanel::NAME));
        EXPECT_EQ(on("deleteBtn"), c.deletable);
        EXPECT_EQ(on("attackBtn"), c.attack);
        // These reports did not come from a tab, so there are no lists to return to and the window
        // goes with the viewer. The loop relies on this, since each case opens the window again.
        viewer().onClosePanelHandler();
        step(0.5);
        EXPECT_FALSE(windowShown());
    }
}

TEST_F(MailReportTest, TheShareButtonOpensTheShareMenuForTheReport) {
    startWith(Value::list());
    openMail();
    showReport(report(1));
    tap(viewer().child("downPanel/btnPanel1/shareBtn"));
    step(0.2);
    // The share menu lives in the top layer and not under the viewer, so it is searched from
    // there. If it is not found the cast gives null, which the next check catches.
    auto* box = dynamic_cast<engine::Widget*>(find(state()->getLayer("uiTopLayer"), "sharePanel"));
    ASSERT_NE(box, nullptr);
    // Visibility is checked on the parent of sharePanel, not on the panel itself.
    ASSERT_TRUE(box->getParent()->isVisible());
    tap(find(box, "legionBtn"));
    step(0.25);
    std::vector<std::string> shares;
    // Goes through everything the server has received and keeps the share command, so a second
    // share sent by mistake would make the list too long.
    for (const auto& [message, fields] : gameServer.received())
        if (message.cmdId == 250000) shares.push_back(fields.toJson());
    // The id is the report's own 40, and the legion button gives shareType 2, the same number that
    // marks the legion channel in the cases above.
    EXPECT_EQ(shares, std::vector<std::string>{R"({"type":3,"id":40,"shareType":2})"});
}

}  // namespace
}  // namespace entrytest
