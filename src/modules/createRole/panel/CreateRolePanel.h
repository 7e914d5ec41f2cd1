#pragma once
// The role-creation panel: the two sex choices with their figures (playing
// on the chosen card, standing dimmed on the other), the name box (at most 6
// characters, word-filtered when typing ends, kept centred on its text)
// filled with a random name of the chosen sex, and the create button, which
// checks the name before it asks for the role.
#include <array>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class EditBox;
}

namespace game {

class CreateRolePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "CreateRolePanel";
    static constexpr int MAX_NAME_LENGTH = 6;
    static constexpr int NAME_FONT_SIZE = 26;
    static constexpr int PLACEHOLDER_TEXT = 203;
    static constexpr int FIRST_MODEL = 10001;
    static constexpr const char* NAME_BOX_IMAGE = "images/gui/none.png";
    static constexpr engine::Color3B UNCHOSEN_TINT{150, 150, 150};

    CreateRolePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "CreateRolePanel") {}

    void initPanel() override;
    void registerEvents() override;
    void finalize() override;

    void onSexTouch(const engine::Value& touch);
    void selectSex(int sex);
    void onRandomTouch();
    void onCreateTouch();
    void centreNameBox();
    int getSex() {
        GC_PANEL_GUARD(0);
        return _sex;
    }
    engine::EditBox* getNameBox() {
        GC_PANEL_GUARD(nullptr);
        return _nameBox;
    }

private:
    engine::EditBox* _nameBox = nullptr;
    int _sex = 1;
    std::array<engine::RefPtr<engine::SkeletonAnimation>, 4> _models;  // chosen and unchosen look of each
};

}  // namespace game
