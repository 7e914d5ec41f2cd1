#pragma once
// Lookup of a widget by a slash-separated path of names from a root: each
// piece names a direct child of the widget reached so far (the first child
// of that name); empty pieces ("a//b", a leading or trailing "/") are
// skipped, and an empty path gives the root itself.
#include <string_view>

#include "engine/ui/Widget.h"

namespace engine {

Widget* findWidgetByPath(Widget* root, std::string_view path);

}  // namespace engine
