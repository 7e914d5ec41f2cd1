#pragma once
// The limited recruit's view: its one panel, shown on every opening; the
// recruit and training replies go to it while it is shown.
#include "framework/module/BasicView.h"

namespace game {

class GeneralAndSoldierPanel;

class GeneralAndSoldierView : public framework::BasicView {
public:
    explicit GeneralAndSoldierView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "GeneralAndSoldierView") {}
    GeneralAndSoldierPanel* getGeneralAndSoldierPanel();
    void getRecruitRsp(const engine::Value& reply);
    void getTrainRsp(const engine::Value& reply);
    void hideModuleHandler();
    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

protected:
    void registerPanels() override;
};

}  // namespace game
