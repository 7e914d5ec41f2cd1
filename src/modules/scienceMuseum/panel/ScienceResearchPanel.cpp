/*
 * Lists the sciences with their level, cost and research state, and sends the player's research,
 * cancel and speed-up orders. onUpdateBuildingInfo joins the config table with the viewed
 * building's production records, sorts the result and has renderRow draw each entry. renderRow
 * leaves the entry on the row widget as properties, and the touch handlers and update read them
 * back from there. Between refreshes update only moves the countdowns of running rows. The tip and
 * the speed-up dialog are made on first use, kept for later taps and released in finalize.
 */
#include "modules/scienceMuseum/panel/ScienceResearchPanel.h"

#include <algorithm>
#include <string>

#include "component/ComponentUtils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicView.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/scienceMuseum/panel/ScienceLevelUp.h"

namespace game {

namespace {

using engine::Value;
using framework::BasicPanel;
using framework::NodeUtils;
using framework::TimeUtils;

// Names the row has no child for are skipped.
void setShown(engine::Node* row, std::initializer_list<const char*> names, bool shown) {
    for (const char* name : names) {
        if (engine::Node* node = BasicPanel::child(row, name)) node->setVisible(shown);
    }
}

void setBar(engine::Node* row, double percent) {
    if (auto* bar = BasicPanel::child<engine::LoadingBar>(row, "ProgressBar"))
        bar->setPercent(percent);
}

std::string levelText(int64_t level) { return "Lv." + std::to_string(level); }

// Share of the research already done, in percent: with 200 seconds needed and 50 left, (200 - 50)
// / 200 * 100 gives 75. A needTime that fails the positive check gives 0 and is never divided by.
double passedPercent(framework::ZeroDivisors& divisors, int64_t needTime, int64_t remain) {
    if (!divisors.positive(static_cast<double>(needTime), "needTime")) return 0;
    return static_cast<double>(needTime - remain) / static_cast<double>(needTime) * 100.0;
}

// The seconds left on the academy's countdown of the order.
int64_t remainSeconds(const framework::BasicPanel& panel, const Value& production) {
    BuildingProxy* store = panel.proxy<BuildingProxy>();
    // The time left is asked of the proxy by the production's order, not read from the production
    // record; without a proxy it is 0.
    return store ? store->getCurBuildingProLineReTime(production["order"].asInt()) : 0;
}

// The research row of a tapped row or of a tapped button on it.
Value touchedResearch(const Value& touch) {
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return Value();
    // A row carries the "research" property itself, while its buttons do not, so a tapped button
    // falls through to its parent. A sender without a parent yields a null value, which the
    // handlers check for.
    const Value own = sender->getProperty("research");
    if (!own.isNull()) return own;
    return sender->getParent() ? sender->getParent()->getProperty("research") : Value();
}

// {buildingType, index} of the viewed building, the academy.
Value academyRequest(const BuildingProxy& store) {
    const Value record = store.getCurBuildingInfo();
    return Value::map({{"buildingType", record["buildingType"]}, {"index", record["index"]}});
}

}  // namespace

// The entries in display order, as the last onUpdateBuildingInfo left them.
Value ScienceResearchPanel::getRows() {
    GC_PANEL_GUARD(Value::list());
    return _rows;
}

void ScienceResearchPanel::finalize() {
    // The dialogs, icons and held rows are let go before the base panel is finalized. Each pointer
    // is cleared after its finalize, so a second call finds nothing to finalize.
    if (_acceleration) _acceleration->finalize();
    _acceleration = nullptr;
    if (_tip) _tip->finalize();
    _tip = nullptr;
    _icons.finalize();
    _rendered.clear();
    BasicPanel::finalize();
}

void ScienceResearchPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("listView");
}

void ScienceResearchPanel::onShowHandler(const Value& /*data*/) {
    if (BasicPanel* frame = getPanel(getView().getMainPanelName()))
        frame->setBgType(ModulePanelBgType::NONE);
    // Scrolls back to the top on showing only; a later update through onUpdateBuildingInfo does
    // not ask for that jump. The refresh here passes false, so opening the tab raises no refresh
    // message.
    if (_listView) _listView->jumpToTop();
    onUpdateBuildingInfo(false);
}

void ScienceResearchPanel::onUpdateBuildingInfo(bool toast) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!services || !game || !_listView) return;
    if (engine::Node* tabs = getTabsPanel()) {
        NodeUtils::adaptiveListView(services->timerManager(), _listView, GlobalConfig::downHeight,
                                    tabs, GlobalConfig::topTabsHeight);
    }
    if (toast) showSysMessage(getTextWord(REFRESH_TEXT));
    // renderRow adds every row it draws to this list again, so it is emptied before a refresh;
    // otherwise update would go over the same row more than once.
    _rendered.clear();

    BuildingProxy* store = proxy<BuildingProxy>();
    const Value record = store ? store->getCurBuildingInfo() : Value();
    struct Row {
        Value research;
        int64_t order;
        int64_t id;
    };
    std::vector<Row> rows;
    for (const ConfigRow science : services->configData().getConfigData("MuseumConfig")) {
        const int64_t type = science.getInt("scienceType");
        // Each entry pairs the config row with the science's present level, taken from the "num"
        // of the building's detail for that type. A "production" key is added below only if the
        // science is queued, and its absence is how renderRow recognises an idle science.
        Value research = Value::map(
            {{"configData", science.toValue()},
             {"scienceLv", store ? store->getCurBuildingDetailInfo(type)["num"].asInt() : 0}});
        // -1 marks a science with no production; the sort relies on real orders being 0 or more.
        int64_t order = -1;
        for (const Value& production : record["productionInfos"].items()) {
            if (production["typeid"].asInt() != type) continue;
            research.set("production", production);
            order = production["order"].asInt();
            // The first production of the type wins, so a science has one entry even if several
            // productions match.
            break;
        }
        rows.push_back({research, order, science.getInt("ID")});
    }
    // Queued sciences come first by order, the idle ones after them by ID. Entries with orders 2,
    // -1 (ID 1), 0 and -1 (ID 5) end up as order 0, order 2, ID 1, ID 5.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        const bool aRuns = a.order >= 0, bRuns = b.order >= 0;
        if (aRuns != bRuns) return aRuns;
        return aRuns ? a.order < b.order : a.id < b.id;
    });
    _rows = Value::list();
    for (const Row& row : rows) _rows.push(row.research);
    if (_rows.empty()) return;
    component::ComponentUtils::renderListView(game->uiServices(), _listView, _rows, Value(),
                                              take<&ScienceResearchPanel::renderRow>(), false,
                                              true);
}

// Draws one entry: args holds the row widget at 1 and the entry at 2. The properties are set on
// every call, so a reused row answers taps with its newest data. The layout then follows one of
// two paths, queued or idle, and each sets the visibility of the parts the other may have changed.
void ScienceResearchPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    auto* role = proxy<RoleProxy>();
    BuildingProxy* store = proxy<BuildingProxy>();
    if (!row || !services || !game || !role || !store) return;
    _rendered.emplace_back(row);

    const Value research = args.at(2);
    const Value science = research["configData"];
    const int64_t type = science["scienceType"].asInt();
    const int64_t level = research["scienceLv"].asInt();
    const Value academy = store->getCurBuildingInfo();
    const int64_t academyLevel = academy["level"].asInt();
    ConfigDataManager& config = services->configData();
    const ScienceLevelUpNeed need = ScienceLevelUp::getScienceLevelUpNeed(
        config, *store, academy["index"].asInt32(), type, level);
    row->setProperty("research", research);
    // update reads this back to measure the bar; it stays null when the science has no next level.
    row->setProperty("needTime", need.exists ? Value(need.time) : Value());
    row->setProperty("need", Value::map({{"time", need.time},
                                         {"reqPrestigeLv", need.reqPrestigeLv},
                                         {"resource", need.resource}}));

    const Value iconRecord =
        Value::map({{"power", GamePowerConfig::Other}, {"typeid", science["icon"]}, {"num", 0}});
    if (engine::Node* holder = child(row, "Image_icon")) {
        component::UIIconOptions options;
        options.showCount = false;
        _icons.show(game->uiServices(), row, holder, iconRecord, options);
        NodeUtils::setChildrenTouchEnable(holder, false);
    }
    if (auto* info = child<engine::Widget>(row, "Button_info")) info->setTouchEnabled(false);
    // The "wired" mark makes the listeners go on once per row widget, however often that widget is
    // drawn again.
    if (!row->getProperty("wired").asBool()) {
        row->setProperty("wired", true);
        addTouchEventListener(row, take<&ScienceResearchPanel::onRowTouch>());
        row->setTouchEnabled(true);
        addTouchEventListener(child<engine::Widget>(row, "Button_upgrate"),
                              take<&ScienceResearchPanel::onUpgradeTouch>());
        addTouchEventListener(child<engine::Widget>(row, "Button_cancel"),
                              take<&ScienceResearchPanel::onCancelTouch>());
        addTouchEventListener(child<engine::Widget>(row, "Button_accelerate"),
                              take<&ScienceResearchPanel::onAccelerateTouch>());
    }
    setText(row, "Label_name", science["name"].asText());
    if (engine::Node* upgrade = child(row, "Button_upgrate")) {
        // This only enables or greys the button; whether it is visible is decided further down. A
        // science that is unlocked but lacks resources therefore shows a disabled button.
        NodeUtils::setEnable(upgrade, ScienceLevelUp::isHaveResource(config, *role, type, level,
                                                                     academyLevel, need));
    }

    const Value production = research["production"];
    if (!production.isNull()) {
        setShown(row,
                 {"Label_time", "Image_progressBarBg", "ProgressBar", "Button_cancel",
                  "Button_accelerate"},
                 true);
        setShown(row, {"Image_clock", "Label_limit", "Button_info", "Button_upgrate"}, false);
        // A running science at level 3 reads "Lv.3->Lv.4" and counts down. One still waiting in
        // the queue shows its present level, the waiting text and an empty bar, and cannot be sped
        // up, though it can be cancelled.
        if (production["state"].asInt() == RUNNING) {
            setText(row, "Label_level", levelText(level) + "->" + levelText(level + 1));
            showRunning(row, production, need.time);
            if (engine::Node* speedUp = child(row, "Button_accelerate")) {
                NodeUtils::setEnable(speedUp, true);
                // onAccelerateTouch takes the full research time from the button itself, so it has
                // to be stored there too.
                speedUp->setProperty("needTime", need.time);
            }
        } else {
            setText(row, "Label_level", levelText(level));
            setText(row, "Label_time", getTextWord(WAITING_TEXT));
            setBar(row, 0);
            if (engine::Node* speedUp = child(row, "Button_accelerate"))
                NodeUtils::setEnable(speedUp, false);
        }
        // Without a next level there is no time to measure the bar against.
        if (!need.exists) setShown(row, {"Image_progressBarBg", "ProgressBar"}, false);
        // Leaves before the idle layout below, which would hide the bar and buttons just shown.
        return;
    }

    setText(row, "Label_level", levelText(level));
    setShown(row, {"Image_progressBarBg", "ProgressBar", "Button_cancel", "Button_accelerate"},
             false);
    const int64_t unlockLevel = science["reqSCenterLv"].asInt();
    // An idle science has three layouts. With no next level only the name, icon and level remain.
    // With reqSCenterLv 5 and the academy at 5 or above, the time and upgrade button appear; at 4
    // they give way to the limit text naming level 5.
    if (!need.exists) {
        setShown(row, {"Image_clock", "Label_time", "Button_info", "Button_upgrate", "Label_limit"},
                 false);
    } else if (academyLevel >= unlockLevel) {
        setText(row, "Label_time", TimeUtils::getStandardFormatTimeString6(need.time));
        setShown(row, {"Image_clock", "Label_time", "Button_info", "Button_upgrate"}, true);
        setShown(row, {"Label_limit"}, false);
    } else {
        setText(
            row, "Label_limit",
            framework::formatPrintf(getTextWord(LOCKED_TEXT), {Value(unlockLevel)}).value_or(""));
        setShown(row, {"Image_clock", "Label_time", "Button_info", "Button_upgrate"}, false);
        setShown(row, {"Label_limit"}, true);
    }
}

// Redraws the time text and the bar from the same remaining seconds, so the two agree. renderRow
// calls it for the first drawing and update for each later step.
void ScienceResearchPanel::showRunning(engine::Widget* row, const Value& production,
                                       int64_t needTime) {
    GC_PANEL_GUARD();
    const int64_t remain = remainSeconds(*this, production);
    setText(row, "Label_time",
            TimeUtils::getStandardFormatTimeString6(static_cast<double>(remain)));
    setBar(row, passedPercent(_zeroDivisors, needTime, remain));
}

void ScienceResearchPanel::onRowTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    // The tip is created on the first tap and refilled on later ones. If no opener is set or it
    // returns nothing, _tip stays null and the next tap tries again.
    if (!_tip) {
        if (!game->cityDialogs().showScienceTip) {
            framework::logger::info("ScienceResearchPanel: no science tip to open");
            return;
        }
        _tip = game->cityDialogs().showScienceTip(*this);
        if (!_tip) return;
    }
    _tip->updateBuilding(
        Value::map({{"info", row->getProperty("research")}, {"need", row->getProperty("need")}}));
}

void ScienceResearchPanel::onUpgradeTouch(const Value& touch) {
    GC_PANEL_GUARD();
    const Value research = touchedResearch(touch);
    BuildingProxy* store = proxy<BuildingProxy>();
    if (research.isNull() || !store) return;
    Value request = academyRequest(*store);
    request.set("typeid", research["configData"]["scienceType"]);
    // The level sent is the one the science has now, not the one it is going to.
    request.set("num", research["scienceLv"]);
    store->onTriggerNet280006Req(request);
}

void ScienceResearchPanel::onCancelTouch(const Value& touch) {
    GC_PANEL_GUARD();
    const Value production = touchedResearch(touch)["production"];
    BuildingProxy* store = proxy<BuildingProxy>();
    if (production.isNull() || !store) return;
    Value request = academyRequest(*store);
    request.set("order", production["order"]);
    // The confirm callback takes no arguments, so the request is kept in this field while the
    // message box is open. It is built at the tap, and a refresh of the list in the meantime does
    // not alter it.
    _cancelRequest = request;
    showMessageBox(getTextWord(CANCEL_ASK_TEXT), take<&ScienceResearchPanel::onCancelConfirm>());
}

void ScienceResearchPanel::onCancelConfirm() {
    GC_PANEL_GUARD();
    if (BuildingProxy* store = proxy<BuildingProxy>(); store && !_cancelRequest.isNull())
        store->onTriggerNet280008Req(_cancelRequest);
    // Cleared once handled, so a further confirm without a new tap on cancel sends nothing.
    _cancelRequest = Value();
}

void ScienceResearchPanel::onAccelerateTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    const Value research = touchedResearch(touch);
    BuildingProxy* store = proxy<BuildingProxy>();
    Game* game = gameOf(getView().getState());
    // A science without a production has nothing to speed up, so the dialog is not opened for it.
    if (!sender || research["production"].isNull() || !store || !game) return;
    if (!_acceleration) {
        if (!game->cityDialogs().showAcceleration) {
            framework::logger::info("ScienceResearchPanel: no speed-up dialog to open");
            return;
        }
        _acceleration = game->cityDialogs().showAcceleration(*this, *this, false);
        if (!_acceleration) return;
    }
    // The full time stored on the button when its row was drawn as running; it goes to the dialog
    // both inside the map and as its own argument.
    const int64_t needTime = sender->getProperty("needTime").asInt();
    _acceleration->show(
        store->getCurBuildingInfo(), research["production"],
        Value::map({{"configData", research["configData"]}, {"needTime", needTime}}), needTime);
}

// Sends the speed-up of one production, picked out by its order within the viewed building. The
// amount is left out when paying with gold, as on the build tab.
void ScienceResearchPanel::onQuickReq(int64_t useType, int64_t /*cost*/, const Value& production,
                                      int64_t useNum) {
    GC_PANEL_GUARD();
    BuildingProxy* store = proxy<BuildingProxy>();
    if (!store || production.isNull()) return;
    Value request = Value::map({{"order", production["order"]}});
    const Value academy = academyRequest(*store);
    request.set("buildingType", academy["buildingType"]);
    request.set("index", academy["index"]);
    request.set("useType", useType);
    if (useType != GOLD) request.set("useNum", useNum);
    store->onTriggerNet280009Req(request);
}

// Moves only the countdowns, without rebuilding the list. The state comes from the entry stored
// when the row was drawn, so a row that starts or finishes changes its layout at the next
// onUpdateBuildingInfo, not here. Null rows and rows that are not running are passed over.
void ScienceResearchPanel::update(int /*ms*/) {
    for (const auto& held : _rendered) {
        engine::Widget* row = held.get();
        if (!row) continue;
        const Value production = row->getProperty("research")["production"];
        if (production["state"].asInt() != RUNNING) continue;
        showRunning(row, production, row->getProperty("needTime").asInt());
    }
    // The speed-up dialog has its own update and is driven from here once it has been created.
    if (_acceleration) _acceleration->update();
}

}  // namespace game
