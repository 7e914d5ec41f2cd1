#pragma once
// The recharge share's description tab: the activity's text and period, a
// recharge button, the rules popup and one row per package tier of
// LegionShareConfig with the gold that earns it and the package's name and
// icon.

#include "component/RowIcons.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ActDescPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ActDescPanel";
    static constexpr int TITLE_TEXT = 249996, RULES_TITLE_TEXT = 249999;

    ActDescPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "ActDescPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void renderRow(const engine::Value& args);
    void onRechargeTouch();
    void onTipsTouch();

private:
    component::RowIcons _icons;
};

}  // namespace game
