// The mail window over the real mailbox store: the tab it opens on and the
// badges, the lists newest first, a row opening from the cache or asking,
// the new-mail count answer, delete-all of a tab, the send answer's toasts
// and the new-mail count asked for at every close.
#include "modules/mail/MailModule.h"

#include <gtest/gtest.h>

#include "MailFixture.h"
#include "engine/ui/Text.h"
#include "game/const/TextWords.h"
#include "modules/mail/panel/MailMainPanel.h"
#include "modules/mail/panel/MailReportPanel.h"
#include "modules/mail/panel/MailSendPanel.h"

namespace entrytest {
namespace {

using engine::Value;

struct MailModuleTest : MailFixture {
    // Gives an empty text when the badge is hidden, so a badge that wrongly showed "0" would
    // differ from no badge. Tabs count from 1.
    std::string badge(int tab) {
        engine::Widget* tip = view().getMailPanel()->getTabs()->getTabItem(tab)->getChildWidgetByName("Image_tip");
        if (!tip->isVisible()) return "";
        return dynamic_cast<engine::Text*>(tip->getChildWidgetByName("count"))->getString();
    }
};

TEST_F(MailModuleTest, TheWindowOpensOnTheFirstTabWithUnreadMailAndBadgesEachTab) {
    struct Case {
        const char* name;
        Value mails;
        int tab;
        std::vector<std::string> badges;  // tabs 1 to 4
    };
    // State 0 is unread, and the type is not the tab number: type 3 belongs to tab 1, type 2 to
    // tab 2, type 4 to tab 3 and type 1 to tab 4. In the second case tabs 2 and 4 have unread
    // mail, so tab 2 is chosen though tab 4 has more. With nothing unread the choice is tab 1.
    const Case cases[] = {
        {"nothing unread", Value::list({mailRecord(1, 3, 1, 100)}), 1, {"", "", "", ""}},
        {"sent and system unread",
         Value::list({mailRecord(1, 3, 1, 100), mailRecord(2, 2, 0, 100), mailRecord(3, 1, 0, 100),
                      mailRecord(4, 1, 0, 100)}),
         2, {"", "1", "", "2"}},
        {"reports only", Value::list({mailRecord(5, 4, 0, 100)}), 3, {"", "", "1", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWith(c.mails);
        openMail();
        EXPECT_EQ(selectedTab(), c.tab);
        std::vector<std::string> badges;
        for (int tab = 1; tab <= 4; ++tab) badges.push_back(badge(tab));
        EXPECT_EQ(badges, c.badges);
        // The store merges lists by id and keeps mails that a new list lacks, so each case needs a
        // fresh game or the earlier mails would still be counted.
        endGame();
    }
}

TEST_F(MailModuleTest, AListShowsItsKindNewestFirstAndATapOpensTheCacheOrAsks) {
    startWith(Value::list({mailRecord(1, 3, 0, 100, "甲"), mailRecord(2, 3, 1, 300, "乙"),
                           mailRecord(3, 2, 0, 200, "丙"), mailRecord(4, 3, 0, 200, "丁")}));
    openMail();
    // Creation times 300, 200 and 100 put mail 2 first, then 4, then 1. Mail 3 is of type 2 and
    // belongs to another tab. Of the three listed, 1 and 4 are unread, hence the total of 3 and
    // the 2 below.
    EXPECT_EQ(rowNames(game::MailMainPanel::NAME), (std::vector<std::string>{"乙", "丁", "甲"}));
    EXPECT_EQ(strip().child<engine::Text>("total")->getString(), "3");
    EXPECT_EQ(strip().child<engine::Text>("notRead")->getString(), "2");
    stage.render("MailPanel-lists");

    auto* list = dynamic_cast<game::MailListPanel*>(view().getPanel(game::MailMainPanel::NAME));
    forgetSent();
    // The list holds just the summary of mail 1, so the full record has to be asked for.
    list->onReadMailReq(1);
    EXPECT_EQ(sent(160001), std::vector<std::string>{R"({"id":1})"});
    EXPECT_FALSE(view().isPanelShown(game::MailDetailPanel::NAME)) << "the mail opens with the answer";

    // The record still says state 0, so the unread count falls from 2 to 1 because the answer
    // arrived, not because of the state it carries.
    Value info = mailRecord(1, 3, 0, 100, "甲");
    info.set("context", "来战");
    deliver(16, 160001, Value::map({{"rs", 0}, {"info", info}}));
    EXPECT_TRUE(view().isPanelShown(game::MailDetailPanel::NAME));
    EXPECT_EQ(strip().child<engine::Text>("notRead")->getString(), "1") << "read now";
    // Without this close the last check would pass on the panel left open by the answer.
    detail().onClosePanelHandler();

    forgetSent();
    list->onReadMailReq(1);
    EXPECT_TRUE(sent(160001).empty()) << "a mail read in this run opens from the cache";
    EXPECT_TRUE(view().isPanelShown(game::MailDetailPanel::NAME));
}

TEST_F(MailModuleTest, ANewMailCountIsToastedAndFetchesTheListAndClosingAsksForIt) {
    startWith(Value::list({mailRecord(1, 3, 1, 100)}));
    openMail();
    forgetSent();
    deliver(16, 160002, Value::map({{"rs", 0}, {"num", 2}}));
    EXPECT_EQ(toasts.back(), "您有2封新邮件");
    EXPECT_EQ(sent(160000).size(), 1u);

    // Mail 1 is already read and the new mail 9 is an unread type 4, so the choice moves from tab
    // 1 to tab 3.
    deliver(16, 160000, Value::map({{"rs", 0}, {"mails", Value::list({mailRecord(9, 4, 0, 500)})}}));
    EXPECT_EQ(selectedTab(), 3) << "the tab choice runs again";

    forgetSent();
    view().getMailPanel()->onClosePanelHandler();
    step(0.5);
    EXPECT_EQ(sent(160002).size(), 1u);
    EXPECT_FALSE(windowShown());
}

TEST_F(MailModuleTest, DeleteAllSendsEveryMailOfTheTabAfterTheConfirmation) {
    startWith(Value::list({mailRecord(1, 4, 0, 100), mailRecord(2, 4, 1, 100), mailRecord(3, 3, 0, 100)}));
    openMail();
    ASSERT_EQ(selectedTab(), 1);
    // The unread mail 3 made the window open on tab 1. selectKind takes the mail type, not the tab
    // index, so 4 leads to the reports.
    view().getMailPanel()->selectKind(4);
    forgetSent();
    tap(strip().child("littleBtn"));
    step(0.25);
    EXPECT_EQ(boxText(), game::TextWords::getTextWord(game::MailActionPanel::DELETE_ALL_TEXT).value_or(""));
    EXPECT_TRUE(sent(160004).empty()) << "nothing before the OK";
    tapBox("okBtn");
    // Both reports are named, the unread one and the read one, while mail 3 of the other tab is
    // left out.
    EXPECT_EQ(sent(160004), std::vector<std::string>{R"({"idlist":[1,2]})"});

    deliver(16, 160004, Value::map({{"rs", 0}, {"idlist", Value::list({1, 2})}}));
    EXPECT_TRUE(rowNames(game::MailReportPanel::NAME).empty());
    toasts.clear();
    // Now that the answer has emptied the tab, the same button gives this toast and no other.
    tap(strip().child("littleBtn"));
    EXPECT_EQ(toasts, std::vector<std::string>{"当前没有可删除的邮件"});
}

TEST_F(MailModuleTest, ASendAnswerNamesWhoDidNotGetItAndShowsTheSentTab) {
    startWith(Value::list({mailRecord(1, 3, 0, 100)}));
    openMail();
    // The answer succeeds although two names failed. Each failed name gets its own toast in the
    // order of the list, and the window still moves from tab 1 to the sent tab with the new mail
    // in it.
    deliver(16, 160003, Value::map({{"rs", 0},
                                    {"info", Value::list({mailRecord(7, 2, 1, 900, "马超")})},
                                    {"notGetNameList", Value::list({"无名氏", "曹操"})}}));
    EXPECT_EQ(toasts, (std::vector<std::string>{"玩家'无名氏'发送失败!", "玩家'曹操'发送失败!"}));
    EXPECT_EQ(selectedTab(), 2);
    EXPECT_EQ(rowNames(game::MailSendPanel::NAME), std::vector<std::string>{"马超"});
}

}  // namespace
}  // namespace entrytest
