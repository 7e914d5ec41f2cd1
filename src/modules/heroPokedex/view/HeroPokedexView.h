#pragma once
// The hero encyclopedia's view: its one panel, shown at every show of the module.
#include "framework/module/BasicView.h"

namespace game {

class HeroPokedexPanel;

class HeroPokedexView : public framework::BasicView {
public:
    explicit HeroPokedexView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "HeroPokedexView") {}
    HeroPokedexPanel* getHeroPokedexPanel();
    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    void hideModuleHandler();

protected:
    void registerPanels() override;
};

}  // namespace game
