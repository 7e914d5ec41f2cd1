#pragma once
// The city's view: it registers the city panel and the building create and
// upgrade panels, shows the city panel first, and hands the module's events
// on to the city panel. A building change that arrives while the city panel
// is hidden (a full-screen panel covers it) is kept, in arrival order and
// with repeats, until the city panel drains the list when it shows again.
#include <vector>

#include "framework/module/BasicView.h"
#include "modules/mainScene/view/CityCover.h"

namespace game {

class MainScenePanel;

class MainSceneView : public framework::BasicView, public CityCover {
public:
    static constexpr int ITEM_USED_TEXT = 1011;
    static constexpr int ITEM_BOUGHT_TEXT = 1012;

    explicit MainSceneView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "MainSceneView") {}

    MainScenePanel* getMainScenePanel();

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    void onCloseView() override;

    void updateBuildingInfo(const engine::Value& record);
    // {buildingIndex, buildingType} entries.
    const std::vector<engine::Value>& getHideUpdateBuildList() const {
        return _hideUpdateBuildList;
    }
    void clearHideUpdateBuildMap() { _hideUpdateBuildList.clear(); }

    void onEnterScene();
    void onSoldierMofidy();
    void onUpdateSoldiers();
    void updateLegionBuildingInfo();
    void onEndGuide();
    void onShowBuildingUpEffect(const engine::Value& record);
    // The create and upgrade panels cover the whole city and the HUD.
    void showFullScreenPanel() override;
    void hideFullScreenPanel() override;
    void onItemUseResp();
    void onItemBuyResp();

protected:
    void registerPanels() override;
    void initView() override;

private:
    bool isCityShown();
    void toastWhileUpgradeShown(int textId);

    std::vector<engine::Value> _hideUpdateBuildList;
};

}  // namespace game
