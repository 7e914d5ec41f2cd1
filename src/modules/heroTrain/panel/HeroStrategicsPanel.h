#pragma once
// The strategics tab of the hero training screen: the hero's head and one
// row per strategics its type can learn, in the type's order. A learned
// strategics shows its level, its picture and its level's description, a
// strategics not yet learned its opening condition in red, the lock and the
// level-1 description, with a dimmed "未开启" button. Every number written
// between two "#" in a description is multiplied by the player's command.
// A learned strategics below its highest level has a lit "升级" button that
// opens the level-up dialog; at its highest level it shows the max mark.
#include <cstdint>
#include <map>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class HeroStrategicsPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "HeroStrategicsPanel";
    static constexpr double PORTRAIT_SCALE = 0.5;
    static constexpr double STAR_WIDTH = 162;
    static constexpr const char* UP_TITLE = "升级";
    static constexpr const char* CLOSED_TITLE = "未开启";
    static constexpr const char* LOCK_IMAGE = "images/guiNew/Icon_lock.png";
    static constexpr const char* LEVEL_SPACES = "     ";

    HeroStrategicsPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "HeroStrategicsPanel") {}

    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void initView();
    void renderItemPanel(const engine::Value& args);
    void showLevelUpPanel(const engine::Value& touch);
    // On every hero update.
    void onUpdateView();
    // After a strategics level-up: the hero update redraws.
    void closeInfoPanel();

    // The rows listed: {row: StrategicsConfig id, lv: the hero's level, 0 when not learned}.
    engine::Value getRows();

private:
    engine::ListView* _listView = nullptr;
    engine::Value _rows = engine::Value::list();
};

}  // namespace game
