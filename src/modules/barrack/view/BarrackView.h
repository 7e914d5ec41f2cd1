#pragma once
// The barracks screen's view: the tab shell, shown as the view is built, and
// its three tabs (build, produce, queue) with the product dialog. While the
// screen is shown it alone hears changes of the viewed building and passes
// them to the queue, the title, the product list and the build tab, in that
// order; hiding it drops that listener and returns to the build tab.
#include <cstdint>

#include "framework/module/BasicView.h"

namespace game {

class BarrackBuildPanel;
class BarrackPanel;
class BarrackProductPanel;
class BarrackRecruitPanel;
class RecruitingPanel;

class BarrackView : public framework::BasicView {
public:
    explicit BarrackView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "BarrackView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    void onCloseView() override;
    void onUpdateBuildingInfo();
    // The soldier-type popup for a soldier type, over the panel that asks.
    void showSoldierInfo(framework::BasicPanel& host, int64_t soldierType);

    BarrackPanel* getBarrackPanel();
    BarrackBuildPanel* getBarrackBuildPanel();
    BarrackRecruitPanel* getBarrackRecruitPanel();
    BarrackProductPanel* getBarrackProductPanel();
    RecruitingPanel* getRecruitingPanel();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
