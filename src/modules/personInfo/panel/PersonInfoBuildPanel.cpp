/*
 * Draws the list of the player's buildings with their upgrade controls, and the auto-build box
 * with its price, gold and switch. rebuild takes the records from BuildingProxy and has renderRow
 * draw them, filling _rows and _states by building type and index. After that update moves only
 * the rows that are counting down, and onUpdateBuildInfo re-checks only the idle ones. Touch
 * handlers read the building back from properties stored on its row. Upgrade and cancel go out
 * through the view, while speed-ups and the auto-build requests go straight to BuildingProxy.
 */
#include "modules/personInfo/panel/PersonInfoBuildPanel.h"

#include <cmath>

#include "component/ComponentUtils.h"
#include "component/UIIcon.h"
#include "component/shop/GoldCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/Services.h"
#include "game/manager/access/LegionHelpAccess.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/personInfo/event/PersonInfoEvent.h"
#include "modules/personInfo/view/PersonInfoView.h"

namespace game {

using engine::Value;
namespace P = PlayerPowerDefine;

namespace {

constexpr engine::Color4B WHITE{255, 255, 255, 255};
constexpr engine::Color4B RED{255, 62, 62, 255};
constexpr engine::Color4B GREEN{37, 239, 60, 255};
constexpr double TIP_GAP = 20;
constexpr double GOLD_GAP = 2;
// Types 1 to 6, both ends included, are the ones onUpTouch opens on the main scene; other types
// have a module looked up for them.
constexpr int COMMAND = 1, LAST_FIELD = 6;

std::string hms(int64_t seconds) { return framework::TimeUtils::getStandardFormatTimeString6(static_cast<double>(seconds)); }

std::string formatted(const std::string& pattern, int64_t n) {
    // If the pattern cannot be formatted, the bare pattern is shown instead of an empty text.
    return framework::formatPrintf(pattern, {Value(n)}).value_or(pattern);
}

}  // namespace

void PersonInfoBuildPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("ListView");
    if (_listView) initListView(_listView);
    setText("autoPanel/titleTxt", getTextWord(AUTO_TEXT) + getTextWord(BUILD_TAB_TEXT));
    setText("autoPanel/hoursTxt", formatted(getTextWord(AUTO_HOURS_TEXT), GlobalConfig::autoBuildTime));
    setText("autoPanel/priceTxt", std::to_string(GlobalConfig::autoBuildPrice));
    setText("autoPanel/nameTxt", getTextWord(AUTO_TEXT));
    if (auto* buy = child<engine::Button>("autoPanel/buyBtn")) buy->setTitleText(getTextWord(BUY_TEXT));
    addTouchEventListener(child("autoPanel/buyBtn"), take<&PersonInfoBuildPanel::onBuyTouch>());
    // Each button is named for the state it is shown in, not for what it does. onBtn is up while
    // auto building runs and sends type 0; offBtn is up otherwise and sends type 1.
    addTouchEventListener(child("autoPanel/onBtn"), take<&PersonInfoBuildPanel::onSwitchOnTouch>());
    addTouchEventListener(child("autoPanel/offBtn"), take<&PersonInfoBuildPanel::onSwitchOffTouch>());
}

// Keeps one icon per holder node. The first call builds it and later calls only update its record,
// so redrawing a row does not stack a second icon on the same holder.
void PersonInfoBuildPanel::showIcon(engine::Node* holder, const Value& record) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!holder || !game) return;
    auto found = _icons.find(holder);
    if (found != _icons.end()) {
        found->second->updateData(record);
        return;
    }
    component::UIIconOptions options;
    options.showCount = false;
    auto icon = engine::make<component::UIIcon>(game->uiServices(), holder, record, options);
    // Half the holder's width and height puts the icon at its centre.
    icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
    // Touches are left to the row underneath, which opens the building's tip.
    icon->setTouchEnabled(false);
    _icons.emplace(holder, icon);
}

void PersonInfoBuildPanel::finalize() {
    // The icons, the speed-up dialog and the tip were made by this panel, so each is finalized
    // here before its reference is dropped, and all of them before the base panel is torn down.
    for (auto& [holder, icon] : _icons) icon->finalize();
    _icons.clear();
    if (_speedUp) _speedUp->finalize();
    _speedUp.reset();
    if (_tip) _tip->finalize();
    _tip.reset();
    // The entries point to widgets of the list, so they go before the base teardown.
    _rows.clear();
    BasicPanel::finalize();
}

void PersonInfoBuildPanel::onShowHandler(const Value& /*data*/) {
    showIcon(child("autoPanel/iconImg"), Value::map({{"power", AUTO_ICON_POWER}, {"typeid", AUTO_ICON}, {"num", 0}}));
    refreshGold();
    refreshAutoTime();
    // After refreshAutoTime, because this call settles the buttons, the tip text and _autoTicking;
    // refreshAutoTime can only turn them off.
    refreshSwitch();
    rebuild();
}

void PersonInfoBuildPanel::buildingUpdateResp() {
    GC_PANEL_GUARD();
    rebuild();
}

void PersonInfoBuildPanel::rebuild() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* buildings = proxy<BuildingProxy>();
    if (!game || !buildings || !_listView) return;
    _records = Value::list();
    for (const Value& b : buildings->getPersonBuildingDetailInfos()) _records.push(b);
    // Both maps must be empty before the list is drawn, since renderRow fills them again. An entry
    // left over could name a building that is no longer listed, or keep the idle state of one that
    // has since begun to upgrade.
    _rows.clear();
    _states.clear();
    component::ComponentUtils::renderListView(game->uiServices(), _listView, _records, Value(),
                                              take<&PersonInfoBuildPanel::renderRow>(), false, true);
}

ConfigRow PersonInfoBuildPanel::levelRow(int buildingType, int64_t level) {
    GC_PANEL_GUARD(ConfigRow());
    Services* services = getView().services();
    if (!services) return ConfigRow();
    // Types below FIRST_FUNCTION_TYPE have their levels in the resource table, the rest in the
    // function table; both are searched by type and level.
    const char* table = buildingType < FIRST_FUNCTION_TYPE ? "BuildResourceConfig" : "BuildFunctionConfig";
    return services->configData().getInfoFindByTwoKey(table, "type", Value(int64_t{buildingType}), "lv", Value(level));
}

// Gives the seconds an upgrade takes once the role's build speed is counted in. The rate is a
// percentage and the result is rounded up: a time of 100 at rate 25 gives 80, and at rate 50 gives
// 67 (66.7 before rounding). Without a role store the rate is 0 and the config's time stands.
int64_t PersonInfoBuildPanel::baseTime(const ConfigRow& row) {
    GC_PANEL_GUARD(0);
    auto* role = proxy<RoleProxy>();
    const double rate = role ? static_cast<double>(role->getRoleAttrValue(P::NOR_POWER_buildspeedrate)) : 0;
    return static_cast<int64_t>(std::ceil(static_cast<double>(row.getInt("time")) / (1 + rate / 100)));
}

int PersonInfoBuildPanel::upStateOf(const ConfigRow& row) {
    GC_PANEL_GUARD(UP_READY);
    auto* buildings = proxy<BuildingProxy>();
    auto* role = proxy<RoleProxy>();
    // Tested before the costs, so a building short of both reports the command level, the state
    // whose button stays touchable and leads onward.
    if (buildings && buildings->getCommandLv() < row.getInt("commandlv")) return UP_COMMAND_LOW;
    // Each need is a pair of role attribute and amount, and holding exactly the amount is enough.
    // For needs of 500 and 300, a role with 500 and 299 fails on the second pair. Without a role
    // store the first need already counts as short.
    for (const Value& need : row.getJson("need").items())
        if (!role || role->getRoleAttrValue(static_cast<int>(need.at(0).asInt())) < need.at(1).asInt())
            return UP_RESOURCE_SHORT;
    return UP_READY;
}

// Draws one building into its list row. Visibility, colours and texts are set outright in both the
// idle and the upgrading case, so a widget that showed another state before comes out right.
// Visibility of the buttons and the bar is decided only here, so a row changes between idle and
// counting down by being rendered again.
void PersonInfoBuildPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* buildings = proxy<BuildingProxy>();
    // The list hands over the row widget as argument 1 and the building's record as argument 2.
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!game || !buildings || !row) return;
    const Value building = args.at(2);
    const int type = static_cast<int>(building["buildingType"].asInt());
    const int index = static_cast<int>(building["index"].asInt());
    const int64_t level = building["level"].asInt();
    const ConfigRow config = levelRow(type, level);
    _rows[{type, index}] = row;
    // Touch handlers receive only the touched node, so the row carries the type and index that
    // identify its building.
    row->setProperty("buildingType", int64_t{type});
    row->setProperty("buildingIndex", int64_t{index});
    showIcon(child(row, "iconImg"), Value::map({{"power", GamePowerConfig::Building}, {"typeid", type}, {"num", 0}}));
    setText(row, "nameTxt", config.getText("name") + " " + formatted(getTextWord(LEVEL_TEXT), level));
    for (const char* label : {"nameTxt", "timeTxt"})
        if (auto* text = child<engine::Text>(row, label)) text->setTextColor(WHITE);
    // Must follow the setText above, because the tip button is placed by the measured name: a name
    // at 100 that is 80 wide puts it at 200.
    if (auto* name = child<engine::Text>(row, "nameTxt"))
        if (engine::Node* tip = child(row, "tipBtn"))
            tip->setPositionX(name->getPositionX() + name->getMeasuredSize().width + TIP_GAP);
    for (const char* shown : {"upBtn", "tipBtn"})
        if (engine::Node* n = child(row, shown)) n->setVisible(true);
    addTouchEventListener(child(row, "upBtn"), take<&PersonInfoBuildPanel::onUpTouch>());
    addTouchEventListener(child(row, "cancelBtn"), take<&PersonInfoBuildPanel::onCancelTouch>());
    addTouchEventListener(child(row, "speedBtn"), take<&PersonInfoBuildPanel::onSpeedTouch>());
    row->setTouchEnabled(true);
    addTouchEventListener(row, take<&PersonInfoBuildPanel::onRowTouch>());
    const int64_t remaining = buildings->getBuildingUpReTime(type, index);
    // A row that is counting down returns inside this branch without reaching applyIdleState, so
    // after a rebuild it has no entry in _states.
    if (remaining > 0) {
        if (engine::Node* up = child(row, "upBtn")) up->setVisible(false);
        for (const char* shown : {"barBg", "ProgressBar", "cancelBtn", "speedBtn"})
            if (engine::Node* n = child(row, shown)) n->setVisible(true);
        // Stored before refreshUpgrading, which reads it for the progress bar. onSpeedTouch hands
        // the same value to the speed-up dialog.
        row->setProperty("fullTime", baseTime(config));
        refreshUpgrading(row, building, remaining);
        return;
    }
    setText(row, "timeTxt", hms(baseTime(config)));
    for (const char* hidden : {"barBg", "ProgressBar", "cancelBtn", "speedBtn"})
        if (engine::Node* n = child(row, hidden)) n->setVisible(false);
    applyIdleState(row, upStateOf(config));
}

// Applies the outcome of upStateOf to an idle row. The state is kept twice: in _states, where
// onUpdateBuildInfo compares it and getUpState reads it, and on the row, where onUpTouch reads it.
void PersonInfoBuildPanel::applyIdleState(engine::Widget* row, int state) {
    GC_PANEL_GUARD();
    const Key key{static_cast<int>(row->getProperty("buildingType").asInt()),
                  static_cast<int>(row->getProperty("buildingIndex").asInt())};
    _states[key] = state;
    row->setProperty("upState", int64_t{state});
    if (auto* up = child<engine::Widget>(row, "upBtn")) {
        // Only a lack of resources disables the button. With too low a command level it stays
        // live, because onUpTouch then jumps to a building panel instead of sending a request.
        up->setBright(state != UP_RESOURCE_SHORT);
        up->setTouchEnabled(state != UP_RESOURCE_SHORT);
    }
    for (const char* label : {"nameTxt", "timeTxt"})
        if (auto* text = child<engine::Text>(row, label)) text->setTextColor(state == UP_READY ? WHITE : RED);
}

// Redraws the moving parts of a counting row: bar, time and the speed button's title and images.
// It runs from renderRow and again from every update while time remains.
void PersonInfoBuildPanel::refreshUpgrading(engine::Widget* row, const Value& building, int64_t remaining) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* role = proxy<RoleProxy>();
    auto* help = proxy<LegionHelpAccess>();
    if (!game) return;
    const int64_t full = row->getProperty("fullTime").asInt();
    // The bar shows the part already done: 200 in full with 50 remaining gives 75 percent. A
    // remaining time above the full one is held at 0, and a full time of 0 gives an empty bar
    // without dividing.
    if (auto* bar = child<engine::LoadingBar>(row, "ProgressBar"))
        bar->setPercent(full > 0 ? std::max(0.0, static_cast<double>(full - remaining) / static_cast<double>(full) * 100) : 0);
    setText(row, "timeTxt", hms(remaining));
    auto* speed = child<engine::Button>(row, "speedBtn");
    if (!speed) return;
    const int type = static_cast<int>(building["buildingType"].asInt());
    const int index = static_cast<int>(building["index"].asInt());
    int title = SPEED_TEXT;
    const char* normal = SPEED_NORMAL;
    const char* pressed = SPEED_PRESSED;
    // Free comes before help, in the same order as onSpeedTouch, so the title matches what the
    // touch will do; change both together. The limit itself is included: with a free time of 300,
    // a remaining 300 is free and 301 is not.
    if (role && remaining <= role->getFreeTime()) {
        title = FREE_TEXT;
        normal = FREE_NORMAL;
        pressed = FREE_PRESSED;
    } else if (role && role->hasLegion() && help && help->isBuildingHelped(index, type)) {
        title = HELP_TEXT;
    }
    speed->setTitleText(getTextWord(title));
    game->uiServices().textures.updateButtonNormal(speed, normal);
    game->uiServices().textures.updateButtonPressed(speed, pressed);
}

void PersonInfoBuildPanel::update(int /*ms*/) {
    GC_PANEL_GUARD();
    auto* buildings = proxy<BuildingProxy>();
    if (!buildings) return;
    for (Value building : _records.items()) {
        const Key key{static_cast<int>(building["buildingType"].asInt()), static_cast<int>(building["index"].asInt())};
        auto found = _rows.find(key);
        // A record whose row has not been drawn has nothing to refresh.
        if (found == _rows.end()) continue;
        const int64_t remaining = buildings->getBuildingUpReTime(key.first, key.second);
        building.set("levelTime", remaining);
        // At zero the row is left as last drawn; update does not turn it into an idle one.
        if (remaining > 0) refreshUpgrading(found->second, building, remaining);
    }
    if (_speedUp) _speedUp->update();
    // Ticks only while auto building is on. refreshAutoTime clears the flag itself once the time
    // has run out, which ends the ticking.
    if (_autoTicking) refreshAutoTime();
}

void PersonInfoBuildPanel::onUpdateBuildInfo() {
    GC_PANEL_GUARD();
    auto* buildings = proxy<BuildingProxy>();
    if (!buildings) return;
    refreshGold();
    for (const Value& building : _records.items()) {
        const Key key{static_cast<int>(building["buildingType"].asInt()), static_cast<int>(building["index"].asInt())};
        auto found = _rows.find(key);
        // Counting rows belong to update, so only idle ones are judged again here.
        if (found == _rows.end() || buildings->getBuildingUpReTime(key.first, key.second) > 0) continue;
        const int state = upStateOf(levelRow(key.first, building["level"].asInt()));
        // Rows whose state has not changed are left alone. The count check comes first because
        // indexing a missing key would insert a state of 0 and compare against that.
        if (_states.count(key) && _states[key] == state) continue;
        applyIdleState(found->second, state);
    }
}

void PersonInfoBuildPanel::onAutoUpgrateUpdate(int64_t n) {
    GC_PANEL_GUARD();
    // 1 redraws the remaining time and the switch, 2 only the switch, and other values nothing.
    // The time goes first so that the switch has the last word, as in onShowHandler.
    if (n == 1) refreshAutoTime();
    if (n == 1 || n == 2) refreshSwitch();
}

void PersonInfoBuildPanel::onRowTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    auto* buildings = proxy<BuildingProxy>();
    Game* game = gameOf(getView().getState());
    if (!row || !buildings || !game) return;
    const int type = static_cast<int>(row->getProperty("buildingType").asInt());
    const int index = static_cast<int>(row->getProperty("buildingIndex").asInt());
    // A building that is being upgraded opens no tip.
    if (buildings->getBuildingUpReTime(type, index) > 0) return;
    // The tip is made on the first touch and reused after that. If no factory is set, the touch
    // does nothing.
    if (!_tip && game->cityDialogs().showBuildingTip) _tip = game->cityDialogs().showBuildingTip(*this);
    // The level is asked of the store at the moment of the touch, not taken from the record the
    // row was drawn with.
    if (_tip) _tip->updateBuilding(levelRow(type, buildings->getBuildingLevel(type, index)).toValue());
}

void PersonInfoBuildPanel::onUpTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* button = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    // The buttons are direct children of the row, so the parent is the node that holds the
    // building's properties.
    engine::Node* row = button ? button->getParent() : nullptr;
    auto* buildings = proxy<BuildingProxy>();
    auto* role = proxy<RoleProxy>();
    Game* game = gameOf(getView().getState());
    Services* services = getView().services();
    if (!row || !buildings || !role || !game || !services) return;
    const int type = static_cast<int>(row->getProperty("buildingType").asInt());
    const int index = static_cast<int>(row->getProperty("buildingIndex").asInt());
    if (row->getProperty("upState").asInt() == UP_COMMAND_LOW) {
        if (type >= COMMAND && type <= LAST_FIELD) {
            // Chosen before the jump, so the store already points at this building when the panel
            // opens.
            buildings->setBuildingPos(type, index);
            game->moduleJumpManager().jump("MainSceneModule", std::string("BuildingUpPanel"));
            return;
        }
        // Other types open a module of their own: the config row is found by the building's index
        // as "ID" together with its type.
        const ConfigRow open = services->configData().getInfoFindByTwoKey("BuildOpenConfig", "ID", Value(int64_t{index}),
                                                                          "type", Value(int64_t{type}));
        // The target is the configured name followed by type and index, so type 9 with index 2
        // appends "9_2".
        game->moduleJumpManager().jump(open.getText("moduleName") + std::to_string(type) + "_" + std::to_string(index),
                                       std::string("BuildingUpPanel"));
        return;
    }
    // The queue is full once the count reaches the allowed size: with 2 allowed, a count of 1 goes
    // on to the request and a count of 2 raises the offer of another queue instead.
    if (buildings->buildingLvNum().count >= role->getRoleAttrValue(P::POWER_buildsize)) {
        dispatchEvent(PersonInfoEvent::Build_Upgrate_Buy_Vip_Req, Value::map());
        return;
    }
    // Resources are not tested here, since the button takes no touches in that state. The inx of 0
    // makes the module send an upgrade.
    static_cast<PersonInfoView&>(getView())
        .onSendBuild(Value::map({{"inx", 0}, {"index", index}, {"type", 1}, {"buildingType", type}}));
}

void PersonInfoBuildPanel::onCancelTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* button = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    engine::Node* row = button ? button->getParent() : nullptr;
    if (!row) return;
    // The building is read off the row before the box opens and is captured by the callback, so
    // the answer does not depend on what the row shows by then. The inx of 1 makes the module send
    // a cancel.
    const Value building = Value::map({{"inx", 1}, {"buildingType", row->getProperty("buildingType")},
                                       {"index", row->getProperty("buildingIndex")}});
    showMessageBox(getTextWord(CANCEL_ASK_TEXT),
                   engine::Callback::bind(this, [this, building] { onCancelSure(building); }, "PersonInfoBuildPanel.cancel"),
                   {}, getTextWord(OK_TEXT), getTextWord(CANCEL_TEXT));
}

void PersonInfoBuildPanel::onCancelSure(const Value& building) {
    GC_PANEL_GUARD();
    static_cast<PersonInfoView&>(getView()).onSendBuild(building);
}

void PersonInfoBuildPanel::onSpeedTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* button = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    engine::Node* row = button ? button->getParent() : nullptr;
    auto* buildings = proxy<BuildingProxy>();
    auto* role = proxy<RoleProxy>();
    Game* game = gameOf(getView().getState());
    if (!row || !buildings || !role || !game) return;
    const int type = static_cast<int>(row->getProperty("buildingType").asInt());
    const int index = static_cast<int>(row->getProperty("buildingIndex").asInt());
    // onQuickReq later takes its building from the store's current one, not from the dialog, so
    // the position has to be set before the dialog opens.
    buildings->setBuildingPos(type, index);
    const int64_t remaining = buildings->getBuildingUpReTime(type, index);
    // The remaining time is read afresh, so a touch just after the limit is crossed is already
    // free, even if the title has not caught up. Use type 1 goes out without a useNum, as in
    // onQuickReq.
    if (remaining <= role->getFreeTime()) {
        buildings->onTriggerNet280004Req(Value::map({{"index", index}, {"useType", 1}, {"buildingType", type}}));
        return;
    }
    auto* help = proxy<LegionHelpAccess>();
    // isBuildingHelped takes the index first and the type second, the reverse of the BuildingProxy
    // calls around it.
    if (role->hasLegion() && help && help->isBuildingHelped(index, type)) {
        buildings->onTriggerNet280017Req(type, index);
        help->showHelp();
        return;
    }
    // One dialog serves all rows: it is built once, with this panel as its host, and show fills it
    // for the touched building each time.
    if (!_speedUp && game->cityDialogs().showAcceleration)
        _speedUp = game->cityDialogs().showAcceleration(*this, *this, true);
    if (_speedUp) _speedUp->show(buildings->getBuildingInfo(type, index), Value(), Value(), row->getProperty("fullTime").asInt());
}

void PersonInfoBuildPanel::onQuickReq(int64_t useType, int64_t /*cost*/, const Value& /*productionInfo*/, int64_t useNum) {
    GC_PANEL_GUARD();
    auto* buildings = proxy<BuildingProxy>();
    if (!buildings) return;
    const Value building = buildings->getCurBuildingInfo();
    Value record = Value::map(
        {{"buildingType", building["buildingType"]}, {"index", building["index"]}, {"useType", useType}});
    // The amount goes along only for use types other than 1: type 2 with useNum 3 sends both,
    // while type 1 sends no useNum at all.
    if (useType != 1) record.set("useNum", useNum);
    buildings->onTriggerNet280004Req(record);
}

// Writes the gold line of the auto-build box and lays its three texts end to end. The texts are
// set before anything is measured, since each position depends on the width before it: a label at
// 10 that is 60 wide puts the number at 70, and a number 40 wide puts the unit at 112.
void PersonInfoBuildPanel::refreshGold() {
    GC_PANEL_GUARD();
    const int64_t gold = GoldCheck::getGold(*this);
    setText("autoPanel/goldTxt", getTextWord(GOLD_TEXT));
    setText("autoPanel/goldNum", framework::StringUtils::formatNumberByK(Value(gold)));
    setText("autoPanel/goldUnit", getTextWord(GOLD_UNIT_TEXT));
    auto* first = child<engine::Text>("autoPanel/goldTxt");
    auto* number = child<engine::Text>("autoPanel/goldNum");
    auto* last = child<engine::Text>("autoPanel/goldUnit");
    if (!first || !number || !last) return;
    // Gold equal to the price is enough and shows green.
    number->setTextColor(gold >= GlobalConfig::autoBuildPrice ? GREEN : RED);
    number->setPositionX(first->getPositionX() + first->getMeasuredSize().width);
    last->setPositionX(number->getPositionX() + number->getMeasuredSize().width + GOLD_GAP);
}

void PersonInfoBuildPanel::refreshAutoTime() {
    GC_PANEL_GUARD();
    auto* buildings = proxy<BuildingProxy>();
    // Without the building store the time counts as run out.
    const int64_t left = buildings ? buildings->getAutoBuildReTime() : 0;
    const bool some = left > 0;
    setText("autoPanel/timeTxt", framework::TimeUtils::getStandardFormatTimeString8(static_cast<double>(left)) + ")");
    for (const char* label : {"autoPanel/timeTxt", "autoPanel/timeLab"})
        if (engine::Node* n = getChildByName(label)) n->setVisible(some);
    // With no time left the box is put in its off state whatever the stored switch says. Nothing
    // here turns it on; that is left to refreshSwitch.
    if (!some) {
        _autoTicking = false;
        if (engine::Node* on = getChildByName("autoPanel/onBtn")) on->setVisible(false);
        if (engine::Node* off = getChildByName("autoPanel/offBtn")) off->setVisible(true);
        setText("autoPanel/tipTxt", getTextWord(OFF_TIP_TEXT));
    }
}

void PersonInfoBuildPanel::refreshSwitch() {
    GC_PANEL_GUARD();
    auto* buildings = proxy<BuildingProxy>();
    // Both are needed: a stored state of 1 with no time left still shows as off and does not tick.
    const bool on = buildings && buildings->getAutoBuildState() == 1 && buildings->getAutoBuildReTime() > 0;
    _autoTicking = on;
    if (engine::Node* onBtn = getChildByName("autoPanel/onBtn")) onBtn->setVisible(on);
    if (engine::Node* offBtn = getChildByName("autoPanel/offBtn")) offBtn->setVisible(!on);
    setText("autoPanel/tipTxt", getTextWord(on ? ON_TIP_TEXT : OFF_TIP_TEXT));
}

// First step of a purchase: the box asks, onBuySure passes the price to the gold check, and
// onBuyPaid sends the request.
void PersonInfoBuildPanel::onBuyTouch() {
    GC_PANEL_GUARD();
    showMessageBox(formatted(getTextWord(BUY_ASK_TEXT), GlobalConfig::autoBuildPrice),
                   take<&PersonInfoBuildPanel::onBuySure>());
}

void PersonInfoBuildPanel::onBuySure() {
    GC_PANEL_GUARD();
    // Nothing is sent yet. onBuyPaid goes along as callFunc, so the request waits for the gold
    // check to call it.
    GoldCheck::isShowRechargeUI(
        *this, Value::map({{"money", GlobalConfig::autoBuildPrice}, {"callFunc", take<&PersonInfoBuildPanel::onBuyPaid>()}}));
}

void PersonInfoBuildPanel::onBuyPaid() {
    GC_PANEL_GUARD();
    if (auto* buildings = proxy<BuildingProxy>()) buildings->onTriggerNet280012Req(Value::map());
}

void PersonInfoBuildPanel::onSwitchOnTouch() {
    GC_PANEL_GUARD();
    auto* buildings = proxy<BuildingProxy>();
    if (!buildings) return;
    // With no time left there is nothing to switch, so the touch offers the purchase instead;
    // onSwitchOffTouch does the same.
    if (buildings->getAutoBuildReTime() <= 0) {
        onBuyTouch();
        return;
    }
    buildings->onTriggerNet280013Req(Value::map({{"type", 0}}));
}

void PersonInfoBuildPanel::onSwitchOffTouch() {
    GC_PANEL_GUARD();
    auto* buildings = proxy<BuildingProxy>();
    if (!buildings) return;
    if (buildings->getAutoBuildReTime() <= 0) {
        onBuyTouch();
        return;
    }
    buildings->onTriggerNet280013Req(Value::map({{"type", 1}}));
}

// Null when the building has no drawn row. The pointer is good only until the next rebuild, which
// empties the map.
engine::Widget* PersonInfoBuildPanel::getRow(int buildingType, int index) {
    GC_PANEL_GUARD(nullptr);
    auto found = _rows.find({buildingType, index});
    return found == _rows.end() ? nullptr : found->second;
}

// Besides an unknown building, -1 also stands for one that was already counting down at the last
// rebuild, as no idle state was stored for it.
int PersonInfoBuildPanel::getUpState(int buildingType, int index) {
    GC_PANEL_GUARD(-1);
    auto found = _states.find({buildingType, index});
    return found == _states.end() ? -1 : found->second;
}

}  // namespace game
