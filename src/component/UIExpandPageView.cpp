/*
 * Keeps the shown page away from both ends of the page view by moving a page from one end to the
 * other after a turn. Positions in the view therefore shift, and the logical index stored on each
 * page by initPage tells which entry it shows. onTurn reads that index for _curIndex and the move
 * callback, and moveToPage uses it to work out its steps. initPage must come before turns and
 * moves.
 */
#include "component/UIExpandPageView.h"

namespace component {

namespace {
constexpr const char* INDEX = "index";
}  // namespace

UIExpandPageView::UIExpandPageView(engine::PageView* pageView)
    : Ref("UIExpandPageView"), _pageView(pageView) {
    engine::WeakRef<UIExpandPageView> self(this);
    pageView->addPageEventListener([self](engine::PageView*, engine::PageViewEventType) {
        if (UIExpandPageView* ring = self.get()) ring->onTurn();
    });
}

void UIExpandPageView::initPage(const engine::Value& data, const engine::Callback& renderFn,
                                const engine::Value& owner) {
    engine::PageView* view = _pageView.get();
    if (!view || view->getPageCount() == 0) return;
    _owner = owner;
    _pages.clear();
    _curIndex = 0;
    // The first page is the pattern for missing pages; pages already in the view are reused.
    engine::RefPtr<engine::Layout> model(view->getPage(0));
    model->setVisible(true);
    for (std::size_t k = 1; k <= data.size(); ++k) {
        engine::RefPtr<engine::Layout> page(view->getPage(k - 1));
        if (!page) {
            const engine::RefPtr<engine::Widget> copy = model->clone();
            page = dynamic_cast<engine::Layout*>(copy.get());
            if (!page) continue;
            view->addPage(page);
        }
        // The index is set and the page is in the view before renderFn runs, so renderFn can rely
        // on both.
        page->setProperty(INDEX, static_cast<int64_t>(k - 1));
        _pages.push_back(page);
        renderFn(engine::Value::list(
            {owner, engine::Value(static_cast<engine::Ref*>(page.get())), data.at(k - 1)}));
    }
}

void UIExpandPageView::onTurn() {
    engine::PageView* view = _pageView.get();
    if (_turning || !view || view->getPageCount() == 0) return;
    // Moving and scrolling below can raise page events of their own, and the flag makes those
    // return at once.
    _turning = true;
    const std::size_t p = view->getCurPageIndex();
    const std::size_t c = view->getPageCount();
    // Taken before the rotation, because afterwards position p holds another page.
    engine::RefPtr<engine::Layout> page(view->getPage(p));
    // With six pages and a turn to position 0, the last page goes to the front and the shown one
    // now stands at 1. With two pages or fewer there is no inner position, so nothing is moved.
    if (p == 0 && c > 2) {
        view->movePage(c - 1, 0);
        view->scrollToPage(1, 0);
    } else if (p == c - 1 && c > 2) {
        view->movePage(0, c - 1);
        view->scrollToPage(c - 2, 0);
    }
    _curIndex = static_cast<int>(page->getProperty(INDEX).asInt());
    if (_moveCallback) _moveCallback(engine::Value::list({_owner, engine::Value(_curIndex)}));
    _turning = false;
}

// The limits are the steps left to the nearer end. At position 4, going from logical 1 to 5 gives
// 4, more than the single step to the right, so it becomes -2: left through 0 to 5.
int UIExpandPageView::ringSteps(std::size_t position, int logical, int target) {
    int d = target - logical;
    if (position == 1 && d < -1) d += RING_SIZE;
    if (position == 2 && d < -2) d += RING_SIZE;
    if (position == 3 && d > 2) d -= RING_SIZE;
    if (position == 4 && d > 1) d -= RING_SIZE;
    return d;
}

void UIExpandPageView::moveToPage(int n) {
    engine::PageView* view = _pageView.get();
    if (!view || view->getPageCount() == 0) return;
    const std::size_t p = view->getCurPageIndex();
    const int logical = static_cast<int>(view->getPage(p)->getProperty(INDEX).asInt());
    const int d = ringSteps(p, logical, n - 1);
    for (int i = 0; i < d; ++i) moveRight();
    for (int i = 0; i < -d; ++i) moveLeft();
}

void UIExpandPageView::moveLeft() {
    engine::PageView* view = _pageView.get();
    if (!view || view->getPageCount() == 0) return;
    const std::size_t p = view->getCurPageIndex();
    // The index is unsigned, so 0 must be caught before subtracting.
    view->scrollToPage(p == 0 ? view->getPageCount() - 1 : p - 1);
}

void UIExpandPageView::moveRight() {
    engine::PageView* view = _pageView.get();
    if (!view) return;
    view->scrollToPage(view->getCurPageIndex() + 1);
}

void UIExpandPageView::resetPageView() {
    engine::PageView* view = _pageView.get();
    if (!view || _pages.empty()) return;
    // Logical order with the last page in front of the first.
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        // Positions before i are already settled, so page i is found at i or later and moving it
        // leaves them in place.
        for (std::size_t at = 0; at < view->getPageCount(); ++at) {
            if (view->getPage(at) == _pages[i].get()) {
                view->movePage(at, i);
                break;
            }
        }
    }
    view->movePage(view->getPageCount() - 1, 0);
    // The scroll must not count as a turn: the ring would be handled again and the move callback
    // called. _curIndex is therefore set by hand.
    _turning = true;
    view->scrollToPage(1, 0);
    _turning = false;
    _curIndex = 0;
}

}  // namespace component
