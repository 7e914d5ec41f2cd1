#pragma once
// The star-up tab of the hero training screen: the hero now (card 1) beside
// the hero after its next star (card 2), or the hero at its last star alone
// (card 3) with its whole command; the six attributes with the next star's
// gains; and what the next star needs: the hero level, its items and, for
// some steps, held heroes of a type at exactly a star (never the hero being
// raised). The star-up button sends 300001 {heroId, upType 2}; the needs are
// not compared before sending. Every hero update while the tab is shown
// plays the star effect and redraws the tab from the hero's fresh record.
#include <array>
#include <cstdint>

#include "component/UIIcon.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "game/manager/ConfigTable.h"

namespace game {

class HeroStarUpPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "HeroStarUpPanel";
    static constexpr int UP_TYPE_STAR = 2;
    static constexpr int NEEDS = 5;
    static constexpr double PORTRAIT_SCALE = 0.55;
    static constexpr double STAR_WIDTH = 163;
    static constexpr int RATE_DECIMALS = 2;
    static constexpr int EFFECT_Z = 10;
    static constexpr double EFFECT_ABOVE_CARD = 20;
    static constexpr const char* STAR_EFFECT = "rgb-wjsx";
    static constexpr const char* UNLOCK_TEXT = "解锁";

    HeroStarUpPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "HeroStarUpPanel") {}

    void finalize() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;

    void init(const engine::Value& hero);
    void sendStarUpReq();
    void starUpSuccess();

private:
    void drawCard(int card, const engine::Value& hero, int64_t stars);
    void drawNeeds(const engine::Value& hero, const ConfigRow& next);
    void drawNeed(int index, const engine::Value& record, int64_t have, int64_t need);

    std::array<engine::RefPtr<component::UIIcon>, NEEDS + 1> _needIcons;  // 1-5
};

}  // namespace game
