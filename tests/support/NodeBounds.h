#pragma once
// Where nodes are drawn, for frame tests that check what covers what: a
// node's box in world (design) coordinates, the box a button's centred title
// takes, and assertions that two boxes stay apart or that one stays inside
// another. Boxes that only touch at an edge are apart.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace testsupport {

// A text is measured first, as its size may still be the one before its
// last setting.
engine::Rect worldBox(engine::Node& node);
// The box of the button's title as drawn: its measured text in the middle of
// the button; empty without a title.
engine::Rect titleBox(const engine::Button& button);

::testing::AssertionResult apart(const engine::Rect& a, const engine::Rect& b);
::testing::AssertionResult inside(const engine::Rect& inner, const engine::Rect& outer);

}  // namespace testsupport
