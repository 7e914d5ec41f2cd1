#pragma once
// A report's detail over the reports: the header (title, result, time), the
// attacker's and the defender's blocks (name, VIP, legion, the mark of the
// side that struck first, the boss area, a note when a side lost nothing),
// their losses summed by type three to a row, and for a player's own report
// the rewards. Its bar replays the battle, shares the report (the share menu
// beside the button, moved to its right) and deletes it.
//
// Shared mode (the detail came from a chat link) disables share and delete,
// and closing the detail closes the screen. Closing marks the report read in
// its list and redraws that list when the mark changed it.
#include <cstdint>
#include <map>
#include <vector>

#include "component/UISharePanel.h"
#include "engine/core/Value.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ArenaMailInfoPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ArenaMailInfoPanel";
    static constexpr const char* TITLE_IMAGE = "yanwuchangReport";
    static constexpr const char* SKILL_IMAGE = "images/consigliere/skill.png";
    static constexpr const char* REWARD_FRAME = "images/gui/Frame_prop_1.png";
    static constexpr int LOSS_CELLS = 3;
    static constexpr int REWARD_CELLS = 6;
    static constexpr int MONSTER_TYPES = 1000;
    static constexpr double LOSS_PICTURE_SCALE = 0.8;

    ArenaMailInfoPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "ArenaMailInfoPanel") {}

    static constexpr double SHARE_SHIFT = 170;  // the share menu's move to the right of its place

    void initPanel() override;
    void finalize() override;
    void registerEvents() override;
    void onClosePanelHandler() override;

    void onUpdateData(const engine::Value& detail, bool shared);

private:
    engine::Widget* addBlock(const std::string& templateName);
    void addHeader();
    void addSide(const char* templateName, const engine::Value& side, bool first, int note);
    void addLosses(const engine::Value& lost);
    void addRewards(const engine::Value& rewards);
    void onReplayBtn();
    void onShareBtn();
    void onDeleteBtn();
    void hideDetail();

    engine::ListView* _listView = nullptr;
    engine::Value _detail;
    bool _shared = false;
    engine::RefPtr<component::UISharePanel> _share;  // made on the first share
};

}  // namespace game
