/*
 * Forwards updates and messages to the current state, doing nothing when there is none, and swaps
 * states through exit and enter.
 */
#include "framework/fms/StateMachine.h"

#include "engine/core/ErrorBoundary.h"

namespace framework {

void StateMachine::finalize() {
    if (_curState) _curState->finalize();
}

void StateMachine::update() {
    if (_curState) _curState->execute(_owner, engine::Value());
}

void StateMachine::changeState(BaseState* state, const engine::Value& data) {
    if (!_curState) throw engine::GameError("StateMachine:changeState without a current state");
    if (state == _curState.get()) return;
    // Held while it exits, in case its exit drops the last other reference.
    engine::RefPtr<BaseState> old = _curState;
    old->exit(_owner, data);
    // A null state is accepted: the old one is exited and nothing is current, so the next change
    // throws until setCurState is called.
    _curState = state;
    if (_curState) _curState->enter(_owner, data);
}

void StateMachine::handleMessage(const engine::Value& message) {
    if (_curState) _curState->onMessage(_owner, message);
}

}  // namespace framework
