/*
 * Shows the selectable heads in two lists and sends the chosen one when confirmed. Each show takes
 * the current head and pendant from RoleProxy and refills both lists from the config, cloning one
 * template row. A tap only moves the mark and changes `_selected`; nothing leaves the panel until
 * the confirm button passes the choice to the view. One selection spans both lists, so choosing in
 * one clears the mark in the other.
 */
#include "modules/setting/panel/HeadSettingPanel.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/RoleProxy.h"
#include "modules/setting/view/SettingView.h"

namespace game {

using engine::Value;

void HeadSettingPanel::finalize() {
    // The portraits are finalized one by one before the map lets go of them and before the base
    // class takes down the panel.
    for (auto& [id, head] : _heads) head->finalize();
    _heads.clear();
    _model = nullptr;
    BasicPanel::finalize();
}

void HeadSettingPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::BLACKFULL);
    setTitle(true, TITLE_IMAGE, true);
    if (auto* list = child<engine::ListView>("Panel_top/Image_1/ListView_1"); list && !list->getItems().empty()) {
        // This row is the template for both lists, and the reference keeps it alive after the list
        // is emptied. Without it fillList returns early and both lists stay empty.
        _model = engine::RefPtr<engine::Widget>(list->getItem(0));
        list->removeAllItems();
    }
    if (auto* list = child<engine::ListView>("Panel_top/Image_1/ListView_2")) list->removeAllItems();
    if (auto* sure = child<engine::Button>("downPanel/sureBtn")) {
        sure->setTitleText(getTextWord(CONFIRM_TEXT));
        addTouchEventListener(sure, take<&HeadSettingPanel::onSureTouch>());
    }
}

void HeadSettingPanel::onShowHandler(const Value& /*data*/) {
    auto* role = proxy<RoleProxy>();
    const int64_t head = role ? role->getHeadId() : 0;
    const int64_t pendant = role ? role->getPendantId() : 0;
    // An id of 0 means none is set and becomes 101. Both values must be settled before fillList,
    // which compares each id with `_selected` to place the mark.
    _selected = head == 0 ? DEFAULT_HEAD : head;
    _pendant = pendant == 0 ? DEFAULT_HEAD : pendant;
    fillList("Panel_top/Image_1/ListView_1", 1);
    fillList("Panel_top/Image_1/ListView_2", 2);
}

void HeadSettingPanel::fillList(const char* path, int64_t type) {
    GC_PANEL_GUARD();
    auto* list = child<engine::ListView>(path);
    Game* game = gameOf(getView().getState());
    if (!list || !_model || !game) return;
    // Only portraits whose rows are in this list are finalized, because `_heads` is shared:
    // filling the second list must leave those just made for the first. It has to happen before
    // removeAllItems, while the ids can still be read from the rows.
    for (const auto& row : list->getItems()) {
        const int64_t id = row->getProperty("id").asInt();
        if (auto it = _heads.find(id); it != _heads.end()) {
            it->second->finalize();
            _heads.erase(it);
        }
    }
    list->removeAllItems();
    std::vector<ConfigRow> rows = getView().services()->configData().getInfosFilterByOneKey(
        "HeadPortraitConfig", "type", Value(type));
    std::sort(rows.begin(), rows.end(),
              [](const ConfigRow& a, const ConfigRow& b) { return a.getInt("id") < b.getInt("id"); });
    for (const ConfigRow& r : rows) {
        const int64_t id = r.getInt("id");
        engine::RefPtr<engine::Widget> row = _model->clone();
        list->pushBackCustomItem(row);
        row->setProperty("id", Value(id));
        // The list owns the row; the weak reference lets getHeadRow give null for a row that has
        // since been destroyed.
        _rows[id] = engine::WeakRef<engine::Widget>(row.get());
        if (auto* holder = child<engine::Widget>(row.get(), "Image_29")) {
            _heads[id] = engine::make<component::UIHeadImg>(
                game->uiServices(), holder,
                Value::map({{"icon", id}, {"preName1", "headIcon"}, {"isCreatPendant", false},
                            {"isCreatButton", false}, {"isSettingPanel", true}}));
        }
        if (auto* mark = child<engine::Widget>(row.get(), "Image_22")) mark->setVisible(id == _selected);
        row->setTouchEnabled(true);
        addTouchEventListener(row.get(), take<&HeadSettingPanel::onHeadTouch>());
    }
}

void HeadSettingPanel::onHeadTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!row) return;
    const int64_t id = row->getProperty("id").asInt();
    // Tapping the marked head again changes nothing, so there is always a selection to confirm.
    if (id == _selected) return;
    // The old row is looked up by id before `_selected` is overwritten. If that head has no row,
    // there is simply no mark to clear.
    if (engine::Widget* old = getHeadRow(_selected))
        if (auto* mark = child<engine::Widget>(old, "Image_22")) mark->setVisible(false);
    _selected = id;
    if (auto* mark = child<engine::Widget>(row, "Image_22")) mark->setVisible(true);
}

void HeadSettingPanel::onSureTouch() {
    GC_PANEL_GUARD();
    // The pendant read at show time goes along, as the request carries both ids.
    static_cast<SettingView&>(getView()).onHeadSettingReq(Value::map({{"iconId", _selected}, {"pendantId", _pendant}}));
}

engine::Widget* HeadSettingPanel::getHeadRow(int64_t id) {
    GC_PANEL_GUARD(nullptr);
    auto it = _rows.find(id);
    return it == _rows.end() ? nullptr : it->second.get();
}

int64_t HeadSettingPanel::getSelected() {
    GC_PANEL_GUARD(0);
    return _selected;
}

}  // namespace game
