#pragma once
// The ordnance screen: the parts worn by one soldier kind a page, worn and
// taken off through the ordnance store. It keeps nothing of its own; the
// store's events redraw the page while it is shown, and every show redraws
// it whole.
#include "framework/module/BasicModule.h"

namespace game {

class PartsView;

class PartsModule : public framework::BasicModule {
public:
    explicit PartsModule(const std::string& stateName);

    void initModule() override;
    void onHideSelfHandler() override;
    // The record goes to MODULE_OPEN_EVENT as it is (the warehouse's carries srcModule).
    void onShowOtherHandler(const engine::Value& record) override;

    PartsView* getPartsView() const;

private:
    void onEquipParts();
    void onWarehouseNum();
    void onPartsEnable();
    void onUpdateRad();
};

}  // namespace game
