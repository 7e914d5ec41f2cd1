#pragma once
// The region screen's view: the chapter map, shown as the view is built,
// and the outer-region map, built the first time it is shown. A refresh of
// a map that is not shown does nothing.
#include "framework/module/BasicView.h"

namespace game {

class CenterRegionPanel;
class RegionPanel;

class RegionView : public framework::BasicView {
public:
    explicit RegionView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "RegionView") {}

    CenterRegionPanel* getCenterPanel();
    RegionPanel* getRegionPanel();

    void onDungeonListUpdate();
    void onLimitInfoUpdate();
    void onRoleInfoUpdate();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
