// Captions beside check boxes, on a layout of six job boxes.
#include "component/UICheckBox.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "component/UISkin.h"

namespace frameworktest {
namespace {

// Reads the boxes from a skin attached to the running scene. A box name ends in its number, so
// box(1) is "jobBox1"; the checked cast gives null for a missing box or another widget type.
class UICheckBoxTest : public UiKitFixture {
protected:
    UICheckBoxTest() { skin.setParent(stage.scene.get()); }
    engine::CheckBox* box(int i) { return dynamic_cast<engine::CheckBox*>(skin.getChildByName("jobBox" + std::to_string(i))); }
    component::UISkin skin{reader, "UICheckBoxTest"};
};

TEST_F(UICheckBoxTest, TheCaptionStartsBesideTheBoxBelowItsTopEdge) {
    // The second segment leaves out size and colour, so a caption record needs no more than its
    // content.
    engine::Value caption = engine::Value::list(
        {engine::Value::map({{"content", "军师"}, {"foneSize", 20}, {"color", "#ff0000"}}),
         engine::Value::map({{"content", "（未开放）"}})});
    component::UICheckBox job(box(1), caption);
    EXPECT_EQ(job.label().getParent(), box(1)->getParent());
    // The label is a sibling of the box, so the expected point (150, 775) is in the coordinates of
    // their shared parent.
    EXPECT_DOUBLE_EQ(job.label().getPositionX(), 120 + 20 + 10);
    EXPECT_DOUBLE_EQ(job.label().getPositionY(), 760 + 20 - 5);
    ASSERT_EQ(job.label().getChildrenCount(), 2u) << "two segments, one line";
    engine::Node* first = job.label().getChildren()[0].get();
    engine::Node* second = job.label().getChildren()[1].get();
    EXPECT_DOUBLE_EQ(second->getPositionX(), first->getContentSize().width);
    EXPECT_DOUBLE_EQ(second->getPositionY(), first->getPositionY());

    // New content replaces the old segments, taking the count from 2 to 1.
    job.updateContent(engine::Value::list({engine::Value::map({{"content", "都尉"}})}));
    EXPECT_EQ(job.label().getChildrenCount(), 1u);
    EXPECT_EQ(box(1)->isSelected(), false) << "the caption leaves the box alone";
}

}  // namespace
}  // namespace frameworktest
