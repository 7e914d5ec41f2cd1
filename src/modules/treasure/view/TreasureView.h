#pragma once
// The treasure screen's view: the frame with its tabs and the hunts' panels.
// It hands a hunt-state record to the normal and the special panel (each
// acts only while shown) and keeps the last one, which those panels apply
// again each time they are shown; a hunt's reward goes to the panel of its
// kind, the role's and the histories' changes to the panels shown, and the
// hero hunt's record to the hero tab while it shows.
#include "engine/core/Value.h"
#include "framework/module/BasicView.h"

namespace game {

class TreasureHeroPanel;
class TreasurePanel;
class TreasureHuntPanel;

class TreasureView : public framework::BasicView {
public:
    explicit TreasureView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "TreasureView") {}

    TreasurePanel* getTreasurePanel();
    // The normal (1) or the special (2) hunt's panel; any other kind is the special one.
    TreasureHuntPanel* getHuntPanel(int64_t kind);
    TreasureHeroPanel* getHeroPanel();
    // The last hunt-state record handed on, null before the first.
    const engine::Value& getData() const { return _data; }

    void hideModuleHandler();
    // With no name, the normal tab.
    void setFirstPanelShow(const std::string& panelName = "");
    void onLotterRespHandle(const engine::Value& record);
    void onRewardRespHandle(const engine::Value& reply);
    void onTenRewardRespHandle(const engine::Value& reply);
    // The purchase that opened a ten-fold hunt: its panel hunts, if its layout is loaded.
    void autoTenGet(const engine::Value& reply);
    void onUpdateRoleInfo();
    void onHeroLotteryUpdate(const engine::Value& data);

protected:
    void registerPanels() override;
    void initView() override;

private:
    engine::Value _data;
};

}  // namespace game
