#pragma once
// The combat centre's view: the tab frame with the chapter and battle
// activity tabs. Every show of the window runs the show handlers of the
// shown panels again, so the shown tab redraws from the stores; the stores'
// updates reach a tab only while it is shown.
#include <optional>

#include "framework/module/BasicView.h"

namespace game {

class LegionCombatCenterPanel;

class LegionCombatCenterView : public framework::BasicView {
public:
    explicit LegionCombatCenterView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "LegionCombatCenterView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    LegionCombatCenterPanel* getLegionCombatCenterPanel();

    void setFirstPanelShow();
    void onChapterUpdate();
    void newBattleActivity();
    void hideModuleHandler();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
