#pragma once
// Colour from its value at the start to a target colour.
#include "engine/action/Action.h"
#include "engine/core/Color.h"

namespace engine {

class TintTo : public ActionInterval {
public:
    static RefPtr<TintTo> create(double duration, const Color3B& color);
    static RefPtr<TintTo> create(double duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return create(duration, Color3B(r, g, b));
    }
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    TintTo(double duration, const Color3B& color);

    Color3B _to;
    Color3B _from;
};

}  // namespace engine
