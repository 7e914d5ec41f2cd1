// The mail reader and composer: the names a send goes to and the party a
// contact asks for, read mode's buttons by the mail, the send's checks, a
// send that stays in the composer until the server takes it, and where
// leaving the composer goes.
#include "modules/mail/panel/MailDetailPanel.h"

#include <gtest/gtest.h>

#include "MailFixture.h"
#include "engine/ui/Text.h"
#include "modules/mail/MailAddressing.h"

namespace entrytest {
namespace {

using engine::Value;

Value id(unsigned char low) { return Value(std::string({static_cast<char>(low), 0, 0, 0, 0, 0, 0, 0})); }
// Has the full length of an id, so it is not an empty string, yet the cases below expect it to be
// passed over like a field that is absent.
const Value ZERO = Value(std::string(8, '\0'));

TEST(MailAddressingTest, NamesDropEmptyPiecesAndKeepBlanks) {
    struct Case {
        std::string text;
        Value names;
    };
    // The first text splits into four pieces, two of them empty, and two names remain. Nothing is
    // trimmed, so the blank before the name in the second case stays part of it. A text of
    // separators alone and an empty one both give an empty list, not a null value.
    const Case cases[] = {
        {"马超;;黄忠;", Value::list({"马超", "黄忠"})},
        {" 马超;黄忠", Value::list({" 马超", "黄忠"})},
        {";;", Value::list()},
        {"", Value::list()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(game::splitMailNames(c.text), c.names);
    }
}

TEST(MailAddressingTest, TheContactIsTheFriendIdFirstOnlyForAMailAPlayerWrote) {
    struct Case {
        const char* name;
        Value detail;
        Value chosen;
    };
    // With senderType 1 the friendId is tried before the playerId, with the other values after it,
    // and an id that is zero or absent gives way to the other field. The fourth case has
    // senderType 2 and no playerId, so it falls back to friendId id(2). With neither usable the
    // result is a null Value.
    const Case cases[] = {
        {"a player's mail", Value::map({{"senderType", 1}, {"playerId", id(1)}, {"friendId", id(2)}}), id(2)},
        {"a player's mail, zero friend", Value::map({{"senderType", 1}, {"playerId", id(1)}, {"friendId", ZERO}}),
         id(1)},
        {"another mail", Value::map({{"senderType", 0}, {"playerId", id(1)}, {"friendId", id(2)}}), id(1)},
        {"another mail without a player", Value::map({{"senderType", 2}, {"friendId", id(2)}}), id(2)},
        {"nobody", Value::map({{"senderType", 1}, {"playerId", ZERO}}), Value()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::mailContactId(c.detail), c.chosen);
    }
}

struct MailDetailPanelTest : MailFixture {
    // Opens the reader the way the game does, through a successful read answer, so the store and
    // the view take part and the panel is not called directly.
    void read(const Value& info) {
        deliver(16, 160001, Value::map({{"rs", 0}, {"info", info}}));
    }
    // Not interchangeable with shown(): the reply and contact buttons are checked by their enabled
    // state, attackBtn and sendBtn by their visibility.
    bool enabled(const char* name) { return detail().child(name)->isEnabled(); }
    bool shown(const char* name) { return detail().child(name)->isVisible(); }
    // Needs the window open with the strip's write button within reach. type() clears each box
    // before it inserts, so an empty argument leaves the box empty whatever an earlier case wrote
    // there.
    void compose(const std::string& names, const std::string& title, const std::string& body) {
        tap(strip().child("writeBtn"));
        step(0.25);
        type(detail().getNameBox(), names);
        type(detail().getTitleBox(), title);
        type(detail().getContentBox(), body);
    }
};

TEST_F(MailDetailPanelTest, ReadModeOffersReplyOnlyForAPlayersMailAndContactOnlyWithAnId) {
    struct Case {
        const char* name;
        Value extra;
        bool reply, contact, helpButton;
    };
    // Reply depends on senderType alone, contact on a usable id alone. The third case has
    // senderType 1 but just a zero friendId, so it can be replied to and not contacted. The last
    // adds helpX, and that field brings up attackBtn.
    const Case cases[] = {
        {"a player's mail", Value::map({{"senderType", 1}, {"playerId", id(4)}}), true, true, false},
        {"not from a player", Value::map({{"senderType", 2}, {"playerId", id(4)}}), false, true, false},
        {"no party", Value::map({{"senderType", 1}, {"friendId", ZERO}}), true, false, false},
        {"with helpX", Value::map({{"senderType", 1}, {"helpX", 3}}), true, false, true},
    };
    startWith(Value::list({mailRecord(1, 3, 0, 100)}));
    openMail();
    int64_t next = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value info = mailRecord(next++, 3, 0, 100);
        // The plain record has no senderType and no ids, so a field that a case leaves out is
        // really absent and not zero.
        for (const auto& [key, value] : c.extra.entries()) info.set(key, value);
        read(info);
        ASSERT_TRUE(view().isPanelShown(game::MailDetailPanel::NAME));
        EXPECT_EQ(enabled("wBackBtn"), c.reply);
        EXPECT_EQ(enabled("contactBtn"), c.contact);
        EXPECT_EQ(shown("attackBtn"), c.helpButton);
        EXPECT_FALSE(shown("sendBtn"));
        // Closed after each case, so that the next assertion that the panel is shown proves that
        // the new answer opened it.
        detail().onClosePanelHandler();
    }
}

TEST_F(MailDetailPanelTest, ASendNeedsNamesTitleAndBodyAndGoesToEachName) {
    startWith(Value::list());
    openMail();
    struct Case {
        std::string names, title, body, toast;
    };
    // Exactly one field is empty in each case, so the toast tells which check stopped the send.
    // The order of the checks when several fields are empty is not covered.
    const Case cases[] = {
        {"", "会盟", "共讨董卓", "收件人不能为空！"},
        {"马超", "", "共讨董卓", "标题不能为空！"},
        {"马超", "会盟", "", "内容不能为空！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        compose(c.names, c.title, c.body);
        // Requests and toasts from opening the composer are dropped here, because the toast list
        // is compared whole and has to hold what this tap caused and nothing else.
        forgetSent();
        toasts.clear();
        tap(detail().child("sendBtn"));
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        EXPECT_TRUE(sent(160003).empty());
        detail().onClosePanelHandler();
    }
    compose("马超;;黄忠;", "会盟", "共讨董卓");
    stage.render("MailDetailPanel-compose");
    forgetSent();
    tap(detail().child("sendBtn"));
    // The repeated and the trailing separator leave no empty entry in the name list, and the body
    // travels under the key "context".
    EXPECT_EQ(sent(160003),
              std::vector<std::string>{R"({"name":["马超","黄忠"],"title":"会盟","context":"共讨董卓"})"});
}

TEST_F(MailDetailPanelTest, ARefusedSendKeepsWhatWasWrittenAndAnAcceptedOneShowsTheSentTab) {
    startWith(Value::list());
    openMail();
    compose("马超", "会盟", "共讨董卓");
    tap(detail().child("sendBtn"));
    // A negative rs is a refusal. The composer has to survive it with all three texts, since the
    // second tap below sends again without typing anything.
    deliver(16, 160003, Value::map({{"rs", -1}}));
    ASSERT_TRUE(view().isPanelShown(game::MailDetailPanel::NAME)) << "the composer stays";
    EXPECT_EQ(detail().getNameBox()->getText(), "马超");
    EXPECT_EQ(detail().getTitleBox()->getText(), "会盟");
    EXPECT_EQ(detail().child<engine::Text>("contentTxt")->getString(), "共讨董卓");

    tap(detail().child("sendBtn"));
    // The accepted answer carries the sent mail as a record of type 2, the kind listed under tab
    // 2. The composer closes and the strip is back, which shows that the window has returned to
    // its lists.
    deliver(16, 160003, Value::map({{"rs", 0}, {"info", Value::list({mailRecord(5, 2, 1, 900)})}}));
    EXPECT_FALSE(view().isPanelShown(game::MailDetailPanel::NAME));
    EXPECT_EQ(selectedTab(), 2);
    EXPECT_TRUE(view().isPanelShown(game::MailActionPanel::NAME));
}

TEST_F(MailDetailPanelTest, AComposerOpenedToWriteClosesTheWindowAndOneFromTheStripReturns) {
    startWith(Value::list({mailRecord(1, 3, 0, 100)}));
    // With isCloseModule set the composer is the whole purpose of the window, so leaving it closes
    // the window too. The name comes from the message and its box takes no touch.
    openMail(Value::map({{"type", "writeMail"}, {"isCloseModule", true}, {"name", "马超"}}));
    ASSERT_TRUE(view().isPanelShown(game::MailDetailPanel::NAME));
    EXPECT_EQ(detail().getNameBox()->getText(), "马超");
    EXPECT_FALSE(detail().getNameBox()->isTouchEnabled());
    tap(detail().child("exitBtn"));
    step(0.5);
    EXPECT_FALSE(windowShown());

    // With teamUnion set the label stands in for the name box and no name can be added.
    openMail(Value::map({{"type", "writeMail"}, {"isCloseModule", true}, {"teamUnion", true},
                         {"name", "马超;黄忠"}}));
    EXPECT_TRUE(shown("Label_8_1"));
    EXPECT_FALSE(shown("namePanel"));
    EXPECT_FALSE(enabled("addBtn"));
    tap(detail().child("exitBtn"));
    step(0.5);

    // Opened without a message, right after the teamUnion composer: leaving must lead back to the
    // lists, and the name box hidden by that earlier opening must be visible again.
    openMail();
    tap(strip().child("writeBtn"));
    EXPECT_FALSE(view().isPanelShown(game::MailPanel::NAME));
    tap(detail().child("exitBtn"));
    step(0.25);
    EXPECT_TRUE(windowShown());
    EXPECT_TRUE(view().isPanelShown(game::MailPanel::NAME));
    EXPECT_TRUE(shown("namePanel")) << "the close step showed the name box again";
    EXPECT_FALSE(shown("Label_8_1"));
}

TEST_F(MailDetailPanelTest, TheContactsCardBlocksMailAndWritesInThisWindow) {
    startWith(Value::list({mailRecord(1, 3, 0, 100)}));
    openMail();
    Value info = mailRecord(1, 3, 0, 100);
    info.set("senderType", 1);
    info.set("playerId", id(4));
    read(info);
    tap(detail().child("contactBtn"));
    step(0.25);
    ASSERT_EQ(sent(140001).size(), 1u);
    const Value card = Value::map({{"rs", 0}, {"info", Value::map({{"playerId", id(4)}, {"name", "马超"}})}});
    // An empty sentBlock means that the block request is not checked for that button.
    struct Case {
        const char* tapped;
        std::string sentBlock;
        bool composer;
    } cases[] = {
        {"shieldBtn", R"({"type":0,"playerId":"\u0004\u0000\u0000\u0000\u0000\u0000\u0000\u0000"})", false},
        {"writeBtn", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        // The mail is read anew for each case, because the write button turns the panel into a
        // composer. The card then opens from its answer alone, without another tap on contactBtn.
        read(info);
        deliver(14, 140001, card);
        // This local hides the fixture's shown() inside the loop, which is why sendBtn is checked
        // through isVisible() further down.
        component::UIWatchPlayerInfo* shown = detail().getWatchPlayInfoPanel();
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(shown->isVisible());
        // Sent requests are not cleared between the cases, so a block is recognised by the count
        // growing by one.
        const std::size_t blocks = sent(140005).size();
        tap(shown->getChildByName(c.tapped));
        step(0.5);
        EXPECT_FALSE(shown->isVisible());
        if (!c.sentBlock.empty()) {
            ASSERT_EQ(sent(140005).size(), blocks + 1);
            EXPECT_EQ(sent(140005).back(), c.sentBlock);
        }
        if (c.composer) {
            EXPECT_TRUE(state()->getModule("MailModule")->isVisible()) << "writing stays in the mail window";
            EXPECT_EQ(detail().getNameBox()->getText(), "马超");
            EXPECT_TRUE(detail().child("sendBtn")->isVisible());
        }
    }
}

}  // namespace
}  // namespace entrytest
