#pragma once
// The formation level-up dialog. For the formation it was opened with, at
// level L: its picture, level, name and the description of level L; for
// each attribute of level L + 1, the total the rows of levels 1 to L give
// and what the next level adds; the items rising to L + 1 consumes, owned
// over needed. The send button asks the server without comparing anything;
// after each change of the levels the dialog draws itself again, and closes
// with a toast once the formation is at its highest level.
#include <array>
#include <cstdint>

#include "component/UIIcon.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class HeroFormationLvUpPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "HeroFormationLvUpPanel";
    static constexpr int CONTENT_HEIGHT = 520;
    static constexpr int TITLE_TEXT = 290010;
    static constexpr int NEED_SLOTS = 4;
    static constexpr int ATTRIBUTE_LINES = 2;
    static constexpr double VALUE_GAP = 8;
    static constexpr const char* AT_TOP_TOAST = "阵法已升至满级";

    HeroFormationLvUpPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "HeroFormationLvUpPanel") {}

    void finalize() override;
    void initPanel() override;
    // `data`: the formation's FormationsConfig record.
    void onShowHandler(const engine::Value& data) override;

    void onUpdateView();
    void onUpTouch();

    int64_t getFormationId();

private:
    void draw();

    engine::Value _formation;
    std::array<engine::RefPtr<component::UIIcon>, NEED_SLOTS> _needIcons;
};

}  // namespace game
