/*
 * Declares one fade that does the work and two that only fix its end value through the
 * constructor.
 */
#pragma once
// Opacity from its value at the start to a target; FadeIn ends at 255, FadeOut at 0.
#include <cstdint>

#include "engine/action/Action.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static RefPtr<FadeTo> create(double duration, std::uint8_t opacity);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    FadeTo(std::string kind, double duration, std::uint8_t opacity);

    std::uint8_t _to;
    // Stands in until startWithTarget reads the node's real opacity, which must happen before
    // update.
    std::uint8_t _from = 255;
};

// Begins at the node's current opacity, not at 0: a node already at 255 shows no change, so set it
// to 0 first for a full fade.
class FadeIn : public FadeTo {
public:
    static RefPtr<FadeIn> create(double duration);
    RefPtr<Action> clone() const override;

private:
    explicit FadeIn(double duration) : FadeTo("FadeIn", duration, 255) {}
};

class FadeOut : public FadeTo {
public:
    static RefPtr<FadeOut> create(double duration);
    RefPtr<Action> clone() const override;

private:
    explicit FadeOut(double duration) : FadeTo("FadeOut", duration, 0) {}
};

}  // namespace engine
