#pragma once
// A scroll view whose inner container holds a list of items, laid out one
// after another (top-down when vertical, left to right when horizontal) with
// a margin between them, and aligned across by the gravity. Items count from
// 0. Default items are clones of the item model. The list lays itself out
// again after every change, keeping its top (or left) edge in view where it was.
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

    // Lays the items out again (after an item changed its size).
    void refreshView();

    void addContentChild(const RefPtr<Widget>& child) override { pushBackCustomItem(child); }

protected:
    ListView() : ScrollView("ListView") {}
    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    std::vector<RefPtr<Widget>> _items;
    RefPtr<Widget> _model;
    double _margin = 0;
    ListViewGravity _gravity = ListViewGravity::CenterHorizontal;
};

}  // namespace engine
