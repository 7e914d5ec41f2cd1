#pragma once
// The generals hall's training tab: the hero list in its training mode over
// every hero the player holds, without its own background and fitted
// between its bottom bar and the tab bar; a row's button opens that hero's
// training screen. It is made on the first show and handed the heroes again
// at every later show and hero change.
#include "component/hero/UIHeroPanel.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class HeroHallTrainPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "HeroHallTrainPanel";

    HeroHallTrainPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "HeroHallTrainPanel") {}

    void finalize() override;
    void onShowHandler(const engine::Value& data) override;
    void onUpdateView();
    component::UIHeroPanel* getHeroList();

private:
    void drawList();

    engine::RefPtr<component::UIHeroPanel> _heroList;
};

}  // namespace game
