/*
 * Holds the items twice, as an ordered vector and as children of the scroll view's inner
 * container, and positions them lazily. The calls that change items, margin, gravity or direction
 * set _refreshPending and move nothing themselves; refreshView then measures and places all items
 * in one go. It is reached through layOutPending from the callback scheduled in onEnter, from
 * beginDraw and from readers of the scroll state. A new kind of change must keep vector and
 * container in step and call requestRefresh.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Director.h"

namespace engine {

RefPtr<ListView> ListView::create() {
    RefPtr<ListView> list(new ListView());
    list->setBounceEnabled(true);
    return list;
}

RefPtr<Widget> ListView::createCloneInstance() const { return create(); }

void ListView::copySpecialProperties(const Widget& model) {
    ScrollView::copySpecialProperties(model);
    const auto* m = dynamic_cast<const ListView*>(&model);
    if (!m) return;
    _model = m->_model ? m->_model->clone() : nullptr;
    _margin = m->_margin;
    _gravity = m->_gravity;
}

void ListView::pushBackDefaultItem() {
    if (_model) pushBackCustomItem(_model->clone());
}

void ListView::insertDefaultItem(std::size_t index) {
    if (_model) insertCustomItem(_model->clone(), index);
}

void ListView::pushBackCustomItem(const RefPtr<Widget>& item) {
    insertCustomItem(item, _items.size());
}

void ListView::insertCustomItem(const RefPtr<Widget>& item, std::size_t index) {
    if (!item) return;
    // An iterator past end() would be undefined: with 3 items an index of 10 becomes 3, an append.
    index = std::min(index, _items.size());
    _items.insert(_items.begin() + static_cast<long>(index), item);
    innerContainer()->addChild(item, item->getLocalZOrder());
    requestRefresh();
}

void ListView::removeItem(std::size_t index) {
    if (index >= _items.size()) return;
    // Keeps the widget alive after the erase drops the list's reference, as it is still used
    // below.
    RefPtr<Widget> item = _items[index];
    _items.erase(_items.begin() + static_cast<long>(index));
    item->removeFromParent();
    requestRefresh();
}

void ListView::removeLastItem() {
    if (!_items.empty()) removeItem(_items.size() - 1);
}

void ListView::removeAllItems() {
    for (const auto& item : _items) item->removeFromParent();
    _items.clear();
    requestRefresh();
}

Widget* ListView::getItem(std::size_t index) const {
    return index < _items.size() ? _items[index].get() : nullptr;
}

// Compares pointers; null gives -1, since insertCustomItem lets no null in.
long ListView::getIndex(const Widget* item) const {
    auto it = std::find_if(_items.begin(), _items.end(),
                           [&](const RefPtr<Widget>& w) { return w.get() == item; });
    return it == _items.end() ? -1 : static_cast<long>(it - _items.begin());
}

void ListView::setItemsMargin(double margin) {
    _margin = margin;
    requestRefresh();
}

void ListView::setGravity(ListViewGravity gravity) {
    _gravity = gravity;
    requestRefresh();
}

void ListView::setDirection(ScrollDirection d) {
    ScrollView::setDirection(d == ScrollDirection::Horizontal ? d : ScrollDirection::Vertical);
    requestRefresh();
}

void ListView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    if (!_items.empty()) requestRefresh();
}

void ListView::requestRefresh() { _refreshPending = true; }

void ListView::refreshInFrame(const Value&) { layOutPending(); }

void ListView::layOutPending() const {
    // Readers of the scroll state see the layout up to date, const or not.
    if (_refreshPending) const_cast<ListView*>(this)->refreshView();
}

void ListView::onEnter() {
    ScrollView::onEnter();
    Director* director = Director::current();
    // Without a director nothing is scheduled, and the layout is settled by drawing or by a
    // reader.
    if (!director) return;
    // Last in every pass, after the timers and handlers that fill lists.
    Scheduler::Options lastInPass;
    lastInPass.priority = std::numeric_limits<int>::max();
    director->getScheduler().schedule(Callback::of<&ListView::refreshInFrame>(this), lastInPass,
                                      this);
}

void ListView::beginDraw(RenderContext& context, const AffineTransform& toWindow) {
    layOutPending();
    ScrollView::beginDraw(context, toWindow);
}

// The first loop sums the length, the second places the items. y grows upwards, so a vertical list
// starts at the inner height and works down. Heights 30 and 50 with a margin of 10 give a length
// of 90: in a container that high the first item's bottom is at 60, the second's at 0.
void ListView::refreshView() {
    // Cleared before the work, so a read of the scroll state below that ends in layOutPending does
    // not start refreshView again.
    _refreshPending = false;
    bool vertical = getDirection() != ScrollDirection::Horizontal;
    double length = 0;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const Widget& w = *_items[i];
        length += (vertical ? w.getContentSize().height * w.getScaleY()
                            : w.getContentSize().width * w.getScaleX());
        if (i + 1 < _items.size()) length += _margin;
    }
    const Size& view = getContentSize();
    setInnerContainerSize(vertical ? Size(view.width, length) : Size(length, view.height));
    // Read back, as the container may be larger than asked for; a short vertical list then still
    // starts at the container's top.
    const Size& inner = getInnerContainerSize();
    double cursor = vertical ? inner.height : 0;
    for (const auto& item : _items) {
        Size s(item->getContentSize().width * item->getScaleX(),
               item->getContentSize().height * item->getScaleY());
        Vec2 a = item->getAnchorPoint();
        if (vertical) {
            double x = 0;
            if (_gravity == ListViewGravity::CenterHorizontal) x = (inner.width - s.width) / 2;
            if (_gravity == ListViewGravity::Right) x = inner.width - s.width;
            // setPosition places the anchor point: an item 100 wide with its left edge at 0 and an
            // anchor x of 0.5 goes to 50.
            item->setPosition(x + a.x * s.width, cursor - s.height + a.y * s.height);
            cursor -= s.height + _margin;
        } else {
            // Top is also what the horizontal gravities get here, including the default
            // CenterHorizontal.
            double y = inner.height - s.height;
            if (_gravity == ListViewGravity::CenterVertical) y = (inner.height - s.height) / 2;
            if (_gravity == ListViewGravity::Bottom) y = 0;
            item->setPosition(cursor + a.x * s.width, y + a.y * s.height);
            cursor += s.width + _margin;
        }
    }
}

}  // namespace engine
