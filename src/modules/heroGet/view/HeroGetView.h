#pragma once
// The hero reveal's view: its one panel, handed the module's list of hero
// type ids at every show.
#include "framework/module/BasicView.h"

namespace game {

class HeroGetPanel;

class HeroGetView : public framework::BasicView {
public:
    explicit HeroGetView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "HeroGetView") {}
    HeroGetPanel* getHeroGetPanel();
    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    void hideModuleHandler();

protected:
    void registerPanels() override;
};

}  // namespace game
