#pragma once
// How the training screen's three tabs draw a hero: its portrait, its name in
// the quality colour of its type (white for a quality without one), its
// stars lit up to the hero's and dim up to the type's `starmax`, spread
// evenly over a width; and the six attribute lines, the values by the hero
// screens' rule (hit points and attack rounded up, the rates in hundredths of
// a per cent shown divided by 100 with "%") and the gains as "+" and the gain
// in the same unit, the rates rounded to the tab's decimals. A gain of 0
// hides its label.
//
// A head holds "heroImg", "nameLab" and "starPanel" with "star1" to "star5"; an attribute
// line "attr<i>" holds "iconImg", "nameLab", "valueLab" and "addLab".
#include <cstdint>
#include <string>

#include "engine/core/Value.h"
#include "engine/core/Color.h"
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

inline constexpr const char* STAR_LIT = "images/guiNew/Icon_star01.png";
inline constexpr const char* STAR_DIM = "images/guiNew/Icon_star00.png";
inline constexpr const char* MAX_MARK = "images/guiNew/Icon_maxLv.png";
inline constexpr int STAR_FRAMES = 5;
inline constexpr int ATTRIBUTES = 6;

ConfigRow heroType(component::UiServices& services, const engine::Value& hero);
engine::Color3B qualityColour(int64_t color);

void drawStars(component::UiServices& services, engine::Widget* head, int64_t stars,
               int64_t starmax, double width);
void drawHead(component::UiServices& services, engine::Widget* head, const engine::Value& hero,
              double portraitScale, double starWidth);

// The top-level mark, shown or hidden.
void showMaxMark(component::UiServices& services, engine::Widget* mark, bool shown);

// Attribute i from 1: hit points and attack whole, the rates as per cents.
std::string attrValueText(int index, double value);
std::string attrAddText(int index, double add, int rateDecimals);
// The six entries {base, text, add} on the lines "attr1" to "attr6" of `lines`.
void drawAttrLines(component::UiServices& services, engine::Widget* lines,
                   const engine::Value& attrs, const HeroProxy& heroes, int rateDecimals);

}  // namespace HeroTrainLook

}  // namespace game
