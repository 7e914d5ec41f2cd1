// The legion store's own legion: the 220200 record and members, the edit of
// the joining rules sent as changed keys and kept once the server accepts
// it, the member, job and application replies, the leave steps, and every
// refusal leaving the store as it was.
#include "game/proxy/LegionProxy.h"

#include <gtest/gtest.h>

#include "LegionFixture.h"
#include "game/events/AppEvent.h"

namespace {

using engine::Value;
using game::AppEvent;
namespace P = game::PlayerPowerDefine;

// Four custom job slots of which the first alone has a name, so an unnamed slot can be told from a
// renamed one later. Slot n sits at position n - 1 of the list: slot 3 is read back as
// customJobInfos[2].
Value customJobs() {
    Value jobs = Value::list();
    for (int64_t slot = 1; slot <= 4; ++slot)
        jobs.push(Value::map({{"index", slot}, {"name", slot == 1 ? "先锋" : ""}, {"curNum", 0}}));
    return jobs;
}

// The starting record that the edit cases are compared with: joinType 1, both conditions 0 and
// this notice. curNum 3 matches the three members that joined() adds, so accepting one more must
// give 4.
Value mineInfo(int64_t job) {
    return Value::map({{"name", "西凉铁骑"}, {"leaderName", "马超"}, {"level", 3}, {"curNum", 3},
                       {"maxNum", 16}, {"joinType", 1}, {"joinCond1", 0}, {"joinCond2", 0},
                       {"notice", "招贤纳士"}, {"affiche", ""}, {"mineJob", job},
                       {"customJobInfos", customJobs()}});
}

// Drives the proxy by calling its request and reply handlers directly and judges it by two things:
// what its getters return afterwards and which lines its events leave in the journal.
class LegionProxyTest : public modulestest::LegionFixture {
protected:
    // The initialiser of store runs before this body, so the proxy is already added when the role
    // logs in and the listeners attach. An event without a listener leaves no trace in the
    // journal; a new event has to be subscribed to here before a test can expect it or its
    // absence.
    LegionProxyTest() {
        loginRole(7);
        listen({AppEvent::PROXY_LEGION_INFO_UPDATE, AppEvent::PROXY_LEGION_MEMBER_UPDATE,
                AppEvent::PROXY_LEGION_EXIT_INFO, AppEvent::PROXY_LEGION_APPROVE_POINT_UPDATE,
                AppEvent::PROXY_LEGION_MAINSCENE_BUILDING_UPDATE, AppEvent::PROXY_UPDATE_ROLE_INFO});
        listenModuleClose();
    }
    // The player at `job` with 马超 the leader (id 2) and 庞德 (id 3) a member.
    void joined(int64_t job = 7) {
        // The state is built through the real 220200 handler, not by setting fields, so a call
        // also replaces whatever an earlier round of a loop left in the record and the member
        // list.
        store.onTriggerNet220200Resp(Value::map(
            {{"rs", 0},
             {"mineInfo", mineInfo(job)},
             {"memberInfos", Value::list({modulestest::legionMember(selfId, SELF, job),
                                          modulestest::legionMember(modulestest::playerIdOf(2), "马超", 6),
                                          modulestest::legionMember(modulestest::playerIdOf(3), "庞德", 5)})}}));
        // The reply may announce itself; clearing here lets a test count just the events of its
        // own step.
        journal.clear();
    }
    // Joins the record, the members, the pending count and the role's legion id into one text, so
    // a single comparison notices a change in any of the four. A count that was never received
    // shows as -1, which keeps it apart from a real 0.
    std::string snapshot() const {
        return store.getMineInfo().toJson() + " " + store.getMemberInfoList().toJson() + " " +
               std::to_string(store.getApprovePoint().value_or(-1)) + " " +
               std::to_string(role.getRoleAttrValue(P::POWER_LegionId));
    }
    // Cuts a journal line at its first colon, so "close:{...}" becomes "close". A line without a
    // colon is kept whole, because find() then returns npos and substr() takes everything.
    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const std::string& line : journal) names.push_back(line.substr(0, line.find(':')));
        return names;
    }
    // Closing a module is a request sent under "module_event", with the module's name in the data,
    // so it gets its own listener. Its lines start with "close:" followed by that data.
    void listenModuleClose() {
        auto listener = engine::make<frameworktest::TestListener>("close", journal);
        listener->recordData();
        centre.addEventListener(Value("module_event"), Value("module_close_event"), listener->callback());
        // The member keeps a reference, so the listener lives at least as long as the test does.
        closes = listener;
    }
    engine::RefPtr<frameworktest::TestListener> closes;
    game::LegionProxy& store = add(engine::make<game::LegionProxy>());
};

// The numbers in updateList are the one-based places of the changed keys in the order joinType,
// joinCond1, joinCond2, notice. Changing joinCond1 and notice therefore gives 2 and 4, and the
// unchanged keys are left out of the message.
TEST_F(LegionProxyTest, AnEditSendsTheChangedKeysAndIsKeptOnlyWhenAccepted) {
    struct Case {
        const char* what;
        Value edit;
        Value sent;     // null: nothing sent
        // The server's answer: 0 accepts, 12 stands in as a refusal. The first case never gets to
        // use it, since nothing is sent.
        int64_t rs;
        std::string notice, joinCond1;  // the record after the reply
    } cases[] = {
        {"nothing changed", Value::map({{"joinType", 1}, {"joinCond1", 0}, {"joinCond2", 0}, {"notice", "招贤纳士"}}),
         Value(), 0, "招贤纳士", "0"},
        {"the notice alone", Value::map({{"joinType", 1}, {"joinCond1", 0}, {"joinCond2", 0}, {"notice", "只收勇士"}}),
         Value::map({{"notice", "只收勇士"}, {"updateList", Value::list({4})}}), 0, "只收勇士", "0"},
        {"two keys in list order", Value::map({{"joinType", 1}, {"joinCond1", 30}, {"joinCond2", 0}, {"notice", "只收勇士"}}),
         Value::map({{"joinCond1", 30}, {"notice", "只收勇士"}, {"updateList", Value::list({2, 4})}}), 0, "只收勇士", "30"},
        {"refused", Value::map({{"joinType", 1}, {"joinCond1", 30}, {"joinCond2", 0}, {"notice", "只收勇士"}}),
         Value::map({{"joinCond1", 30}, {"notice", "只收勇士"}, {"updateList", Value::list({2, 4})}}), 12, "招贤纳士", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the old record back for each case. Without it the third case would start with the
        // notice accepted in the second, and that notice would no longer count as changed.
        joined();
        game.channel.sent.clear();
        // The request writes updateList into the record it is handed, so it works on a clone and
        // the table of cases stays as written.
        Value edit = c.edit.clone();
        store.onTriggerNet220210Req(edit);
        EXPECT_TRUE(journal.empty()) << "nothing is applied before the answer";
        // An edit without changes still gets its list, an empty one, but no message leaves. There
        // is no reply to play back, hence the early continue.
        if (c.sent.isNull()) {
            EXPECT_TRUE(game.channel.sent.empty());
            EXPECT_EQ(edit["updateList"], Value::list());
            continue;
        }
        // An assertion that stops the test, because the next line reads the first sent message and
        // needs one to be there.
        ASSERT_EQ(sentCommands(), std::vector<int64_t>{220210});
        EXPECT_EQ(game.channel.sent[0]["obj"], c.sent);
        EXPECT_EQ(edit["updateList"], c.sent["updateList"]) << "the caller's record gets the list";
        EXPECT_EQ(store.getMineInfo()["notice"], Value("招贤纳士"));
        // The reply carries nothing but rs. The new values can only come from what the store kept
        // of the request, which is why a refusal must drop them again.
        store.onTriggerNet220210Resp(Value::map({{"rs", c.rs}}));
        EXPECT_EQ(store.getMineInfo()["notice"].asText(), c.notice);
        EXPECT_EQ(std::to_string(store.getMineInfo()["joinCond1"].asInt()), c.joinCond1);
        // One event tells the screens about an accepted edit; a refused one has nothing to redraw.
        EXPECT_EQ(journal.size(), c.rs == 0 ? 1u : 0u);
    }
}

// Covers two kinds of reply: those with rs 3, and those with rs 0 that still have nothing to
// change, such as a turned-down applicant or an id that is not among the members.
TEST_F(LegionProxyTest, ARefusedReplyLeavesTheStoreAsItWas) {
    joined(7);
    // Gives the pending count a real value of 2, so that the refused reply with num 9 has
    // something it could wrongly overwrite.
    store.onTriggerNet220205Resp(Value::map({{"rs", 0}, {"num", 2}}));
    journal.clear();
    // Taken once, before the loop. The cases run one after another on the same store, so a change
    // slipped in by one of them also fails those that follow.
    const std::string before = snapshot();
    // 马超 is a member here, so the refused removal and the refused job both name somebody they
    // could have touched.
    const Value other = modulestest::playerIdOf(2);
    using Handler = void (*)(game::LegionProxy&, const Value&);
    // The handlers are lambdas without captures, which convert to plain function pointers; that
    // lets one table hold calls to different methods.
    struct Case { const char* what; Handler handler; Value reply; } cases[] = {
        {"my legion", [](game::LegionProxy& s, const Value& r) { s.onTriggerNet220200Resp(r); },
         Value::map({{"rs", 3}, {"mineInfo", mineInfo(5)}, {"memberInfos", Value::list()}})},
        {"a removal", [](game::LegionProxy& s, const Value& r) { s.onTriggerNet220201Resp(r); }, Value::map({{"rs", 3}, {"type", 1}, {"id", other}})},
        {"own leave", [](game::LegionProxy& s, const Value& r) { s.onTriggerNet220201Resp(r); }, Value::map({{"rs", 3}, {"type", 3}, {"id", selfId}})},
        {"an acceptance", [](game::LegionProxy& s, const Value& r) { s.onTriggerNet220203Resp(r); },
         Value::map({{"rs", 3}, {"type", 1}, {"memberInfo", modulestest::legionMember(modulestest::playerIdOf(9), "孙权", 5)}})},
        {"a refusal of an applicant", [](game::LegionProxy& s, const Value& r) { s.onTriggerNet220203Resp(r); },
         Value::map({{"rs", 0}, {"type", 2}, {"memberInfo", modulestest::legionMember(modulestest::playerIdOf(9), "孙权", 5)}})},
        {"the count", [](game::LegionProxy& s, const Value& r) { s.onTriggerNet220205Resp(r); }, Value::map({{"rs", 3}, {"num", 9}})},
        {"a job", [](game::LegionProxy& s, const Value& r) { s.onTriggerNet220221Resp(r); }, Value::map({{"rs", 3}, {"type", 1}, {"id", other}, {"job", 1}})},
        {"job names", [](game::LegionProxy& s, const Value& r) { s.onTriggerNet220220Resp(r); },
         Value::map({{"rs", 3}, {"infos", Value::list({Value::map({{"index", 2}, {"name", "军师"}})})}})},
        {"a job of a stranger", [](game::LegionProxy& s, const Value& r) { s.onTriggerNet220221Resp(r); },
         Value::map({{"rs", 0}, {"type", 1}, {"id", modulestest::playerIdOf(9)}, {"job", 1}})},
        {"a hand-over to a stranger", [](game::LegionProxy& s, const Value& r) { s.onTriggerNet220201Resp(r); },
         Value::map({{"rs", 0}, {"type", 2}, {"id", modulestest::playerIdOf(9)}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.handler(store, c.reply);
        EXPECT_EQ(snapshot(), before);
        // Slot 2 is the one the refused renaming calls 军师, so its name must still be empty.
        EXPECT_EQ(store.getJobName(2), "");
        // The streamed part is evaluated just when the check fails, so front() is not called on an
        // empty journal.
        EXPECT_TRUE(journal.empty()) << journal.front();
    }
}

// In 220201 type 1 is a removal and type 3 the member's own leave. When the id is the player's,
// both must end in the same state and the same events in the same order.
TEST_F(LegionProxyTest, LeavingAndBeingRemovedRunTheSameLeaveSteps) {
    for (int64_t type : {1, 3}) {
        SCOPED_TRACE(type);
        // Starts the second round from a full record with no old events, whatever the first leave
        // did.
        joined(5);
        // The leave has to clear the legion id and the leader's tile, so both get real values
        // first; otherwise the checks below could pass on a role that never had them.
        role.setRoleAttrValue(P::POWER_LegionId, 7);
        role.setLegionLeaderWorldTilePos(40, 50);
        store.onTriggerNet220201Resp(Value::map({{"rs", 0}, {"type", type}, {"id", selfId}}));
        EXPECT_EQ(eventNames(), (std::vector<std::string>{std::string(AppEvent::PROXY_LEGION_EXIT_INFO),
                                                          std::string(AppEvent::PROXY_LEGION_MAINSCENE_BUILDING_UPDATE),
                                                          std::string(AppEvent::PROXY_UPDATE_ROLE_INFO)}));
        EXPECT_EQ(journal.back(), std::string(AppEvent::PROXY_UPDATE_ROLE_INFO) + ":[216]");
        EXPECT_FALSE(role.hasLegion());
        // The pair -1, -1 means that no tile is known. The extra parentheses keep the macro from
        // splitting its arguments at the commas inside the braces.
        EXPECT_EQ(role.getLegionLeaderWorldTilePos(), (std::pair<int64_t, int64_t>{-1, -1}));
        EXPECT_EQ(store.getMemberInfoList().size(), 3u) << "the record stays until the next 220200";
    }
    // Another member's removal only drops that member.
    joined(7);
    // The loop above ended with the player out of the legion. The id is set again so that
    // hasLegion() can show that another member's removal leaves it alone.
    role.setRoleAttrValue(P::POWER_LegionId, 7);
    store.onTriggerNet220201Resp(Value::map({{"rs", 0}, {"type", 1}, {"id", modulestest::playerIdOf(3)}}));
    EXPECT_EQ(eventNames(), std::vector<std::string>{std::string(AppEvent::PROXY_LEGION_MEMBER_UPDATE)});
    EXPECT_TRUE(store.getMemberInfo(modulestest::playerIdOf(3)).isNull());
    EXPECT_TRUE(role.hasLegion());
}

// One reply, 220203 with type 1, serves two sides. If memberInfo is the player, the player was the
// applicant and gains a legion; if it is somebody else, the player's legion gains a member.
TEST_F(LegionProxyTest, AnAcceptedApplicantTakesTheLowHalfOfTheLegionId) {
    // High half 1, low half 0x80000005: above the largest signed 32-bit number.
    const Value legionId(std::string("\x05\x00\x00\x80\x01\x00\x00\x00", 8));
    // Starts without a legion, so that a nonzero id afterwards must come from the reply.
    role.setRoleAttrValue(P::POWER_LegionId, 0);
    store.onTriggerNet220203Resp(Value::map({{"rs", 0}, {"type", 1}, {"legionId", legionId},
                                             {"memberInfo", modulestest::legionMember(selfId, SELF, 5)}}));
    // 0x80000005 is 2147483653. Read through a signed 32-bit integer it would come out as
    // -2147483643, so the half has to be widened as unsigned.
    EXPECT_EQ(role.getRoleAttrValue(P::POWER_LegionId), 0x80000005LL);
    EXPECT_TRUE(role.hasLegion());
    EXPECT_EQ(journal, (std::vector<std::string>{
                           std::string(AppEvent::PROXY_LEGION_MAINSCENE_BUILDING_UPDATE) + ":{}",
                           std::string(AppEvent::PROXY_UPDATE_ROLE_INFO) + ":[216]",
                           R"(close:{"moduleName":"LegionApplyModule"})"}));
    // The applicant learns just the id from this reply. The record and the member list stay empty
    // here, since it is the 220200 reply that brings them.
    EXPECT_TRUE(store.getMemberInfoList().empty());
    EXPECT_TRUE(store.getMineInfo().isNull());

    // On the accepting side the member comes first, then the count by one.
    joined(7);
    // The same type and legion id, but now with the id of 孙权, which selects the accepting side.
    store.onTriggerNet220203Resp(Value::map({{"rs", 0}, {"type", 1}, {"legionId", legionId},
                                             {"memberInfo", modulestest::legionMember(modulestest::playerIdOf(9), "孙权", 5)}}));
    EXPECT_EQ(eventNames(), (std::vector<std::string>{std::string(AppEvent::PROXY_LEGION_MEMBER_UPDATE),
                                                      std::string(AppEvent::PROXY_LEGION_INFO_UPDATE)}));
    // joined() set curNum to 3. The store adds the one itself, as the reply carries no new count.
    EXPECT_EQ(store.getMineInfo()["curNum"], Value(4));
    EXPECT_EQ(store.getMemberInfo(modulestest::playerIdOf(9))["name"], Value("孙权"));
}

// For 220201 with type 2 the id names the new leader. The player gives up 7 and takes the 6 that
// 马超 held, so the two jobs change places.
TEST_F(LegionProxyTest, AHandOverSwapsTheJobsQuietlyForThePlayer) {
    joined(7);
    store.onTriggerNet220201Resp(Value::map({{"rs", 0}, {"type", 2}, {"id", modulestest::playerIdOf(2)}}));
    EXPECT_EQ(eventNames(), std::vector<std::string>{std::string(AppEvent::PROXY_LEGION_MEMBER_UPDATE)});
    // The player's job is held twice, in the legion record and in the player's own member entry.
    // Both must move together, or the rights and the list would disagree.
    EXPECT_EQ(store.getMineJob(), 6);
    EXPECT_EQ(store.getMemberInfo(selfId)["job"], Value(6));
    EXPECT_EQ(store.getMemberInfo(modulestest::playerIdOf(2))["job"], Value(7));

    // A job given to the player changes its own job too.
    journal.clear();
    // 220221 names the new job outright and no other member changes, unlike the swap above.
    store.onTriggerNet220221Resp(Value::map({{"rs", 0}, {"type", 2}, {"id", selfId}, {"job", 5}}));
    EXPECT_EQ(store.getMineJob(), 5);
    EXPECT_EQ(store.getMemberInfo(selfId)["job"], Value(5));
    EXPECT_EQ(eventNames(), std::vector<std::string>{std::string(AppEvent::PROXY_LEGION_MEMBER_UPDATE)});
}

TEST_F(LegionProxyTest, JobNamesAndTheMemberListWithoutThePlayer) {
    // Before the first 220200 the list is empty and the job has no value at all, which callers can
    // tell from any real job.
    EXPECT_TRUE(store.getMemberInfoList(true).empty());
    EXPECT_FALSE(store.getMineJob());
    joined(5);
    // A namesake with another id is left out too: the player is known by name.
    store.onTriggerNet220203Resp(Value::map({{"rs", 0}, {"type", 1},
                                             {"memberInfo", modulestest::legionMember(modulestest::playerIdOf(4), SELF, 5)}}));
    std::vector<std::string> others;
    for (const Value& m : store.getMemberInfoList(true).items()) others.push_back(m["name"].asText());
    // Sorted so that the check does not depend on the order the store returns. The strings compare
    // by bytes, which puts 庞德 before 马超.
    std::sort(others.begin(), others.end());
    EXPECT_EQ(others, (std::vector<std::string>{"庞德", "马超"}));
    // Without the flag nobody is left out: the three of joined() plus the namesake.
    EXPECT_EQ(store.getMemberInfoList().size(), 4u);

    // Mixes a slot the record has with index 9, which it lacks, so the unknown one must not spoil
    // the renaming of slot 3.
    store.onTriggerNet220220Resp(Value::map({{"rs", 0}, {"infos", Value::list({Value::map({{"index", 3}, {"name", "军师"}}),
                                                                             Value::map({{"index", 9}, {"name", "无"}})})}}));
    // Jobs 1 to 3 take their names from the custom slots, an unnamed one giving an empty text.
    // Jobs 5 to 7 have fixed names that the record does not hold.
    struct Case { int64_t job; std::string name; } cases[] = {
        {1, "先锋"}, {2, ""}, {3, "军师"}, {5, "成员"}, {6, "副团长"}, {7, "团长"}};
    for (const Case& c : cases) EXPECT_EQ(store.getJobName(c.job), c.name) << c.job;
    EXPECT_EQ(store.getMineInfo()["customJobInfos"][2]["name"], Value("军师")) << "the record shows the rename";
}

// Kind 1 sorts by capityrank upwards: b has 1, c has 2 and a has 3, giving "bca". Kind 2 does the
// same by devoterank and gives "abc".
TEST_F(LegionProxyTest, MembersSortByEitherRank) {
    Value list = Value::list({Value::map({{"name", "a"}, {"capityrank", 3}, {"devoterank", 1}}),
                              Value::map({{"name", "b"}, {"capityrank", 1}, {"devoterank", 2}}),
                              Value::map({{"name", "c"}, {"capityrank", 2}, {"devoterank", 3}})});
    auto names = [](const Value& l) {
        std::string s;
        for (const Value& m : l.items()) s += m["name"].asText();
        return s;
    };
    // Each call gets its own clone, so a sort in place could not hand its order on to the next
    // call.
    EXPECT_EQ(names(game::LegionProxy::getSortedList(list.clone(), 1)), "bca");
    EXPECT_EQ(names(game::LegionProxy::getSortedList(list.clone(), 2)), "abc");
    EXPECT_EQ(names(game::LegionProxy::getSortedList(list.clone(), 3)), "abc");
}

}  // namespace
