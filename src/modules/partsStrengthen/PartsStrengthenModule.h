#pragma once
// The ordnance improvement screen: one part with its strengthen, remould and
// evolve pages, opened from a part's pop-up with {data: the pop-up's record,
// index: the page}. It keeps nothing of its own; the store's events and the
// role's attribute changes redraw the shown pages while it is shown.
#include "framework/module/BasicModule.h"

namespace game {

class PartsStrengthenView;

class PartsStrengthenModule : public framework::BasicModule {
public:
    explicit PartsStrengthenModule(const std::string& stateName);

    void initModule() override;
    PartsStrengthenView* getPartsStrengthenView() const;

private:
    void onEquipParts(const engine::Value& part);
    void onStrengthenFailed();
    void onRoleInfo();
};

}  // namespace game
