/*
 * Fills a two-tab rebate panel from the VipGoConfig table and from the amounts and claim flags
 * held by VipRebateProxy. A show reads the current activity record, draws the cumulative tier and
 * then calls updateThisPanel, which tab touches and store refreshes go through as well. Both tabs
 * end in setClaimButton, which leaves the tier's ID on the button so that onClaimTouch knows what
 * to send. showTotalTier has to run before the cumulative button is drawn, because it sets
 * _totalId. Icons and effects are built once and reused by later refreshes.
 */
#include "modules/vipRebate/panel/VipRebatePanel.h"

#include "component/ComponentUtils.h"
#include "component/UITip.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/const/GameConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/Services.h"
#include "game/manager/access/ActivityAccess.h"
#include "game/proxy/VipRebateProxy.h"
#include "modules/vipRebate/view/VipRebateView.h"

namespace game {

using engine::Value;
using framework::setShown;

namespace {

// Widget paths are relative to the panel's root; their spelling has to match the node names in the
// layout, or child() finds nothing and the part is skipped.
constexpr const char* DAILY_TAB_IMG = "totalPanel/mainPanel/darlyImg";
constexpr const char* TOTAL_TAB_IMG = "totalPanel/mainPanel/totalImg";
constexpr const char* CAPTION = "totalPanel/mainPanel/chargeTypeImg";
constexpr const char* AMOUNT = "totalPanel/mainPanel/goldLab";
constexpr const char* DAILY_LIST = "totalPanel/mainPanel/itemsLV";
constexpr const char* TOTAL_PANEL = "totalPanel/mainPanel/itemPanle";
constexpr const char* RIBBON = "totalPanel/mainPanel/weibaImg";
constexpr const char* DAILY_NORMAL = "images/vipRebate/dailyRechargeNormal.png";
constexpr const char* DAILY_PRESS = "images/vipRebate/dailyRechargePress.png";
constexpr const char* TOTAL_NORMAL = "images/vipRebate/cumulativeNormal.png";
constexpr const char* TOTAL_PRESS = "images/vipRebate/cumulativePress.png";
constexpr const char* TODAY_CAPTION = "images/vipRebate/jinri.png";
constexpr const char* ALL_CAPTION = "images/vipRebate/leiji.png";
constexpr const char* RIBBON_CLIP = "rpg-lights";
constexpr const char* LAMP_CLIP = "rpg-lamp";

}  // namespace

// Shuts down the icons and clips this panel made before the base class finalizes the panel itself.
// The clips are checked for null because makeEffects may not have run, or may have found no node
// to attach them to.
void VipRebatePanel::finalize() {
    for (auto& [holder, icon] : _icons) icon->finalize();
    _icons.clear();
    if (_ribbon) _ribbon->finalize();
    for (auto& lamp : _lamps) {
        if (lamp) lamp->finalize();
    }
    BasicPanel::finalize();
}

void VipRebatePanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
    // Each widget is looked up and wired only if found, so a layout that lacks one button still
    // opens with the others working.
    if (auto* list = child<engine::ListView>(DAILY_LIST)) initListView(list);
    if (auto* w = child(DAILY_TAB_IMG)) addTouchEventListener(w, take<&VipRebatePanel::onDarlyTouch>());
    if (auto* w = child(TOTAL_TAB_IMG)) addTouchEventListener(w, take<&VipRebatePanel::onTotalTouch>());
    if (auto* w = child("totalPanel/topPanel/tipsBtn"))
        addTouchEventListener(w, take<&VipRebatePanel::onTipsTouch>());
    if (auto* w = child("downPanel/rechargeBtn"))
        addTouchEventListener(w, take<&VipRebatePanel::onRechargeTouch>());
}

// Closing is handed to the view, which turns it into an event. The cast relies on this panel being
// registered by VipRebateView.
void VipRebatePanel::onClosePanelHandler() {
    static_cast<VipRebateView&>(getView()).hideModuleHandler();
}

// The order matters: the proxy is given the activity ID before it is asked for amounts, and
// showTotalTier sets _totalId before updateThisPanel can reach setTotalButton, which looks the
// tier up by it.
void VipRebatePanel::onShowHandler(const Value& /*data*/) {
    auto* rebate = proxy<VipRebateProxy>();
    if (!rebate) return;
    auto* activities = proxy<ActivityAccess>();
    // Without an activity source the record is a null Value; the same member later supplies the
    // activity ID of a claim, so it is refreshed on each show.
    _curActivityData = activities ? activities->getCurActivityData() : Value();
    rebate->setCurData(_curActivityData["activityId"]);
    setText("totalPanel/topPanel/timeLab", VipRebateProxy::getLimitTimeStr(_curActivityData));
    showTotalTier();
    updateThisPanel();
}

// Draws the parts of the cumulative tab that come from the table alone; the recharged amount and
// the claim button change with the store and are left to updateThisPanel.
void VipRebatePanel::showTotalTier() {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    if (!services) return;
    ConfigDataManager& tables = services->configData();
    ConfigRow total;
    for (const ConfigRow& row : tables.getConfigDataBySortId("VipGoConfig")) {
        // There is no break, so with several rows of this type the last one in sort order wins. If
        // none matches, the method returns below and _totalId keeps its earlier value.
        if (row.getInt("type") == CUMULATIVE_TYPE) total = row;
    }
    if (!total) return;
    _totalId = total.key().asInt();
    engine::Widget* panel = child(TOTAL_PANEL);
    setText(panel, "goldNumLab", std::to_string(total.getInt("charge")));
    const Value rewards = total.getJson("reward");
    // Widget names count from 1 and rewards from 0: k = 1 fills goodsPanel1 and goodsName1Lab from
    // rewards.at(0). The second bound keeps a tier with a single reward from reading past the end.
    for (std::size_t k = 1; k <= 2 && k <= rewards.size(); ++k) {
        const Value reward = tables.getRewardConfigById(rewards.at(k - 1));
        if (reward.isNull()) continue;
        const std::string n = std::to_string(k);
        iconIn(child(panel, "goodsPanel" + n), reward);
        if (auto* name = child<engine::Text>(panel, "goodsName" + n + "Lab")) {
            name->setString(reward["name"].asText());
            // A quality with no colour of its own falls back to white, so the name is still drawn.
            name->setTextColor(engine::Color4B(
                framework::ColorUtils::getColorByQuality(reward["color"].asInt32())
                    .value_or(framework::ColorUtils::wordWhiteColor),
                255));
        }
    }
}

// Gives a holder its one icon. The first call builds it and later calls for the same holder only
// update its data, so refreshes don't stack icons on top of each other. The returned pointer does
// not own the icon; _icons holds the reference until finalize.
component::UIIcon* VipRebatePanel::iconIn(engine::Widget* holder, const Value& reward) {
    GC_PANEL_GUARD(nullptr);
    Game* game = gameOf(getView().getState());
    if (!holder || !game) return nullptr;
    const Value record =
        Value::map({{"power", reward["power"]}, {"typeid", reward["typeid"]}, {"num", reward["num"]}});
    auto found = _icons.find(holder);
    if (found != _icons.end()) {
        found->second->updateData(record);
        return found->second.get();
    }
    component::UIIconOptions options;
    options.panel = this;
    auto made = engine::make<component::UIIcon>(game->uiServices(), holder, record, options);
    // Half the holder's width and height puts the icon at its centre: a 100 by 80 holder gives
    // (50, 40).
    made->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
    _icons[holder] = made;
    return made.get();
}

// Redraws the whole panel for one tab. It first puts both tabs in their normal, hidden state and
// then turns on the chosen one, so it gives the same result whichever tab was shown before.
void VipRebatePanel::updateThisPanel(const Value& tab) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* rebate = proxy<VipRebateProxy>();
    if (!game || !rebate) return;
    // A given tab wins, then the current one, then the daily one. With _tab 0 and no argument the
    // result is 1; with _tab 2 and no argument it stays 2, which is how a store refresh keeps the
    // player's tab.
    _tab = !tab.isNull() ? tab.asInt() : _tab != 0 ? _tab : DAILY_TAB;
    TextureManager& textures = game->uiServices().textures;
    auto* daily = child<engine::ImageView>(DAILY_TAB_IMG);
    auto* total = child<engine::ImageView>(TOTAL_TAB_IMG);
    if (daily) textures.updateImageView(daily, DAILY_NORMAL);
    if (total) textures.updateImageView(total, TOTAL_NORMAL);
    setShown(child(TOTAL_PANEL), false);
    setShown(child(DAILY_LIST), false);
    // Has to come before the lamps are shown or hidden below, since the first call is what creates
    // them.
    makeEffects();
    auto* caption = child<engine::ImageView>(CAPTION);
    const bool onDaily = _tab == DAILY_TAB;
    if (onDaily) {
        if (daily) textures.updateImageView(daily, DAILY_PRESS);
        setShown(child(DAILY_LIST), true);
        if (caption) textures.updateImageView(caption, TODAY_CAPTION);
        // On this tab the label shows the daily amount, and on the other the total; the claim
        // checks compare against the same two proxy numbers.
        setText(AMOUNT, std::to_string(rebate->getDarlyNum()));
    } else {
        if (total) textures.updateImageView(total, TOTAL_PRESS);
        setShown(child(TOTAL_PANEL), true);
        if (caption) textures.updateImageView(caption, ALL_CAPTION);
        setText(AMOUNT, std::to_string(rebate->getTotalNum()));
        setTotalButton();
    }
    // Runs for both tabs, so the daily rows are up to date even while their list is hidden.
    fillDailyList();
    if (_lamps[0]) _lamps[0]->setVisible(onDaily);
    if (_lamps[1]) _lamps[1]->setVisible(!onDaily);
}

// Builds the ribbon and lamp animations once per panel. The flag is set before any node is looked
// up, so a missing node is not retried on the next refresh.
void VipRebatePanel::makeEffects() {
    GC_PANEL_GUARD();
    if (_effectsMade) return;
    _effectsMade = true;
    if (engine::Widget* ribbon = child(RIBBON)) {
        _ribbon = std::make_unique<component::UIMovieClip>(RIBBON_CLIP);
        _ribbon->setParent(ribbon);
        _ribbon->setPosition(ribbon->getContentSize().width / 2, ribbon->getContentSize().height / 2);
        _ribbon->play(true);
    }
    using Lamp = GameConfig::denglong;
    // The order fixes the meaning of the index: _lamps[0] belongs to the daily tab and _lamps[1]
    // to the cumulative one, as updateThisPanel expects.
    const char* tabs[] = {DAILY_TAB_IMG, TOTAL_TAB_IMG};
    for (std::size_t i = 0; i < _lamps.size(); ++i) {
        engine::Widget* picture = child(tabs[i]);
        if (!picture) continue;
        _lamps[i] = std::make_unique<component::UIMovieClip>(LAMP_CLIP);
        _lamps[i]->setParent(picture);
        _lamps[i]->setPosition(Lamp::darlyEffectX, Lamp::darlyEffectY);
        _lamps[i]->play(true);
        // Rocks the tab picture for good. The two turns are equal and opposite, so each cycle ends
        // at the starting angle and the picture does not drift.
        picture->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::RotateBy::create(Lamp::TIME, Lamp::ROTATE),
                                     engine::RotateBy::create(Lamp::TIME, -Lamp::ROTATE))));
    }
}

// Joins each of the proxy's daily entries with its table row, adding the entry's isGet flag, so
// that renderDailyRow finds the charge, reward and claim state in one record.
void VipRebatePanel::fillDailyList() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* rebate = proxy<VipRebateProxy>();
    auto* list = child<engine::ListView>(DAILY_LIST);
    if (!game || !rebate || !list) return;
    Value rows = Value::list();
    for (const Value& entry : rebate->getDarlyList().items()) {
        const ConfigRow row =
            game->services().configData().getConfigById("VipGoConfig", entry["effctid"]);
        // An entry whose ID is not in the table gets no row in the list.
        if (!row) continue;
        Value shown = row.toValue();
        shown.set("isGet", entry["isGet"]);
        rows.push(shown);
    }
    component::ComponentUtils::renderListView(game->uiServices(), list, rows, Value(),
                                              take<&VipRebatePanel::renderDailyRow>());
}

// Draws one list row. The list passes the row widget at index 1 and the record built by
// fillDailyList at index 2.
void VipRebatePanel::renderDailyRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Services* services = getView().services();
    auto* rebate = proxy<VipRebateProxy>();
    if (!row || !services || !rebate) return;
    const Value tier = args.at(2);
    // The record came from toValue, and its reward column is read here as text, so it is parsed
    // first; showTotalTier gets the same column parsed through getJson.
    const Value rewards = engine::parseJson(tier["reward"].asText());
    const Value reward =
        rewards.size() > 0 ? services->configData().getRewardConfigById(rewards.at(0)) : Value();
    if (!reward.isNull()) {
        iconIn(child(row, "goodsPanel"), reward);
        if (auto* name = child<engine::Text>(row, "goodsNameLab")) {
            name->setString(reward["name"].asText());
            name->setTextColor(engine::Color4B(
                framework::ColorUtils::getColorByQuality(reward["color"].asInt32())
                    .value_or(framework::ColorUtils::wordWhiteColor),
                255));
        }
    }
    // The charge is an inclusive threshold: for a tier of 300, a daily amount of 300 enables the
    // button and 299 does not.
    const int64_t charge = tier["charge"].asInt();
    setText(row, "goldNumLab", std::to_string(charge));
    setClaimButton(child(row, "getBtn"), tier["ID"].asInt(), tier["isGet"].asInt() == 1,
                   rebate->getDarlyNum() >= charge);
}

void VipRebatePanel::setTotalButton() {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    auto* rebate = proxy<VipRebateProxy>();
    if (!services || !rebate) return;
    const ConfigRow total = services->configData().getConfigById("VipGoConfig", Value(_totalId));
    // The std::string is needed for the join, as two C strings cannot be added. If no row has the
    // ID _totalId, reached is false and the button stays disabled.
    setClaimButton(child(TOTAL_PANEL + std::string("/getBtn")), _totalId,
                   rebate->isAllnumGet().asInt() == 1,
                   total && rebate->getTotalNum() >= total.getInt("charge"));
}

// Shared by the daily rows and the cumulative tier. The button ends up enabled only when the tier
// is reached and unclaimed; a claimed one shows the claimed text, and an unreached one keeps the
// claim text but cannot be pressed.
void VipRebatePanel::setClaimButton(engine::Widget* button, int64_t id, bool claimed, bool reached) {
    GC_PANEL_GUARD();
    if (!button) return;
    button->setEnabled(false);
    setText(button, "btnNameLab", getTextWord(claimed ? CLAIMED_TEXT : CLAIM_TEXT));
    // onClaimTouch has no other way to tell which tier was pressed, so this must be written on
    // each redraw, as a row widget may now stand for another tier.
    button->setProperty("tierId", id);
    addTouchEventListener(button, take<&VipRebatePanel::onClaimTouch>());
    if (!claimed && reached) button->setEnabled(true);
}

// Sends the claim and changes nothing on screen. The button keeps its state until a store update
// brings updateThisPanel round again.
void VipRebatePanel::onClaimTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    auto* rebate = proxy<VipRebateProxy>();
    if (!sender || !rebate) return;
    // The key spellings, activtyid included, are the field names of the request and are not to be
    // corrected here alone.
    rebate->onTriggerNet230021Req(Value::map(
        {{"id", sender->getProperty("tierId")}, {"activtyid", _curActivityData["activityId"]}}));
}

void VipRebatePanel::onDarlyTouch() {
    GC_PANEL_GUARD();
    updateThisPanel(Value(DAILY_TAB));
}

void VipRebatePanel::onTotalTouch() {
    GC_PANEL_GUARD();
    updateThisPanel(Value(TOTAL_TAB));
}

void VipRebatePanel::onTipsTouch() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    Value lines = Value::list();
    for (int i = 0; i < TIP_LINES; ++i) {
        // Each line is itself a list of text segments, here with one segment each. The text IDs
        // run on from the first, so i = 0 to 5 reads 230121 to 230126.
        lines.push(Value::list({Value::map(
            {{"content", getTextWord(TIP_FIRST_TEXT + i)},
             {"foneSize", framework::ColorUtils::tipSize20},
             {"color", std::string(framework::ColorUtils::wordColorDark1601)}})}));
    }
    component::UITip::create(game->uiServices(), getParent())->setTip(lines);
}

void VipRebatePanel::onRechargeTouch() {
    GC_PANEL_GUARD();
    if (Game* game = gameOf(getView().getState()))
        game->moduleJumpManager().jump(std::string(ModuleName::RechargeModule));
}

// Gives 0 until updateThisPanel has first chosen a tab, then DAILY_TAB or TOTAL_TAB for the tabs
// this panel picks itself.
int64_t VipRebatePanel::getTab() {
    GC_PANEL_GUARD(0);
    return _tab;
}

int64_t VipRebatePanel::getTotalId() {
    GC_PANEL_GUARD(0);
    return _totalId;
}

engine::ListView* VipRebatePanel::getDailyList() {
    GC_PANEL_GUARD(nullptr);
    return child<engine::ListView>(DAILY_LIST);
}

}  // namespace game
