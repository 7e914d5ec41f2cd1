#pragma once
// Puts a reserve general (one standing on no position) onto the troop
// position the main panel shows: the reserve in rows of three, highest
// level first; a tap on a card chooses its general and lights its picture;
// the change button raises CHANGGE_HERO for the choice and clears it either
// way. The panel keeps its position between shows; every show and refresh
// rebuilds the list and clears the choice. Nothing here waits for the
// reply: the change push refreshes the panel.
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/draw/Sprite.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class EquipHeroGenghuanPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "EquipHeroGenghuanPanel";
    static constexpr const char* TITLE = "equipup";
    static constexpr int CARDS_IN_ROW = 3;
    static constexpr int BRIGHT_FACTOR = 2;

    EquipHeroGenghuanPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "EquipHeroGenghuanPanel") {}

    void initPanel() override;
    void registerEvents() override;
    // Shown with a position, or with nothing to stay on the last one.
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void renderRow(const engine::Value& args);
    void onCardTouch(const engine::Value& touch);
    void onChangeTouch();

    int getPos();
    engine::Value getChoice();

private:
    int _pos = 1;
    engine::Value _info;
    engine::WeakRef<engine::Sprite> _oldRoleSpr;
    engine::ListView* _listView = nullptr;
};

}  // namespace game
