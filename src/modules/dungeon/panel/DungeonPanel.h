#pragma once
// The dungeon screen's panel under the module's own name: registered so the
// view's main panel exists, and never shown.
#include "framework/module/BasicPanel.h"

namespace game {

class DungeonPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "DungeonPanel";
    DungeonPanel(framework::BasicView& view, const std::string& name) : BasicPanel(view, name) {}
};

}  // namespace game
