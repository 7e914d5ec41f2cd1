#pragma once
// The limited recruit's view: its one panel, shown on every opening; the
// recruit and training replies go to it while it is shown.
#include "framework/module/MainPanelView.h"

namespace game {

class GeneralAndSoldierPanel;

class GeneralAndSoldierView : public framework::MainPanelView {
public:
    explicit GeneralAndSoldierView(const engine::RefPtr<engine::Node>& root);
    GeneralAndSoldierPanel* getGeneralAndSoldierPanel();
    void getRecruitRsp(const engine::Value& reply);
    void getTrainRsp(const engine::Value& reply);

protected:
    void registerPanels() override;
};

}  // namespace game
