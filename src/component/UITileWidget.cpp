/*
 * Stacks copies of one piece to cover a requested height. Each setContentHeight() call hides the
 * copies, then shows and places as many as it needs, and copyAt() clones more when the list is too
 * short.
 */
#include "component/UITileWidget.h"

#include <cmath>

namespace component {

UITileWidget::UITileWidget(engine::Widget* widget)
    : _baseY(widget->getPositionY()), _pieceHeight(widget->getContentSize().height) {
    _contentHeight = _pieceHeight;
    widget->setAnchorPoint({0.5, 1});
    _copies.emplace_back(widget);
}

engine::Widget* UITileWidget::copyAt(std::size_t index) {
    while (_copies.size() <= index) {
        engine::RefPtr<engine::Widget> clone = _copies.front()->clone();
        if (engine::Node* parent = _copies.front()->getParent()) parent->addChild(clone);
        _copies.push_back(clone);
    }
    return _copies[index].get();
}

void UITileWidget::setContentHeight(double height) {
    // A lower height than last time uses fewer copies, so the surplus ones must stay hidden.
    for (auto& copy : _copies) copy->setVisible(false);
    _contentHeight = height;
    double y = _baseY - height / 2;
    // A piece without height cannot tile anything: it only marks the centre.
    if (_pieceHeight <= 0) {
        _rest = 0;
        _copies.front()->setVisible(true);
        _copies.front()->setPositionY(_baseY);
        return;
    }
    long n = static_cast<long>(std::ceil(height / _pieceHeight));
    _rest = static_cast<int>(std::fmod(static_cast<double>(n), _pieceHeight));
    if (n >= _pieceHeight) n += static_cast<long>(std::floor(n / _pieceHeight));
    for (long i = 0; i < n; ++i) {
        engine::Widget* copy = copyAt(static_cast<std::size_t>(i));
        y += _pieceHeight - OVERLAP;
        copy->setVisible(true);
        copy->setPositionY(y);
    }
    // Positions are top edges. Height 100 with a piece of 20: n is 5, five steps of 19 reach 45
    // above the centre, and the closing copy adds the rest of 5 to end at 50.
    engine::Widget* closing = copyAt(static_cast<std::size_t>(n));
    closing->setVisible(true);
    closing->setPositionY(y + OVERLAP * _rest);
}

}  // namespace component
