#pragma once
// The toolbar's view: the toolbar panel, shown as the view is built, the
// slide-out march queue and the troop screen's team detail panel, which
// nothing in the HUD shows. Each operation looks up its panel and forwards;
// the view's one-second timer updates the shown panels.
#include <string>

#include "framework/module/BasicView.h"

namespace game {

class ToolbarPanel;
class QueuePanel;

class ToolbarView : public framework::BasicView {
public:
    explicit ToolbarView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "ToolbarView") {}

    ToolbarPanel* getToolbarPanel();
    QueuePanel* getQueuePanel();

    void onRoleInfoUpdateResp(const engine::Value& changedIds);
    void isCanBuyVipBuilding(int64_t price);
    void updateBuildingInfo();
    void buySuccess(const engine::Value& flag);
    void isShowRankItem();
    void setCurSceneState(const std::string& moduleName, bool showGroups = true);
    void onEndGuide();
    void hideMainBtn(bool hide);
    void updateQueuePanel();
    void onupdateBeAttacked();
    void showOtherModule(const engine::Value& record);
    void showQueuePanel();
    void onUpdateTipsResp(const engine::Value& list);
    void onUpdateLimitBtn();
    void onUpdatePkgNum(const engine::Value& count);
    void onUpdateLegionGift(const engine::Value& activity);
    void updateOpenSeverInfo(const engine::Value& data);
    void onUpdateWarlordsStats();
    void onGetChatInfoResp(const engine::Value& push);
    void onGetPrivateChatInfoResp(const engine::Value& message);
    void updateNoSeeChatNum(const engine::Value& count);
    void updateTaskInfo();

protected:
    void registerPanels() override;
    void initView() override;

private:
    void redrawQueues();
};

}  // namespace game
