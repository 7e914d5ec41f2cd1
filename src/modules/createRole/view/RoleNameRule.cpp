/*
 * Checks a role name's emptiness, width and characters in that order, and works out where the name
 * box stands.
 */
#include "modules/createRole/view/RoleNameRule.h"

#include "framework/utils/StringUtils.h"
#include "game/const/TextWords.h"

namespace game {

namespace {

constexpr double WIDE_POINTS = 30;
constexpr double BOX_OFFSET = 5;

}  // namespace

int RoleNameRule::check(const std::string& name) {
    if (name.empty()) return EMPTY_TEXT;
    if (!framework::StringUtils::checkStringSize(name, MIN_WIDTH, MAX_WIDTH)) return INVALID_TEXT;
    if (!framework::StringUtils::checkStringValid(name)) return INVALID_TEXT;
    return 0;
}

double RoleNameRule::boxX(const std::string& text, double hostWidth) {
    const std::string shown =
        text.empty() ? std::string(TextWords::getTextWord(PLACEHOLDER_TEXT).value_or("")) : text;
    // Four wide characters in a host 400 points wide give (400 - 4 * 30) / 2 - 5 = 135.
    return (hostWidth - framework::StringUtils::getStringWidth(shown, WIDE_POINTS)) / 2 -
           BOX_OFFSET;
}

}  // namespace game
