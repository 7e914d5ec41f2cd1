#pragma once
// The gold purchase of an upgrade's short materials, over the upgrade panel:
// the price the store keeps (text 270030) and an icon per short material
// with the count short. The confirm checks the gold held at that moment,
// so a recharge made while the pop-up shows counts: enough gold sends the
// upgrade, too little opens the module's recharge prompt.
#include "component/RowIcons.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class UpgradeTipsPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "UpgradeTipsPanel";
    static constexpr int TIPS_TEXT = 270030;
    static constexpr int CONFIRM_TEXT = 270021;
    static constexpr int CANCEL_TEXT = 270020;
    static constexpr int ICONS = 4;

    UpgradeTipsPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "UpgradeTipsPanel") {}

    void finalize() override;
    void initPanel() override;
    // The shortage list: {num, typeid, power} per short material.
    void onShowHandler(const engine::Value& shortage) override;

    void sendlvUp();

private:
    void send();

    component::RowIcons _icons;
};

}  // namespace game
