/*
 * Draws the building's production orders, keeps their countdowns moving and turns button presses
 * into cancel and speed-up requests. onUpdateBuildingInfo joins each order with its product's
 * table row, and renderRow hangs both on the row widget as properties. update later reaches the
 * rows through the weak references in _rendered and recomputes the time from those properties. The
 * buttons carry the order as well, so a press needs no list lookup. While a message box waits for
 * its answer, the pending action sits in _cancelRequest or _goldOrder.
 */
#include "modules/barrack/panel/RecruitingPanel.h"

#include <cmath>
#include <string>

#include "component/BarrackLook.h"
#include "component/ComponentUtils.h"
#include "component/UIMessageBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/const/BuildingTypeConfig.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/BuildingProxy.h"

namespace game {

namespace {

using barrack::qualityColour;
using barrack::setColour;
using barrack::showNode;
using engine::Value;
using framework::BasicPanel;
using framework::NodeUtils;
using framework::TimeUtils;

void setBar(engine::Node* row, double percent) {
    if (auto* bar = BasicPanel::child<engine::LoadingBar>(row, "timeBar")) bar->setPercent(percent);
}

// The order a tapped button of a row stands for.
Value orderOf(const Value& touch) {
    // A touch without a node as its sender gives a null order, which the caller takes as nothing
    // to do.
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    return sender ? sender->getProperty("productionInfo") : Value();
}

}  // namespace

void RecruitingPanel::finalize() {
    // The speed-up dialog was created with references to this panel, so it is finalized and
    // dropped before the base class finalizes the panel.
    if (_acceleration) _acceleration->finalize();
    _acceleration = nullptr;
    _icons.finalize();
    _rendered.clear();
    BasicPanel::finalize();
}

void RecruitingPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("listView");
}

void RecruitingPanel::onShowHandler(const Value& /*data*/) {
    // Only showing the tab jumps to the top; a rebuild after a record change goes straight to
    // onUpdateBuildingInfo and does not ask for the jump.
    if (_listView) _listView->jumpToTop();
    onUpdateBuildingInfo();
}

void RecruitingPanel::onUpdateBuildingInfo() {
    GC_PANEL_GUARD();
    if (BasicPanel* frame = getPanel(getView().getMainPanelName()))
        frame->setBgType(ModulePanelBgType::NONE);
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    BuildingProxy* buildings = proxy<BuildingProxy>();
    if (!services || !game || !buildings || !_listView) return;
    if (engine::Node* tabs = getTabsPanel()) {
        NodeUtils::adaptiveListView(services->timerManager(), _listView, GlobalConfig::downHeight,
                                    tabs, GlobalConfig::topTabsHeight);
    }
    // renderRow appends each row it draws, so the list has to be emptied before renderListView
    // runs. Otherwise update would count the same row down several times.
    _rendered.clear();
    const Value record = buildings->getCurBuildingInfo();
    const std::optional<std::string> table = buildings->getCurBuildingProConfigName();
    Value rows = Value::list();
    for (const Value& order : record["productionInfos"].items()) {
        // An order still gets its row when the building has no product table; its info is then an
        // empty table row.
        const ConfigRow product =
            table ? services->configData().getConfigById(*table, order["typeid"]) : ConfigRow();
        rows.push(Value::map({{"info", product.toValue()}, {"productionInfo", order}}));
    }
    component::ComponentUtils::renderListView(game->uiServices(), _listView, rows, Value(),
                                              take<&RecruitingPanel::renderRow>(), false, true);
    if (_acceleration) _acceleration->update();
}

void RecruitingPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    BuildingProxy* buildings = proxy<BuildingProxy>();
    if (!row || !services || !game || !buildings) return;
    const Value info = args.at(2)["info"];
    const Value order = args.at(2)["productionInfo"];
    const int64_t position = args.at(3).asInt();
    // Decides which table gives the name's colour, how the icon record is built, and the icon's
    // scale and height.
    const bool workshop =
        buildings->getCurBuildingInfo()["buildingType"].asInt() == BuildingTypeConfig::MAKE;
    row->setProperty("info", info);
    row->setProperty("productionInfo", order);
    // Held weakly, since the list may drop a row widget between two updates; update then skips it.
    _rendered.emplace_back(row);

    auto* cancel = child<engine::Widget>(row, "cancelBtn");
    auto* quick = child<engine::Widget>(row, "quickBtn");
    if (!row->getProperty("wired").asBool()) {
        row->setProperty("wired", true);
        addTouchEventListener(cancel, take<&RecruitingPanel::onCancelTouch>());
        addTouchEventListener(quick, take<&RecruitingPanel::onQuickTouch>());
    }
    // Renewed on every render, apart from the one-time wiring, because a reused row may now stand
    // for another order and the handlers read it from the button.
    if (cancel) cancel->setProperty("productionInfo", order);
    if (quick) quick->setProperty("productionInfo", order);
    storeWidget("quickBtn" + std::to_string(position + 1), quick);

    const ConfigRow quality = services->configData().getConfigById(
        workshop ? "ItemConfig" : "ArmKindsConfig", order["typeid"]);
    setText(row, "nameTxt", info["name"].asText() + "*" + std::to_string(order["num"].asInt()));
    setColour(child<engine::Text>(row, "nameTxt"), qualityColour(quality.getInt("color")));

    if (engine::Node* holder = child(row, "container")) {
        const Value iconRecord =
            workshop ? Value::map({{"power", GamePowerConfig::Other},
                                   {"typeid", info["icon"]},
                                   {"num", order["num"]},
                                   {"name", info["name"]},
                                   {"dec", quality["info"]}})
                     : Value::map({{"power", GamePowerConfig::SoldierBarrack},
                                   {"typeid", order["typeid"]},
                                   {"num", order["num"]}});
        // Remembers the holder's height from before the first shift. From a layout height of 60
        // the workshop icon goes to 60 - 25 = 35 on every render; reading the current position
        // instead would lower it to 10 the second time.
        if (!holder->hasProperty("layoutY")) holder->setProperty("layoutY", holder->getPositionY());
        component::UIIconOptions options;
        options.panel = this;
        _icons.show(game->uiServices(), row, holder, iconRecord, options);
        holder->setScale(workshop ? 1 : SOLDIER_ICON_SCALE);
        const double layoutY = holder->getProperty("layoutY").asReal();
        holder->setPositionY(workshop ? layoutY - ITEM_ICON_DROP : layoutY);
    }

    if (order["state"].asInt() == RUNNING) {
        showNode(cancel, true);
        showNode(quick, true);
        NodeUtils::setEnable(quick, true);
    } else {
        // showCountdown returns at once for a waiting order, so the text, the bar and its image
        // must be reset here, in case the row showed a running order before.
        setText(row, "infoTxt", getTextWord(WAITING_TEXT));
        showNode(child(row, "timeBar"), false);
        setBar(row, 0);
        showNode(child(row, "Image_23"), false);
        NodeUtils::setEnable(quick, false);
    }
    // Fills in the time right away instead of leaving the row blank until the next update. It
    // reads the properties set above, so it has to come after them.
    showCountdown(row);
}

// Needs only the row, taking the order and table row from its properties, so renderRow and update
// can share it.
void RecruitingPanel::showCountdown(engine::Widget* row) {
    GC_PANEL_GUARD();
    const Value order = row->getProperty("productionInfo");
    BuildingProxy* buildings = proxy<BuildingProxy>();
    if (!buildings || order["state"].asInt() != RUNNING) return;
    showNode(child(row, "timeBar"), true);
    showNode(child(row, "Image_23"), true);
    const double unit = TimeUtils::getTimeBySpeedRate(
        static_cast<double>(row->getProperty("info")["timeneed"].asInt()),
        static_cast<double>(buildings->getCurBuildingInfo()["speedRate"].asInt()));
    // The full time covers the whole order: 20 units at 30 each make 600.
    const double total = static_cast<double>(order["num"].asInt()) * unit;
    // Kept on the button for onQuickBtn, which passes it to the speed-up dialog. It is stored
    // before the zero check, so a total of 0 is passed on as well.
    if (engine::Node* quick = child(row, "quickBtn")) quick->setProperty("totalTime", total);
    // Without a time to measure against there is nothing to count down.
    if (!_zeroDivisors.positive(total, "timeneed")) {
        setText(row, "infoTxt", "");
        setBar(row, 0);
        return;
    }
    const auto remain =
        static_cast<double>(buildings->getCurBuildingProLineReTime(order["order"].asInt()));
    setText(row, "infoTxt", TimeUtils::getStandardFormatTimeString6(remain));
    // The bar shows the share already done: with a total of 600 and 150 left, (600 - 150) / 600 *
    // 100 = 75. The check above keeps the divisor positive.
    setBar(row, (total - remain) / total * 100.0);
}

void RecruitingPanel::update(int /*ms*/) {
    for (const auto& held : _rendered) {
        if (engine::Widget* row = held.get()) showCountdown(row);
    }
    if (_acceleration) _acceleration->update();
}

// Names an order to the server by its "order" value together with the type and index of the
// building viewed at the time of the call.
Value RecruitingPanel::buildingRequest(const Value& order) {
    GC_PANEL_GUARD(Value());
    BuildingProxy* buildings = proxy<BuildingProxy>();
    const Value record = buildings ? buildings->getCurBuildingInfo() : Value();
    return Value::map({{"order", order["order"]},
                       {"buildingType", record["buildingType"]},
                       {"index", record["index"]}});
}

void RecruitingPanel::onCancelTouch(const Value& touch) {
    GC_PANEL_GUARD();
    const Value order = orderOf(touch);
    if (order.isNull()) return;
    // Built at the tap, not at the confirmation, so it keeps the building that was viewed when the
    // question was asked. Another cancel tap replaces it.
    _cancelRequest = buildingRequest(order);
    showMessageBox(getTextWord(CANCEL_ASK_TEXT), take<&RecruitingPanel::onCancelConfirm>());
}

void RecruitingPanel::onCancelConfirm() {
    GC_PANEL_GUARD();
    if (BuildingProxy* buildings = proxy<BuildingProxy>(); buildings && !_cancelRequest.isNull())
        buildings->onTriggerNet280008Req(_cancelRequest);
    // Emptied after use, so a repeated confirmation sends nothing.
    _cancelRequest = Value();
}

void RecruitingPanel::onQuickTouch(const Value& touch) {
    GC_PANEL_GUARD();
    onQuickBtn(dynamic_cast<engine::Widget*>(touch["sender"].asObject()));
}

void RecruitingPanel::onQuickBtn(engine::Widget* button, bool fromGuide) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    BuildingProxy* buildings = proxy<BuildingProxy>();
    if (!button || !services || !game || !buildings) return;
    const Value order = button->getProperty("productionInfo");
    if (order.isNull()) return;
    const Value record = buildings->getCurBuildingInfo();
    // The speed-up items set for this building type; whether there are any decides between the
    // gold question and the dialog.
    const Value items = services->configData()
                            .getInfoFindByOneKey("BuildSheetConfig", "type", record["buildingType"])
                            .getJson("prospeeditem");
    const auto remain =
        static_cast<double>(buildings->getCurBuildingProLineReTime(order["order"].asInt()));
    const auto cost = static_cast<int64_t>(TimeUtils::getTimeCost(remain));
    // The tutorial's press goes out without a question or dialog, even when the building has
    // speed-up items.
    if (fromGuide) {
        onQuickReq(GOLD, cost, order, 0);
        return;
    }
    if (items.size() == 0) {
        // The box's callback takes no arguments, so the order waits here until onGoldConfirm picks
        // it up.
        _goldOrder = order;
        const std::string ask =
            framework::formatPrintf(getTextWord(GOLD_ASK_TEXT), {Value(cost)}).value_or("");
        // The box is built a moment later and registers its OK button here then.
        if (component::UIMessageBox* box =
                showMessageBox(ask, take<&RecruitingPanel::onGoldConfirm>()))
            box->setPanel(this);
        return;
    }
    // The dialog is created on the first press that needs it and reused afterwards. If none could
    // be created the pointer stays null and the next press tries again.
    if (!_acceleration) {
        if (!game->cityDialogs().showAcceleration) {
            framework::logger::info("RecruitingPanel: no speed-up dialog to open");
            return;
        }
        _acceleration = game->cityDialogs().showAcceleration(*this, *this, false);
        if (!_acceleration) return;
    }
    _acceleration->show(record, order, Value(),
                        static_cast<int64_t>(button->getProperty("totalTime").asReal()));
}

void RecruitingPanel::onGoldConfirm() {
    GC_PANEL_GUARD();
    // Withdraws the stored name of the OK button, as the box has been answered.
    storeWidget("boxOkBtn", nullptr);
    // The cost of 0 has no effect, because onQuickReq ignores that argument and the request
    // carries no price.
    if (!_goldOrder.isNull()) onQuickReq(GOLD, 0, _goldOrder, 0);
    _goldOrder = Value();
}

void RecruitingPanel::onQuickReq(int64_t useType, int64_t /*cost*/, const Value& production,
                                 int64_t useNum) {
    GC_PANEL_GUARD();
    BuildingProxy* buildings = proxy<BuildingProxy>();
    if (!buildings || production.isNull()) return;
    Value request = buildingRequest(production);
    request.set("useType", useType);
    // A gold request has no "useNum": GOLD sends useType 1 alone, while any other type also sends
    // how many are used.
    if (useType != GOLD) request.set("useNum", useNum);
    buildings->onTriggerNet280009Req(request);
}

}  // namespace game
