/*
 * Draws a hero's head and its attribute lines onto widgets the caller supplies, looking up each
 * part by its path. A portrait, name or attribute line that is not found is skipped without
 * stopping the rest. drawHead joins two sources: the hero record gives the stars held, and the
 * hero's HeroConfig row gives the name, colour and star maximum. drawAttrLines sends each gain
 * through attrAddText, where isPoints decides between a whole number and a per cent. Nothing is
 * kept between calls, so a redraw needs the full data again.
 */
#include "modules/heroTrain/panel/HeroTrainLook.h"

#include <cmath>
#include <vector>

#include "component/ComponentUtils.h"
#include "component/UiServices.h"
#include "component/hero/HeroLook.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/PlainText.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/HeroProxy.h"

namespace game::HeroTrainLook {

using engine::Value;
using engine::Widget;

namespace {

Widget* part(Widget* from, const std::string& path) {
    return from ? engine::findWidgetByPath(from, path) : nullptr;
}

void setLabel(Widget* from, const std::string& path, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(part(from, path))) label->setString(text);
}

// Hit points and attack are points; the other four are rates.
bool isPoints(int index) { return index == 1 || index == 4; }

}  // namespace

ConfigRow heroType(component::UiServices& services, const Value& hero) {
    return services.configData.getConfigById("HeroConfig", hero["heroId"]);
}

void drawStars(component::UiServices& services, Widget* head, int64_t stars, int64_t starmax,
               double width) {
    std::vector<engine::ImageView*> frames;
    // A star that is not found still goes into the list, as null, so that entry i - 1 keeps
    // standing for "star<i>".
    for (int i = 1; i <= component::HeroLook::STAR_FRAMES; ++i)
        frames.push_back(
            dynamic_cast<engine::ImageView*>(part(head, "starPanel/star" + std::to_string(i))));
    component::HeroLook::drawStars(services, frames, stars, starmax, width);
}

void drawHead(component::UiServices& services, Widget* head, const Value& hero,
              double portraitScale, double starWidth) {
    const ConfigRow type = heroType(services, hero);
    if (auto* portrait = dynamic_cast<engine::ImageView*>(part(head, "heroImg"))) {
        services.textures.updateImageView(
            portrait, component::ComponentUtils::getHeroPortraitUrl(services.files,
                                                                    hero["heroId"].asInt()));
        portrait->setScale(portraitScale);
    }
    if (auto* name = dynamic_cast<engine::Text*>(part(head, "nameLab"))) {
        name->setString(type.getText("name"));
        name->setTextColor(
            engine::Color4B(component::HeroLook::nameColour(type.getInt("color")), 255));
    }
    drawStars(services, head, hero["heroStar"].asInt(), type.getInt("starmax"), starWidth);
}

void showMaxMark(component::UiServices& services, Widget* mark, bool shown) {
    framework::setShown(mark, shown);
    // The texture is set only while the mark is shown; hiding it leaves its image as it was.
    if (auto* image = dynamic_cast<engine::ImageView*>(mark); image && shown)
        services.textures.updateImageView(image, MAX_MARK);
}

// Points round up, so a gain of 12.1 becomes 13. Rates come in hundredths of a per cent and round
// to the nearest step: 1234 with one decimal is 12.34, times 10 is 123.4, rounded 123, and divided
// again 12.3.
std::string attrAddText(int index, double add, int rateDecimals) {
    if (isPoints(index)) return "+" + framework::plainNumberText(std::ceil(add));
    const double scale = std::pow(10.0, rateDecimals);
    return "+" + framework::plainNumberText(std::round(add / 100 * scale) / scale) + "%";
}

void drawAttrLines(component::UiServices& services, Widget* lines, const Value& attrs,
                   const HeroProxy& heroes, int rateDecimals) {
    for (int i = 1; i <= component::HeroLook::ATTRIBUTES; ++i) {
        Widget* line = part(lines, "attr" + std::to_string(i));
        if (!line) continue;
        // Lines count from 1 and entries from 0, so "attr1" shows attrs[0]. The text and icon
        // calls below take the number from 1.
        const Value entry = attrs[static_cast<std::size_t>(i - 1)];
        const double add = entry["add"].asReal();
        setLabel(line, "nameLab", entry["text"].asText());
        setLabel(line, "valueLab", component::HeroLook::attributeText(i, entry["base"].asReal()));
        // The raw gain decides, not the rounded one: a rate gain of 4 with one decimal rounds to
        // 0, yet its label stays visible.
        setLabel(line, "addLab", add == 0 ? "" : attrAddText(i, add, rateDecimals));
        framework::setShown(part(line, "addLab"), add != 0);
        if (auto* icon = dynamic_cast<engine::ImageView*>(part(line, "iconImg")))
            services.textures.updateImageView(icon, heroes.getIconPath(i));
    }
}

}  // namespace game::HeroTrainLook
