/*
 * Lists the inspire kinds and runs the purchase of a level. The config rows are read once in
 * initPanel, while the activity is taken afresh from the view on each show, and levels are read
 * from the store whenever a row is drawn or tapped. A tap goes through sendLevelUpReq, which
 * checks the top level and asks for confirmation, then onLevelUpOk, which sends the request or
 * opens the recharge prompt. After a success updateView has the store record the new level and
 * redraws the list.
 */
#include "modules/worldBoss/panel/InspirePanel.h"

#include "component/shop/GoldCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/BattleActivityProxy.h"
#include "modules/worldBoss/panel/InspireBanner.h"
#include "modules/worldBoss/view/WorldBossView.h"

namespace game {

using engine::Value;

namespace {

// The store keeps levels by activity and kind, so both ids are needed. Without a store the level
// counts as 0.
int64_t levelOf(const framework::BasicPanel& panel, const Value& activity, const Value& row) {
    auto* store = panel.proxy<BattleActivityProxy>();
    return store ? store->getInspireLevelByType(activity["activityId"].asInt(), row["ID"].asInt()) : 0;
}

}  // namespace

void InspirePanel::finalize() {
    // The clips loop for ever, so each is finalized here before its owner is dropped and the base
    // panel goes.
    for (auto& banner : _banners) banner->finalize();
    _banners.clear();
    BasicPanel::finalize();
}

void InspirePanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    setLocalZOrder(PanelLayer::UI_Z_ORDER_1);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    for (const ConfigRow& row : game->services().configData().getConfigDataBySortKey("InspireConfig", "ID")) {
        _configData.push(Value::map({{"ID", row["ID"]}, {"name", row["name"]}, {"info", row["info"]},
                                     {"icon", row["icon"]}, {"goldneed", row["goldneed"]}, {"maxlv", row["maxlv"]}}));
    }
}

void InspirePanel::onShowHandler(const Value& /*data*/) {
    // Taken on each show, because the levels drawn below belong to the activity the view holds
    // now.
    _curData = static_cast<WorldBossView&>(getView()).getCurActivityData();
    drawList();
}

void InspirePanel::drawList() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* list = child<engine::ListView>("ListView_2");
    if (!game || !list) return;
    component::ComponentUtils::renderListView(game->uiServices(), list, _configData, Value(),
                                              take<&InspirePanel::renderItem>());
}

void InspirePanel::renderItem(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    const Value record = args.at(2);
    if (!row) return;
    setText(row, "infoLab", record["name"].asText() + " Lv." + std::to_string(levelOf(*this, _curData, record)));
    auto* icon = child<engine::ImageView>(row, "iconImg/icon");
    if (Game* game = gameOf(getView().getState()); icon && game)
        game->uiServices().textures.updateImageView(icon, framework::formatPrintf(ICON_IMAGE, {record["icon"]}).value_or(""));
    setText(row, "descLab", record["info"].asText());
    // drawList runs on every show and after every level-up, and may meet the same row widget
    // again. The property marks a picture that already has its flag, so no second one is planted
    // over it.
    if (engine::Widget* frame = child(row, "iconImg"); frame && !frame->getProperty("banner").asBool()) {
        frame->setProperty("banner", true);
        _banners.push_back(InspireBanner::plant(frame, BANNER_X, BANNER_Y, BANNER_SCALE));
    }
    if (auto* button = child(row, "lvUpBtn")) {
        // The tap handler is given only the sender, so the button carries its row's record. It is
        // set on every draw, which keeps it right when a widget is used for another row.
        button->setProperty("record", record);
        addTouchEventListener(button, take<&InspirePanel::sendLevelUpReq>());
    }
}

void InspirePanel::sendLevelUpReq(const Value& args) {
    GC_PANEL_GUARD();
    auto* button = dynamic_cast<engine::Widget*>(args["sender"].asObject());
    if (!button) return;
    const Value record = button->getProperty("record");
    const int64_t level = levelOf(*this, _curData, record);
    if (level >= record["maxlv"].asInt()) {
        showSysMessage(getTextWord(TOP_LEVEL_TEXT));
        return;
    }
    // The price grows with the level held: with goldneed 10, going from level 0 costs 10 and from
    // level 2 costs 30.
    const int64_t price = record["goldneed"].asInt() * (level + 1);
    // Price and gold are fixed here for the confirmation; onLevelUpOk compares these two and does
    // not read the gold again.
    _pending = Value::map({{"ID", record["ID"]}, {"price", price}, {"gold", GoldCheck::getGold(*this)}});
    const std::string pattern = getTextWord(PRICE_TEXT);
    showMessageBox(framework::formatPrintf(pattern, {Value(price)}).value_or(pattern), take<&InspirePanel::onLevelUpOk>());
}

void InspirePanel::onLevelUpOk() {
    GC_PANEL_GUARD();
    // Gold equal to the price is enough. The request names only the kind, not the price.
    if (_pending["price"].asInt() <= _pending["gold"].asInt()) {
        if (auto* store = proxy<BattleActivityProxy>())
            store->onTriggerNet320002Req(Value::map({{"typeId", _pending["ID"]}}));
        return;
    }
    GoldCheck::showRechargeUI(*this);
}

void InspirePanel::updateView() {
    GC_PANEL_GUARD();
    showSysMessage(getTextWord(DONE_TEXT));
    // The store must take in the new level before drawList, or the rows would still show the old
    // one.
    if (auto* store = proxy<BattleActivityProxy>()) store->setInspireData(_curData["activityId"].asInt());
    drawList();
}

}  // namespace game
