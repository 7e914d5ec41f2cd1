/*
 * Checks which calls a state machine makes on its states, in what order and with what data. Two
 * recording states write to one shared journal, so a single text comparison shows the order across
 * both. changeState calls exit and enter, while setCurState only places a state without calling
 * it, which is how the tests set up a first one.
 */
#include <gtest/gtest.h>

#include "TestListener.h"
#include "engine/core/ErrorBoundary.h"
#include "framework/fms/StateMachine.h"

namespace {

using engine::Value;
using frameworktest::joined;

class Owner : public engine::Ref {
public:
    Owner() : Ref("TestOwner") {}
};

// Writes each call as name.call(data), without brackets when the data is null, and keeps the owner
// of the latest call. It refers to the journal and the machine pointer without owning them, so
// both must outlive it.
class RecordingState : public framework::BaseState {
public:
    RecordingState(std::string name, std::vector<std::string>& journal,
                   framework::StateMachine*& machine)
        : BaseState("RecordingState"),
          _name(std::move(name)),
          _journal(journal),
          _machine(machine) {}

    void finalize() override { note("finalize", Value()); }
    void enter(engine::Ref* owner, const Value& data) override {
        note("enter", data, owner);
        // The extra entry proves that the machine has already switched its current state by the
        // time enter runs.
        if (_machine && _machine->getCurState() == this) _journal.push_back(_name + " is current");
    }
    void execute(engine::Ref* owner, const Value& data) override { note("execute", data, owner); }
    void exit(engine::Ref* owner, const Value& data) override { note("exit", data, owner); }
    void onMessage(engine::Ref* owner, const Value& message) override {
        note("onMessage", message, owner);
    }

    engine::Ref* lastOwner = nullptr;

private:
    void note(const char* what, const Value& data, engine::Ref* owner = nullptr) {
        lastOwner = owner;
        _journal.push_back(_name + "." + what + (data.isNull() ? "" : "(" + data.describe() + ")"));
    }
    std::string _name;
    std::vector<std::string>& _journal;
    framework::StateMachine*& _machine;
};

class StateMachineTest : public ::testing::Test {
protected:
    // Clears the machine before its states are dropped, then sweeps while the journal they refer
    // to still exists.
    void TearDown() override {
        machine.setCurState(nullptr);
        a = b = nullptr;
        owner = nullptr;
        engine::Graveyard::sweep();
    }

    std::vector<std::string> journal;
    // Null until a test sets it. The states hold a reference to this pointer, so setting it after
    // they are built still reaches them.
    framework::StateMachine* machinePtr = nullptr;
    engine::RefPtr<Owner> owner = engine::make<Owner>();
    framework::StateMachine machine{owner.get()};
    engine::RefPtr<RecordingState> a = engine::make<RecordingState>("A", journal, machinePtr);
    engine::RefPtr<RecordingState> b = engine::make<RecordingState>("B", journal, machinePtr);
};

TEST_F(StateMachineTest, ChangingStateExitsTheOldOneThenEntersTheNewOne) {
    machinePtr = &machine;
    machine.setCurState(a.get());
    EXPECT_EQ(joined(journal), "") << "setCurState calls neither exit nor enter";

    machine.changeState(a.get(), "d");
    EXPECT_EQ(joined(journal), "") << "changing to the current state does nothing";

    machine.changeState(b.get(), "d");
    EXPECT_EQ(joined(journal), "A.exit(\"d\") B.enter(\"d\") B is current");
    EXPECT_EQ(a->lastOwner, owner.get());
    EXPECT_EQ(b->lastOwner, owner.get());
    EXPECT_EQ(machine.getCurState(), b.get());
}

TEST_F(StateMachineTest, UpdateAndMessagesGoToTheCurrentState) {
    machine.setCurState(a.get());
    machine.update();
    machine.handleMessage("hello");
    // Neither entry carries an owner, and execute shows no brackets because update passes null
    // data.
    EXPECT_EQ(joined(journal), "A.execute A.onMessage(\"hello\")");
}

TEST_F(StateMachineTest, FinalizeFinalisesOnlyTheCurrentState) {
    machine.finalize();
    EXPECT_EQ(joined(journal), "") << "no current state: nothing";
    machine.setCurState(a.get());
    machine.finalize();
    EXPECT_EQ(joined(journal), "A.finalize") << "never entered, still finalised";
}

TEST_F(StateMachineTest, ChangingStateBeforeAFirstStateIsAProgrammingError) {
    EXPECT_THROW(machine.changeState(b.get(), Value()), engine::GameError);
    // The error comes before anything changes: B is not made current and its enter is not called.
    EXPECT_EQ(machine.getCurState(), nullptr);
    EXPECT_EQ(joined(journal), "");
}

}  // namespace
