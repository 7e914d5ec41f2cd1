#pragma once
// The popup of one soldier type: its figure, its name in its quality colour,
// the count owned, the restraint and aura texts, and its attributes, each as
// the type's base value with the player's bonus beside it when there is one.
// A tap anywhere on it hides it.
//
// Contract. Each opener makes one on first need under its top UI layer and
// keeps it; updateSoldierInfo shows it for a type. The second argument is
// only tested for presence: without a soldier record (the store has none of
// the type) and outside a share link, the bonuses leave out the hero
// formations. A share link hides the share button and the count; the values
// are always the viewing player's own. The share button opens the share
// menu, made on its first tap above the popup. finalize() releases both.
#include <memory>
#include <string>

#include "component/UISecLvPanelBg.h"
#include "component/UISharePanel.h"
#include "component/UISkin.h"
#include "component/UiServices.h"
#include "engine/core/Value.h"
#include "game/manager/ServiceLife.h"

namespace framework {
class GameInterface;
}

namespace game {

class SoldierAccess;

class UISoldierInfo : public engine::Ref {
public:
    static constexpr const char* LAYOUT = "UISoldierInfo";
    static constexpr int Z_ORDER = 4000;
    static constexpr double FRAME_HEIGHT = 670;
    static constexpr int PANEL_Z = 10;
    static constexpr double NUM_GAP = 8;    // the count's distance from the name
    static constexpr double BONUS_GAP = 5;  // the bonus's distance from the value

    UISoldierInfo(framework::GameInterface& game, component::UiServices& services,
                  engine::Node* parent);
    ~UISoldierInfo() override;

    void updateSoldierInfo(int64_t typeId, const engine::Value& record, bool isShare = false);
    void onHideTouch();
    void onWorldShareBtnTouch();
    // A widget of the moved main panel ("panel/<path>").
    engine::Widget* getChildByName(const std::string& path) const;
    engine::Widget* getRoot() const { return _skin ? _skin->getRootNode() : nullptr; }
    bool isVisible() const;
    component::UISharePanel* getSharePanel() const { return _share.get(); }
    int64_t getTypeId() const { return _typeId; }
    void finalize();

private:
    void renderSoldierBaseInfo();
    void renderSoldierPower(bool withoutFormation);
    SoldierAccess* soldiers() const;

    framework::GameInterface& _game;
    component::UiServices& _services;
    engine::RefPtr<ServiceLife> _life;
    std::unique_ptr<component::UISkin> _skin;
    std::unique_ptr<component::UISecLvPanelBg> _frame;
    engine::RefPtr<component::UISharePanel> _share;
    engine::Widget* _panel = nullptr;   // the copied main panel, held by the frame
    engine::Widget* _figure = nullptr;  // the figure slot, a copy of the slot layout's "imgPos"
    int64_t _typeId = 0;
};

}  // namespace game
