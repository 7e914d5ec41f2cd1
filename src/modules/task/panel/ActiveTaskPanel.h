#pragma once
// The daily activity: the activity points against the tier the player works
// toward, with the button that claims the tier once the points reach it and
// the preview of all tiers; below, the activity quests with the points each
// gives, its progress and a go button to where it is done, which closes the
// screen. A quest above the commander's level shows the level it opens at
// instead; a legion quest outside a legion leads to the legions' list.
#include <cstdint>

#include "component/RowIcons.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class ActiveTaskPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ActiveTaskPanel";
    static constexpr int LAST_TIER = 5;
    static constexpr int64_t FIRST_LEGION_QUEST = 209;
    static constexpr int64_t LAST_LEGION_QUEST = 213;
    static constexpr int GO_TEXT = 1307;
    static constexpr int NOT_REACHED_TEXT = 1311;
    static constexpr int TITLE_TEXT = 1314;
    static constexpr int OPEN_LEVEL_TEXT = 1319;
    static constexpr int CLAIM_TEXT = 1323;
    static constexpr int NEED_TEXT = 1334;
    static constexpr int ALL_CLAIMED_TEXT = 1335;
    static constexpr int NOWHERE_TEXT = 1336;
    static constexpr int NO_LEGION_TEXT = 4025;
    static constexpr const char* DONE_BUTTON = "images/gui/Btn_B_Mini_none.png";
    static constexpr const char* GO_BUTTON = "images/gui/Btn_A_Mini_none.png";

    ActiveTaskPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "ActiveTaskPanel") {}

    void finalize() override;
    void initPanel() override;
    // Draws the tier and the rows anew, then the quest screen recounts its badges.
    void onShowHandler(const engine::Value& data) override;

    engine::ListView* getListView();

    void renderRow(const engine::Value& args);
    void onGoTouch(const engine::Value& touch);
    void onTierTouch();
    void onPreviewTouch();

private:
    void drawTier(int64_t tier, int64_t claimed, int64_t points);

    engine::ListView* _listView = nullptr;
    component::RowIcons _icons;
};

}  // namespace game
