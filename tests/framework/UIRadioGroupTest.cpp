// One choice among check boxes: ticking, unticking and choosing by position.
#include "component/UIRadioGroup.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "UiKitFixture.h"
#include "component/UISkin.h"
#include "component/UICheckBox.h"

namespace frameworktest {
namespace {

using component::UIRadioGroup;

// The boxes call back into the group they were given to.
static_assert(!std::is_copy_constructible_v<UIRadioGroup> && !std::is_copy_assignable_v<UIRadioGroup> &&
              !std::is_move_constructible_v<UIRadioGroup> && !std::is_move_assignable_v<UIRadioGroup>);

class UIRadioGroupTest : public UiKitFixture {
protected:
    UIRadioGroupTest() {
        skin.setParent(stage.scene.get());
        for (int i = 1; i <= 6; ++i) boxes.push_back(dynamic_cast<engine::CheckBox*>(skin.getChildByName("jobBox" + std::to_string(i))));
    }
    // Reads the check boxes themselves, not the group, so comparing it with getCurSelectIndex
    // shows that the two agree.
    std::string ticks() const {
        std::string s;
        for (auto* b : boxes) s += b->isSelected() ? 'x' : '.';
        return s;
    }
    void tap(int i) { tapPath(skin.getRootNode(), "jobBox" + std::to_string(i)); }
    // The skin's node tree holds the boxes, while the list below has plain pointers to them, so
    // the skin must live as long as the list is used.
    component::UISkin skin{reader, "UICheckBoxTest"};
    std::vector<engine::CheckBox*> boxes;
};

TEST_F(UIRadioGroupTest, TickingOneUnticksTheOthersAndUntickingLeavesNone) {
    UIRadioGroup group(boxes, 1);
    EXPECT_EQ(ticks(), "x.....");
    tap(3);
    EXPECT_EQ(ticks(), "..x...");
    EXPECT_EQ(group.getCurSelectIndex(), 3);
    // A second tap on the ticked box clears it. Positions count from 1, which leaves 0 free to
    // mean no choice.
    tap(3);
    EXPECT_EQ(ticks(), "......");
    EXPECT_EQ(group.getCurSelectIndex(), 0);
    tap(6);
    EXPECT_EQ(group.getCurSelectIndex(), 6);
    struct Case {
        int index;
        const char* ticks;
    };
    // An index beyond the six boxes unticks them all but is still returned as given: after 9,
    // getCurSelectIndex says 9 with nothing ticked. Code that uses the index to pick a box has to
    // check its range.
    for (const Case& c : {Case{2, ".x...."}, Case{0, "......"}, Case{9, "......"}}) {
        group.setSelectIndex(c.index);
        EXPECT_EQ(ticks(), c.ticks) << c.index;
        EXPECT_EQ(group.getCurSelectIndex(), c.index);
    }
}

TEST_F(UIRadioGroupTest, AGroupStartsAtTheGivenPosition) {
    UIRadioGroup pair({boxes[0], boxes[1]}, 2);
    EXPECT_EQ(ticks().substr(0, 2), ".x");
    // Positions count within a group's own list, not within the skin: the pair's 2 is jobBox2, and
    // a 2 here would be jobBox4. Without a start position nothing is ticked.
    UIRadioGroup none({boxes[2], boxes[3]});
    EXPECT_EQ(none.getCurSelectIndex(), 0);
    EXPECT_EQ(ticks().substr(2, 2), "..");
}

TEST_F(UIRadioGroupTest, CaptionsBesideTheBoxes) {
    const char* jobs[] = {"军师", "都尉", "校尉", "参军", "主簿", "精英"};
    std::vector<std::unique_ptr<component::UICheckBox>> captions;
    for (int i = 0; i < 6; ++i) {
        // Each caption is built on the same check box that the group takes below, so the two must
        // work side by side on one widget. The text has two pieces, the job in alternating colours
        // and the level in its own size and colour.
        captions.push_back(std::make_unique<component::UICheckBox>(
            boxes[i], engine::Value::list({engine::Value::map({{"content", jobs[i]}, {"color", i % 2 ? "#40E215" : "#FFFFFF"}}),
                                           engine::Value::map({{"content", " Lv." + std::to_string(i + 1)}, {"foneSize", 18},
                                                               {"color", "#13B1EC"}})})));
    }
    UIRadioGroup group(boxes, 2);
    stepMs(10);
    ASSERT_FALSE(stage.render("UIRadioGroup-captions").empty());
}

}  // namespace
}  // namespace frameworktest
