#pragma once
// A counsellor type's card in the gallery: picture, name, where it is got,
// stars, the ten property pieces and its skill.
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "modules/consigliere/panel/ConsigliereCard.h"

namespace game {

class ConsigliereImgInfoPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ConsigliereImgInfoPanel";
    static constexpr int CONTENT_HEIGHT = 460;
    static constexpr int TITLE_TEXT = 270018;
    static constexpr int PIECES = 10;

    ConsigliereImgInfoPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "ConsigliereImgInfoPanel") {}

    void finalize() override;
    void initPanel() override;
    // A catalogue row.
    void onShowHandler(const engine::Value& row) override;

private:
    consigliere::SkillIcons _skills;
};

}  // namespace game
