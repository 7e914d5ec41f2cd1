/*
 * Turns hero records and config rows into the texts, colours, image paths and star rows that the
 * hero card and the hero list share. The functions keep no state of their own and work only from
 * their arguments.
 */
#include "component/hero/HeroLook.h"

#include <cmath>

#include "component/ComponentUtils.h"
#include "engine/ui/ImageView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/PlainText.h"
#include "game/const/GamePowerConfig.h"
#include "game/manager/ConfigDataManager.h"

namespace component::HeroLook {

std::string attributeText(int attribute, double value) {
    // An attribute 1 value of 120.2 is rounded up to 121, while an attribute 2 value of 1250 is
    // divided to 12.5 and gets the per cent sign.
    if (attribute == 1 || attribute == 4) return framework::plainNumberText(std::ceil(value));
    return framework::plainNumberText(value / 100) + "%";
}

engine::Color3B nameColour(int64_t quality) {
    return framework::ColorUtils::getColorByQuality(static_cast<int>(quality))
        .value_or(framework::ColorUtils::wordWhiteColor);
}

std::string talentText(game::ConfigDataManager& tables, const game::ConfigRow& heroType) {
    std::string text;
    for (const engine::Value& id : heroType.getJson("talent").items()) {
        if (const game::ConfigRow talent = tables.getConfigById("HeroGiftConfig", id))
            text += talent.getText("info");
    }
    return text;
}

std::string talentBadge(int64_t quality) {
    return "images/hero/talent" + std::to_string(quality) + ".png";
}

void drawStars(UiServices& services, const std::vector<engine::ImageView*>& frames, int64_t stars,
               int64_t starmax, double length) {
    ComponentUtils::renderStar(services, frames, static_cast<int>(stars), STAR_LIT, STAR_DIM,
                               static_cast<int>(starmax));
    // A vector of ImageView pointers does not convert to a vector of Widget pointers, so the
    // frames are copied into one of the base type.
    std::vector<engine::Widget*> widgets(frames.begin(), frames.end());
    ComponentUtils::adjustStarPos(length, widgets, static_cast<int>(starmax));
}

engine::Value iconRecord(int64_t heroType) {
    return engine::Value::map(
        {{"power", int64_t{game::GamePowerConfig::Hero}}, {"typeid", heroType}, {"num", 1}});
}

}  // namespace component::HeroLook
