/*
 * Checks how a server result becomes the text shown to the player. getKey joins command and result
 * into a key, and getMessage picks the result out of the record and gives the text of the matching
 * row, or nullopt when nothing is to be shown.
 */
#include <gtest/gtest.h>

#include "ShippedTables.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/ErrorCodeText.h"

using engine::Value;

namespace {

// A negative result brings its own minus sign, while zero and above get a plus, so there is always
// a sign between the two numbers.
TEST(ErrorCodeText, KeysJoinTheCommandAndTheResult) {
    EXPECT_EQ(game::ErrorCodeText::getKey(10000, -1), "10000-1");
    EXPECT_EQ(game::ErrorCodeText::getKey(280001, -7), "280001-7");
    EXPECT_EQ(game::ErrorCodeText::getKey(20003, 0), "20003+0");
    EXPECT_EQ(game::ErrorCodeText::getKey(20003, 4), "20003+4");
}

TEST(ErrorCodeText, ChoosesTheTextShownForAResult) {
    game::ConfigDataManager config(testsupport::shippedTables());
    struct Case {
        int commandId;
        Value record;
        // nullopt means that no text is shown, which differs from an empty text.
        std::optional<std::string> shown;
    };
    const Case cases[] = {
        {20003, Value::map({{"rs", -3}}), "已经达到繁荣度最高等级"},
        {10000, Value::map({{"rs", -2}}), "您已经被禁号"},
        {20003, Value::map({{"rs", -10}}), std::nullopt},  // -10 is silent
        {20003, Value::map({{"rs", 0}}), std::nullopt},    // no "20003+0" row
        {20003, Value::map({{"rs", 5}}), std::nullopt},
        {20001, Value::map({{"rc", -1}, {"rs", -2}}), "网络连接不稳，请重新登录"},  // rc beats rs
        {20004, Value::map({{"rs", -2}, {"rc", -6}}), "主公4级开启统率升级功能"},
        {280001, Value::map({{"rs", -7}}), "这操作好像有点不对劲~280001-7"},
        {280001, Value::map({{"rs", -5}}), "官邸等级不足，无法升级"},
        {280006, Value::map({{"rs", -4}}), "生产队列已满"},
        {20003, Value::map({{"other", 1}}), std::nullopt},  // no result field
        {20003, Value(3), std::nullopt},                    // not a record
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::ErrorCodeText::getMessage(config, c.commandId, c.record), c.shown)
            << c.commandId << " " << c.record.toJson();
    }
}

TEST(ErrorCodeText, ShowsAPlusZeroTextOnlyWhenItsRowExists) {
    // The loader ignores the table's name and answers with the same single row, whose key is
    // "777+0". Command 778 finds no row, so zero is silent for want of a text and not because of
    // its sign.
    game::ConfigDataManager config([](std::string_view) -> std::optional<std::string> {
        return R"({"columns": ["id", "code", "info"], "rows": [[1, 1, "777+0", "成功"]]})";
    });
    EXPECT_EQ(game::ErrorCodeText::getMessage(config, 777, Value::map({{"rs", 0}})), "成功");
    EXPECT_EQ(game::ErrorCodeText::getMessage(config, 778, Value::map({{"rs", 0}})), std::nullopt);
}

}  // namespace
