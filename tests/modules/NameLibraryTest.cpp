// The name lists of role creation: their make-up, and a random name drawn
// from the lists of its sex.
#include "modules/createRole/view/NameLibrary.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using game::NameLibrary;

// Whether every character of `text` is a three-byte UTF-8 character.
bool onlyWideCharacters(std::string_view text) {
    // The length check comes first so that steps of three stay within the text; an empty text
    // counts as a failure.
    if (text.empty() || text.size() % 3 != 0) return false;
    for (std::size_t i = 0; i < text.size(); i += 3) {
        // The cast matters where char is signed, since a lead byte such as 0xE5 would otherwise
        // compare as negative. "abc" has a fitting length but fails here, as 'a' is 0x61.
        if (static_cast<unsigned char>(text[i]) < 0xE0) return false;
    }
    return true;
}

TEST(NameLibraryTest, TheMaleSurnamesAre496DistinctOf434SingleAnd62DoubleCharacters) {
    // A set drops repeats, so equal sizes mean that no surname occurs twice.
    std::set<std::string_view> distinct(NameLibrary::manSurname.begin(),
                                        NameLibrary::manSurname.end());
    EXPECT_EQ(NameLibrary::manSurname.size(), 496u);
    EXPECT_EQ(distinct.size(), 496u);
    int single = 0;
    int twofold = 0;
    for (std::string_view surname : NameLibrary::manSurname) {
        EXPECT_TRUE(onlyWideCharacters(surname)) << surname;
        // Each comparison adds 0 or 1. Three bytes are one character and six are two, and 434 + 62
        // = 496 leaves no surname of another length.
        single += surname.size() == 3;
        twofold += surname.size() == 6;
    }
    EXPECT_EQ(single, 434);
    EXPECT_EQ(twofold, 62);
}

TEST(NameLibraryTest, EveryListHoldsDistinctChineseEntriesThatMakeNamesOfTwoToFourCharacters) {
    // Spans let lists of different lengths share one table.
    const std::pair<const char*, std::span<const std::string_view>> lists[] = {
        {"manName", NameLibrary::manName},
        {"womanSurname", NameLibrary::womanSurname},
        {"womanName", NameLibrary::womanName},
    };
    for (const auto& [what, list] : lists) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(list.empty());
        EXPECT_EQ(std::set<std::string_view>(list.begin(), list.end()).size(), list.size());
        for (std::string_view entry : list) {
            EXPECT_TRUE(onlyWideCharacters(entry)) << entry;
            // Six bytes are two characters. With one or two in each part, a joined name has two to
            // four.
            EXPECT_LE(entry.size(), 6u) << entry;
        }
    }
}

TEST(NameLibraryTest, ARandomNameJoinsASurnameAndAGivenNameOfItsSex) {
    auto split = [](const std::string& name, std::span<const std::string_view> surnames,
                    std::span<const std::string_view> given) {
        for (std::string_view s : surnames) {
            // A surname that fits is not yet the answer: a single-character one may also begin a
            // double one, so the search goes on when the rest is no given name.
            if (name.rfind(s, 0) != 0) continue;
            const std::string_view rest = std::string_view(name).substr(s.size());
            for (std::string_view g : given) {
                if (g == rest) return true;
            }
        }
        return false;
    };
    std::mt19937 random(7);
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        // 1 asks for a man's name and 2 for a woman's; both calls advance the same generator.
        const std::string man = NameLibrary::randomName(1, random);
        const std::string woman = NameLibrary::randomName(2, random);
        EXPECT_TRUE(split(man, NameLibrary::manSurname, NameLibrary::manName)) << man;
        EXPECT_TRUE(split(woman, NameLibrary::womanSurname, NameLibrary::womanName)) << woman;
        seen.insert(man);
    }
    // Repeats are allowed, but at least 41 of the 50 men's names must differ.
    EXPECT_GT(seen.size(), 40u) << "drawn, not fixed";
    // Two generators with one seed are needed, because a draw changes the state of the generator
    // it uses.
    std::mt19937 again(7);
    std::mt19937 same(7);
    EXPECT_EQ(NameLibrary::randomName(2, again), NameLibrary::randomName(2, same)) << "seeded";
}

}  // namespace
