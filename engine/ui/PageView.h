#pragma once
// Pages side by side, one view wide each, swiped left and right. A swipe
// past a quarter of the width (or a quick flick) turns to the next or the
// previous page, a shorter one springs back; either way the page view
// settles on a page and reports a turn. Pages count from 0.
#include <functional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

enum class PageViewEventType { Turning };

class PageView : public ScrollView {
public:
    static RefPtr<PageView> create();

    using PageEventHandler = std::function<void(PageView* sender, PageViewEventType type)>;
    void addPageEventListener(PageEventHandler handler) { _pageHandler = std::move(handler); }

    void addPage(const RefPtr<Layout>& page);
    // An index past the end appends.
    void insertPage(const RefPtr<Layout>& page, std::size_t index);
    void removePage(Layout* page);
    void removePageAtIndex(std::size_t index);
    void removeAllPages();
    // Moves a page to another position; the others close up.
    void movePage(std::size_t from, std::size_t to);
    Layout* getPage(std::size_t index) const;
    const std::vector<RefPtr<Layout>>& getPages() const { return _pages; }
    std::size_t getPageCount() const { return _pages.size(); }

    std::size_t getCurPageIndex() const { return _current; }
    // Scrolls to the page in `seconds` (0: at once) and reports the turn when there.
    void scrollToPage(std::size_t index, double seconds = PAGE_SCROLL_SECONDS);

    static constexpr double PAGE_SCROLL_SECONDS = 0.3;

    void setContentSize(const Size& size) override;
    void addContentChild(const RefPtr<Widget>& child) override;

protected:
    PageView();
    RefPtr<Widget> createCloneInstance() const override;
    void onDragReleased(const Vec2& velocity) override;
    void onAutoScrollEnded() override;

private:
    void arrange();

    std::vector<RefPtr<Layout>> _pages;
    std::size_t _current = 0;
    bool _turnPending = false;
    PageEventHandler _pageHandler;
};

}  // namespace engine
