#include <algorithm>

#include "component/ComponentUtils.h"
#include "component/UICCBLayer.h"
#include "component/UIExpandListView.h"
#include "component/UIFightNumGroup.h"
#include "component/UIIcon.h"
#include "component/UiServices.h"
#include "engine/draw/ClippingNode.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "game/manager/TimerManager.h"

namespace component {

// Rows may be frozen values (design rows, memoised JSON), so the drawn mark is kept here.
struct ComponentUtils::ListRecord {
    std::shared_ptr<engine::RefLife> list;
    engine::WeakRef<engine::ListView> listView;
    engine::Value infos;
    std::vector<bool> isUpdate;
    engine::RefPtr<engine::Widget> itemModel;
    double scrScale = 1;
    engine::Value obj;
    engine::Callback renderFn;
    engine::RefPtr<UIExpandListView> expandListView;
};

ComponentUtils::~ComponentUtils() { finalizeListRecords(); }

void ComponentUtils::finalizeListRecords() {
    for (const auto& record : _lists) {
        if (record->expandListView) record->expandListView->finalize();
    }
    _lists.clear();
}

ComponentUtils::ListRecord* ComponentUtils::findList(const engine::ListView* listView) {
    auto life = listView->life();
    auto it =
        std::find_if(_lists.begin(), _lists.end(), [&](const auto& r) { return r->list == life; });
    return it == _lists.end() ? nullptr : it->get();
}

UIExpandListView* ComponentUtils::getExpandListView(engine::ListView* listView) {
    ListRecord* record = findList(listView);
    return record ? record->expandListView.get() : nullptr;
}

void ComponentUtils::renderListView(UiServices& services, engine::ListView* listView,
                                    const engine::Value& rows, const engine::Value& obj,
                                    const engine::Callback& renderFn, bool oneByOne, bool loadAll,
                                    std::optional<double> margin) {
    ComponentUtils& self = services.utils;
    ListRecord* record = self.findList(listView);
    std::size_t n = rows.isList() ? rows.size() : 0;
    if (!record) {
        engine::RefPtr<engine::Widget> model(listView->getItem(0));
        if (!model) return;
        auto fresh = std::make_shared<ListRecord>();
        record = fresh.get();
        self._lists.push_back(std::move(fresh));
        record->list = listView->life();
        record->listView = listView;
        listView->setBounceEnabled(false);
        self.insertListViewModel(model.get());
        listView->removeItem(0);
        record->scrScale = model->getScale();
        if (margin) {
            listView->setItemsMargin(*margin);
        } else if (listView->getItemsMargin() < MIN_LIST_MARGIN) {
            listView->setItemsMargin(MIN_LIST_MARGIN);
        }
        listView->setItemModel(model);
        model->setVisible(false);
        record->itemModel = model;
    }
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
    while (engine::Widget* extra = listView->getItem(n)) {
        if (listView->getItemCount() == 1) {
            extra->setVisible(false);
            break;
        }
        self.pushListViewItemPool(listView, extra);
        listView->removeItem(n);
    }
}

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
            item = list->getItem(at);
        }
    }
    // A row asked for past the items built so far waits for its turn.
    if (!item) return;
    item->setScale(record.scrScale);
    item->setVisible(true);
    record.isUpdate[at] = false;
    record.renderFn(engine::Value::list(
        {record.obj, engine::Value(item), record.infos.at(at), engine::Value(index)}));
    item->setProperty("index", engine::Value(index));
}

bool ComponentUtils::isListViewInBottom(engine::ListView* listView,
                                        const engine::Callback& callback,
                                        const engine::Value& obj) {
    if (callback && !listView->getProperty("isAddScrollView").asBool()) {
        listView->setProperty("isAddScrollView", true);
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

void ComponentUtils::jumpToTop(engine::ListView* listView) {
    _timers.addOnce(LIST_JUMP_DELAY_MS, engine::Callback::of<&ComponentUtils::jumpNow>(this),
                    listView, {engine::Value(listView)});
}

void ComponentUtils::jumpNow(const engine::Value& args) {
    if (auto* list = dynamic_cast<engine::ListView*>(args.at(0).asObject())) list->jumpToTop();
}

}  // namespace component
