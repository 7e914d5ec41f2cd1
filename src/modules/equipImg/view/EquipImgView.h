#pragma once
// The generals gallery's view: its one panel, shown at every show of the module.
#include "framework/module/BasicView.h"

namespace game {

class EquipImgPanel;

class EquipImgView : public framework::BasicView {
public:
    explicit EquipImgView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "EquipImgView") {}
    EquipImgPanel* getEquipImgPanel();
    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    void hideModuleHandler();

protected:
    void registerPanels() override;
};

}  // namespace game
