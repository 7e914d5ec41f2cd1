#pragma once
// A scroll view whose inner container holds a list of items, laid out one
// after another (top-down when vertical, left to right when horizontal) with
// a margin between them, and aligned across by the gravity. Items count from
// 0. Default items are clones of the item model. The list lays itself out
// again after changes, keeping its top (or left) edge in view where it was:
// once for all the changes of a frame, last in the frame's schedules while it
// is running, or at once when its scroll state is read (the inner container,
// its size and position, the jumps and scrolls, widgets looked up by name) or
// it is drawn. So a fill of n items costs n, not n squared.
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

enum class ListViewGravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };

class ListView : public ScrollView {
public:
    static RefPtr<ListView> create();

    void setItemModel(const RefPtr<Widget>& model) { _model = model; }
    Widget* getItemModel() const { return _model.get(); }
    // Clones of the model; nothing when there is no model.
    void pushBackDefaultItem();
    void insertDefaultItem(std::size_t index);
    void pushBackCustomItem(const RefPtr<Widget>& item);
    // An index past the end appends.
    void insertCustomItem(const RefPtr<Widget>& item, std::size_t index);
    void removeItem(std::size_t index);
    void removeLastItem();
    void removeAllItems();
    Widget* getItem(std::size_t index) const;
    const std::vector<RefPtr<Widget>>& getItems() const { return _items; }
    std::size_t getItemCount() const { return _items.size(); }
    // The item's position in the list, or -1.
    long getIndex(const Widget* item) const;

    void setItemsMargin(double margin);
    double getItemsMargin() const { return _margin; }
    void setGravity(ListViewGravity gravity);
    ListViewGravity getGravity() const { return _gravity; }
    void setDirection(ScrollDirection d);

    // Lays the items out again now (after an item changed its size).
    void refreshView();

    void addContentChild(const RefPtr<Widget>& child) override { pushBackCustomItem(child); }
    // A new size lays the items out again, the inner container fitted to them
    // (an empty list keeps the inner container it was given).
    void setContentSize(const Size& size) override;
    void onEnter() override;
    void beginDraw(RenderContext& context, const AffineTransform& toWindow) override;

protected:
    ListView() : ScrollView("ListView") {}
    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;
    void layOutPending() const override;

private:
    // Marks the layout out of date; the frame or the next reader settles it.
    void requestRefresh();
    void refreshInFrame(const Value& dt);

    bool _refreshPending = false;
    std::vector<RefPtr<Widget>> _items;
    RefPtr<Widget> _model;
    double _margin = 0;
    ListViewGravity _gravity = ListViewGravity::CenterHorizontal;
};

}  // namespace engine
