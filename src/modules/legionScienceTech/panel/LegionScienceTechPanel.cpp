/*
 * Turns a science reply into the window's top bar and tech list, and answers the taps on them. A
 * show only sends a request; the reply comes back through the view to drawScience, which rebuilds
 * _top and _entries and has renderRow fill the rows. renderRow records the unlocked techs in
 * _drawnTechs, from which onUpTouch and onContributeResp build the record for the contribution
 * dialog. The touch handlers therefore work on the state of the last draw, not on fresh server
 * data.
 */
#include "modules/legionScienceTech/panel/LegionScienceTechPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "component/ComponentUtils.h"
#include "component/UITip.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/const/LegionJobConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/LegionProxy.h"
#include "modules/legionScienceTech/panel/ScienceTechUpgratePanel.h"
#include "modules/legionScienceTech/view/LegionScienceTechView.h"

namespace game {

namespace {

using engine::Value;
using framework::ColorUtils;

// When formatPrintf returns no value, the raw pattern is shown instead, so the label is not left
// blank.
std::string format(const std::string& pattern, std::initializer_list<Value> args) {
    return framework::formatPrintf(pattern, args).value_or(pattern);
}

// A null node and a node that is not a Text both make the dynamic_cast yield null, so callers can
// pass the result of child() unchecked.
void colour(engine::Node* label, const engine::Color3B& c) {
    if (auto* text = dynamic_cast<engine::Text*>(label)) text->setTextColor(engine::Color4B(c, 255));
}

// The single text segment is wrapped in a list of its own, so onRowTouch hands setTip a list of
// lines, each of them a list of one segment.
Value tipLine(const std::string& text, std::string_view colour) {
    return Value::list({Value::map(
        {{"content", text}, {"foneSize", ColorUtils::tipSize20}, {"color", std::string(colour)}})});
}

}  // namespace

void LegionScienceTechPanel::finalize() {
    _icons.finalize();
    _drawnTechs.clear();
    BasicPanel::finalize();
}

void LegionScienceTechPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
    _listView = child<engine::ListView>("ListView_1");
    if (Services* services = getView().services()) {
        framework::NodeUtils::adaptiveTopPanelAndListView(services->timerManager(), getChildByName("topPanel"),
                                                          _listView,
                                                          framework::NodeUtils::Anchor(GlobalConfig::downHeight),
                                                          getBgTopY());
    }
    if (auto* up = child("topPanel/upBtn")) addTouchEventListener(up, take<&LegionScienceTechPanel::onUpgradeTouch>());
    // The grey button only pictures a level-up that can't be made now, so it takes no touch.
    // drawScience shows at most one of the two buttons.
    if (auto* grey = child("topPanel/greyUpBtn")) grey->setTouchEnabled(false);
}

void LegionScienceTechPanel::onClosePanelHandler() {
    static_cast<LegionScienceTechView&>(getView()).hideModuleHandler();
}

// Nothing is drawn here: the window keeps its last drawing until the reply reaches drawScience.
// The request differs from the level-up in onUpgradeOk only by opt, 0 here and 1 there.
void LegionScienceTechPanel::onShowHandler(const Value& /*data*/) {
    if (_listView) _listView->jumpToTop();
    if (auto* legion = proxy<LegionProxy>()) legion->onTriggerNet220010Req(Value::map({{"opt", 0}}));
}

// Also returns 0 when the services are gone, so a caller must not divide by the result directly;
// renderRow goes through _zeroDivisors for that reason.
int64_t LegionScienceTechPanel::neededExperience(int64_t type, int64_t level) {
    GC_PANEL_GUARD(0);
    Services* services = getView().services();
    if (!services) return 0;
    return services->configData()
        .getInfoFindByTwoKey("LegionLevelConfig", "type", Value(type), "level", Value(level))
        .getInt("reqexp");
}

// Serves both the science reply and, through onContributeResp, the contribution reply, so both
// must carry resInfo and techInfo. _top has to be filled before the list is rendered, because
// renderRow compares each tech with the building level kept there.
void LegionScienceTechPanel::drawScience(const Value& reply) {
    GC_PANEL_GUARD();
    auto* legion = proxy<LegionProxy>();
    Game* game = gameOf(getView().getState());
    if (!legion || !game) return;
    // The counts go to the legion store first; the contribution dialog reads them back with
    // getSciCurCount() when it is shown after this draw.
    legion->updateSciCurCount(reply["resInfo"]);
    const Value info = reply["techInfo"];
    _top = Value::map({{"level", info["techLv"].asInt()},
                       {"need", info["buildNeed"].asInt()},
                       {"gathered", info["allBuild"].asInt()},
                       {"own", info["myContribute"].asInt()}});

    // Each tech in the table starts at level 0 with no experience, so one that the reply leaves
    // out is still listed. The map is ordered by id, which the sort below relies on for ties.
    const ConfigTable& techs = game->services().configData().getConfigData("LegionScienceConfig");
    std::map<int64_t, Value> byId;
    for (ConfigRow row : techs) {
        byId[row.key().asInt()] = Value::map(
            {{"subTechId", row.key()}, {"subTechLv", 0}, {"subTechExp", 0}, {"sort", row.getInt("sort")}});
    }
    for (const Value& state : info["subTech"].items()) {
        auto entry = byId.find(state["subTechId"].asInt());
        // An id the table lacks (a newer server) is passed over, so the techs after it keep their states.
        if (entry == byId.end()) {
            framework::logger::warn("LegionScienceTechPanel: no LegionScienceConfig row %d",
                                    static_cast<int>(state["subTechId"].asInt()));
            continue;
        }
        // The entry is replaced whole, so its sort value from the table has to be carried over.
        entry->second = Value::map({{"subTechId", state["subTechId"]},
                                    {"subTechLv", state["subTechLv"].asInt()},
                                    {"subTechExp", state["subTechExp"].asInt()},
                                    {"sort", entry->second["sort"]}});
    }

    const int64_t level = _top["level"].asInt();
    const int64_t need = _top["need"].asInt();
    const int64_t gathered = _top["gathered"].asInt();
    // The top level needs its own test: at level 30 with need 0 and gathered 500, need <= gathered
    // holds, and only !top keeps the level-up button hidden.
    const bool top = level >= MAX_LEVEL;
    setText("topPanel/val1", format(getTextWord(LEVEL_TEXT), {Value(level)}));
    setText("topPanel/val3", std::to_string(gathered));
    setText("topPanel/val4", std::to_string(_top["own"].asInt()));
    if (top) {
        setText("topPanel/val2", getTextWord(MAX_LEVEL_TEXT));
        colour(child("topPanel/val2"), ColorUtils::wordColorLight03);
    } else {
        setText("topPanel/val2", std::to_string(need));
        // Both branches set the colour, because the same label is drawn again with each reply and
        // would otherwise keep the colour of the last one.
        colour(child("topPanel/val2"), ColorUtils::wordWhiteColor);
    }
    // An unknown job counts as not being the leader, and then neither button shows. A leader with
    // 500 points gathered of 800 sees the grey button; at exactly 800 the working one replaces it.
    const std::optional<int64_t> job = legion->getMineJob();
    const bool leader = job && *job == LegionJobConfig::LEADER_JOB;
    const bool canRaise = leader && !top && need <= gathered;
    if (auto* up = child("topPanel/upBtn")) up->setVisible(canRaise);
    if (auto* grey = child("topPanel/greyUpBtn")) grey->setVisible(leader && !canRaise);

    std::vector<Value> entries;
    for (const auto& [id, entry] : byId) entries.push_back(entry);
    // Techs with equal sort values stay in id order, since entries was filled from the id-ordered
    // map: ids 3 and 5 that share a sort of 2 remain 3, 5.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Value& a, const Value& b) { return a["sort"].asInt() < b["sort"].asInt(); });
    _entries = Value::listOf(std::move(entries));
    // Cleared before the rows are rendered, as renderRow refills it; otherwise a tech that is
    // locked in this reply could keep its older record.
    _drawnTechs.clear();
    if (_listView)
        component::ComponentUtils::renderListView(game->uiServices(), _listView, _entries, Value(),
                                                  take<&LegionScienceTechPanel::renderRow>(), false, true);
}

// The row widget is read from index 1 of args and the tech's entry from index 2. Both the unlocked
// and the locked branch set the visibility of the bar and of the locked label, so the result
// doesn't depend on what the widget showed before.
void LegionScienceTechPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    const Value entry = args.at(2);
    const ConfigRow tech =
        game->services().configData().getConfigById("LegionScienceConfig", entry["subTechId"]);
    if (!tech) return;
    const int64_t buildingLevel = _top["level"].asInt();
    const int64_t level = entry["subTechLv"].asInt();
    const int64_t unlockLevel = tech.getInt("seciencelv");

    component::UIIconOptions options;
    options.showCount = false;
    if (component::UIIcon* icon = _icons.show(game->uiServices(), row, child(row, "icon"),
                                   Value::map({{"power", GamePowerConfig::Other}, {"typeid", tech.get("icon")}, {"num", 0}}),
                                   options))
        icon->setTouchEnabled(false);
    setText(row, "itemName", tech.getText("name"));

    auto* up = child(row, "upBtn");
    auto* bar = child(row, "barbg");
    auto* locked = child<engine::Text>(row, "itemLocked");
    // Equality unlocks: a tech with seciencelv 5 is open at building level 5 and locked at 4.
    const bool unlocked = unlockLevel <= buildingLevel;
    if (unlocked) {
        const int64_t need = neededExperience(tech.getInt("type"), level);
        const int64_t experience = entry["subTechExp"].asInt();
        setText(row, "itemValue", format(getTextWord(LEVEL_TEXT), {Value(level)}));
        if (bar) bar->setVisible(true);
        if (auto* progress = child<engine::LoadingBar>(row, "barbg/progressbar")) {
            // A top-level tech needs 0: its bar shows full.
            progress->setPercent(std::min(
                100.0, _zeroDivisors.divide(100.0 * static_cast<double>(experience), static_cast<double>(need),
                                            "LegionLevelConfig.reqexp", 100)));
        }
        setText(row, "barbg/progressbar/barValue", std::to_string(experience) + "/" + std::to_string(need));
        if (locked) locked->setVisible(false);
        // Only unlocked techs are recorded. The need is stored along with the entry, so the dialog
        // shows the same figure as the row without a second lookup.
        _drawnTechs[entry["subTechId"].asInt()] = Value::map({{"row", tech.toValue()}, {"entry", entry}, {"need", need}});
    } else {
        setText(row, "itemValue", getTextWord(LOCKED_VALUE_TEXT));
        if (locked) {
            locked->setVisible(true);
            locked->setString(format(getTextWord(UNLOCKS_AT_TEXT), {Value(unlockLevel)}));
            locked->setTextColor(engine::Color4B(ColorUtils::wordRedColor, 255));
        }
        if (bar) bar->setVisible(false);
    }
    if (up) {
        // The comparison is strict: at building level 5 a tech at level 4 can be raised, while one
        // at level 5 can't, although it is unlocked. The entry is set on the button either way,
        // but the listener is added only when it opens.
        const bool opens = unlocked && level < buildingLevel;
        up->setEnabled(opens);
        up->setTouchEnabled(opens);
        up->setProperty("entry", entry);
        if (opens) addTouchEventListener(up, take<&LegionScienceTechPanel::onUpTouch>());
    }
    if (auto* value = child<engine::Text>(row, "itemValue")) {
        if (auto* tip = child(row, "tipBtn")) {
            // Places the tip button just right of the text, whatever its anchor: with x 100, width
            // 60 and anchor 0.5 the text ends at 130, and TIP_GAP moves the button to 150. This
            // must follow the setText calls above, since the measured width depends on the text.
            tip->setPositionX(value->getPositionX() + value->getMeasuredSize().width * (1 - value->getAnchorPoint().x) +
                              TIP_GAP);
            // The row's own listener opens the tip, so the button doesn't take the touch.
            tip->setTouchEnabled(false);
        }
    }
    row->setTouchEnabled(true);
    // The entry travels on the row itself, which lets onRowTouch work for locked techs too; those
    // are absent from _drawnTechs.
    row->setProperty("entry", entry);
    addTouchEventListener(row, take<&LegionScienceTechPanel::onRowTouch>());
}

// Takes only the tech's id from the button and the rest from _drawnTechs, so the dialog gets the
// entry, table row and need of one and the same draw. A tech without a record there opens nothing.
void LegionScienceTechPanel::onUpTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    auto drawn = _drawnTechs.find(sender->getProperty("entry")["subTechId"].asInt());
    if (drawn == _drawnTechs.end()) return;
    auto& view = static_cast<LegionScienceTechView&>(getView());
    view.getUpgratePanel()->show(Value::map({{"entry", drawn->second["entry"]},
                                             {"row", drawn->second["row"]},
                                             {"need", drawn->second["need"]},
                                             {"top", _top}}));
}

void LegionScienceTechPanel::onRowTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    Game* game = gameOf(getView().getState());
    if (!sender || !game) return;
    const Value entry = sender->getProperty("entry");
    const ConfigRow tech =
        game->services().configData().getConfigById("LegionScienceConfig", entry["subTechId"]);
    if (!tech) return;
    const int64_t level = entry["subTechLv"].asInt();
    const int64_t unlockLevel = tech.getInt("seciencelv");
    const int64_t need = neededExperience(tech.getInt("type"), level);
    Value lines = Value::list();
    lines.push(tipLine(tech.getText("name") + format(getTextWord(TIP_LEVEL_TEXT), {Value(level)}),
                       ColorUtils::wordColorDark1601));
    lines.push(tipLine(tech.getText("info"), ColorUtils::wordColorDark1601));
    lines.push(tipLine(getTextWord(TIP_HEADING_TEXT), ColorUtils::wordColorDark1602));
    // Below level 30 the tip has five lines, the last two being the conditions; from 30 on a
    // single closing line replaces those two.
    if (level < MAX_LEVEL) {
        const bool lowBuilding = _top["level"].asInt() < unlockLevel;
        lines.push(tipLine(format(getTextWord(TIP_UNLOCK_TEXT), {Value(unlockLevel)}),
                           lowBuilding ? ColorUtils::wordColorDark1604 : ColorUtils::wordColorDark1601));
        const bool lowPoints = _top["need"].asInt() < need;
        lines.push(tipLine(format(getTextWord(TIP_EXPERIENCE_TEXT), {Value(need)}),
                           lowPoints ? ColorUtils::wordColorDark1604 : ColorUtils::wordColorDark1601));
    } else {
        lines.push(tipLine(getTextWord(TIP_MAX_LEVEL_TEXT), ColorUtils::wordColorDark1603));
    }
    component::UITip::create(game->uiServices(), getParent())->setTip(lines);
}

// The redraw comes first, because the record for the dialog is looked up in _drawnTechs and _top,
// which must already hold the new state. With the dialog hidden, the redraw is all that happens:
// no message appears and the dialog isn't opened.
void LegionScienceTechPanel::onContributeResp(const Value& reply) {
    GC_PANEL_GUARD();
    drawScience(reply);
    ScienceTechUpgratePanel* dialog = static_cast<LegionScienceTechView&>(getView()).getUpgratePanel();
    if (!dialog->isVisible()) return;
    // The message is built from the cost row of the last accepted tap and the dialog's tech name,
    // not from the reply; both are read before show() hands the dialog a new record.
    const Value pending = dialog->getPending();
    showSysMessage(format(getTextWord(CONTRIBUTED_TEXT),
                          {pending["contribute"], Value(dialog->getTechName()), pending["LegSciexp"]}));
    auto drawn = _drawnTechs.find(reply["techId"].asInt());
    if (drawn == _drawnTechs.end()) return;
    dialog->show(Value::map({{"entry", drawn->second["entry"]},
                             {"row", drawn->second["row"]},
                             {"need", drawn->second["need"]},
                             {"top", _top}}));
}

// A tap sends nothing yet; the request goes out from onUpgradeOk once the player confirms.
void LegionScienceTechPanel::onUpgradeTouch() {
    GC_PANEL_GUARD();
    showMessageBox(getTextWord(UPGRADE_ASK_TEXT), take<&LegionScienceTechPanel::onUpgradeOk>(), {},
                   getTextWord(OK_TEXT), getTextWord(CANCEL_TEXT));
}

// No level is changed locally: the new one appears when the reply is drawn by drawScience.
void LegionScienceTechPanel::onUpgradeOk() {
    GC_PANEL_GUARD();
    if (auto* legion = proxy<LegionProxy>()) legion->onTriggerNet220010Req(Value::map({{"opt", 1}}));
}

}  // namespace game
