/*
 * Checks which listeners a dispatch reaches, and in what order, as listeners are added, refused,
 * removed or dropped. Named listeners write their names into a shared journal, and dispatch
 * returns that journal joined by spaces, so "A B" means that A ran before B. The parameterized
 * part changes the listeners from inside a running dispatch and compares that dispatch with the
 * next.
 */
#include <gtest/gtest.h>

#include <map>

#include "TestListener.h"
#include "framework/event/EventDispatcher.h"
#include "support/LogCapture.h"

namespace {

using engine::Value;
using frameworktest::joined;
using frameworktest::TestListener;

class Dispatcher : public framework::EventDispatcher {
public:
    Dispatcher() : EventDispatcher("TestDispatcher") {}
};

class EventDispatcherTest : public ::testing::Test {
protected:
    // The sweep comes last, after the fixture has let go of its listeners and its dispatcher.
    void TearDown() override {
        listeners.clear();
        dispatcher = nullptr;
        engine::Graveyard::sweep();
    }
    TestListener& listener(const std::string& name) {
        // Makes a listener at the first use of a name and returns the same one afterwards. Two
        // callbacks asked of "A" thus come from one object, which the test of equal listeners
        // depends on.
        auto& slot = listeners[name];
        if (!slot) slot = engine::make<TestListener>(name, journal);
        return *slot;
    }
    std::string dispatch(const std::string& name = "close") {
        // Cleared first, so the result holds this dispatch alone.
        journal.clear();
        dispatcher->dispatchEvent(name, Value());
        return joined(journal);
    }

    engine::RefPtr<Dispatcher> dispatcher = engine::make<Dispatcher>();
    std::vector<std::string> journal;
    std::map<std::string, engine::RefPtr<TestListener>> listeners;
};

TEST_F(EventDispatcherTest, AnEqualListenerIsRefusedWithAWarning) {
    testsupport::LogCapture log;
    EXPECT_TRUE(dispatcher->addEventListener("close", listener("A").callback()));
    EXPECT_FALSE(dispatcher->addEventListener("close", listener("A").callback()));
    EXPECT_TRUE(dispatcher->addEventListener("close", listener("B").callback()));
    EXPECT_EQ(
        log.at(engine::LogLevel::Warn),
        std::vector<std::string>{"EventDispatcher:addEventListener, the listener is exist!!"});
    EXPECT_EQ(dispatch(), "A B");
    EXPECT_EQ(dispatch("other"), "");
    // A removal must match both the event name and the listener. A is known under "close" but not
    // under "other", and C was never added, so both calls return false and change nothing.
    EXPECT_FALSE(dispatcher->removeEventListener("other", listener("A").callback()));
    EXPECT_FALSE(dispatcher->removeEventListener("close", listener("C").callback()));
    EXPECT_TRUE(dispatcher->removeEventListener("close", listener("A").callback()));
    EXPECT_EQ(dispatch(), "B");
}

// A dispatch runs over the listeners as they were when it began.
struct DispatchCase {
    const char* name;
    // Takes the base fixture because the derived one is declared further down. The cases cast back
    // to EventDispatcherChangeTest to reach add and remove.
    void (*duringFirst)(EventDispatcherTest&);
    const char* first;
    const char* second;
};

class EventDispatcherChangeTest : public EventDispatcherTest,
                                  public ::testing::WithParamInterface<DispatchCase> {
public:
    // Public, unlike the members of the base fixture, because the lambdas in the case list call
    // them from outside the class.
    void remove(const char* n) { dispatcher->removeEventListener("close", listener(n).callback()); }
    void add(const char* n) { dispatcher->addEventListener("close", listener(n).callback()); }
};

TEST_P(EventDispatcherChangeTest, DispatchWorksOnACopy) {
    add("L1");
    add("L2");
    // The change happens on L1's first call only, so the second dispatch shows its result without
    // repeating it. When L1 adds N, the first dispatch still gives "L1 L2" and the second gives
    // "L1 L2 N".
    listener("L1").onFirstCall(
        [this] { GetParam().duringFirst(*static_cast<EventDispatcherTest*>(this)); });
    EXPECT_EQ(dispatch(), GetParam().first);
    EXPECT_EQ(dispatch(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    EventDispatcherTest, EventDispatcherChangeTest,
    ::testing::Values(DispatchCase{"FirstRemovesSecond",
                                   [](EventDispatcherTest& t) {
                                       static_cast<EventDispatcherChangeTest&>(t).remove("L2");
                                   },
                                   "L1 L2", "L1"},
                      DispatchCase{"FirstAddsANewOne",
                                   [](EventDispatcherTest& t) {
                                       static_cast<EventDispatcherChangeTest&>(t).add("N");
                                   },
                                   "L1 L2", "L1 L2 N"},
                      DispatchCase{"FirstRemovesItself",
                                   [](EventDispatcherTest& t) {
                                       static_cast<EventDispatcherChangeTest&>(t).remove("L1");
                                   },
                                   "L1 L2", "L2"}),
    [](const auto& info) { return std::string(info.param.name); });

// A finalized dispatcher can still be asked to dispatch; it then reaches nobody.
TEST_F(EventDispatcherTest, FinalizeDropsEveryListener) {
    dispatcher->addEventListener("close", listener("A").callback());
    dispatcher->finalize();
    EXPECT_EQ(dispatch(), "");
}

}  // namespace
