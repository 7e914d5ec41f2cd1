#pragma once
// How every hero screen draws a hero: the value of each of its six
// attributes, its name in its quality colour, its talent text and badge,
// its row of five star frames and its icon record.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Value.h"

namespace engine {
class ImageView;
}

namespace game {
class ConfigDataManager;
class ConfigRow;
}  // namespace game

namespace component {

struct UiServices;

namespace HeroLook {

inline constexpr int ATTRIBUTES = 6;
inline constexpr int STAR_FRAMES = 5;
inline constexpr const char* STAR_LIT = "images/guiNew/Icon_star01.png";
inline constexpr const char* STAR_DIM = "images/guiNew/Icon_star00.png";

// Hit points and attack (attributes 1 and 4) rounded up to a whole number;
// the four rates, held in hundredths of a per cent, as a percentage.
std::string attributeText(int attribute, double value);
// The quality's colour; white for a quality without one.
engine::Color3B nameColour(int64_t quality);
// The `info` of each of the type's talents joined without separator; talents
// without a row are skipped.
std::string talentText(game::ConfigDataManager& tables, const game::ConfigRow& heroType);
std::string talentBadge(int64_t quality);
// Lit up to `stars`, dim up to `starmax`, the rest of the five hidden; the
// frames shown spread evenly over `length`.
void drawStars(UiServices& services, const std::vector<engine::ImageView*>& frames, int64_t stars,
               int64_t starmax, double length);
// The icon record of a hero type: power 409, count 1.
engine::Value iconRecord(int64_t heroType);

}  // namespace HeroLook

}  // namespace component
