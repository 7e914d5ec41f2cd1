#pragma once
// Compiles the text of a layout file (docs/layout-format.md) into its
// description in one pass: each widget's settings and its type's properties
// are read where they stand and its children compiled in place, with no tree
// of JSON values in between. Animations, which name widgets of the tree, are
// read once the tree is complete.
//
// Bounds: the widget tree at most LayoutReader::MAX_DEPTH levels deep, any
// other value at most JsonCursor::MAX_SKIP_DEPTH; the caller caps the size.
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/LayoutSpec.h"

namespace engine {

// The description, or null with `why` saying what is wrong and at which line
// and column.
std::shared_ptr<const LayoutSpec> compileLayout(std::string_view text, std::string* why);

}  // namespace engine
