#pragma once
// The commander screen's view: registers the frame, the tabs and the
// military rank rewards page, shows the frame when it is made, raises the
// tabs' requests as PersonInfoEvent events and hands the module's refreshes
// to the tab they belong to. A refresh for a tab that is not shown does
// nothing (the panel guard); the tab re-reads everything on its next show.
#include "framework/module/BasicView.h"

namespace game {

class PersonInfoPanel;
class PersonInfoDetailsPanel;
class PersonInfoMRRewardPanel;

class PersonInfoView : public framework::BasicView {
public:
    explicit PersonInfoView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "PersonInfoView") {}

    PersonInfoPanel* getPersonInfoPanel();
    PersonInfoDetailsPanel* getDetailsPanel();

    // Requests of the panels.
    void onSendItemBtn(const engine::Value& record);
    void onSendSkill(const engine::Value& record);
    void onSendBuild(const engine::Value& record);
    void onSendEnergyBuy(const engine::Value& record);
    void onSendCanEnergyBuy(const engine::Value& record);
    void showOtherModule(const engine::Value& record);
    void hideModuleHandler();
    void onShowMRPanel();
    void onShowAllPanel();
    void onHiteAllPanel();
    void setFirstPanelShow();

    // Refreshes from the module.
    void onUpdateRoleInfo();
    // The buildings tab, when shown: the building list changed, or the
    // auto-upgrade (1 time bought, 2 switched).
    void onBuildingUpdate();
    void onAutoUpgrateUpdate(int64_t n);
    void onItemInfoUpdate();
    // The skill store's event: its first element is the command that caused it.
    void onSkillInfoUpdate(const engine::Value& list);
    void onLegionInfoUpdate();
    void onDetailsMRResp();
    void onDetailsCommandResp();
    void onMRRewardResp(const engine::Value& reply);

protected:
    void registerPanels() override;
    void initView() override;

private:
    // The panel of that class when it has been made, or null.
    template <class Panel>
    Panel* builtPanel();
};

}  // namespace game
