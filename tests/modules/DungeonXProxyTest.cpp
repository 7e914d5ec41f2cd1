// The legion dungeon's store: the built-in start and its resets, the
// chapters and events the summary and progress replies bring with what they
// open, the boxes, and the ask that is answered once.
#include "game/proxy/DungeonXProxy.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PlayerDataFixture.h"
#include "game/events/AppEvent.h"

namespace {

using engine::Value;
using game::AppEvent;
using game::DungeonXProxy;

// The chapter follows from the id, five events to a chapter: 5 gives (5 - 1) / 5 + 1 = 1, 6 gives
// 2 and 25 gives 5. Taking one off first keeps the multiples of five in the chapter they end.
Value event(int64_t id, int64_t progress, int64_t haveBox = 0) {
    return Value::map({{"id", id}, {"chapter", (id - 1) / 5 + 1}, {"curProgress", progress}, {"haveBox", haveBox}});
}

// The flag is sent as 0 on purpose of the checks below: a chapter that a summary lists reads as
// open all the same, as chapter 5 does in "10001". `left` at 0 means a cleared chapter, and
// `boxes` fills both the current and the highest box count.
Value chapterRecord(int64_t id, int64_t left, int64_t boxes = 0) {
    return Value::map({{"id", id}, {"openFlag", 0}, {"curCapterCount", left}, {"maxCapterCount", 5},
                       {"curBoxCount", boxes}, {"maxBoxCount", boxes}});
}

Value listOf(const std::vector<Value>& items) {
    Value list = Value::list();
    for (const Value& item : items) list.push(item);
    return list;
}

// A successful 270000 reply. Its default count of 3 differs from the built-in 5, so a check can
// tell an applied summary from a reset store.
Value summary(const std::vector<Value>& chapters, const std::vector<Value>& events, int64_t maxPassId,
              int64_t curCount = 3) {
    return Value::map({{"rs", 0}, {"curCount", curCount}, {"maxPassId", maxPassId},
                       {"dungeonInfos", listOf(chapters)}, {"eventInfos", listOf(events)}});
}

// A successful 270004 reply. Its count of 2 differs from both the summary's 3 and the built-in 5,
// which shows which reply was applied last.
Value progress(const std::vector<Value>& events, std::optional<int64_t> maxPassId) {
    Value reply = Value::map({{"rs", 0}, {"curCount", 2}, {"eventInfos", listOf(events)}});
    // With nullopt the key is absent altogether, not present with a null or 0.
    if (maxPassId) reply.set("maxPassId", *maxPassId);
    return reply;
}

class DungeonXProxyTest : public modulestest::PlayerDataFixture {
protected:
    // The store is a member with an initialiser, so it exists before this body runs. Journal
    // entries read as the event's name, a colon and its body, and the tests compare their order
    // too.
    DungeonXProxyTest() {
        listen({AppEvent::PROXY_DUNGEONX_CHAPTER_UPDATE, AppEvent::PROXY_DUNGEONX_EVENT_UPDATE,
                AppEvent::PROXY_DUNGEONX_BOX_UPDATE, AppEvent::PROXY_DUNGEONX_EVENT_ANSWER});
    }

    // Each chapter's open flag, then each event's progress, chapter by chapter.
    std::string opened() const {
        // One string holds the whole map, so a comparison also catches a chapter or event that
        // changed when it should not. "11000 o---- x~--- ----- ----- -----" reads: chapters 1 and
        // 2 open, event 1 open, event 6 passed, event 7 under way.
        std::string out;
        for (const Value& c : store.getAllDungeonData()["dungeonInfos"].items()) out += std::to_string(c["openFlag"].asInt());
        for (int64_t c = 1; c <= 5; ++c) {
            out += " ";
            for (const Value& e : store.getOneChapterEventsInfoByID(c).items()) {
                const int64_t p = e["curProgress"].asInt();
                // Progress 0 means passed, not untouched; untouched events hold LOCKED or OPEN.
                // Whatever is left, such as 2500, prints as "~".
                out += p == DungeonXProxy::LOCKED ? "-" : p == DungeonXProxy::OPEN ? "o" : p == 0 ? "x" : "~";
            }
        }
        return out;
    }

    // Ids count from 1 and the list from 0, so this relies on the store keeping its chapters in id
    // order.
    Value chapter(int64_t id) const { return store.getAllDungeonData()["dungeonInfos"][static_cast<int>(id - 1)]; }

    DungeonXProxy& store = add(engine::make<DungeonXProxy>());
};

// Each way of resetting starts from a store that a summary has changed, and must end at the same
// built-in state.
TEST_F(DungeonXProxyTest, TheBuiltInStartComesBackAfterEveryReset) {
    const std::string start = "10000 o---- ----- ----- ----- -----";
    struct Case {
        const char* what;
        // The first two cases call the store directly. The third ignores its argument and sends
        // the legion's exit through the notification centre, so it also covers the store's own
        // subscription.
        std::function<void(DungeonXProxy&)> reset;
    } cases[] = {
        {"the daily reset", [](DungeonXProxy& s) { s.resetCountSyncData(); }},
        {"logout", [](DungeonXProxy& s) { s.resetAttr(); }},
        {"leaving the legion", [this](DungeonXProxy&) { centre.sendNotification(Value("PROXY_EVENT"), Value(AppEvent::PROXY_LEGION_EXIT_INFO), Value::map()); }},
    };
    EXPECT_EQ(opened(), start) << "before any reply";
    EXPECT_EQ(store.getAllDungeonData()["curCount"], Value(5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each value checked after the reset is moved off its start here: the count to 3, chapter
        // 1's boxes to 2, the highest passed event to 6.
        store.syncNetRecv(270000, summary({chapterRecord(1, 0, 2), chapterRecord(2, 3)}, {event(7, 4000)}, 6));
        // Without this the comparison after the reset could pass on a store that never changed.
        ASSERT_NE(opened(), start);
        ASSERT_FALSE(store.isInit());
        // The summary raises events of its own, which would hide whether the reset raised one.
        journal.clear();
        c.reset(store);
        EXPECT_EQ(opened(), start);
        EXPECT_EQ(store.getAllDungeonData()["curCount"], Value(5));
        EXPECT_EQ(store.getAllDungeonData()["totalCount"], Value(5));
        EXPECT_EQ(chapter(1)["curBoxCount"], Value(0));
        EXPECT_EQ(store.getMaxPassedID(), 0);
        EXPECT_TRUE(journal.empty()) << "a reset raises nothing";
    }
    // This sees only the state left by the last case, so the legion row has to stay last in the
    // table.
    EXPECT_TRUE(store.isInit()) << "after leaving the legion";
}

// Two sources meet in one summary: cleared chapters, which may open what follows, and listed
// events, whose own progress has the last word. In the second case event 6 would be opened by
// chapter 1, but its listed 0 makes it "x".
TEST_F(DungeonXProxyTest, TheSummaryOpensTheChapterAfterAClearedOneAndItsListedEventsWin) {
    struct Case {
        const char* what;
        std::vector<Value> chapters, events;
        // Weighed against the cleared chapter: chapter 1 with 0 here opens chapter 2 and event 6,
        // while chapter 2, whose last event is 10, opens nothing with 10 here.
        int64_t maxPassId;
        std::string opened;
    } cases[] = {
        {"chapter 1 cleared beyond the highest passed event", {chapterRecord(1, 0)}, {}, 0,
         "11000 o---- o---- ----- ----- -----"},
        {"a listed event wins over the opening", {chapterRecord(1, 0)}, {event(6, 0, 1), event(7, 2500)}, 0,
         "11000 o---- x~--- ----- ----- -----"},
        {"a cleared chapter at or below the highest passed event opens nothing", {chapterRecord(2, 0)}, {}, 10,
         "11000 o---- ----- ----- ----- -----"},
        {"chapter 5 cleared opens no sixth", {chapterRecord(5, 0)}, {}, 0, "10001 o---- ----- ----- ----- -----"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Chapters and events opened by the case before would otherwise still show in the string.
        store.resetAttr();
        journal.clear();
        store.syncNetRecv(270000, summary(c.chapters, c.events, c.maxPassId));
        EXPECT_EQ(opened(), c.opened);
        EXPECT_EQ(store.getAllDungeonData()["curCount"], Value(3));
        EXPECT_EQ(journal, std::vector<std::string>{"proxy_dungeonx_chapter_update:{}"});
    }
    // The event update depends on which module is shown. The loop ran without this module and got
    // the chapter update alone; now even an empty summary raises both, the chapter's first.
    game.state.shownModule = "DungeonXModule";
    journal.clear();
    store.syncNetRecv(270000, summary({}, {}, 0));
    EXPECT_EQ(journal, (std::vector<std::string>{"proxy_dungeonx_chapter_update:{}", "proxy_dungeonx_event_update:{}"}))
        << "the map redraws while it is shown";
    journal.clear();
    // The refusal carries a count of 0, so applying it by mistake would show as 0 in place of 3.
    store.syncNetRecv(270000, Value::map({{"rs", -3}, {"curCount", 0}, {"maxPassId", 0}}));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(store.getAllDungeonData()["curCount"], Value(3)) << "a refusal changes nothing";
}

// The replies form one chain on the same store: 7, then 4 is ignored, 9 is taken, and a summary
// brings it down to 2. Each step needs the value the step before left.
TEST_F(DungeonXProxyTest, TheSummaryMayLowerTheHighestPassedEventAndTheProgressNever) {
    store.syncNetRecv(270000, summary({}, {}, 7));
    store.syncNetRecv(270004, progress({}, 4));
    EXPECT_EQ(store.getMaxPassedID(), 7) << "270004 never lowers it";
    store.syncNetRecv(270004, progress({}, 9));
    EXPECT_EQ(store.getMaxPassedID(), 9);
    store.syncNetRecv(270000, summary({}, {}, 2));
    EXPECT_EQ(store.getMaxPassedID(), 2) << "270000 replaces it";
    store.syncNetRecv(270004, progress({}, std::nullopt));
    EXPECT_EQ(store.getMaxPassedID(), 2) << "without a maxPassId";
    // The last summary set 3, so 2 proves that the reply without a maxPassId was still applied.
    EXPECT_EQ(store.getAllDungeonData()["curCount"], Value(2));
}

// Passing an event changes that event, perhaps the next one, and its chapter's counts. Earlier
// places are not filled in: after event 5 passes, event 1 still shows "o" and events 2 to 4 stay
// locked.
TEST_F(DungeonXProxyTest, APassedEventOpensTheNextPlaceOrChapterAndCountsABox) {
    struct Case {
        const char* what;
        // Set by a summary, since the progress reply under test leaves maxPassId out. With 0,
        // event 1 opens event 2; with 3, the same event opens nothing.
        int64_t maxPassId;  // before the reply
        Value passed;
        std::string opened;
        // One passed event takes one from the chapter's remaining count and adds one box, also in
        // the rows where nothing opens.
        int64_t chapter, left, boxes;
    } cases[] = {
        {"place 1 opens place 2", 0, event(1, 0, 1), "10000 xo--- ----- ----- ----- -----", 1, 4, 1},
        {"place 5 opens the next chapter", 4, event(5, 0, 1), "11000 o---x o---- ----- ----- -----", 1, 4, 1},
        {"place 5 of chapter 5 opens nothing further", 24, event(25, 0, 1), "10000 o---- ----- ----- ----- ----x", 5, 4,
         1},
        {"an event below the highest passed opens nothing and still counts", 3, event(1, 0, 1),
         "10000 x---- ----- ----- ----- -----", 1, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.resetAttr();
        store.syncNetRecv(270000, summary({}, {}, c.maxPassId, 5));
        journal.clear();
        store.syncNetRecv(270004, progress({c.passed}, std::nullopt));
        EXPECT_EQ(opened(), c.opened);
        EXPECT_EQ(chapter(c.chapter)["curCapterCount"], Value(c.left));
        EXPECT_EQ(chapter(c.chapter)["curBoxCount"], Value(c.boxes));
        // The highest box count rises together with the current one when the box is won.
        EXPECT_EQ(chapter(c.chapter)["maxBoxCount"], Value(c.boxes));
        EXPECT_EQ(journal, std::vector<std::string>{"proxy_dungeonx_chapter_update:{}"});
    }
    journal.clear();
    // The key eventInfos is missing here. The count still goes from 2 to 1, but no event is
    // raised.
    store.syncNetRecv(270004, Value::map({{"rs", 0}, {"curCount", 1}}));
    EXPECT_TRUE(journal.empty()) << "a reply without events raises nothing";
    EXPECT_EQ(store.getAllDungeonData()["curCount"], Value(1));

    // An event without a place 1 to 5 in the table is not kept.
    const std::string before = opened();
    // Built by hand because event(99, 0) would work out chapter 20. Naming chapter 1, which
    // exists, leaves the id as the only reason to drop the record.
    store.syncNetRecv(270004, progress({Value::map({{"id", 99}, {"chapter", 1}, {"curProgress", 0}})}, std::nullopt));
    EXPECT_EQ(opened(), before);
}

TEST_F(DungeonXProxyTest, OpeningABoxGreysItAndLowersTheChaptersCountWhileAny) {
    // Two events hold a box while the chapter counts only one, so the second opening meets a count
    // already at 0.
    store.syncNetRecv(270000, summary({chapterRecord(1, 3, 1)}, {event(1, 0, 1), event(2, 0, 1)}, 2));
    // The box reply names an event but no chapter, so the current chapter must be set before it
    // arrives. That is also why event 7, of chapter 2, is ignored further down.
    store.setCurChapterID(1);
    journal.clear();
    store.syncNetRecv(270003, Value::map({{"rs", 0}, {"id", 1}}));
    EXPECT_EQ(store.getOneEventInfoByID(1, 1)["haveBox"], Value(0));
    EXPECT_EQ(chapter(1)["curBoxCount"], Value(0));
    // The box update carries the whole event with haveBox already 0, and comes before the chapter
    // update.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "proxy_dungeonx_box_update:" + event(1, 0, 0).toJson(), "proxy_dungeonx_chapter_update:{}"}));
    EXPECT_EQ(game.state.calls, std::vector<std::string>{"showSysMessage 宝箱开启成功"});

    journal.clear();
    store.syncNetRecv(270003, Value::map({{"rs", 0}, {"id", 2}}));
    EXPECT_EQ(journal, std::vector<std::string>{"proxy_dungeonx_box_update:" + event(2, 0, 0).toJson()})
        << "no chapter update with the count at 0";
    journal.clear();
    for (const Value& reply : {Value::map({{"rs", 0}, {"id", 7}}), Value::map({{"rs", -1}, {"id", 1}})})
        store.syncNetRecv(270003, reply);
    EXPECT_TRUE(journal.empty()) << "an event of another chapter, a refusal";
    EXPECT_TRUE(store.getOneEventInfoByID(1, std::nullopt).isNull());
    EXPECT_TRUE(store.getOneChapterEventsInfoByID(std::nullopt).isNull());
}

// A request with only an id is an ask, and its first successful reply is passed on. A request that
// also brings infos is a fight, and its reply raises no answer.
TEST_F(DungeonXProxyTest, AnAskIsAnsweredOnceAndAFightNever) {
    const Value ok = Value::map({{"rs", 0}});
    store.onTriggerNet270002Req(Value::map({{"id", 3}}));
    // The refusal must come before the first success: it shows that the ask is still waiting
    // afterwards.
    store.syncNetRecv(270002, Value::map({{"rs", -2}}));
    store.syncNetRecv(270002, ok);
    store.syncNetRecv(270002, ok);
    EXPECT_EQ(journal, std::vector<std::string>{"proxy_dungeonx_event_answer:" + ok.toJson()})
        << "a refusal leaves the ask open; the second success is not raised";

    journal.clear();
    store.onTriggerNet270002Req(Value::map({{"id", 3}, {"infos", Value::list()}, {"saveTraffic", 0}}));
    store.syncNetRecv(270002, ok);
    EXPECT_TRUE(journal.empty()) << "the reply to a fight";
    // Both requests went out, so the missing answer comes from how the reply is handled and not
    // from a request held back.
    ASSERT_EQ(game.channel.sent.size(), 2u);
    EXPECT_EQ(game.channel.sent[0]["obj"], Value::map({{"id", 3}}));
}

}  // namespace
