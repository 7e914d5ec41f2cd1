#pragma once
// What role creation lets through as a name, and where it puts the name box.
// A name passes when it is not empty, its width (narrow characters 1, wide
// ones 2, as StringUtils counts them) lies in 4..12, and it holds none of
// "&", "#" and the space.
#include <string>

namespace game {

struct RoleNameRule {
    static constexpr int MIN_WIDTH = 4;
    static constexpr int MAX_WIDTH = 12;
    static constexpr int EMPTY_TEXT = 204;
    static constexpr int INVALID_TEXT = 205;
    static constexpr int PLACEHOLDER_TEXT = 203;

    // 0 when the name may be sent, else the id of the toast's text.
    static int check(const std::string& name);
    // The name box's x in its host of that width: wide characters 30 points,
    // narrow ones 15, the placeholder's width when the text is empty.
    static double boxX(const std::string& text, double hostWidth);
};

}  // namespace game
