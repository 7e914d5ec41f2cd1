#pragma once
// The instance screen's third panel: registered by position after the two
// tabs, off the tab bar, with nothing of its own; nothing shows it.
#include "framework/module/BasicPanel.h"

namespace game {

class TimeLimitPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "TimeLimitPanel";
    TimeLimitPanel(framework::BasicView& view, const std::string& name) : BasicPanel(view, name) {}
};

}  // namespace game
