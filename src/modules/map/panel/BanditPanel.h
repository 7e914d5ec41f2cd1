#pragma once
// The attack screen of a bandit camp, over the world map: while it is open
// the map panel, the information bar and the toolbar are out of sight, and
// closing it brings them back. It holds the record the troop set-up reads
// for the camp (its PanditMonsterConfig row as an explore-type fight, one
// star, the target's name) and the camp of its latest opening, which the
// set-up's fight callback attacks with the line-up and the playback switch
// (340001). A camp whose row is missing has no record; its attack still
// names the camp.
//
// The event set-up on it (type 9) is made on the first show of a camp with
// a record and updated on later ones; its fight button attacks through the
// panel, and its fight and best-fight buttons are kept as the panel's
// "fightBtn" and "maxFightBtn" for the tutorial.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class UITeamDetailPanel;

class BanditPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "BanditPanel";
    static constexpr const char* TITLE_IMAGE = "budui";
    static constexpr int TARGET_TEXT = 318;
    static constexpr int SET_UP_TYPE = 9;

    BanditPanel(framework::BasicView& view, const std::string& name);
    ~BanditPanel() override;

    void initPanel() override;
    void finalize() override;
    // The camp record {id, x, y, eventId, remainRestTime}.
    void onShowHandler(const engine::Value& camp) override;
    void onHideHandler() override;
    void onClosePanelHandler() override;

    // The set-up's fight callback: {infos, saveTraffic} of the line-up shown.
    void onFightCallback(const engine::Value& lineUp);
    // What the troop set-up draws for the camp of the latest opening.
    engine::Value getDetailData();
    // While the panel shows.
    UITeamDetailPanel* getSetUp();

private:
    void setMapShown(bool shown);
    void showSetUp();
    void onSetUpFight();

    engine::Value _camp;
    engine::Value _detailData;
    engine::RefPtr<UITeamDetailPanel> _setUp;
};

}  // namespace game
