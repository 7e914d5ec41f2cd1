/*
 * Taps a check box through the director's touch dispatcher and records the events it reports. User
 * taps toggle the box and report, while a change made by code, a tap outside and a tap on a
 * disabled box add nothing to the list.
 */
#include "engine/ui/CheckBox.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using engine::CheckBox;
using engine::CheckBoxEventType;
using engine::RefPtr;

TEST(CheckBoxTest, ATapTogglesAndReportsWhileSetSelectedIsSilent) {
    engine::Director director;
    RefPtr<engine::Scene> scene = engine::Scene::create();
    director.runWithScene(scene);
    RefPtr<CheckBox> box = CheckBox::create({"bg.png"}, {"cross.png"});
    box->setContentSize({40, 40});
    box->setPosition(100, 100);
    std::vector<CheckBoxEventType> events;
    box->addEventListener([&](CheckBox*, CheckBoxEventType t) { events.push_back(t); });
    scene->addChild(box);
    auto tap = [&](double x) {
        director.getTouchDispatcher().tap({x, 100});
        // The frame step lets the tap take effect before the state is read.
        director.stepFrame(1.0 / 60);
    };

    tap(100);
    EXPECT_TRUE(box->isSelected());
    tap(100);
    EXPECT_FALSE(box->isSelected());
    tap(200);  // outside
    // Selected by code and then disabled: the next tap must neither clear the selection nor add an
    // event, so the list still holds just the first two taps.
    box->setSelected(true);
    box->setEnabled(false);
    tap(100);
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(events, (std::vector<CheckBoxEventType>{CheckBoxEventType::Selected,
                                                      CheckBoxEventType::Unselected}));
    RefPtr<engine::Widget> copy = box->clone();
    EXPECT_TRUE(dynamic_cast<CheckBox*>(copy.get())->isSelected());
}

}  // namespace
