// The development server's mail: the welcome mail a role's first mail
// request brings, reading and deleting, sending between roles and to
// scripted players with the names nobody received named back, and a system
// mail's attachments given once.
#include "support/devserver/DevMailRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevWorld.h"

namespace devservertest {
namespace {

using testsupport::DevMailRules;

// The helpers read the box through real requests and not from the server's state, so a check sees
// what a client would see.
struct DevMailRulesTest : DevServerFixture {
    // Asks for the list anew each time, so a state or count taken from it is the current one. When
    // this is a role's first mail request, it also brings the welcome mail.
    Value mails(LoopbackWebSocketClient& client) { return call(client, 16, 160000)["mails"]; }
    // Gives the first mail of a type, or a null Value when the box holds none; a test that depends
    // on the mail checks isMap() first. Type 1 is the welcome, 2 a sender's own copy and 3 a mail
    // received from a player.
    Value named(LoopbackWebSocketClient& client, int64_t type) {
        for (const Value& mail : mails(client).items())
            if (mail["type"] == Value(type)) return mail;
        return Value();
    }
    // The login has to come first: it makes the role whose name is then written directly. Mails
    // are addressed by that name, not by the account.
    LoopbackWebSocketClient& player(const std::string& account, const std::string& name) {
        LoopbackWebSocketClient& client = loggedIn(account);
        server.world().role(account)->name = name;
        return client;
    }
};

TEST_F(DevMailRulesTest, TheFirstMailRequestBringsTheWelcomeMailAndReadingMarksIt) {
    LoopbackWebSocketClient& client = loggedIn("c1");
    // The number counts unread mails: 1 here, and 0 after the welcome has been read below.
    EXPECT_EQ(call(client, 16, 160002)["num"], Value(1)) << "the welcome is counted";
    const Value push = pushed(160007);
    ASSERT_EQ(push["mails"].size(), 1u) << "and pushed";
    EXPECT_EQ(push["mails"][0]["title"].asText(), DevMailRules::WELCOME_TITLE);

    const Value welcome = named(client, 1);
    EXPECT_EQ(welcome["state"], Value(0));
    // Reading moves state from 0 to 1 but leaves extracted at 0, since taking the attachments is a
    // request of its own.
    const Value read = call(client, 16, 160001, Value::map({{"id", welcome["id"]}}));
    EXPECT_EQ(read["info"]["extracted"], Value(0));
    EXPECT_EQ(named(client, 1)["state"], Value(1));
    EXPECT_EQ(call(client, 16, 160002)["num"], Value(0));
    EXPECT_EQ(call(client, 2, 20000)["mails"].size(), 1u) << "the role data lists the box";
    EXPECT_EQ(call(client, 16, 160001, Value::map({{"id", 999}}))["rs"], Value(DevMailRules::UNKNOWN));
}

TEST_F(DevMailRulesTest, AMailReachesARoleAndAScriptedPlayerAndNamesTheRest) {
    LoopbackWebSocketClient& sender = player("c1", "曹操");
    LoopbackWebSocketClient& other = player("c2", "刘备");
    // Two of the four names are reached: a role and a scripted player. The unknown name and the
    // sender's own come back in the order asked, and rs stays 0 although part of the list failed.
    const Value reply = call(sender, 16, 160003,
                             Value::map({{"name", Value::list({"刘备", "马超", "无名氏", "曹操"})},
                                         {"title", "会盟"},
                                         {"context", "共讨董卓"}}));
    EXPECT_EQ(reply["rs"], Value(0));
    EXPECT_EQ(reply["notGetNameList"].toJson(), R"(["无名氏","曹操"])");
    ASSERT_EQ(reply["info"].size(), 2u);
    EXPECT_EQ(reply["info"][0]["type"], Value(2));
    EXPECT_EQ(reply["info"][1]["name"].asText(), "马超");

    // The recipient's copy is of type 3 and carries the sender's name, where the sender's copy
    // above carries the recipient's.
    const Value received = named(other, 3);
    ASSERT_TRUE(received.isMap());
    EXPECT_EQ(received["name"].asText(), "曹操");
    const Value detail = call(other, 16, 160001, Value::map({{"id", received["id"]}}))["info"];
    EXPECT_EQ(detail["context"].asText(), "共讨董卓");
    EXPECT_EQ(detail["senderType"], Value(1));
    EXPECT_EQ(detail["playerId"].asText(),
              testsupport::DevRole::idBytes(server.world().role("c1")->playerId()));

    Value crowd = Value::list();
    // The <= makes one name more than the limit. All are the same name, so repeats count towards
    // the limit.
    for (std::size_t i = 0; i <= DevMailRules::MAX_RECIPIENTS; ++i) crowd.push("马超");
    EXPECT_EQ(call(sender, 16, 160003, Value::map({{"name", crowd}, {"title", "t"}, {"context", "c"}}))["rs"],
              Value(DevMailRules::TOO_MANY));
}

TEST_F(DevMailRulesTest, AttachmentsAreGivenOnceAndADeleteAnswersWhatWentAway) {
    LoopbackWebSocketClient& client = loggedIn("c1");
    testsupport::DevRole& role = *server.world().role("c1");
    const int64_t before = role.item(3131);
    // This first mail request creates the welcome mail, so its id is known before the claim.
    const Value welcome = named(client, 1);

    EXPECT_EQ(call(client, 16, 160006, Value::map({{"mailId", welcome["id"]}}))["rs"], Value(0));
    EXPECT_EQ(role.item(3131), before + 2);
    EXPECT_TRUE(pushed(20007).isMap()) << "the goods are pushed";
    EXPECT_EQ(call(client, 16, 160006, Value::map({{"mailId", welcome["id"]}}))["rs"], Value(DevMailRules::TAKEN));
    EXPECT_EQ(role.item(3131), before + 2);

    // 777 is no mail of this box. The rest of the list is still deleted, and the answer holds just
    // the id that went.
    const Value removed = call(client, 16, 160004, Value::map({{"idlist", Value::list({welcome["id"], 777})}}));
    EXPECT_EQ(removed["idlist"], Value::list({welcome["id"]}));
    EXPECT_EQ(mails(client).size(), 0u);
    EXPECT_EQ(call(client, 16, 160005, Value::map({{"battleId", 5}}))["rs"], Value(DevMailRules::UNKNOWN));
}

}  // namespace
}  // namespace devservertest
