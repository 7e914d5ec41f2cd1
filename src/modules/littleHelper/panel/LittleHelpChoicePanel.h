#pragma once
// The topics of one help category: six buttons captioned from HelperConfig
// (category c owns the rows 6(c-1)+1 to 6c), each starting its row's guide
// once the menu has closed. The helper's picture goes back to the
// categories; the background closes the menu.
#include <array>

#include "framework/module/BasicPanel.h"

namespace game {

class LittleHelpChoicePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LittleHelpChoicePanel";
    static constexpr int TOPICS = 6;

    LittleHelpChoicePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "LittleHelpChoicePanel") {}

    void initPanel() override;
    // `data` is the category, 1..4.
    void onShowHandler(const engine::Value& data) override;

    void onCloseTouch(const engine::Value& touch);
    void onHelperTouch(const engine::Value& touch);
    void onTopicTouch(const engine::Value& touch);

private:
    std::array<int, TOPICS> _guides{};
};

}  // namespace game
