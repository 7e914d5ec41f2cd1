// The bag's use-quantity dialog: the count starts at the owned count and
// steps down to 1 and no further, a vanished stack disables the button, and
// the use goes out at once with the chosen count while the dialog hides.
#include "modules/bag/panel/BagSelectGoods.h"

#include <gtest/gtest.h>

#include "BagFixture.h"
#include "engine/input/TouchDispatcher.h"

namespace entrytest {
namespace {

using engine::Value;

struct BagSelectGoodsTest : BagFixture {
    engine::Widget* useBtn() { return selectGoods().child<engine::Widget>("Panel_2/useBtn"); }
    std::string count() {
        auto* label = selectGoods().child<engine::Text>("Panel_2/numTxt");
        return label ? label->getString() : "<none>";
    }
    // A finger's short press on a button of the count slider.
    void press(const std::string& button) {
        engine::Node* widget =
            selectGoods().getSlider()->skin().getChildByName("Panel_10/" + button);
        ASSERT_NE(widget, nullptr) << button;
        const engine::Size size = widget->getContentSize();
        stage.director.getTouchDispatcher().tap(
            widget->convertToWorldSpace({size.width / 2, size.height / 2}));
        step(0.05);
    }
};

TEST_F(BagSelectGoodsTest, AStackOfSevenStartsAtSevenAndStepsDownToOne) {
    loginWith({{2051, 7}});
    openBag();
    tapItem(tab<game::BagAllItemPanel>(), 2051);
    ASSERT_TRUE(selectGoods().isVisible());
    EXPECT_EQ(count(), "7");
    EXPECT_TRUE(useBtn()->isEnabled());
    stage.render("BagSelectGoods-count");
    for (int i = 0; i < 8; ++i) press("minusBtn");
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(selectGoods().getUseCount(), 1);
    EXPECT_EQ(selectGoods().getStoredWidget("useBtn"), useBtn());
}

TEST_F(BagSelectGoodsTest, AVanishedStackDisablesTheButtonAndShowsOne) {
    loginWith({{2051, 3}});
    openBag();
    items().setItemNumByType(2051, 0);
    bagView().getBagSelectGoods()->show(
        Value::map({{"info", services->configData().getItemConfig().find(2051).toValue()},
                    {"data", Value::map({{"typeid", 2051}, {"num", 3}})},
                    {"index", 0}}));
    step(0.5);
    EXPECT_FALSE(useBtn()->isEnabled());
    EXPECT_EQ(count(), "1");
}

TEST_F(BagSelectGoodsTest, TheUseGoesOutWithTheCountAndTheDialogHidesAtOnce) {
    // Sorted by sequence, the stack stands in the second row.
    loginWith({{2048, 1}, {4012, 1}, {4045, 1}, {2051, 5}});
    openBag();
    game::BagAllItemPanel& all = tab<game::BagAllItemPanel>();
    tapItem(all, 2051);
    press("minusBtn");
    press("minusBtn");
    tap(useBtn());
    step(0.5);  // the closing animation; the server has not answered
    EXPECT_FALSE(selectGoods().isVisible());
    EXPECT_EQ(sent(90001), std::vector<std::string>{R"({"typeId":2051,"num":3})"});
    int64_t row = -1;
    const Value rows = all.getList();
    for (std::size_t k = 0; k < rows.size(); ++k)
        for (const Value& entry : rows.at(k).items())
            if (entry["serverData"]["typeid"] == Value(2051)) row = static_cast<int64_t>(k);
    EXPECT_EQ(items().getCurIndex(), row);
}

}  // namespace
}  // namespace entrytest
