/*
 * Checks what a Callback is equal to, what a call passes and returns, and how it treats the
 * lifetime of its object. Listener objects are held by RefPtr; dropping the last reference buries
 * them, and Graveyard::sweep destroys them, so the tests sweep wherever they need an object to be
 * really gone. The live count per kind shows whether an object still exists.
 */
#include "engine/core/Callback.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace {

using engine::Callback;
using engine::Graveyard;
using engine::Ref;
using engine::RefPtr;
using engine::Value;

class Listener : public Ref {
public:
    Listener() : Ref("Listener") {}
    void onPing() { ++pings; }
    Value onEcho(const Value& v) { return v; }
    // Simulates a handler that gives up its own object. It goes on using members after the
    // release, which works only while destruction is put off until after the call.
    void onRelease() {
        self = nullptr;  // drops the last reference while the call runs
        stillHere = engine::live::count("Listener");
        ++pings;
    }
    int pings = 0;
    std::size_t stillHere = 0;
    // Set by one test to make the object its own last owner; it must be cleared again, or the
    // cycle would keep the object alive.
    RefPtr<Listener> self;
};

class DerivedListener : public Listener {
public:
    void onPong() { ++pongs; }
    int pongs = 0;
};

class CallbackTest : public ::testing::Test {
protected:
    // By now the test's local references are gone, so one sweep must leave no Listener.
    // DerivedListener is counted too, as it passes through the same base constructor.
    void TearDown() override {
        Graveyard::sweep();
        EXPECT_EQ(engine::live::count("Listener"), 0u);
    }
};

TEST_F(CallbackTest, MemberCallbacksCompareByObjectAndFunction) {
    RefPtr<Listener> a = engine::make<Listener>();
    RefPtr<Listener> b = engine::make<Listener>();
    auto pingA = Callback::of<&Listener::onPing>(a.get());
    EXPECT_EQ(pingA, Callback::of<&Listener::onPing>(a.get()));
    // Equal callbacks must hash alike, or a hashed container would miss an entry that compares
    // equal.
    EXPECT_EQ(Callback::Hash()(pingA), Callback::Hash()(Callback::of<&Listener::onPing>(a.get())));
    EXPECT_NE(pingA, Callback::of<&Listener::onPing>(b.get()));
    EXPECT_NE(pingA, Callback::of<&Listener::onEcho>(a.get()));
    // The function alone is the second key.
    EXPECT_EQ(pingA.functionKey(), Callback::of<&Listener::onPing>(b.get()).functionKey());
    EXPECT_NE(pingA.functionKey(), Callback::of<&Listener::onEcho>(a.get()).functionKey());
    EXPECT_EQ(pingA.owner(), a.get());
}

// A base-class member is one callback whether the object is reached through
// a derived or a base pointer: listeners, timers and button locks find it.
TEST_F(CallbackTest, BaseAndDerivedPointersAgree) {
    RefPtr<DerivedListener> d = engine::make<DerivedListener>();
    Listener* base = d.get();
    auto viaDerived = Callback::of<&Listener::onPing>(d.get());
    auto viaBase = Callback::of<&Listener::onPing>(base);
    EXPECT_EQ(viaDerived, viaBase);
    EXPECT_EQ(Callback::Hash()(viaDerived), Callback::Hash()(viaBase));
    EXPECT_EQ(viaDerived.functionKey(), viaBase.functionKey());
    EXPECT_NE(viaDerived.functionKey(), Callback::of<&DerivedListener::onPong>(d.get()).functionKey());
    viaDerived();
    Callback::of<&DerivedListener::onPong>(d.get())();
    EXPECT_EQ(d->pings, 1);
    EXPECT_EQ(d->pongs, 1);
}

TEST_F(CallbackTest, EveryLambdaHasItsOwnIdentity) {
    // Both calls run the same lambda expression, so the two callbacks share one closure type;
    // identity must therefore come from each creation and not from the type.
    auto make = [] { return Callback::lambda([] {}); };
    Callback first = make();
    Callback second = make();
    EXPECT_NE(first, second);
    EXPECT_NE(first.functionKey(), second.functionKey());
    // Copies keep the identity, so a stored copy can be found again with the original.
    Callback copy = first;
    EXPECT_EQ(copy, first);
    // Fresh keys never meet member-function keys.
    RefPtr<Listener> a = engine::make<Listener>();
    EXPECT_NE(first.functionKey(), Callback::of<&Listener::onPing>(a.get()).functionKey());
}

TEST_F(CallbackTest, CallsPassTheArgumentAndReturnTheResult) {
    RefPtr<Listener> a = engine::make<Listener>();
    EXPECT_EQ(Callback::of<&Listener::onEcho>(a.get())(Value("hi")), Value("hi"));
    int seen = 0;
    Callback add = Callback::lambda([&](const Value& v) {
        seen += v.asInt32();
        return seen;
    });
    EXPECT_EQ(add(Value(4)), Value(4));
    EXPECT_EQ(seen, 4);
    EXPECT_TRUE(Callback().empty());
    // Calling an empty callback is allowed and gives a null Value.
    EXPECT_TRUE(Callback()().isNull());
}

TEST_F(CallbackTest, ACallbackWhoseObjectIsGoneIsALoggedNoOp) {
    testsupport::LogCapture log;
    int calls = 0;
    Callback member;
    Callback bound;
    {
        RefPtr<Listener> a = engine::make<Listener>();
        member = Callback::of<&Listener::onPing>(a.get());
        // Ties a lambda to an object: it captures nothing of the object, yet must stop running
        // once that object is gone.
        bound = Callback::bind(a.get(), [&] {
            ++calls;
            return 1;
        });
        EXPECT_TRUE(member.alive());
        EXPECT_EQ(bound(), Value(1));
    }
    // Leaving the scope only buried the object; the sweep destroys it, and that is when the
    // callbacks stop being alive.
    Graveyard::sweep();
    EXPECT_FALSE(member.alive());
    EXPECT_EQ(member.owner(), nullptr);
    EXPECT_TRUE(member().isNull());
    EXPECT_TRUE(bound().isNull());
    EXPECT_EQ(calls, 1);
    // One warning for each of the two dead calls; asking alive() or owner() adds none.
    EXPECT_EQ(log.at(engine::LogLevel::Warn).size(), 2u);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warn, "its object is gone"));
}

TEST_F(CallbackTest, TheObjectStaysAliveUntilTheCallReturns) {
    RefPtr<Listener> a = engine::make<Listener>();
    Listener* raw = a.get();
    // The object now holds its own only reference once a is cleared, so onRelease drops the count
    // to zero in the middle of the call.
    raw->self = a;
    a = nullptr;
    Callback release = Callback::of<&Listener::onRelease>(raw);
    release();
    // Recorded inside the handler after the release: 1 means the object had not been destroyed.
    EXPECT_EQ(raw->stillHere, 1u);
    EXPECT_EQ(raw->pings, 1);  // still valid after the call, until the sweep
    Graveyard::sweep();
    EXPECT_FALSE(release.alive());
}

TEST_F(CallbackTest, AnObjectWithASingleOwnerIsNotTakenIntoTheCount) {
    // Owned outright, never reference-counted: a call must not bury it.
    auto owned = std::unique_ptr<Listener, void (*)(Listener*)>(new Listener, [](Listener* l) {
        RefPtr<Listener> last(l);  // hand it to the graveyard the regular way
    });
    Callback ping = Callback::of<&Listener::onPing>(owned.get());
    ping();
    // Had the call retained and released the object, its count would have gone from 0 to 1 and
    // back, burying it, and this sweep would have freed it under its owner.
    Graveyard::sweep();
    EXPECT_EQ(owned->pings, 1);
    // Still alive until owned goes out of scope; its deleter then buries the object, and the sweep
    // in TearDown frees it.
    EXPECT_EQ(engine::live::count("Listener"), 1u);
}

}  // namespace
