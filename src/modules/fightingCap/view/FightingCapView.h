#pragma once
// The fighting-capacity screen's view: its one panel, shown when the view is
// made and drawn again at every showing of the screen.
#include "framework/module/BasicView.h"

namespace game {

class FightingCapMainPanel;

class FightingCapView : public framework::BasicView {
public:
    explicit FightingCapView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "FightingCapView") {}

    FightingCapMainPanel* getMainPanel();
    void showAgain();
    void updateRankHandler();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
