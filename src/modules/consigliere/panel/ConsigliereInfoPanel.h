#pragma once
// A counsellor's card, shown with its detail record (ConsigliereCard): the
// picture, name, stars, properties and skill, and in normal mode the
// upgrade, resolve and third buttons while the store's isShowBtn holds; in
// status mode the go button alone, which hands the counsellor to the team
// that opened the screen and closes it. Showing the card makes its type the
// store's one type to resolve.
#include <cstdint>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "modules/consigliere/panel/ConsigliereCard.h"

namespace game {

class ConsigliereInfoPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ConsigliereInfoPanel";
    static constexpr int CONTENT_HEIGHT = 400;
    static constexpr int TITLE_TEXT = 270018;
    static constexpr int FIRST_BUTTON_TEXT = 270010;
    static constexpr int BUTTONS = 3;
    static constexpr int NONE_FREE_TO_RESOLVE_TEXT = 270036;
    static constexpr int NONE_FREE_TO_UPGRADE_TEXT = 270037;
    static constexpr int NOT_UPGRADABLE_TEXT = 270038;
    static constexpr int QUALITY_TOO_LOW_TEXT = 270039;
    static constexpr int LAST_LEVEL_TEXT = 270040;
    static constexpr int64_t UPGRADE_QUALITY = 4;

    ConsigliereInfoPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "ConsigliereInfoPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& record) override;

    void btnCall(const engine::Value& touch);
    void onGoBattleHandle();
    engine::Value getCurrentRecord();

private:
    void upgrade();
    void resolve();

    consigliere::SkillIcons _skills;
    engine::Value _record;
};

}  // namespace game
