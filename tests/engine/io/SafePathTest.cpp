/*
 * Checks the lexical rules for relative names: normalizeRelativePath gives a cleaned name or
 * nothing, and safeJoin puts such a name under a base folder. No files are touched.
 */
#include "engine/io/SafePath.h"

#include <gtest/gtest.h>

using engine::normalizeRelativePath;
using engine::safeJoin;

namespace {

TEST(SafePathTest, InsideNamesAreNormalized) {
    const struct {
        const char* name;
        const char* normal;
    } cases[] = {
        {"res/ui/a.png", "res/ui/a.png"},
        {"./src//game/", "src/game"},
        {"a/./b", "a/b"},
        {"..a/b..", "..a/b.."},
        {"C/x:y", "C/x:y"},
        {"中文/图.png", "中文/图.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normalizeRelativePath(c.name), c.normal) << c.name;
    }
}

TEST(SafePathTest, NamesThatCouldLeaveTheFolderAreRefused) {
    // "a/.." is refused though it only leads back to the folder itself. The last two are overlong.
    const std::string cases[] = {
        "",
        "/",
        "./",
        "/etc/passwd",
        "../x",
        "a/../../x",
        "a/..",
        "..",
        "a\\..\\..\\x",
        "\\\\server\\share",
        "C:evil",
        "c:/windows",
        std::string("a\0b", 3),
        "a\nb",
        std::string(4097, 'a'),
        std::string(256, 'a') + "/b",
    };
    for (const std::string& name : cases) {
        EXPECT_FALSE(normalizeRelativePath(name).has_value()) << name;
        EXPECT_FALSE(safeJoin("/patch", name).has_value()) << name;
    }
}

TEST(SafePathTest, JoinAddsOneSeparator) {
    EXPECT_EQ(safeJoin("/patch", "res/a.png"), "/patch/res/a.png");
    EXPECT_EQ(safeJoin("/patch/", "./res/a.png"), "/patch/res/a.png");
}

}  // namespace
