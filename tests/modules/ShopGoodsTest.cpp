// The shop's item colour rule, shared by its rows and its buy dialog.
#include "modules/shop/ShopGoods.h"

#include <gtest/gtest.h>

#include "framework/utils/ColorUtils.h"

namespace {

// Runs the rule on a fresh label for each colour from 1 to 6 and reads the text colour back, 6
// being the first value past the table.
TEST(ShopGoodsTest, ItemColoursAboveFiveAreWhite) {
    using framework::ColorUtils;
    struct Case {
        int64_t color;
        engine::Color3B shown;
    };
    for (const Case& c : {Case{1, ColorUtils::wordWhiteColor}, Case{2, ColorUtils::wordGreenColor},
                          Case{3, ColorUtils::wordBlueColor}, Case{4, ColorUtils::wordPurpleColor},
                          Case{5, ColorUtils::wordOrangeColor}, Case{6, ColorUtils::wordWhiteColor}}) {
        SCOPED_TRACE(c.color);
        auto label = engine::Text::create();
        // The label starts with a colour unlike the expected ones, so a call that changed nothing
        // would not pass for white.
        label->setTextColor({1, 2, 3, 255});
        game::ShopGoods::setLabelColor(label.get(), c.color);
        // The expected colour has no alpha of its own, so it is widened with 255, fully opaque.
        EXPECT_EQ(label->getTextColor(), engine::Color4B(c.shown, 255));
    }
}

}  // namespace
