#pragma once
// How the training screen's three tabs draw a hero, on the hero screens'
// look (component/hero/HeroLook.h): its portrait, its name in the quality
// colour of its type, its stars spread evenly over a width; and the six
// attribute lines, the values by the hero screens' rule and the gains as "+"
// and the gain in the same unit, the rates rounded to the tab's decimals. A
// gain of 0 hides its label.
//
// A head holds "heroImg", "nameLab" and "starPanel" with "star1" to "star5"; an attribute
// line "attr<i>" holds "iconImg", "nameLab", "valueLab" and "addLab".
#include <cstdint>
#include <string>

#include "engine/core/Value.h"
#include "game/manager/ConfigTable.h"

namespace engine {
class Widget;
}

namespace component {
struct UiServices;
}

namespace game {

class HeroProxy;

namespace HeroTrainLook {

inline constexpr const char* MAX_MARK = "images/guiNew/Icon_maxLv.png";

ConfigRow heroType(component::UiServices& services, const engine::Value& hero);

void drawStars(component::UiServices& services, engine::Widget* head, int64_t stars,
               int64_t starmax, double width);
void drawHead(component::UiServices& services, engine::Widget* head, const engine::Value& hero,
              double portraitScale, double starWidth);

// The top-level mark, shown or hidden.
void showMaxMark(component::UiServices& services, engine::Widget* mark, bool shown);

// The gain of attribute i from 1: hit points and attack whole, the rates as per cents.
std::string attrAddText(int index, double add, int rateDecimals);
// The six entries {base, text, add} on the lines "attr1" to "attr6" of `lines`.
void drawAttrLines(component::UiServices& services, engine::Widget* lines,
                   const engine::Value& attrs, const HeroProxy& heroes, int rateDecimals);

}  // namespace HeroTrainLook

}  // namespace game
