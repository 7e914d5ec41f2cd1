#pragma once
// The legion dungeon screen's base panel: empty, shown as the view is built.
#include "framework/module/BasicPanel.h"

namespace game {

class DungeonXPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "DungeonXPanel";
    DungeonXPanel(framework::BasicView& view, const std::string& name) : BasicPanel(view, name) {}
};

}  // namespace game
