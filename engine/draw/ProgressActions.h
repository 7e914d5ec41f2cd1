#pragma once
// The percentage of a ProgressTimer from its value at the start (or a given
// one) to a target. On any other node they do nothing.
#include "engine/action/Action.h"

namespace engine {

class ProgressFromTo : public ActionInterval {
public:
    static RefPtr<ProgressFromTo> create(double duration, double fromPercentage,
                                         double toPercentage);
    RefPtr<Action> clone() const override;
    void update(double t) override;

protected:
    ProgressFromTo(std::string kind, double duration, double from, double to);

    double _from, _to;
};

class ProgressTo : public ProgressFromTo {
public:
    static RefPtr<ProgressTo> create(double duration, double percentage);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;

private:
    ProgressTo(double duration, double percentage)
        : ProgressFromTo("ProgressTo", duration, 0, percentage) {}
};

}  // namespace engine
