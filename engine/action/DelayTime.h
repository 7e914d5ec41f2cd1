#pragma once
// Does nothing for a while (a pause inside a sequence).
#include "engine/action/Action.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static RefPtr<DelayTime> create(double duration);
    RefPtr<Action> clone() const override;

private:
    explicit DelayTime(double duration) : ActionInterval("DelayTime", duration) {}
};

}  // namespace engine
