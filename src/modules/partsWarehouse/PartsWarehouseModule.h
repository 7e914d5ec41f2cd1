#pragma once
// The ordnance warehouse: the parts not worn, the pieces and the ordnance
// materials on three tabs, with the detail pop-ups' actions (wear, compound,
// resolve through the preview, the improvement screen) and the batch resolve.
// It keeps nothing of its own; the store's events redraw the visible tab,
// also while a full-screen screen only covers the warehouse.
#include "framework/module/BasicModule.h"

namespace game {

class PartsWarehouseView;

class PartsWarehouseModule : public framework::BasicModule {
public:
    explicit PartsWarehouseModule(const std::string& stateName);

    void initModule() override;
    // The record goes to MODULE_OPEN_EVENT as it is (the improvement screen's carries extraMsg).
    void onShowOtherHandler(const engine::Value& record) override;

    PartsWarehouseView* getPartsWarehouseView() const;

private:
    void onUpdateParts();
    void onUpdatePieces();
    void onUpdateMaterials();
};

}  // namespace game
