#pragma once
// Lines widgets up from right to left: the first widget inserted stands at
// its own position, each next visible one to its left with a 10 px gap
// between their edges (widgets are taken as centred), keeping its own y.
// Hidden widgets are skipped and leave no gap. The widgets stay owned by
// their parents; one that is gone is skipped.
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"

namespace component {

class UILinearLayout {
public:
    static constexpr double marge = 10;

    // The first widget inserted gives the right-most slot.
    void insertWidget(engine::Widget* widget);
    void setWidgetVisible(engine::Widget* widget, bool visible);
    void reset();

private:
    std::vector<engine::WeakRef<engine::Widget>> _widgetList;
    engine::Vec2 _firstPos;
};

}  // namespace component
