/*
 * Keeps the pages in an ordered vector and as children of the inner container, and derives the
 * scroll position from _current: the container rests at x = -_current * width. Changes to the
 * pages or the size end in arrange, which places everything at once. Turns, by swipe or by call,
 * go through scrollToPage, which starts an auto scroll; onAutoScrollEnded then tells the listener.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double FLICK_SPEED = 300;  // points per second
}

RefPtr<PageView> PageView::create() { return RefPtr<PageView>(new PageView()); }

PageView::PageView() : ScrollView("PageView") {
    setDirection(ScrollDirection::Horizontal);
    setInertiaScrollEnabled(false);
    setBounceEnabled(true);
}

RefPtr<Widget> PageView::createCloneInstance() const { return create(); }

void PageView::addContentChild(const RefPtr<Widget>& child) {
    if (RefPtr<Layout> page(dynamic_cast<Layout*>(child.get())); page)
        addPage(page);
    else
        ScrollView::addContentChild(child);
}

void PageView::addPage(const RefPtr<Layout>& page) { insertPage(page, _pages.size()); }

void PageView::insertPage(const RefPtr<Layout>& page, std::size_t index) {
    if (!page) return;
    index = std::min(index, _pages.size());
    _pages.insert(_pages.begin() + static_cast<long>(index), page);
    getInnerContainer()->addChild(page);
    arrange();
}

void PageView::removePage(Layout* page) {
    auto it = std::find_if(_pages.begin(), _pages.end(),
                           [&](const RefPtr<Layout>& p) { return p.get() == page; });
    if (it != _pages.end()) removePageAtIndex(static_cast<std::size_t>(it - _pages.begin()));
}

void PageView::removePageAtIndex(std::size_t index) {
    if (index >= _pages.size()) return;
    RefPtr<Layout> page = _pages[index];
    _pages.erase(_pages.begin() + static_cast<long>(index));
    page->removeFromParent();
    // Removing the last of 3 pages while it is current moves _current from 2 to 1. The test for >
    // 0 leaves it at 0 when no page remains, where size() - 1 would wrap.
    if (_current >= _pages.size() && _current > 0) _current = _pages.size() - 1;
    arrange();
}

void PageView::removeAllPages() {
    for (const auto& p : _pages) p->removeFromParent();
    _pages.clear();
    _current = 0;
    arrange();
}

void PageView::movePage(std::size_t from, std::size_t to) {
    if (from >= _pages.size()) return;
    RefPtr<Layout> page = _pages[from];
    _pages.erase(_pages.begin() + static_cast<long>(from));
    // The target counts positions after the removal: moving 0 to 2 in A, B, C gives B, C, A.
    _pages.insert(_pages.begin() + static_cast<long>(std::min(to, _pages.size())), page);
    arrange();
}

Layout* PageView::getPage(std::size_t index) const {
    return index < _pages.size() ? _pages[index].get() : nullptr;
}

void PageView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    arrange();
}

void PageView::arrange() {
    const Size& view = getContentSize();
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        _pages[i]->setAnchorPoint({0, 0});
        _pages[i]->setContentSize(view);
        _pages[i]->setPosition(static_cast<double>(i) * view.width, 0);
    }
    setInnerContainerSize({view.width * static_cast<double>(_pages.size()), view.height});
    moveInnerTo({-static_cast<double>(_current) * view.width, 0});
}

void PageView::scrollToPage(std::size_t index, double seconds) {
    if (_pages.empty()) return;
    _current = std::min(index, _pages.size() - 1);
    // Set before the scroll starts, since one of 0 seconds may end within the call.
    _turnPending = true;
    startAutoScroll({-static_cast<double>(_current) * getContentSize().width, 0}, seconds, true);
}

void PageView::onDragReleased(const Vec2& velocity) {
    if (_pages.empty()) return;
    double width = getContentSize().width;
    // Drag distance from the current page, negative towards the next. With width 320 and page 1
    // current, an inner x of -410 gives -90, past the quarter of 80, so page 2 is the target if it
    // exists. A flick counts when it goes the way already dragged.
    double offset = getInnerContainerPosition().x + static_cast<double>(_current) * width;
    std::size_t target = _current;
    bool toNext = offset < -width / 4 || (velocity.x < -FLICK_SPEED && offset < 0);
    bool toPrevious = offset > width / 4 || (velocity.x > FLICK_SPEED && offset > 0);
    if (toNext && _current + 1 < _pages.size()) target = _current + 1;
    if (toPrevious && _current > 0) target = _current - 1;
    scrollToPage(target);
}

void PageView::onAutoScrollEnded() {
    if (!_turnPending) return;
    // Cleared before the handler runs, so that a scrollToPage made from it can set it again.
    _turnPending = false;
    if (_pageHandler) {
        // A copy, as the handler may replace itself through addPageEventListener while it runs.
        auto handler = _pageHandler;
        handler(this, PageViewEventType::Turning);
    }
}

}  // namespace engine
