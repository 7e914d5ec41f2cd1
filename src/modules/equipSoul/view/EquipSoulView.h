#pragma once
// The soul screen's view: its one panel, shown at every opening.
#include "framework/module/BasicView.h"

namespace game {

class EquipSoulPanel;

class EquipSoulView : public framework::BasicView {
public:
    explicit EquipSoulView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "EquipSoulView") {}

    EquipSoulPanel* getEquipSoulPanel();
    void hideModuleHandler();

protected:
    void registerPanels() override;
};

}  // namespace game
