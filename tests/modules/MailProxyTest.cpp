// The mailbox store: summaries merged by id from every list, push and the
// login record, report kind 4 never kept, the read answer alone marking a
// mail read, deletes dropping both records, and the unread counts and the
// red dot following each answer.
#include "game/proxy/MailProxy.h"

#include <gtest/gtest.h>

#include "PlayerDataFixture.h"
#include "game/events/AppEvent.h"
#include "game/proxy/RedPointProxy.h"

namespace {

using engine::Value;
using game::AppEvent;
using game::MailProxy;

// type is the kind that the unread counts go by, mailType the kind of report inside. The two are
// independent, and the default mailType 0 is one the store keeps.
Value mail(int64_t id, int64_t type, int64_t state, int64_t mailType = 0) {
    return Value::map({{"id", id},
                       {"type", type},
                       {"state", state},
                       {"name", "马超"},
                       {"title", "t" + std::to_string(id)},
                       {"createTime", 1700000000 + id},
                       {"mailType", mailType}});
}

class MailProxyTest : public modulestest::PlayerDataFixture {
protected:
    MailProxyTest() { listen({AppEvent::PROXY_MAIL_INFO, AppEvent::PROXY_MAIL_CHECKINFO}); }
    // The store's total as the red dot shows it, read from entry 3 of the red point records.
    int64_t redDot() const { return redPoints.getRedPointInfos()[3].num; }
    std::vector<int64_t> ids() const {
        std::vector<int64_t> kept;
        for (const auto& [id, info] : mails.getShortInfos()) kept.push_back(id);
        return kept;
    }

    // Members are set up in the order they are declared, so redPoints is added before mails, and
    // both are there when the constructor's body starts to listen.
    game::RedPointProxy& redPoints = add(engine::make<game::RedPointProxy>());
    MailProxy& mails = add(engine::make<MailProxy>());
};

TEST_F(MailProxyTest, AReportOfKindFourIsNeverKeptWhereverItComesFrom) {
    struct Case {
        const char* name;
        int64_t cmdId;  // 20000 the login record
    };
    const Case cases[] = {{"the full list", 160000}, {"the push", 160007}, {"the login record", 20000},
                          {"a send answer", 160003}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the store between the sources. Otherwise mail 3 kept from the first one would
        // satisfy the checks for the rest.
        mails.resetAttr();
        // The filter goes by mailType and not by type: mail 2 is dropped with type 3 and mailType
        // 4, mail 3 stays with type 4 and mailType 1.
        const Value list = Value::list({mail(1, 4, 0, 4), mail(2, 3, 0, 4), mail(3, 4, 0, 1)});
        mails.syncNetRecv(c.cmdId,
                          Value::map({{"rs", 0}, {c.cmdId == 160003 ? "info" : "mails", list}}));
        EXPECT_EQ(ids(), std::vector<int64_t>{3});
        // The four numbers are the unread mails of types 1 to 4 in that order, so the one mail
        // kept counts in the last place.
        EXPECT_EQ(mails.getTb(), Value::list({0, 0, 0, 1}));
        EXPECT_EQ(redDot(), 1);
    }
}

TEST_F(MailProxyTest, AFullListMergesByIdAndNeverDropsAMail) {
    mails.syncNetRecv(160000, Value::map({{"rs", 0}, {"mails", Value::list({mail(1, 3, 0), mail(2, 1, 0)})}}));
    EXPECT_EQ(journal.back(), std::string(AppEvent::PROXY_MAIL_INFO) + ":" +
                                  Value::list({1, 0, 1, 0}).describe());

    // Mail 2 comes back as read, so type 1 falls to 0. Mail 5 is new and adds one to type 2, and
    // mail 1 still counts for type 3. That gives 0, 1, 1, 0 and a red dot of 2.
    mails.syncNetRecv(160000, Value::map({{"rs", 0}, {"mails", Value::list({mail(2, 1, 1), mail(5, 2, 0)})}}));
    EXPECT_EQ(ids(), (std::vector<int64_t>{1, 2, 5})) << "mail 1 stays though the list lacks it";
    EXPECT_EQ(mails.getShortInfos().at(2)["state"].asInt(), 1) << "a known id is replaced, state too";
    EXPECT_EQ(mails.getTb(), Value::list({0, 1, 1, 0}));
    EXPECT_EQ(redDot(), 2);
}

TEST_F(MailProxyTest, OnlyTheReadAnswerMarksAMailReadAndCachesIt) {
    mails.syncNetRecv(160000, Value::map({{"rs", 0}, {"mails", Value::list({mail(7, 3, 0), mail(8, 3, 0)})}}));
    // The caller passes the type too, but the request carries the id alone.
    mails.onTriggerNet160001Req(Value::map({{"id", 7}, {"type", 3}}));
    EXPECT_EQ(game.channel.sent.back()["obj"], Value::map({{"id", 7}}));
    EXPECT_EQ(redDot(), 2) << "asking changes nothing";
    EXPECT_TRUE(mails.getDetail(7).isNull());

    // The detail arrives with state 0, so the store itself has to mark mail 7 as read. Mail 8 is
    // left as the one unread.
    Value detail = mail(7, 3, 0);
    detail.set("context", "来战");
    const Value reply = Value::map({{"rs", 0}, {"info", detail}});
    mails.syncNetRecv(160001, reply);
    EXPECT_EQ(mails.getTb(), Value::list({0, 0, 1, 0}));
    EXPECT_EQ(redDot(), 1);
    EXPECT_EQ(mails.getDetail(7)["context"].asText(), "来战");
    // Listeners get the whole answer with its rs, not just the mail record inside it.
    EXPECT_EQ(journal.back(), std::string(AppEvent::PROXY_MAIL_CHECKINFO) + ":" + reply.describe());

    mails.syncNetRecv(160001, Value::map({{"rs", -1}}));
    EXPECT_EQ(mails.getAllDetailData().size(), 1u) << "an answer without a record stores nothing";
}

TEST_F(MailProxyTest, ADeleteDropsBothRecordsOfTheIdsItNames) {
    mails.syncNetRecv(160000,
                      Value::map({{"rs", 0}, {"mails", Value::list({mail(1, 3, 1), mail(2, 3, 0), mail(3, 1, 0)})}}));
    // Gives mail 1 a detail besides its summary, so that the delete has both records to drop. Mail
    // 2 has a summary alone, and 99 is unknown.
    mails.syncNetRecv(160001, Value::map({{"rs", 0}, {"info", mail(1, 3, 1)}}));
    mails.syncNetRecv(160004, Value::map({{"rs", 0}, {"idlist", Value::list({1, 2, 99})}}));
    EXPECT_EQ(ids(), std::vector<int64_t>{3}) << "an id the client does not hold changes nothing";
    EXPECT_TRUE(mails.getAllDetailData().empty());
    EXPECT_EQ(redDot(), 1);
}

TEST_F(MailProxyTest, ARefusedPushChangesNothingAndAnEmptyBoxCountsZero) {
    // The login record may come without a mail list, and the counts are then four zeros, not an
    // empty list.
    mails.syncNetRecv(20000, Value::map());
    EXPECT_EQ(mails.getTb(), Value::list({0, 0, 0, 0}));
    EXPECT_EQ(redDot(), 0);
    // Drops the events of the login record, so the refused push has to leave the journal empty.
    journal.clear();

    mails.syncNetRecv(160007, Value::map({{"rs", -3}, {"mails", Value::list({mail(1, 3, 0)})}}));
    EXPECT_TRUE(ids().empty());
    EXPECT_TRUE(journal.empty());

    // The same list with rs 0 is taken, which shows that the rs alone kept it out before.
    mails.syncNetRecv(160007, Value::map({{"rs", 0}, {"mails", Value::list({mail(1, 3, 0)})}}));
    EXPECT_EQ(ids(), std::vector<int64_t>{1});
    EXPECT_EQ(redDot(), 1);
}

TEST_F(MailProxyTest, TheTroopScreenFlagIsReadOnceAndLogoutEmptiesTheBox) {
    mails.syncNetRecv(160000, Value::map({{"rs", 0}, {"mails", Value::list({mail(1, 3, 0)})}}));
    mails.setCurrentState(true);
    // Reading the flag also clears it, so the second call gives false. A caller that needs the
    // value twice has to keep it.
    EXPECT_TRUE(mails.getCurrentState());
    EXPECT_FALSE(mails.getCurrentState());

    // Set again and not read, so the false at the end comes from resetAttr and not from an earlier
    // read.
    mails.setCurrentState(true);
    mails.resetAttr();
    EXPECT_TRUE(ids().empty());
    EXPECT_FALSE(mails.getCurrentState());
}

}  // namespace
