#pragma once
// The activity centre's second tab, the server-wide battle activities. Their
// list component comes with the battle activities' store; until then the
// tab stands empty.
#include "framework/module/BasicPanel.h"

namespace game {

class ActivitySecondPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ActivitySecondPanel";

    ActivitySecondPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "ActivitySecondPanel") {}
};

}  // namespace game
