#pragma once
// The legion window's view: the tab frame, the four tabs and the pop-ups
// that run the legion. It hands the module's answers and the store's events
// on to the one panel that shows them, most only while that panel is shown.
#include "engine/core/Value.h"
#include "framework/module/BasicView.h"

namespace game {

class LegionPanel;
class LegionInfoPanel;

class LegionView : public framework::BasicView {
public:
    explicit LegionView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "LegionView") {}

    LegionPanel* getLegionPanel();
    LegionInfoPanel* getInfoPanel();

    void setFirstPanelShow();
    void onLegionInfoUpdate();
    void onLegionApprovePointUpdate();
    void onLegionEditResp();
    void onUpdateApplyInfos(const engine::Value& list);
    void onLegionApproveOptResp();
    void onLegionAllListResp(const engine::Value& list);
    void onSearchLegionInfos(const engine::Value& list);
    void updateDetailInfoPanel(const engine::Value& detail);
    // The member tab's, or else the contribution tab's, while shown.
    void onLegionMemberUpdate();
    // A good job or member answer closes the member card.
    void onSetJobResp(const engine::Value& reply);
    void onMemberOptResp(const engine::Value& reply);
    void onChatPersonInfoResp(const engine::Value& card);
    void hideModuleHandler();

protected:
    void registerPanels() override;
    void initView() override;

private:
    template <class Panel>
    Panel* shownPanel();
};

}  // namespace game
