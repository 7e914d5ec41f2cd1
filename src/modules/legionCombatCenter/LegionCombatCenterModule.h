#pragma once
// The legion's combat centre: the legion dungeon's chapters and the battle
// activities. Every opening selects the chapter tab and asks the legion
// dungeon for its chapters (270000); the dungeon's and the battle
// activities' updates redraw the tabs while the window is shown. Opening
// another module hands it the chapter record as extraMsg {info}.
#include "framework/module/BasicModule.h"

namespace game {

class LegionCombatCenterView;

class LegionCombatCenterModule : public framework::BasicModule {
public:
    explicit LegionCombatCenterModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    void onShowOtherHandler(const engine::Value& data) override;
    LegionCombatCenterView* getLegionCombatCenterView() const;

private:
    void onChapterUpdate();
    void onBattleActivityUpdate();
};

}  // namespace game
