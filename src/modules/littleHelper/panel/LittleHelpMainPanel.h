#pragma once
// The help menu's categories: four buttons, each opening its topics; the
// background and the helper's picture close the menu.
#include "framework/module/BasicPanel.h"

namespace game {

class LittleHelpMainPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LittleHelpMainPanel";
    static constexpr int CATEGORIES = 4;

    LittleHelpMainPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "LittleHelpMainPanel") {}

    void initPanel() override;

    void onCloseTouch(const engine::Value& touch);
    void onCategoryTouch(const engine::Value& touch);
};

}  // namespace game
