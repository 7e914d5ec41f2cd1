#pragma once
// The ordnance screen's view: the frame panel and the page over it, both
// shown when the view is built; every show of the module runs the shown
// panels' onShowHandler again, so the page is redrawn from the store.
#include <optional>

#include "framework/module/BasicView.h"

namespace game {

class PartsMainPanel;

class PartsView : public framework::BasicView {
public:
    explicit PartsView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "PartsView") {}

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

    PartsMainPanel* getMainPanel();
    void hideModuleHandler();
    void detachSwipe();
    void onEquipParts();
    void onWarehouseNum();
    void onPartsEnable();

protected:
    void registerPanels() override;
    void initView() override;

private:
    // The page when it has been built and is shown, else null.
    PartsMainPanel* shownMainPanel();
};

}  // namespace game
