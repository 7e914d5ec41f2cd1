/*
 * Lists the rows of PrestigeGiveConfig as offers paid in tael or gold and passes the chosen row's
 * ID to PersonInfoView. Config rows, list items and icons share one index, so initPanel has to set
 * them up before renderRows runs. Each show reads the prestige state anew, and state 0 enables the
 * buttons of all offers together. An offer for gold goes through a question and the gold check
 * before it is sent, any other is sent at once. The reply sets the state to 1 and paints again,
 * which disables the buttons.
 */
#include "modules/personInfo/panel/PersonInfoMRRewardPanel.h"

#include <algorithm>

#include "component/UIIcon.h"
#include "component/shop/GoldCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/Services.h"
#include "game/proxy/RoleProxy.h"
#include "modules/personInfo/view/PersonInfoView.h"

namespace game {

using engine::Value;
namespace P = PlayerPowerDefine;

// The icons were built on holders inside this panel's rows, so they are finalized before the base
// class tears the panel down.
void PersonInfoMRRewardPanel::finalize() {
    for (auto& icon : _icons)
        if (icon) icon->finalize();
    _icons.clear();
    BasicPanel::finalize();
}

void PersonInfoMRRewardPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::BLACKFULL);
    setTitle(true, TITLE_IMAGE, true);
    _rows = getView().services()->configData().getConfigDataBySortId("PrestigeGiveConfig");
    // Sorted again by ID, so the position on screen follows the ID whatever the sort order of the
    // table was.
    std::sort(_rows.begin(), _rows.end(),
              [](const ConfigRow& a, const ConfigRow& b) { return a.getInt("ID") < b.getInt("ID"); });
    if (auto* list = child<engine::ListView>("ListView_1")) {
        // The item already in the list is the model for the others: five config rows and one item
        // lead to four clones. A list without an item can't be filled and stays empty.
        if (!list->getItems().empty()) {
            engine::RefPtr<engine::Widget> model(list->getItem(0));
            while (list->getItems().size() < _rows.size()) list->pushBackCustomItem(model->clone());
        }
    }
    // Creates empty slots only; renderRows fills them when it first paints a row.
    _icons.resize(_rows.size());
}

void PersonInfoMRRewardPanel::onShowHandler(const Value& /*data*/) {
    setText("Label_tip", getTextWord(HINT_TEXT));
    auto& view = static_cast<PersonInfoView&>(getView());
    view.onHiteAllPanel();
    auto* role = proxy<RoleProxy>();
    // Without a role the cap flag is false and the state is empty, which leaves the buttons
    // disabled.
    _atCap = role && role->getRoleAttrValue(P::POWER_prestigeLevel) >= GlobalConfig::prestigeMaxLv;
    _state = role ? role->getPrestigeState() : std::nullopt;
    renderRows();
}

void PersonInfoMRRewardPanel::onHideHandler() {
    BasicPanel::onHideHandler();
    static_cast<PersonInfoView&>(getView()).onShowAllPanel();
}

void PersonInfoMRRewardPanel::onClosePanelHandler() { hide(); }

engine::Widget* PersonInfoMRRewardPanel::getRow(int index) {
    GC_PANEL_GUARD(nullptr);
    auto* list = child<engine::ListView>("ListView_1");
    return list ? list->getItem(static_cast<std::size_t>(index)) : nullptr;
}

void PersonInfoMRRewardPanel::renderRows() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    // Only a known state of 0 opens the offers; an absent state is treated like a used one.
    const bool open = _state && *_state == 0;
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        engine::Widget* row = getRow(static_cast<int>(i));
        if (!row) continue;
        const ConfigRow& r = _rows[i];
        const Value icon = Value::map({{"power", GamePowerConfig::Other}, {"typeid", r.getInt("icon")}, {"num", 0}});
        // An icon is made once for each row and then only given new data, so repeated shows don't
        // pile up icons on the holder.
        if (_icons[i]) {
            _icons[i]->updateData(icon);
        } else if (auto* holder = child<engine::Widget>(row, "iconImg"); holder && game) {
            component::UIIconOptions options;
            options.showCount = false;
            _icons[i] = engine::make<component::UIIcon>(game->uiServices(), holder, icon, options);
        }
        setText(row, "Label_name", r.getText("name"));
        // The price is a pair of resource and amount, and a resource other than tael is labelled
        // as gold.
        const Value price = r.getJson("price");
        const int64_t resource = price[0].asInt(), amount = price[1].asInt();
        setText(row, "Label_price",
                framework::formatPrintf(getTextWord(PRICE_TEXT), {Value(amount)}).value_or("") +
                    getTextWord(resource == P::POWER_tael ? TAEL_TEXT : GOLD_TEXT));
        auto* button = child<engine::Button>(row, "Button_get");
        if (!button) continue;
        button->setTitleText(getTextWord(open ? BUY_TEXT : USED_TEXT));
        // The handler is shared by the rows, so each button carries its own offer.
        button->setProperty("id", Value(r.getInt("ID")));
        button->setProperty("resource", Value(resource));
        button->setProperty("amount", Value(amount));
        addTouchEventListener(button, take<&PersonInfoMRRewardPanel::onBuyTouch>());
        framework::NodeUtils::setEnable(button, open);
    }
}

void PersonInfoMRRewardPanel::onBuyTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* button = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!button) return;
    // Comes before the payment is looked at, so a player at the highest prestige level gets the
    // toast and neither a question nor a request.
    if (_atCap) {
        showSysMessage(getTextWord(AT_CAP_TEXT));
        return;
    }
    const int64_t id = button->getProperty("id").asInt();
    const int64_t amount = button->getProperty("amount").asInt();
    // Only gold needs the player's consent and the gold check; other resources are sent without a
    // check of the amount here.
    if (button->getProperty("resource").asInt() != P::POWER_gold) {
        send(id);
        return;
    }
    // The offer is copied into the callback, so the answer applies to the one that was touched
    // even if the rows are painted again meanwhile.
    const Value record = Value::map({{"id", id}, {"amount", amount}});
    showMessageBox(framework::formatPrintf(getTextWord(CONFIRM_TEXT), {Value(amount)}).value_or(""),
                   engine::Callback::bind(this, [this, record] { onGoldConfirmed(record); },
                                          "PersonInfoMRRewardPanel.goldBuy"));
}

void PersonInfoMRRewardPanel::onGoldConfirmed(const Value& record) {
    GC_PANEL_GUARD();
    const int64_t id = record["id"].asInt();
    auto buy = engine::Callback::bind(this, [this, id] { send(id); }, "PersonInfoMRRewardPanel.send");
    isShowRechargeUI(Value::map({{"money", record["amount"]}, {"callFunc", Value(buy)}}));
}

void PersonInfoMRRewardPanel::send(int64_t id) {
    GC_PANEL_GUARD();
    // Here type holds the ID of the offer, unlike the command row, where it tells book from gold.
    static_cast<PersonInfoView&>(getView()).onSendItemBtn(Value::map({{"index", 2}, {"type", id}}));
}

void PersonInfoMRRewardPanel::isShowRechargeUI(const Value& record) {
    GC_PANEL_GUARD();
    GoldCheck::isShowRechargeUI(*this, record);
}

void PersonInfoMRRewardPanel::onMRRewardResp(const Value& /*reply*/) {
    GC_PANEL_GUARD();
    // The reply isn't read: its arrival alone closes the offers, without waiting for the role's
    // own state, which the next show reads again.
    _state = 1;
    renderRows();
}

}  // namespace game
