#pragma once
// The formation view dialog, for a formation at its highest level or a
// locked one: its picture with the max or the not-open mark, its level and
// name, the description of that level and the level's attribute values.
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class HeroFormationCheckPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "HeroFormationCheckPanel";
    static constexpr int CONTENT_HEIGHT = 330;
    static constexpr int TITLE_TEXT = 290010;
    static constexpr int ATTRIBUTE_LINES = 2;
    static constexpr const char* LOCKED_MARK = "images/guiNew/notopen.png";
    static constexpr const char* MAX_MARK = "images/guiNew/Icon_maxLv.png";

    HeroFormationCheckPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "HeroFormationCheckPanel") {}

    void initPanel() override;
    // `data`: the formation's FormationsConfig record.
    void onShowHandler(const engine::Value& data) override;
    void onOkTouch();
};

}  // namespace game
