// The reel: stacking, the spin's distance, renumbering and a spin refused
// while one runs.
#include "component/UIMoveNode.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"

namespace frameworktest {
namespace {

using component::UIMoveNode;

class UIMoveNodeTest : public UiKitFixture {
protected:
    engine::RefPtr<UIMoveNode> reel = engine::make<UIMoveNode>(
        services, std::vector<std::string>{"images/barrackIcon/101.png", "images/barrackIcon/102.png", "images/barrackIcon/103.png"},
        stage.scene.get());
    // Digit i is the slot image i now sits in, so "312" reads as image 1 in slot 3, image 2 in
    // slot 1 and image 3 in slot 2.
    std::string slots() {
        std::string s;
        for (int i = 1; i <= 3; ++i) s += std::to_string(reel->slotOf(i));
        return s;
    }
};

TEST_F(UIMoveNodeTest, ImagesStackUpwardsFromImageOne) {
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(reel->image(i)->getPositionY(), 120 * (i - 1));
        EXPECT_EQ(reel->image(i)->getName(), std::to_string(i));
    }
    EXPECT_EQ(slots(), "123");
}

TEST_F(UIMoveNodeTest, ASpinBringsTheImageToTheSlotAndRenumbersTheRest) {
    struct Case {
        int slot, target, turns, dir;
        double distance;
        const char* slots;
    };
    // n = 3 images of 120: down by (n + t - s) h + n h k, up by (n - t + s) h + n h k.
    for (const Case& c : {Case{1, 1, 0, -1, -360, "123"}, Case{2, 3, 1, -1, -(3 + 3 - 2) * 120.0 - 360, "312"},
                          Case{2, 1, 0, 1, (3 - 3 + 2) * 120.0, "231"}}) {
        // One reel serves all three cases, so each spin starts from the numbering the last one
        // left, and the distance is taken from y0. In the formula t is the target's current slot:
        // the third case asks for image 1, which "312" puts in slot 3, giving (3 - 3 + 2) x 120 =
        // 240 upwards. The first case spins a full 360 although image 1 is already in place.
        const double y0 = reel->getRootNode()->getPositionY();
        const std::string before = slots();
        reel->startMove(c.slot, c.target, c.turns, 0.5, c.dir);
        EXPECT_TRUE(reel->isMoving());
        stepMs(520);
        EXPECT_FALSE(reel->isMoving());
        EXPECT_NEAR(reel->getRootNode()->getPositionY() - y0, c.distance, 1e-6) << before << " -> " << c.slots;
        EXPECT_EQ(reel->slotOf(c.target), c.slot);
        EXPECT_EQ(slots(), c.slots);
    }
}

TEST_F(UIMoveNodeTest, ASpinDuringAnotherChangesNothing) {
    reel->startMove(1, 2, 1, 0.5);
    stepMs(100);
    reel->startMove(3, 3, 4, 2.0);
    EXPECT_EQ(log.count("正在转啊"), 1u);
    // 100 + 420 ms is just past the first spin's 0.5 s. Had the refused 2 s spin taken over, the
    // reel would still be moving here.
    stepMs(420);
    EXPECT_EQ(reel->slotOf(2), 1);
    EXPECT_FALSE(reel->isMoving());
}

}  // namespace
}  // namespace frameworktest
