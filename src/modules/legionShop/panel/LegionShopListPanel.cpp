/*
 * Draws one shop tab from the legion store and turns a tap on a row's button into an exchange
 * event. onUpdatePanel fetches the list, keeps the contribution and the legion level in fields,
 * and hands the list to renderListView with renderRow as the row callback. renderRow compares each
 * row with those two fields, so they are set before the list is rendered. Nothing on screen
 * changes at the tap itself; the figures move when onUpdatePanel runs again.
 */
#include "modules/legionShop/panel/LegionShopListPanel.h"

#include <string>

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/LegionProxy.h"
#include "modules/legionShop/event/LegionShopEvent.h"

namespace game {

using engine::Value;
using framework::ColorUtils;

namespace {

// A row without the label is skipped. The 255 is the alpha, so the text is opaque.
void colour(engine::Text* label, const engine::Color3B& c) {
    if (label) label->setTextColor(engine::Color4B(c, 255));
}

// Paths the row lacks are skipped, so a layout may leave out some of the widgets.
void setShown(engine::Widget* row, std::initializer_list<const char*> paths, bool shown) {
    for (const char* path : paths)
        if (engine::Widget* widget = framework::BasicPanel::child(row, path))
            widget->setVisible(shown);
}

}  // namespace

void LegionShopListPanel::finalize() {
    // The icons were given this panel in renderRow, so they are finalized before the base part of
    // the panel.
    _icons.finalize();
    BasicPanel::finalize();
}

void LegionShopListPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("ListView_1");
    // A list not received yet leaves the tab empty, not one blank row.
    if (_listView) initListView(_listView);
}

void LegionShopListPanel::onShowHandler(const Value& /*data*/) {
    if (_listView) _listView->jumpToTop();
    onUpdatePanel();
}

void LegionShopListPanel::onUpdatePanel() {
    GC_PANEL_GUARD();
    auto* legion = proxy<LegionProxy>();
    Game* game = gameOf(getView().getState());
    if (!legion || !game) return;
    const LegionProxy::ShopList shop = legion->getShopList(_rules.shop);
    // Null means no list has been received: the return leaves the texts and rows as they were. A
    // list that is present but empty goes on and is rendered.
    if (shop.list.isNull()) {
        if (_rules.logMissing)
            framework::logger::info("%s: 军团宝库还没有数据", getSelfName().c_str());
        return;
    }
    _myContribute = shop.myContribute;
    _legionLv = shop.legionLv;
    setText("topPanel/contributeTxt", std::to_string(_myContribute));
    if (_listView)
        component::ComponentUtils::renderListView(game->uiServices(), _listView, shop.list, Value(),
                                                  take<&LegionShopListPanel::renderRow>(), true);
}

void LegionShopListPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    const Value goods = args.at(2);
    // The configuration supplies only the name and the description; amount, price, limits and
    // level come from the goods row itself.
    const Value info =
        game->services().configData().getConfigByPowerAndID(goods["type"].asInt(), goods["typeID"]);

    component::UIIconOptions options;
    options.panel = this;
    _icons.show(
        game->uiServices(), row, child(row, "icon"),
        Value::map({{"power", goods["type"]}, {"typeid", goods["typeID"]}, {"num", goods["num"]}}),
        options);

    // The column depends on the tab: "exchangemax" for the fixed goods, "legexchamax" for the
    // treasure goods.
    const int64_t limit = goods[_rules.limit].asInt();
    const int64_t today = goods["todayNum"].asInt();
    // With num 5, 2 taken today and a limit of 10, the three labels read "name*5 (", "2" and
    // "/10)".
    setText(row, "nameTxt",
            info["name"].asText() + "*" + std::to_string(goods["num"].asInt()) + " (");
    setText(row, "todayTxt", std::to_string(today));
    setText(row, "maxTxt", "/" + std::to_string(limit) + ")");
    // Done after the texts are set and from left to right, because each piece is placed against
    // the one before it.
    framework::NodeUtils::fixTwoNodePos(child(row, "nameTxt"), child(row, "todayTxt"));
    framework::NodeUtils::fixTwoNodePos(child(row, "todayTxt"), child(row, "maxTxt"));
    setText(row, "infoTxt", info["info"].asText());
    // Set on every draw, since showLevelRequirement may have left this label in the quality
    // colour.
    colour(child<engine::Text>(row, "infoTxt"), ColorUtils::wordWhiteColor);
    setText(row, "priceTxt", std::to_string(goods["contributeneed"].asInt()));

    const bool offered = goods["isCanExchange"].asBool();
    const int64_t legionLevel = goods["legionlv"].asInt();
    // At legion level 3 a row that needs 5 takes this branch, while an offered row that needs 3
    // does not. Without the level rule a row that is not offered keeps its price and only loses
    // the button.
    if (_rules.levelRule && (!offered || legionLevel > _legionLv)) {
        showLevelRequirement(row, legionLevel);
    } else {
        // Shown again explicitly, because showLevelRequirement hides these three.
        setShown(row, {"priceLab", "priceImg", "priceTxt"}, true);
        // A price of 50 with a contribution of 50 passes; a count of 3 against a limit of 3 does
        // not.
        const bool affordable = goods["contributeneed"].asInt() <= _myContribute && today < limit;
        setShown(row, {"exchangeBtn"}, offered && affordable);
    }
    if (auto* exchange = child(row, "exchangeBtn")) {
        // The button carries the ID of its goods, which is how the one touch handler knows the
        // row.
        exchange->setProperty("id", goods["ID"]);
        addTouchEventListener(exchange, take<&LegionShopListPanel::onExchangeTouch>());
    }
}

void LegionShopListPanel::showLevelRequirement(engine::Widget* row, int64_t legionLevel) {
    GC_PANEL_GUARD();
    // Runs after renderRow has filled in the description, which the requirement then overwrites.
    setShown(row, {"exchangeBtn", "priceLab", "priceImg", "priceTxt"}, false);
    const std::string requirement = getTextWord(LEVEL_PREFIX_TEXT) + std::to_string(legionLevel) +
                                    getTextWord(LEVEL_SUFFIX_TEXT);
    setText(row, "infoTxt", framework::StringUtils::getStringAddBackEnter(requirement, LEVEL_WRAP));
    // White is the fallback when no colour is found for the quality.
    colour(child<engine::Text>(row, "infoTxt"),
           ColorUtils::getColorByQuality(LEVEL_QUALITY).value_or(ColorUtils::wordWhiteColor));
}

void LegionShopListPanel::onExchangeTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    // The request type is 0 from the fixed goods and 1 from the treasure goods, so the same
    // handler serves both tabs.
    dispatchEvent(
        LegionShopEvent::SHOW_SHOP_INFO_EVENT_REQ,
        Value::map({{"opt", 1}, {"type", _rules.requestType}, {"id", sender->getProperty("id")}}));
}

}  // namespace game
