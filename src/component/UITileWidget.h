#pragma once
// Fills any height with copies of a small middle piece instead of stretching
// it: the copies stack upwards from the bottom of the area with a one-point
// overlap, and one last copy closes the gap the overlaps leave. Copies are
// clones added to the piece's parent; they are reused, never removed.
#include <vector>

#include "engine/ui/Widget.h"

namespace component {

class UITileWidget {
public:
    static constexpr double OVERLAP = 1;

    // Anchors the piece at its top centre, keeping its position values.
    explicit UITileWidget(engine::Widget* widget);

    void setContentHeight(double height);
    double getContentHeight() const { return _contentHeight; }
    // The y the tiled area is centred on: the piece's y at construction.
    double getPositionY() const { return _baseY; }
    // The number of copies modulo the piece's height, from the last setContentHeight.
    int rest() const { return _rest; }
    std::size_t copyCount() const { return _copies.size(); }
    engine::Widget* copy(std::size_t index) const { return _copies.at(index).get(); }

private:
    engine::Widget* copyAt(std::size_t index);

    double _baseY = 0;
    double _pieceHeight = 0;
    double _contentHeight = 0;
    int _rest = 0;
    std::vector<engine::RefPtr<engine::Widget>> _copies;  // the first is the piece itself
};

}  // namespace component
