/*
 * Draws the place of one row: a lookup in a three-entry table picks the medal and the name colour,
 * and each of the three child widgets is updated if the row has it.
 */
#include "modules/legion/LegionRankMark.h"

#include <array>
#include <string>

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "framework/utils/ColorUtils.h"
#include "game/manager/TextureManager.h"

namespace game {

namespace {

using framework::ColorUtils;

struct Medal {
    const char* image;
    engine::Color3B name;
};

constexpr std::array<Medal, 3> MEDALS{{{"images/common/09.png", ColorUtils::wordAddColor},
                                       {"images/common/08.png", ColorUtils::wordPurpleColor},
                                       {"images/common/07.png", ColorUtils::wordBlueColor}}};

}  // namespace

void markLegionPlace(component::UiServices& ui, engine::Widget* row, int64_t place) {
    if (!row) return;
    // Places count from 1 and the table from 0, so place 2 takes MEDALS[1]. Place 0, a negative
    // one, or 4 and up gives null, which means the number is shown and no medal.
    const Medal* medal = place >= 1 && place <= static_cast<int64_t>(MEDALS.size()) ? &MEDALS[place - 1] : nullptr;
    if (auto* number = dynamic_cast<engine::Text*>(engine::findWidgetByPath(row, "rankTxt")))
        number->setString(medal ? std::string() : std::to_string(place));
    if (auto* image = dynamic_cast<engine::ImageView*>(engine::findWidgetByPath(row, "rankImg"))) {
        image->setVisible(medal != nullptr);
        if (medal) ui.textures.updateImageView(image, medal->image);
    }
    if (auto* name = dynamic_cast<engine::Text*>(engine::findWidgetByPath(row, "nameTxt"))) {
        // Set with or without a medal, so a widget that showed a medal place before does not keep
        // that colour.
        const engine::Color3B colour = medal ? medal->name : ColorUtils::wordColorLight02;
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
}

}  // namespace game
