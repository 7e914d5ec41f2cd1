#pragma once
// The tip of what a building level or a science level asks for: the name
// with the level, the description, the time, an icon and the requirement
// rows, each marked "√" or "×" against what the player has now. A tap
// anywhere on it hides it.
//
// Contract. A host makes one on first need, under its own parent node, in
// the building mode (a BuildResourceConfig or BuildFunctionConfig level row
// as a record) or the science mode (SCIENCE_MODE: {info {configData,
// scienceLv}, need {time, reqPrestigeLv, resource}}), and calls
// updateBuilding for every subject; finalize() releases it. The building
// mode shows the row's own time; the science mode the time it is given,
// which already holds the research bonus. The science mode's first row is
// the academy level of the science's ScienceLvConfig row (the row of its
// next level, or at the top the row of its level), left out when neither
// exists.
#include <map>
#include <memory>

#include "component/TipLineLabel.h"
#include "component/UIIcon.h"
#include "component/UISecLvPanelBg.h"
#include "component/UISkin.h"
#include "engine/core/Value.h"
#include "game/manager/CityDialogs.h"
#include "game/manager/ServiceLife.h"

namespace framework {
class BasicPanel;
}

namespace game {

class Game;

class UIBuildingTip : public BuildingTipDialog {
public:
    static constexpr const char* LAYOUT = "UIBuildingTip";
    static constexpr int SCIENCE_MODE = 1;
    static constexpr double CONTENT_HEIGHT = 540;
    static constexpr int PANEL_Z = 10;
    static constexpr double CLOCK_GAP = 40;
    static constexpr int ACADEMY_NAME = 8311;

    UIBuildingTip(Game& game, engine::Node* parent, framework::BasicPanel& host, int mode = 0);
    ~UIBuildingTip() override;

    void updateBuilding(const engine::Value& subject) override;
    void finalize() override;
    bool isVisible() const;
    void hide();
    // A widget of the tip's panel ("panel/<path>" of the frame).
    engine::Widget* getChildByName(const std::string& path) const;
    // The requirement triples last shown, in order.
    const engine::Value& getNeeds() const { return _needs; }
    engine::Widget* getRoot() const { return _skin ? _skin->getRootNode() : nullptr; }

private:
    void updateScience(const engine::Value& subject);
    void updateBuildingRow(const engine::Value& row);
    void showCommon(const std::string& title, int64_t seconds, const engine::Value& icon);
    void renderNeed(engine::Widget* row, const engine::Value& need, std::size_t p);
    std::string amountText(const engine::Value& need, int64_t amount) const;

    Game& _game;
    framework::BasicPanel& _host;
    const int _mode;
    engine::RefPtr<ServiceLife> _life;
    std::unique_ptr<component::UISkin> _skin;
    std::unique_ptr<component::UISecLvPanelBg> _frame;
    engine::Widget* _panel = nullptr;  // the copied main panel, held by the frame
    engine::RefPtr<component::TipLineLabel> _richInfo;
    engine::RefPtr<component::UIIcon> _icon;
    std::map<const engine::Widget*, engine::RefPtr<component::UIIcon>> _rowIcons;
    engine::Value _needs = engine::Value::list();
};

}  // namespace game
