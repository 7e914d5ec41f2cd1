#pragma once
// Scrolls the city to the widget the next step points at, hiding the
// overlay's drawings meanwhile, and continues when the scroll has ended.
// The next step must target the shown city panel: a scroll asked of a
// hidden panel never ends, and the wait then times out.
#include "game/manager/guide/action/AutoClickAction.h"

namespace game {

class MoveSceneAction : public AutoClickAction {
public:
    static constexpr double PAUSE_AFTER = 0.1;
    // A field no panel publishes: the poll waits on it until the scroll ends.
    static constexpr const char* UNPUBLISHED = "notExit";

    explicit MoveSceneAction(const GuideStepData& data);

    void callback(const engine::Value& arg) override;

protected:
    void onEnter(Guide& guide) override;

private:
    void onScrolled();

    std::optional<std::string> _nextWidgetName;
};

}  // namespace game
