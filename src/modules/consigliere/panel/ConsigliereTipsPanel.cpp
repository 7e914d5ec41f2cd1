/*
 * Shows the returns it is handed and, on confirm, sends the resolve request. The rows come from
 * the shown data, but the request does not: its type ids are read from the store at the moment of
 * the confirm, and only the resolve type is kept from onShowHandler. The store's list must
 * therefore be filled before this panel is confirmed.
 */
#include "modules/consigliere/panel/ConsigliereTipsPanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/proxy/ConsigliereProxy.h"

namespace game {

using engine::Value;

void ConsigliereTipsPanel::finalize() {
    _icons.finalize();
    BasicPanel::finalize();
}

void ConsigliereTipsPanel::initPanel() {
    BasicPanel::initPanel();
    setLocalZOrder(PanelLayer::UI_Z_ORDER_2);
    setTitle(true, getTextWord(TITLE_TEXT));
    setText("Panel_1/descLab", getTextWord(DESCRIPTION_TEXT));
    _listView = child<engine::ListView>("Panel_1/listView");
    if (auto* confirm = child<engine::Button>("Panel_1/confirmBtn")) {
        confirm->setTitleText(getTextWord(CONFIRM_TEXT));
        addTouchEventListener(confirm, take<&ConsigliereTipsPanel::sendResolve>());
    }
    if (auto* cancel = child<engine::Button>("Panel_1/cancelBtn")) {
        cancel->setTitleText(getTextWord(CANCEL_TEXT));
        addTouchEventListener(cancel, engine::Callback::bind(this, [this] { hide(); }, "resolve confirmation cancel"));
    }
}

void ConsigliereTipsPanel::onShowHandler(const Value& data) {
    // Kept before the early return below, so the request has the right type even if the list
    // cannot be drawn.
    _type = data["type"].asInt();
    Game* game = gameOf(getView().getState());
    if (!game || !_listView) return;
    component::ComponentUtils::renderListView(game->uiServices(), _listView, data["data"], Value(),
                                              take<&ConsigliereTipsPanel::renderRow>(), false, true);
}

void ConsigliereTipsPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    // args holds the row widget at index 1 and the return entry at index 2.
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    const Value entry = args.at(2);
    // The entry names its type "id", while the icon call takes it as "typeid", so the map is built
    // anew here.
    _icons.show(game->uiServices(), row, child(row, "iconImg"),
                Value::map({{"power", entry["power"]}, {"typeid", entry["id"]}, {"num", entry["num"]}}));
    setText(row, "nameLab", entry["name"].asText());
    setText(row, "numLab", "+" + std::to_string(entry["num"].asInt()));
}

void ConsigliereTipsPanel::sendResolve() {
    GC_PANEL_GUARD();
    if (auto* store = proxy<ConsigliereProxy>())
        store->onTriggerNet260003Req(Value::map({{"typeids", store->getRemoveId().clone()}, {"type", _type}}));
}

}  // namespace game
