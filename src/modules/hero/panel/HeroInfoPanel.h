#pragma once
// A hero's full detail: its portrait at half scale, name, level, stars,
// talent, ratings with their sum, command bonus and six attributes, and the
// strategics its type can learn, in the type's order: each with its name,
// its level (or, in red, what opens it) and its effect at that level (level
// 1 when not learned), the numbers between "#" signs scaled by the player's
// command. Shown with a hero record; its close button hides it.
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class HeroInfoPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "HeroInfoPanel";
    static constexpr const char* TITLE = "hero";
    static constexpr double STAR_LENGTH = 200;
    static constexpr engine::Color3B LEARNED_COLOUR{255, 235, 155};
    static constexpr engine::Color3B LOCKED_COLOUR{253, 1, 1};
    static constexpr const char* LOCKED_ICON = "images/guiNew/Icon_lock.png";

    HeroInfoPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "HeroInfoPanel") {}

    void initPanel() override;
    void onShowHandler(const engine::Value& hero) override;
    void onClosePanelHandler() override;

    void renderStrategics(const engine::Value& args);
    engine::Value getHero();

private:
    engine::Value _hero;
    engine::ListView* _strategics = nullptr;
};

}  // namespace game
