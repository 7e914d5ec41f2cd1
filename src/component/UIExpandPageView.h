#pragma once
// An endless ring of pages over an engine page view: whenever a turn lands on
// the first or the last position, the ring is rotated by one page so that the
// same page stands at an inner position. Pages carry their logical `index`
// (data order, from 0), which the current index and the move callback report
// wherever the pages stand.
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/PageView.h"

namespace component {

class UIExpandPageView : public engine::Ref {
public:
    static constexpr int RING_SIZE = 6;

    explicit UIExpandPageView(engine::PageView* pageView);

    // renderFn is called with [owner, page, entry] for each entry.
    void initPage(const engine::Value& data, const engine::Callback& renderFn,
                  const engine::Value& owner);
    // To logical page n, counted from 1.
    void moveToPage(int n);
    void moveLeft();
    void moveRight();
    engine::Layout* getPage(std::size_t i) const {
        return i < _pages.size() ? _pages[i].get() : nullptr;
    }
    const std::vector<engine::RefPtr<engine::Layout>>& getPages() const { return _pages; }
    int getCurPageIndex() const { return _curIndex; }
    // Called with [owner, logical index] after every turn.
    void addCallBack(const engine::Callback& callback) { _moveCallback = callback; }
    void resetPageView();

    // Steps to logical page `target` (from 0) from the page of logical index
    // `logical` at `position`: right when positive, left when negative.
    static int ringSteps(std::size_t position, int logical, int target);

private:
    void onTurn();

    engine::WeakRef<engine::PageView> _pageView;
    std::vector<engine::RefPtr<engine::Layout>> _pages;
    int _curIndex = 0;
    engine::Value _owner;
    engine::Callback _moveCallback;
    bool _turning = false;
};

}  // namespace component
