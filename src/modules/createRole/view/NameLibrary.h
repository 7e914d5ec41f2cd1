#pragma once
// The name lists of role creation: surnames and given names for each sex
// (1 male, 2 female). A random name is one surname and one given name of the
// same sex, joined without a separator.
#include <random>
#include <span>
#include <string>
#include <string_view>

namespace game {

struct NameLibrary {
    static const std::span<const std::string_view> manSurname;
    static const std::span<const std::string_view> manName;
    static const std::span<const std::string_view> womanSurname;
    static const std::span<const std::string_view> womanName;

    // Sex 2 draws from the female lists, any other from the male ones.
    static std::string randomName(int sex, std::mt19937& random);
};

}  // namespace game
