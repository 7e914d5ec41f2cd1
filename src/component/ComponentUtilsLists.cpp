/*
 * Draws rows of data into list views in four forms: plain, grouped with title rows, recycled
 * items, and a table view that takes the list's place. A list has one ListRecord, found by its
 * life() token, which holds the current rows, the draw callback and the helper view. A render call
 * stores its rows in the record first and then creates or refreshes the helper, whose row callback
 * reads the record when it runs. finalizeListRecords drops the records together with their
 * helpers.
 */
#include <algorithm>

#include "component/ComponentUtils.h"
#include "component/UICCBLayer.h"
#include "component/UIExpandListView.h"
#include "component/UIExpandTableView.h"
#include "component/UIFightNumGroup.h"
#include "component/UIIcon.h"
#include "component/UIListView.h"
#include "component/UiServices.h"
#include "engine/draw/ClippingNode.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicPanel.h"
#include "game/manager/TimerManager.h"

namespace component {

// Rows may be frozen values (design rows, memoised JSON), so the drawn mark is kept here.
struct ComponentUtils::ListRecord {
    // Identity that findList compares; the weak reference below is what reaches the widget.
    std::shared_ptr<engine::RefLife> list;
    engine::WeakRef<engine::ListView> listView;
    engine::Value infos;
    // True means the row still has to be drawn. A render call sets one flag per row to true, and
    // drawing the row clears it.
    std::vector<bool> isUpdate;
    // The list's first item, taken out by adoptList to serve as the row template. Stays null in a
    // record made by tableRecord.
    engine::RefPtr<engine::Widget> itemModel;
    double scrScale = 1;
    engine::Value obj;
    engine::Callback renderFn;
    engine::RefPtr<UIExpandListView> expandListView;
    // The grouped form's title rows are clones of this.
    engine::RefPtr<engine::Widget> titleTemplate;
    engine::RefPtr<UIListView> uiListView;
    // The table forms: the view that takes the list's place, pending for 60 ms after the first
    // call.
    engine::RefPtr<UIExpandTableView> expandTableView;
    bool isIniting = false;
    // Set when the table form takes the list over, so that jumpToTop addresses the table view
    // instead of the list.
    bool changeTableView = false;
    // Weak, so the record doesn't keep the panel alive; a draw after the panel has gone passes
    // null in its place.
    engine::WeakRef<framework::BasicPanel> panel;
};

ComponentUtils::~ComponentUtils() { finalizeListRecords(); }

// Shuts down an expandListView before freeing the record that its row callback points to.
void ComponentUtils::finalizeListRecords() {
    for (const auto& record : _lists) {
        if (record->expandListView) record->expandListView->finalize();
        record->expandTableView = nullptr;
    }
    _lists.clear();
}

ComponentUtils::ListRecord* ComponentUtils::findList(const engine::ListView* listView) {
    auto life = listView->life();
    auto it =
        std::find_if(_lists.begin(), _lists.end(), [&](const auto& r) { return r->list == life; });
    return it == _lists.end() ? nullptr : it->get();
}

// Null until renderListView or renderTableListView has built the helper for this list.
UIExpandListView* ComponentUtils::getExpandListView(engine::ListView* listView) {
    ListRecord* record = findList(listView);
    return record ? record->expandListView.get() : nullptr;
}

namespace {
constexpr const char* IS_CUSTOM = "isCustom";
constexpr const char* LIST_TYPE_TITLE = "listTypetitle";
constexpr const char* IS_ITEM_MODEL = "isItemModel";
// The row a recycled item shows, which its `index` may have moved away from.
constexpr const char* DRAWN_ROW = "drawnRow";
}  // namespace

// Turns the first item of a list into its row template and registers the record. An empty list
// gives null and no record, so the render call does nothing and a later one can try again once an
// item is there.
ComponentUtils::ListRecord* ComponentUtils::adoptList(engine::ListView* listView) {
    // Holds the item across removeItem(0) below, which takes it out of the list.
    engine::RefPtr<engine::Widget> model(listView->getItem(0));
    if (!model) return nullptr;
    // Row callbacks keep a raw pointer to the record. It has its own heap allocation, so that
    // pointer stays good while _lists grows.
    auto fresh = std::make_shared<ListRecord>();
    ListRecord* record = fresh.get();
    _lists.push_back(std::move(fresh));
    record->list = listView->life();
    record->listView = listView;
    listView->setBounceEnabled(false);
    insertListViewModel(model.get());
    listView->removeItem(0);
    record->scrScale = model->getScale();
    listView->setItemModel(model);
    model->setVisible(false);
    record->itemModel = model;
    return record;
}

// The first call adopts the list and builds the helper; later calls replace the record's data and
// refresh that helper. So margin counts only when the list is adopted, and oneByOne and loadAll
// only when the helper is built.
void ComponentUtils::renderListView(UiServices& services, engine::ListView* listView,
                                    const engine::Value& rows, const engine::Value& obj,
                                    const engine::Callback& renderFn, bool oneByOne, bool loadAll,
                                    std::optional<double> margin) {
    ComponentUtils& self = services.utils;
    ListRecord* record = self.findList(listView);
    std::size_t n = rows.isList() ? rows.size() : 0;
    if (!record) {
        record = self.adoptList(listView);
        if (!record) return;
        // Without an explicit margin, the list's own spacing is raised to MIN_LIST_MARGIN when
        // smaller and otherwise kept.
        if (margin) {
            listView->setItemsMargin(*margin);
        } else if (listView->getItemsMargin() < MIN_LIST_MARGIN) {
            listView->setItemsMargin(MIN_LIST_MARGIN);
        }
    }
    // The record is filled before the helper runs, because drawListRow takes rows, flags and
    // callback from it at draw time.
    record->infos = rows;
    record->isUpdate.assign(n, true);
    record->obj = obj;
    record->renderFn = renderFn;
    if (!record->expandListView) {
        ListRecord* target = record;
        auto rowFunction =
            engine::Callback::bind(listView, [&self, target](const engine::Value& args) {
                self.drawListRow(*target, args.at(1).asInt32());
            });
        const engine::Size& size = record->itemModel->getContentSize();
        record->expandListView = engine::make<UIExpandListView>(
            services.timers, self, services.random, listView, size.width, size.height, rowFunction);
        record->expandListView->initListViewData(rows, UIExpandListView::PRE_LOAD_LIST_ITEM_NUM,
                                                 oneByOne, loadAll);
    } else {
        record->expandListView->updateListViewData(rows);
    }
    // Items beyond the new row count leave the list, but the last one left in it is hidden
    // instead. With 5 items and n = 3, two leave from index 3 in turn; with 3 items and n = 0, two
    // leave and the third stays, hidden.
    while (engine::Widget* extra = listView->getItem(n)) {
        if (listView->getItemCount() == 1) {
            extra->setVisible(false);
            break;
        }
        // Pooled first, while the list still holds the item.
        self.pushListViewItemPool(listView, extra);
        listView->removeItem(n);
    }
}

// Fills one row if it is still due, adding an item at the end of the list when the row has none.
// Indexes outside the current rows are ignored, which covers a request that was meant for an
// earlier, longer set.
void ComponentUtils::drawListRow(ListRecord& record, int index) {
    engine::ListView* list = record.listView.get();
    if (!list || index < 0 || static_cast<std::size_t>(index) >= record.isUpdate.size()) return;
    if (!record.isUpdate[static_cast<std::size_t>(index)]) return;
    auto at = static_cast<std::size_t>(index);
    engine::Widget* item = list->getItem(at);
    if (!item) {
        if (engine::Widget* pooled = popListViewItemPool(list)) {
            list->pushBackCustomItem(engine::RefPtr<engine::Widget>(pooled));
            item = pooled;
        } else {
            list->pushBackDefaultItem();
            // Looked up again by index: with 3 items and index 5 the new one sits at 3, so this
            // gives null and the flag of row 5 stays true.
            item = list->getItem(at);
        }
    }
    // A row asked for past the items built so far waits for its turn.
    if (!item) return;
    item->setScale(record.scrScale);
    item->setVisible(true);
    // Cleared before renderFn, so a nested request for the same row stops at the check above.
    record.isUpdate[at] = false;
    record.renderFn(engine::Value::list(
        {record.obj, engine::Value(item), record.infos.at(at), engine::Value(index)}));
    // Set after renderFn, so during the callback a reused item can still carry its former index;
    // the fourth argument has the current one.
    item->setProperty("index", engine::Value(index));
}

// Draws groups as one flat list, each title followed by its items. Groups a = [x, y] and b = [z]
// become title a, x, y, title b, z, so n is 5. Unlike renderListView, this builds a new helper on
// every call that has a record.
void ComponentUtils::renderTableListView(UiServices& services, engine::ListView* listView,
                                         engine::Widget* titleTemplate, const engine::Value& groups,
                                         const engine::Value& titles, const engine::Value& obj,
                                         const engine::Callback& renderFn) {
    ComponentUtils& self = services.utils;
    engine::Value flat = engine::Value::list();
    for (const std::string& key : groups.keys()) {
        // The mark goes on a clone, so the caller's title isn't changed by it.
        engine::Value title = titles[key].clone();
        title.set(LIST_TYPE_TITLE, true);
        flat.push(title);
        for (engine::Value item : groups[key].items()) {
            // A frozen row can't take the mark itself and is passed over here. The clone below is
            // marked in both cases, and it is the one drawGroupedRow reads.
            if (!item.isFrozen()) item.set(LIST_TYPE_TITLE, false);
            engine::Value copy = item.clone();
            copy.set(LIST_TYPE_TITLE, false);
            flat.push(copy);
        }
    }
    ListRecord* record = self.findList(listView);
    if (record && record->expandListView) {
        // The old helper is stopped before its items are taken away. The items are then sorted by
        // the isCustom mark that drawGroupedRow left on them, titles into the custom pool, so a
        // later pop finds the right kind.
        record->expandListView->finalize();
        record->expandListView = nullptr;
        while (engine::Widget* item = listView->getItem(0)) {
            self.pushListViewItemPool(listView, item, item->getProperty(IS_CUSTOM).asBool());
            listView->removeItem(0);
        }
    }
    if (!record) record = self.adoptList(listView);
    if (!record) return;
    const std::size_t n = flat.size();
    record->infos = flat;
    record->isUpdate.assign(n, true);
    record->obj = obj;
    record->renderFn = renderFn;
    // Kept in the record because title rows are cloned when they are drawn, which can be after
    // this call returns.
    record->titleTemplate = engine::RefPtr<engine::Widget>(titleTemplate);
    ListRecord* target = record;
    auto rowFunction = engine::Callback::bind(listView, [&self, target](const engine::Value& args) {
        self.drawGroupedRow(*target, args.at(1).asInt32());
    });
    const engine::Size& size = record->itemModel->getContentSize();
    record->expandListView = engine::make<UIExpandListView>(
        services.timers, self, services.random, listView, size.width, size.height, rowFunction);
    record->expandListView->initListViewData(flat);
    // Same trimming as in renderListView, except that surplus items aren't pooled.
    while (engine::Widget* extra = listView->getItem(n)) {
        if (listView->getItemCount() == 1) {
            extra->setVisible(false);
            break;
        }
        listView->removeItem(n);
    }
}

// Works like drawListRow, but the item must also match the kind of row, title or data, before it
// is filled.
void ComponentUtils::drawGroupedRow(ListRecord& record, int index) {
    engine::ListView* list = record.listView.get();
    if (!list || index < 0 || static_cast<std::size_t>(index) >= record.isUpdate.size()) return;
    const auto at = static_cast<std::size_t>(index);
    if (!record.isUpdate[at]) return;
    const engine::Value& row = record.infos.at(at);
    const bool title = row[LIST_TYPE_TITLE].asBool();
    auto freshClone = [&] {
        engine::RefPtr<engine::Widget> clone =
            title ? record.titleTemplate->clone() : record.itemModel->clone();
        clone->setProperty(IS_ITEM_MODEL, !title);
        return clone;
    };
    engine::Widget* item = list->getItem(at);
    if (!item) {
        // The title flag picks the pool, and a clone is made only when that pool has nothing to
        // give.
        engine::RefPtr<engine::Widget> added(popListViewItemPool(list, title));
        if (!added) added = freshClone();
        list->pushBackCustomItem(added);
        item = list->getItem(at);
    } else if (item->getProperty(LIST_TYPE_TITLE).asBool() != title) {
        // The item at this index is of the other kind, so a clone takes its place. Inserting at
        // the index just vacated leaves the rows behind it where they were.
        engine::RefPtr<engine::Widget> replacement = freshClone();
        list->removeItem(at);
        list->insertCustomItem(replacement, at);
        item = replacement.get();
    }
    // A row asked for past the items built so far waits for its turn.
    if (!item) return;
    // renderTableListView reads this mark when it empties the list; the kind check above reads the
    // next one when the row is drawn again.
    item->setProperty(IS_CUSTOM, title);
    item->setProperty(LIST_TYPE_TITLE, title);
    item->setScale(record.scrScale);
    item->setVisible(true);
    record.isUpdate[at] = false;
    record.renderFn(
        engine::Value::list({record.obj, engine::Value(item), row, engine::Value(index)}));
    item->setProperty("index", engine::Value(index));
}

// Here the row callback hands over an item instead of an index, and drawRecycledRow reads the row
// number from the item's index property.
void ComponentUtils::renderUIListView(UiServices& services, engine::ListView* listView,
                                      const engine::Value& rows, const engine::Value& obj,
                                      const engine::Callback& renderFn) {
    ComponentUtils& self = services.utils;
    ListRecord* record = self.findList(listView);
    if (!record) record = self.adoptList(listView);
    if (!record) return;
    record->infos = rows;
    record->isUpdate.assign(rows.isList() ? rows.size() : 0, true);
    record->obj = obj;
    record->renderFn = renderFn;
    // An existing helper is enough even when obj or renderFn has changed, since its callback takes
    // both from the record.
    if (record->uiListView) {
        record->uiListView->updateListViewData(rows);
        return;
    }
    ListRecord* target = record;
    auto rowFunction = engine::Callback::bind(listView, [&self, target](const engine::Value& item) {
        self.drawRecycledRow(*target, dynamic_cast<engine::Widget*>(item.asObject()));
    });
    const engine::Size& size = record->itemModel->getContentSize();
    record->uiListView =
        engine::make<UIListView>(self, listView, size.width, size.height, rowFunction);
    record->uiListView->initListViewData(rows);
}

// An item is skipped only if its row was drawn and it still shows that row. Say it draws row 0,
// then row 8, then returns to 0: isUpdate[0] is false but drawnRow is 8, so row 0 is drawn again.
// The default of -1 keeps an item that was never drawn from matching.
void ComponentUtils::drawRecycledRow(ListRecord& record, engine::Widget* item) {
    if (!item) return;
    const int64_t index = item->getProperty("index").asInt();
    // An item without a row is hidden, for example one at index 6 after the data shrank to 4 rows.
    if (index < 0 || static_cast<std::size_t>(index) >= record.isUpdate.size()) {
        item->setVisible(false);
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    // An item moved back to a row drawn before still shows the row it came from.
    if (!record.isUpdate[at] && item->getProperty(DRAWN_ROW).asInt(-1) == index) return;
    record.isUpdate[at] = false;
    item->setVisible(true);
    record.renderFn(engine::Value::list(
        {record.obj, engine::Value(item), record.infos.at(at), engine::Value(index)}));
    item->setProperty(DRAWN_ROW, engine::Value(index));
}

// Tells whether the container sits at one of two exact positions: with an inner height of 900, a y
// of 0 or -900 gives true and -450 gives false. A callback, if given, is also hooked up for later
// scrolls to the bottom.
bool ComponentUtils::isListViewInBottom(engine::ListView* listView,
                                        const engine::Callback& callback,
                                        const engine::Value& obj) {
    // The property limits this to one listener per list. The callback and obj of that first call
    // stay in use, and those of later calls are ignored.
    if (callback && !listView->getProperty("isAddScrollView").asBool()) {
        listView->setProperty("isAddScrollView", true);
        // The listener already in place is captured before being replaced and is called first, so
        // it goes on working.
        listView->addEventListener(
            [callback, obj, previous = listView->getEventListener()](
                engine::ScrollView* sender, engine::ScrollViewEventType type) {
                if (previous) previous(sender, type);
                if (type == engine::ScrollViewEventType::ScrollToBottom)
                    callback(engine::Value::list({obj, 0}));
            });
    }
    const double y = listView->getInnerContainerPosition().y;
    return y == 0 || y == -listView->getInnerContainerSize().height;
}

// A UIListView list is left alone. A list in table form passes the jump to its table view, and
// nothing happens while that view is still pending. Other lists jump through jumpNow after
// LIST_JUMP_DELAY_MS.
void ComponentUtils::jumpToTop(engine::ListView* listView) {
    ListRecord* record = findList(listView);
    if (record && record->uiListView) return;
    if (record && record->changeTableView) {
        if (record->expandTableView) record->expandTableView->jumpToIndex(0);
        return;
    }
    _timers.addOnce(LIST_JUMP_DELAY_MS, engine::Callback::of<&ComponentUtils::jumpNow>(this),
                    listView, {engine::Value(listView)});
}

void ComponentUtils::jumpNow(const engine::Value& args) {
    if (auto* list = dynamic_cast<engine::ListView*>(args.at(0).asObject())) list->jumpToTop();
}

// Unlike adoptList, this leaves the list's items alone and takes no template, so an empty list
// gets a record too.
ComponentUtils::ListRecord& ComponentUtils::tableRecord(engine::ListView* listView) {
    if (ListRecord* record = findList(listView)) return *record;
    auto fresh = std::make_shared<ListRecord>();
    fresh->list = listView->life();
    fresh->listView = listView;
    _lists.push_back(fresh);
    return *fresh;
}

void ComponentUtils::renderTableView(UiServices& services, engine::ListView* listView,
                                     const engine::Value& rows, framework::BasicPanel* panel,
                                     const engine::Callback& renderFn, bool keepData) {
    services.utils.renderTableRows(listView, rows, panel, renderFn, keepData, nullptr, false);
}

// Flattens the groups in the same order as renderTableListView, but marks titles with isTitleInfo
// and passes keepData as false.
void ComponentUtils::renderTableTableView(UiServices& services, engine::ListView* listView,
                                          engine::Widget* titleWidget, const engine::Value& groups,
                                          const engine::Value& titles, framework::BasicPanel* panel,
                                          const engine::Callback& renderFn) {
    engine::Value flat = engine::Value::list();
    for (const std::string& key : groups.keys()) {
        engine::Value title = titles[key];
        title.set("isTitleInfo", true);
        flat.push(title);
        for (const engine::Value& item : groups[key].items()) {
            engine::Value own = item;
            own.set("isTitleInfo", false);
            flat.push(own);
        }
    }
    services.utils.renderTableRows(listView, flat, panel, renderFn, false, titleWidget, true);
}

// The first call hides the list and schedules the view. A call during that wait replaces the rows
// and nothing else, so its panel, callback and title widget are not taken up. Once the view
// exists, ungrouped rows refresh it at once and grouped rows after the same delay.
void ComponentUtils::renderTableRows(engine::ListView* listView, const engine::Value& rows,
                                     framework::BasicPanel* panel, const engine::Callback& renderFn,
                                     bool keepData, engine::Widget* titleWidget, bool grouped) {
    ListRecord& record = tableRecord(listView);
    record.infos = rows;
    record.isUpdate.assign(rows.isList() ? rows.size() : 0, true);
    // The pending creation takes the latest rows.
    if (record.isIniting) return;
    listView->setVisible(false);
    record.changeTableView = true;
    record.panel = panel;
    record.renderFn = renderFn;
    ListRecord* target = &record;
    if (!record.expandTableView) {
        record.isIniting = true;
        // The captured reference keeps the title widget alive until the timer runs.
        engine::RefPtr<engine::Widget> title(titleWidget);
        _timers.addOnce(
            TABLE_VIEW_DELAY_MS,
            engine::Callback::bind(
                listView, [this, target, title] { delayInitTableView(*target, title.get()); }),
            listView);
        return;
    }
    if (grouped) {
        _timers.addOnce(
            TABLE_VIEW_DELAY_MS,
            engine::Callback::bind(listView,
                                   [target] {
                                       // This runs later, so the view is checked again, and infos
                                       // then holds the rows of the latest call instead of those
                                       // present when the timer was set.
                                       if (!target->expandTableView) return;
                                       target->expandTableView->jumpToIndex(0);
                                       target->expandTableView->initTableViewData(target->infos);
                                   }),
            listView);
        return;
    }
    record.expandTableView->updateTableViewData(rows, keepData);
}

void ComponentUtils::delayInitTableView(ListRecord& record, engine::Widget* titleWidget) {
    engine::ListView* list = record.listView.get();
    if (!list) return;
    ListRecord* target = &record;
    // Puts the panel in front of the view's three arguments, so renderFn receives panel, a0, a1,
    // a2. Panel and callback are read from the record on each draw, which lets a later render call
    // change them without a new view.
    auto adapter = engine::Callback::bind(list, [target](const engine::Value& a) {
        const engine::Value args =
            engine::Value::list({engine::Value(static_cast<engine::Ref*>(target->panel.get())),
                                 a.at(0), a.at(1), a.at(2)});
        target->renderFn(args);
    });
    record.expandTableView =
        engine::make<UIExpandTableView>(*this, list, record.panel.get(), titleWidget, adapter);
    record.expandTableView->initTableViewData(record.infos);
    // Cleared last, so a render call made while the view takes its first rows stores its data and
    // returns.
    record.isIniting = false;
}

// Null during the creation delay too, so callers have to check the result even after a table
// render call.
UIExpandTableView* ComponentUtils::getExpandTableView(engine::ListView* listView) {
    ListRecord* record = findList(listView);
    return record ? record->expandTableView.get() : nullptr;
}

}  // namespace component
