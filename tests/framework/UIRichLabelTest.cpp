// Rows of segments on a node of their own, laid out as tip lines are.
#include "component/UIRichLabel.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "component/ComponentUtils.h"
#include "component/TipLineLabel.h"

namespace frameworktest {
namespace {

using engine::Value;

class UIRichLabelTest : public UiKitFixture {};

TEST_F(UIRichLabelTest, RowsStackAsTipLinesAndAnythingElseEmptiesTheNode) {
    const Value rows = Value::list(
        {Value::list({Value::map({{"content", "产量"}, {"foneSize", 20}, {"color", "#FFFFFF"}}),
                      Value::map({{"content", "+15&#37;"}, {"foneSize", 20}, {"color", "#40E215"}})}),
         Value::list({Value::map({{"content", "一<br/>二"}, {"foneSize", 26}, {"color", "#FD0101"}})})});
    auto label = component::UIRichLabel::create();
    EXPECT_EQ(label->getAnchorPoint(), (engine::Vec2{0, 1}));
    label->setString(rows);
    auto tip = component::ComponentUtils::createRichLabel();
    tip->setString(rows);
    EXPECT_EQ(label->getContentSize(), tip->getContentSize()) << "one layout for both";
    ASSERT_EQ(label->getChildrenCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(label->getChildren()[i]->getPosition(), tip->getChildren()[i]->getPosition()) << i;
    }
    const engine::Size kept = label->getContentSize();
    label->setString(Value(7));
    EXPECT_EQ(label->getChildrenCount(), 0u);
    EXPECT_EQ(label->getContentSize(), kept);
}

}  // namespace
}  // namespace frameworktest
