#pragma once
// The generals hall's view: the tab frame, its two tabs and the formation
// dialogs. Every show of the module shows the tab frame, which turns to the
// training tab; the store's changes go to the panels that draw them.
#include "framework/module/BasicView.h"

namespace game {

class HeroHallPanel;
class HeroHallFormationPanel;
class HeroFormationLvUpPanel;
class HeroFormationCheckPanel;

class HeroHallView : public framework::BasicView {
public:
    explicit HeroHallView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "HeroHallView") {}

    HeroHallPanel* getHeroHallPanel();
    HeroHallFormationPanel* getHeroHallFormationPanel();
    HeroFormationLvUpPanel* getHeroFormationLvUpPanel();
    HeroFormationCheckPanel* getHeroFormationCheckPanel();

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    void hideModuleHandler();
    void onUpdateView();
    void onZfLvUpdateSuccess();

protected:
    void registerPanels() override;
};

}  // namespace game
