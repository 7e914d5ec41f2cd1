#pragma once
// The replay screen's view and the stage the battle director plays on: the
// battlefield panel, shown from the start and kept for every battle, and
// the result panel, made on the first result. The stage's calls go to the
// battlefield panel, the result to the result panel, the screen layer and
// the speed flag to the module and the battle store.
#include "framework/module/BasicView.h"
#include "modules/battle/core/BattleStage.h"

namespace game {

class BattlePanel;
class BattleResultPanel;

class BattleView : public framework::BasicView, public battleCore::BattleStage {
public:
    explicit BattleView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "BattleView") {}

    // Hides the result and resets the battlefield for the next battle.
    void onCloseView() override;
    void onBattleEndOpenFun();

    BattlePanel* getBattlePanel();
    BattleResultPanel* getBattleResultPanel();

    engine::Node* getMapPanel() override;
    engine::Node* getPanelRoot() override;
    engine::Node* getPanelParent() override;
    engine::Node* getCurLayer() override;
    void setCurBattle(battleCore::Battle* battle) override;
    void onUpdateMap(int background) override;
    void onUpdateRound(int round) override;
    void setNameByCamp(const std::string& name, int camp) override;
    void setMaxHpByCamp(int64_t total, int camp) override;
    void cutHpByCamp(int64_t amount, int camp) override;
    void hideSkipBtn() override;
    void showSkipBtn() override;
    void hideAccelerateBtn() override;
    void showAccelerateBtn() override;
    void stopAllActions() override;
    void playAction(const std::string& timeline, const engine::Callback& onEnd) override;
    void showBattleResultPanel(const engine::Value& battleData) override;
    void hideSelf() override;
    bool isAaccelerate() const override;

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
