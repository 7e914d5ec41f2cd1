#pragma once
// The generals hall's formations tab: five tiers of four formations. A locked
// formation shows the lock and its unlock condition and takes no taps; an
// unlocked one shows its picture, name and level, and a tap opens the
// level-up dialog, or the view dialog once it is at its highest level. The
// tab draws the levels of the hero store at every show and after every
// change of them, and then has an open level-up dialog redrawn.
#include <cstdint>
#include <string>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class HeroHallFormationPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "HeroHallFormationPanel";
    static constexpr const char* LOCK_IMAGE = "images/guiNew/Icon_lock.png";
    static constexpr int TIERS = 5;
    static constexpr int PER_TIER = 4;
    static constexpr int TIER_TEXT = 290007;
    static constexpr int LEVEL_TEXT = 290008;

    HeroHallFormationPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "HeroHallFormationPanel") {}

    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void onUpdateView();
    void onZfLvUpdateSuccess();
    void renderItem(const engine::Value& args);
    void showLvUpPanel(const engine::Value& touch);

    // The picture of a formation's formation id: "images/heroFormation/<id>.png".
    static std::string pictureOf(int64_t formationId) {
        return "images/heroFormation/" + std::to_string(formationId) + ".png";
    }
    // The icon widget of a formation; null before it is drawn.
    engine::Widget* getFormationIcon(int64_t formationId);

private:
    void drawList();

    engine::ListView* _listView = nullptr;
};

}  // namespace game
