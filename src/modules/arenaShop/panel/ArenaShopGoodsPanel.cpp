/*
 * Lists the goods of one config page and keeps their buy buttons in step with the player's arena
 * points. initPanel collects the page's records once and renders them; later point changes go
 * through updateRoleInfo, which touches only the buttons. Each button carries its record, which
 * supplies both the price to compare and the ID to buy, so the record must be set before the state
 * is worked out.
 */
#include "modules/arenaShop/panel/ArenaShopGoodsPanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/RoleProxy.h"
#include "modules/arenaShop/event/ArenaShopEvent.h"
#include "modules/arenaShop/view/ArenaShopView.h"

namespace game {

using engine::Value;

namespace {

int64_t arenaPoints(const framework::BasicPanel& panel) {
    const auto* role = panel.proxy<RoleProxy>();
    // Without a role proxy the points count as 0, which disables every button with a price above
    // 0.
    return role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_arenaGrade) : 0;
}

// Enough points buy the goods, the last point included.
void setBuyState(engine::Button* buy, int64_t points) {
    // With 50 points a price of 50 leaves the button enabled, and a price of 51 disables and dims
    // it.
    const bool affordable = buy->getProperty("record")["scoreprice"].asInt() <= points;
    buy->setEnabled(affordable);
    buy->setBright(affordable);
}

}  // namespace

void ArenaShopGoodsPanel::finalize() {
    // The icons are released first, before the base class takes the panel down.
    _icons.finalize();
    BasicPanel::finalize();
}

void ArenaShopGoodsPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("ListView_2");
    Game* game = gameOf(getView().getState());
    if (!_listView || !game) return;
    const ConfigTable& table = game->services().configData().getConfigData("ArenaShopConfig");
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ConfigRow row = table.row(i);
        // Only rows of this tab's page are kept, in table order. If the list widget or the Game is
        // absent, the method has already returned and _records stays empty.
        if (row.getInt("page") != _page) continue;
        _records.push(Value::map({{"ID", row["ID"]}, {"type", row["type"]}, {"typeID", row["typeID"]},
                                  {"scoreprice", row["scoreprice"]}}));
    }
    component::ComponentUtils::renderListView(game->uiServices(), _listView, _records, Value(),
                                              take<&ArenaShopGoodsPanel::renderItemPanel>());
}

void ArenaShopGoodsPanel::onShowHandler(const Value& /*data*/) {
    // Only the first tab is shown when the points are first read; the others
    // read them on their first show.
    const bool deferred = static_cast<ArenaShopView&>(getView()).takeDeferredRoleInfo(getSelfName());
    // On its first show page 2 reads the points even with nothing deferred; from the second show
    // on, _shownOnce is true and only a deferred change causes a read. Page 1 relies on deferred
    // changes alone here, even on its first show.
    const bool readPoints = deferred || (!_shownOnce && _page != 1);
    _shownOnce = true;
    if (readPoints) updateRoleInfo();
}

Value ArenaShopGoodsPanel::getRecords() {
    GC_PANEL_GUARD(Value::list());
    return _records;
}

void ArenaShopGoodsPanel::renderItemPanel(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    const Value record = args.at(2);
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    // The shop record holds only a type and an ID; name and description come from the config entry
    // those two point to.
    const Value goods =
        game->services().configData().getConfigByPowerAndID(record["type"].asInt(), record["typeID"]);
    setText(row, "name", goods["name"].asText());
    setText(row, "num", std::to_string(record["scoreprice"].asInt()));
    setText(row, "info1", goods["info"].asText());
    const Value icon = Value::map({{"power", record["type"]}, {"typeid", record["typeID"]}, {"num", 0}});
    component::UIIconOptions options;
    options.panel = this;
    _icons.showCentred(game->uiServices(), row, child(row, "iconImg"), icon, options);
    if (auto* buy = child<engine::Button>(row, "getBtn")) {
        buy->setProperty("record", record);
        // This uses the stored points, so a row drawn after the last read still starts in the
        // right state.
        setBuyState(buy, _points);
        addTouchEventListener(buy, take<&ArenaShopGoodsPanel::onBuyTouch>());
    }
}

void ArenaShopGoodsPanel::updateRoleInfo() {
    GC_PANEL_GUARD();
    // The points are stored before the list is checked, so they are kept for rows that are drawn
    // later.
    _points = arenaPoints(*this);
    if (!_listView) return;
    for (const auto& item : _listView->getItems()) {
        if (auto* buy = child<engine::Button>(item.get(), "getBtn")) setBuyState(buy, _points);
    }
}

void ArenaShopGoodsPanel::onBuyTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    // The record's key is ID in capitals, as in the config, while the event carries it as id, the
    // key the module reads.
    dispatchEvent(ArenaShopEvent::CALL_BUY_REQ, Value::map({{"id", sender->getProperty("record")["ID"]}}));
}

}  // namespace game
