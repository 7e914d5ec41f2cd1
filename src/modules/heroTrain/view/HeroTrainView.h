#pragma once
// The hero training screen's view: the tab frame, its three tabs and the two
// strategics dialogs. It holds the hero being trained (the record the screen
// was opened with, then the fresh record after each change) and hands the
// store's updates to the tabs; each tab's own operation does nothing while
// the tab is hidden, so only the shown tab reacts. Every show of the screen
// shows the frame, which opens on the level-up tab.
#include "engine/core/Value.h"
#include "framework/module/BasicView.h"

namespace game {

class HeroTrainPanel;
class HeroLvUpPanel;
class HeroStarUpPanel;
class HeroStrategicsPanel;

class HeroTrainView : public framework::BasicView {
public:
    explicit HeroTrainView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "HeroTrainView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

    void saveCurData(const engine::Value& hero) { _curData = hero; }
    const engine::Value& readCurData() const { return _curData; }

    // The feed picker's confirmed choice, heroDbId -> record.
    void updateLvUpView(const engine::Value& chosen);
    // Every hero update of the store.
    void lvUpSuccess();
    void updateBfView();
    // The level-up tab sent a 300001: the next hero update answers it,
    // unless the server refuses it first.
    void setLvUpSent() { _lvUpSent = true; }
    void onUpHeroResp(const engine::Value& reply);

    HeroTrainPanel* getHeroTrainPanel();
    HeroLvUpPanel* getHeroLvUpPanel();
    HeroStarUpPanel* getHeroStarUpPanel();
    HeroStrategicsPanel* getHeroStrategicsPanel();

protected:
    void registerPanels() override;
    void initView() override {}

private:
    engine::Value _curData;
    bool _lvUpSent = false;
};

}  // namespace game
