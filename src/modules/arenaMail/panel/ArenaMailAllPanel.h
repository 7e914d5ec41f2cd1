#pragma once
// The all-report tab: recent arena fights seen by everybody.
#include "game/proxy/ArenaProxy.h"
#include "modules/arenaMail/panel/ArenaMailListPanel.h"

namespace game {

class ArenaMailAllPanel : public ArenaMailListPanel {
public:
    static constexpr const char* NAME = "ArenaMailAllPanel";

    ArenaMailAllPanel(framework::BasicView& view, const std::string& name)
        : ArenaMailListPanel(view, name, 2, &ArenaProxy::onGetAllMailsMap, "ArenaMailAllPanel") {}
};

}  // namespace game
