#pragma once
// The warehouse's lists show their entries in rows of two cells. A row's
// entries go to its cells in order; a cell the row has no entry for (the
// second of a last row of one) is hidden.
#include <cstddef>
#include <iterator>

#include "engine/core/Value.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"

namespace game::warehouse {

template <std::size_t N, class Draw>
void drawRow(engine::Node* row, const char* const (&cells)[N], const engine::Value& entries, Draw draw) {
    for (std::size_t i = 0; i < N; ++i) {
        auto* cell = framework::BasicPanel::child<engine::Widget>(row, cells[i]);
        if (!cell) continue;
        cell->setVisible(i < entries.size());
        if (i < entries.size()) draw(cell, entries.at(i), static_cast<int>(i) + 1);
    }
}

}  // namespace game::warehouse
