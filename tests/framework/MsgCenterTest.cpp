/*
 * Checks the message centre: who is registered for a pair of main and sub event, and who hears a
 * notification. Named listeners write to one shared journal when called, and a helper sends a
 * notification and returns that journal as text, so each expectation is the list of names in
 * calling order. The parameterised cases change the registrations in the middle of a delivery.
 * Others cover null events, listeners that throw and listeners whose object has gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "TestListener.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Ref.h"
#include "framework/event/MsgCenter.h"
#include "support/LogCapture.h"

namespace {

using engine::Value;
using frameworktest::joined;
using frameworktest::TestListener;

class MsgCenterTest : public ::testing::Test {
public:
    // Public because the change cases are free lambdas outside the class; a name not used before
    // gets a new listener.
    engine::Callback listenerFor(const std::string& name) { return listener(name).callback(); }

protected:
    void TearDown() override {
        // The references are dropped first, so that the sweep can clear away the listeners before
        // the next test.
        listeners.clear();
        engine::Graveyard::sweep();
    }
    TestListener& listener(const std::string& name) {
        // One object per name, made on first use. Asking twice for "A" must give the same object,
        // or the duplicate check in the first test would mean nothing.
        auto& slot = listeners[name];
        if (!slot) slot = engine::make<TestListener>(name, journal);
        return *slot;
    }
    std::string deliver(const Value& mainEvent = "net_event", const Value& subEvent = "sub") {
        // Each call starts with an empty journal, so the result covers this one notification; an
        // empty string means that nobody heard it.
        journal.clear();
        centre.sendNotification(mainEvent, subEvent, Value());
        return joined(journal);
    }

    framework::MsgCenter centre;
    std::vector<std::string> journal;
    std::map<std::string, engine::RefPtr<TestListener>> listeners;
};

// Adding A's callback twice is refused, while A's other function counts as a separate
// registration. Removing the callback later leaves that other one in place.
TEST_F(MsgCenterTest, ListenersAreIdentifiedByObjectAndFunction) {
    const Value m = "net_event", s = "sub";
    EXPECT_EQ(centre.addEventListener(m, s, listener("A").callback()), true);
    EXPECT_EQ(centre.addEventListener(m, s, listener("A").callback()), false);
    EXPECT_EQ(centre.addEventListener(m, s, listener("B").callback()), true);
    EXPECT_EQ(centre.addEventListener(m, s, listener("A").other()), true);
    EXPECT_EQ(deliver(), "A B A.other");

    // An unknown listener and a pair that was never used both answer false; neither is an error.
    EXPECT_EQ(centre.removeEventListener(m, s, listener("C").callback()), false);
    EXPECT_EQ(centre.removeEventListener(m, "never used", listener("A").callback()), false);
    EXPECT_EQ(centre.removeEventListener(m, s, listener("A").callback()), true);
    EXPECT_EQ(centre.removeEventListener(m, s, listener("A").callback()), false);
    EXPECT_EQ(deliver(), "B A.other");
}

// The number 28 and the text "28" are different events, while 28.0 finds the listener registered
// under 28. The same holds for the sub event, so "1" does not find 1.
TEST_F(MsgCenterTest, EventsCompareByKindAndValue) {
    centre.addEventListener(28, 1, listener("number").callback());
    centre.addEventListener("28", 1, listener("text").callback());
    EXPECT_EQ(deliver(28, 1), "number");
    EXPECT_EQ(deliver("28", 1), "text");
    EXPECT_EQ(deliver(28.0, 1.0), "number");
    EXPECT_EQ(deliver(28, "1"), "");
}

TEST_F(MsgCenterTest, AbsentEventsAreRefusedWithTheirErrorLines) {
    testsupport::LogCapture log;
    centre.addEventListener("net_event", "sub", listener("A").callback());

    // A null event gives an empty optional, a third answer beside true for done and false for
    // nothing changed.
    EXPECT_EQ(centre.addEventListener(Value(), "sub", listener("B").callback()), std::nullopt);
    EXPECT_EQ(centre.removeEventListener("net_event", Value(), listener("A").callback()),
              std::nullopt);
    centre.sendNotification("net_event", Value(), Value());
    EXPECT_EQ(deliver(), "A");
    EXPECT_EQ(centre.listenerCount("net_event", "sub"), 1u);

    auto errors = log.at(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 3u);
    const std::string addLine = "cMsgCenter:addEventListener, mainevent or subevent is null!";
    const std::string sendLine = "MsgCenter:sendNotification, mainevent or subevent is null!";
    // Compared by its beginning because a call stack follows, whose text is not fixed. The remove
    // error has none and is compared whole.
    EXPECT_EQ(errors[0].rfind(addLine, 0), 0u);
    EXPECT_GT(errors[0].size(), addLine.size()) << "the call stack follows the text";
    EXPECT_EQ(errors[1], "MsgCenter:removeEventListener, mainevent or subevent is null!");
    EXPECT_EQ(errors[2].rfind(sendLine, 0), 0u);
    EXPECT_GT(errors[2].size(), sendLine.size());
}

// What listeners L1, L2, L3 of one pair do while the first notification is
// delivered, and who hears that one and the next.
struct ChangeCase {
    const char* name;
    // Gets the test and the centre as arguments, since the cases are created before any test
    // object exists.
    std::function<void(MsgCenterTest&, framework::MsgCenter&)> duringFirst;
    const char* first;
    const char* second;
};

class MsgCenterChangeTest : public MsgCenterTest,
                            public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(MsgCenterChangeTest, DeliveryFollowsTheLiveList) {
    for (const char* n : {"L1", "L2", "L3"}) {
        centre.addEventListener("net_event", "sub", listener(n).callback());
    }
    // The change happens on L1's first call alone, so the second delivery shows the list that the
    // change left behind.
    listener("L1").onFirstCall([this] { GetParam().duringFirst(*this, centre); });
    EXPECT_EQ(deliver(), GetParam().first);
    EXPECT_EQ(deliver(), GetParam().second);
}

// Builds the callback afresh; removal works because it is matched by object and function, not by
// the callback instance.
void removeFrom(MsgCenterTest& t, framework::MsgCenter& c, const char* n) {
    c.removeEventListener("net_event", "sub", t.listenerFor(n));
}

INSTANTIATE_TEST_SUITE_P(
    MsgCenterTest, MsgCenterChangeTest,
    ::testing::Values(
        ChangeCase{"L1RemovesItself",
                   [](MsgCenterTest& t, framework::MsgCenter& c) { removeFrom(t, c, "L1"); },
                   "L1 L2 L3", "L2 L3"},
        ChangeCase{"L1RemovesL2",
                   [](MsgCenterTest& t, framework::MsgCenter& c) { removeFrom(t, c, "L2"); },
                   "L1 L3", "L1 L3"},
        ChangeCase{"L1RemovesItselfAndL3",
                   [](MsgCenterTest& t, framework::MsgCenter& c) {
                       // The entry being called and a later one both vanish: the walk must still
                       // reach L2, now first in the list, and must end there.
                       removeFrom(t, c, "L1");
                       removeFrom(t, c, "L3");
                   },
                   "L1 L2", "L2"},
        ChangeCase{"L1AddsN",
                   [](MsgCenterTest& t, framework::MsgCenter& c) {
                       // N joins the end of the list while it is being walked, so it already hears
                       // the notification that is under way.
                       c.addEventListener("net_event", "sub", t.listenerFor("N"));
                   },
                   "L1 L2 L3 N", "L1 L2 L3 N"},
        ChangeCase{"L1RemovesItselfAndSendsAgain",
                   [](MsgCenterTest& t, framework::MsgCenter& c) {
                       // The inner notification runs to its end inside L1's call and reaches L2
                       // and L3; then the outer one goes on to them, which gives L1 L2 L3 L2 L3.
                       removeFrom(t, c, "L1");
                       c.sendNotification("net_event", "sub", Value());
                   },
                   "L1 L2 L3 L2 L3", "L2 L3"},
        ChangeCase{"L1ResetsTheCentre", [](MsgCenterTest&, framework::MsgCenter& c) { c.reset(); },
                   "L1", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Registers one pair of texts and one of numbers, so that both kinds are seen to go, then adds the
// first again to show it is not taken for a duplicate.
TEST_F(MsgCenterTest, ResetDropsEveryRegistrationAndTheCentreStaysUsable) {
    centre.addEventListener("a", "b", listener("A").callback());
    centre.addEventListener(2, 20000, listener("B").callback());
    centre.reset();
    EXPECT_EQ(deliver("a", "b"), "");
    EXPECT_EQ(deliver(2, 20000), "");
    EXPECT_EQ(centre.addEventListener("a", "b", listener("A").callback()), true);
    EXPECT_EQ(deliver("a", "b"), "A");
}

TEST_F(MsgCenterTest, AListenerThatFailsDoesNotStopTheDelivery) {
    testsupport::LogCapture log;
    for (const char* n : {"L1", "L2"}) centre.addEventListener("e", "s", listener(n).callback());
    // Thrown inside L1's call. L1 is in the journal all the same, L2 is still called, and the
    // error's text ends up in the log.
    listener("L1").onFirstCall([] { throw engine::GameError("bad row"); });
    EXPECT_EQ(deliver("e", "s"), "L1 L2");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "bad row"));
}

TEST_F(MsgCenterTest, AListenerWhoseObjectIsGoneIsNotCalled) {
    centre.addEventListener("e", "s", listener("gone").callback());
    centre.addEventListener("e", "s", listener("kept").callback());
    // The centre's registration does not keep the object alive: once this reference is dropped and
    // the sweep has run, delivery has to pass over the entry and go on to "kept".
    listeners.erase("gone");
    engine::Graveyard::sweep();
    testsupport::LogCapture log;
    EXPECT_EQ(deliver("e", "s"), "kept");
}

}  // namespace
