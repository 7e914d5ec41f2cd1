#pragma once
// A state of the state machine. Every hook is empty here; the game states
// override finalize, enter and exit. `owner` is the machine's owner (the game
// object) and `data` what the change was asked with.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace framework {

class BaseState : public engine::Ref {
public:
    virtual void finalize() {}
    virtual void enter(engine::Ref* /*owner*/, const engine::Value& /*data*/) {}
    virtual void execute(engine::Ref* /*owner*/, const engine::Value& /*data*/) {}
    virtual void exit(engine::Ref* /*owner*/, const engine::Value& /*data*/) {}
    virtual void onMessage(engine::Ref* /*owner*/, const engine::Value& /*message*/) {}

protected:
    // `kind` names the derived class for the live-object count.
    explicit BaseState(std::string kind = "BaseState") : Ref(std::move(kind)) {}
    ~BaseState() override = default;
};

}  // namespace framework
