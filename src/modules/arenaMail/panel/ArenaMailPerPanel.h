#pragma once
// The personal tab: the player's own fights, with the delete-all button,
// which after a confirmation (text 200014) deletes every report drawn.
#include "game/proxy/ArenaProxy.h"
#include "modules/arenaMail/panel/ArenaMailListPanel.h"

namespace game {

class ArenaMailPerPanel : public ArenaMailListPanel {
public:
    static constexpr const char* NAME = "ArenaMailPerPanel";
    static constexpr int DELETE_ALL_TEXT = 200014;

    ArenaMailPerPanel(framework::BasicView& view, const std::string& name)
        : ArenaMailListPanel(view, name, 1, &ArenaProxy::onGetPerMailsMap, "ArenaMailPerPanel") {}

    void registerEvents() override;
    void onDeleteAllBtn();
    void onDeleteAllConfirmed();
};

}  // namespace game
