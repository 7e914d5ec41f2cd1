#pragma once
// The leaderboard window's panel on a full background titled "rank": the
// tab buttons of the four boards, the column captions of the board shown,
// the player's own row and the ranked rows. Each show makes the fighting
// capacity board the one shown, asks the store to refresh (it asks the
// server only when its boards are old) and draws from what the store holds;
// a tab draws its board without a request. The rows are drawn in two timed
// steps: 20 ms after a draw the list goes to its top, 100 ms later the rows
// of that draw are drawn. A tap on a row asks for the player's card.
#include <cstdint>
#include <string>

#include "component/UIWatchPlayerInfo.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class RankPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "RankPanel";
    static constexpr const char* TITLE_IMAGE = "rank";
    static constexpr int JUMP_DELAY_MS = 20, ROWS_DELAY_MS = 100;
    static constexpr int NOT_RANKED_TEXT = 1912;
    static constexpr const char* DIVIDER_IMAGE = "images/guiNew/item_bivision.png";
    static constexpr const char* PRESSED_DIVIDER_IMAGE = "images/guiNew/item_bivision_select.png";

    RankPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "RankPanel") {}

    void initPanel() override;
    void finalize() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    // Draws the board shown from the store.
    void drawType();
    void onTypeTap(const engine::Value& touch);
    void jumpToTop();
    void drawRows();
    void renderRow(const engine::Value& args);
    void onRowPress(const engine::Value& touch);
    void onRowTouch(const engine::Value& touch);
    // A card answer, on the card of the leaderboards' button set.
    void onWatchPlayerInfo(const engine::Value& reply);
    component::UIWatchPlayerInfo* getWatchPlayInfoPanel() {
        GC_PANEL_GUARD(nullptr);
        return _watchPlayInfoPanel.get();
    }
    int64_t getShownType() {
        GC_PANEL_GUARD(_type);
        return _type;
    }

private:
    int64_t _type = 1;
    std::string _roleName;
    engine::ListView* _listView = nullptr;
    // The rows of the latest draw: a draw's timers replace those of the one
    // before, so the last draw's rows are the ones drawn.
    engine::Value _captured = engine::Value::list();
    engine::RefPtr<component::UIWatchPlayerInfo> _watchPlayInfoPanel;
};

}  // namespace game
