/*
 * Checks how chat-face codes are replaced by image markup, resolved to one image path and counted,
 * using the shipped tables. A code is "#" followed by a face's name; other text, a lone "#"
 * included, passes through unchanged.
 */
#include <gtest/gtest.h>

#include "ShippedTables.h"
#include "framework/utils/StringUtils.h"
#include "game/manager/ConfigDataManager.h"

namespace {

using framework::StringUtils;

// The chat faces as shipped: row 1 "#笑", row 10 "#哭", row 11 "#坏笑", row 21 "#喜大普奔".
class StringUtilsEmotion : public ::testing::Test {
protected:
    game::ConfigDataManager config{testsupport::shippedTables()};
};

TEST_F(StringUtilsEmotion, ReplacesEveryCodeByItsImage) {
    EXPECT_EQ(StringUtils::formatMsgForEmotion(config, "#笑"),
              R"(<img src="bg/face/face_1.png" />)");
    EXPECT_EQ(StringUtils::formatMsgForEmotion(config, "a#哭b#哭"),
              R"(a<img src="bg/face/face_10.png" />b<img src="bg/face/face_10.png" />)");
    EXPECT_EQ(StringUtils::formatMsgForEmotion(config, "#喜大普奔!"),
              R"(<img src="bg/face/face_21.png" />!)");
    EXPECT_EQ(StringUtils::formatMsgForEmotion(config, "no face #"), "no face #");
}

TEST_F(StringUtilsEmotion, FindsTheImageOfTheHighestCodeAndCountsCodes) {
    // Row 10 wins over row 1. The path lies in another folder than the one used by the markup
    // above.
    EXPECT_EQ(StringUtils::getEmotionUrl(config, "#哭 and #笑"),
              (std::pair<bool, std::string>{true, "images/faceIcon/face_10.png"}));
    EXPECT_EQ(StringUtils::getEmotionUrl(config, "plain"),
              (std::pair<bool, std::string>{false, ""}));
    EXPECT_EQ(StringUtils::getEmotionCount(config, "#笑#笑"), 2);
    // "#坏笑" ends like "#笑" but does not contain it, because the "#" is not next to the last
    // character. It therefore counts once.
    EXPECT_EQ(StringUtils::getEmotionCount(config, "#坏笑#哭"), 2);
    EXPECT_EQ(StringUtils::getEmotionCount(config, ""), 0);
}

}  // namespace
