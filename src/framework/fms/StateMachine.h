#pragma once
// The finite-state machine of the game: an owner handed to every state call
// and one current state. Changing state leaves the old state and then enters
// the new one, which is current by the time its enter runs.
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/fms/BaseState.h"

namespace framework {

class StateMachine {
public:
    explicit StateMachine(engine::Ref* owner) : _owner(owner) {}
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Finalises the current state, if there is one.
    void finalize();
    // Makes the state current without calling exit or enter (the first state).
    void setCurState(BaseState* state) { _curState = state; }
    BaseState* getCurState() const { return _curState.get(); }
    // The current state's execute.
    void update();
    // Nothing when `state` is current; else exit of the current state, then
    // enter of the new one, both with `data`. Changing state before a first
    // state was set is a programming error: it throws engine::GameError.
    void changeState(BaseState* state, const engine::Value& data = engine::Value());
    void handleMessage(const engine::Value& message);

private:
    engine::Ref* _owner;
    engine::RefPtr<BaseState> _curState;
};

}  // namespace framework
