#include <gtest/gtest.h>

#include "ShippedTables.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/FilterWordManager.h"

namespace {

class FilterWordManagerTest : public testing::Test {
protected:
    static std::optional<std::string> words(std::string_view) {
        return R"({"columns": ["words"], "rows": [
            ["傻", ["傻瓜蛋子", "傻"]],
            ["坏", []],
            ["a", ["a.b", "a%"]],
            ["猪", ["猪头"]]]})";
    }

    game::ConfigDataManager config{words};
    game::FilterWordManager filter{config};
};

TEST_F(FilterWordManagerTest, ReplacesEveryListedWordByTwoAsterisks) {
    struct Case {
        const char* text;
        const char* filtered;
    };
    const Case cases[] = {
        {"你好世界", "你好世界"},            // no key character
        {"傻瓜蛋子", "**"},                  // a four-character word is two asterisks
        {"你这个傻瓜蛋子傻", "你这个****"},  // each occurrence, every word of the entry
        {"猪头和猪头", "**和**"},            // twice, each time "**"
        {"坏人", "坏人"},                    // an empty list for a key changes nothing
        {"a.b axb a%c", "** axb **c"},       // "." and "%" match only themselves
        {"头猪", "头猪"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(filter.wordFilter(c.text), c.filtered) << c.text;
        EXPECT_EQ(filter.isHasFilterWords(c.text), std::string(c.text) != c.filtered) << c.text;
    }
}

TEST(FilterWordManager, ShippedListFiltersTheWordsItNames) {
    game::ConfigDataManager config(testsupport::shippedTables());
    game::FilterWordManager filter(config);
    EXPECT_EQ(filter.wordFilter("有人用外挂"), "有人用**");
    EXPECT_TRUE(filter.isHasFilterWords("私服外挂"));
    EXPECT_FALSE(filter.isHasFilterWords("主公好"));
}

}  // namespace
