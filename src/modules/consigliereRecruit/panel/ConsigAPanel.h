#pragma once
// A counsellor type's card over the recruiting: picture, name, where it is
// got, stars, the ten property pieces and its skill. A touch on its body or
// its close button hides it.
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "modules/consigliere/panel/ConsigliereCard.h"

namespace game {

class ConsigAPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ConsigAPanel";
    static constexpr int CONTENT_HEIGHT = 460;
    static constexpr int TITLE_TEXT = 270018;
    static constexpr int PIECES = 10;

    ConsigAPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "ConsigAPanel") {}

    void finalize() override;
    void initPanel() override;
    // A CounsellorConfig row.
    void onShowHandler(const engine::Value& row) override;

private:
    consigliere::SkillIcons _skills;
};

}  // namespace game
