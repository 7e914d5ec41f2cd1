#pragma once
// Calls a callback once, with the target node as its argument (an object
// Value). The call runs through the error boundary: an exception is reported
// and the rest of a sequence goes on. A callback whose owner is gone is a
// logged no-op, so a CallFunc never calls into a freed object.
#include "engine/action/Action.h"
#include "engine/core/Callback.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    static RefPtr<CallFunc> create(Callback callback);
    RefPtr<Action> clone() const override;
    void update(double t) override;

private:
    explicit CallFunc(Callback callback)
        : ActionInstant("CallFunc"), _callback(std::move(callback)) {}

    Callback _callback;
};

}  // namespace engine
