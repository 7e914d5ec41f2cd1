#pragma once
// The widget types a layout file may name, each with the properties it
// reads ("props" of a widget in docs/layout-format.md).
#include <functional>
#include <string>

#include "engine/ui/PropertyReader.h"
#include "engine/ui/Widget.h"

namespace engine {

using WidgetMaker = std::function<RefPtr<Widget>()>;

// Reads the type's properties and gives the maker of configured widgets;
// an empty maker when the type is unknown (the reader's error stays empty).
WidgetMaker compileWidgetType(const std::string& type, PropertyReader& props);

}  // namespace engine
