/*
 * Draws the rated areas from one snapshot and handles the taps on them. Setup fixes the order of
 * the rows as a list of table keys; each show takes the snapshot first and then renders the rows,
 * which look their table row up again by key. Rendering leaves the type on the row and the key on
 * its button, and the tap handlers read these back to find the area. Icons and advice labels are
 * created once per list item and reused in later renders.
 */
#include "modules/fightingCap/panel/FightingCapMainPanel.h"

#include <algorithm>
#include <cstdio>

#include "component/ComponentUtils.h"
#include "component/UITip.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigData.h"
#include "game/manager/Services.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/RankProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/fightingCap/event/FightingCapEvent.h"

namespace game {

using engine::Value;
using framework::ColorUtils;

namespace {

constexpr int64_t FIGHT_BOARD = 1;
constexpr int BARRACK_INDEX = 2;

// Keeps one decimal, so 37.46 becomes 37.5%.
std::string percentText(double percent) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", percent);
    return text;
}

// One coloured piece of a rich text line; several of them in a list form the line.
Value segment(const std::string& text, const char* colour) {
    return Value::map({{"content", text}, {"foneSize", FightingCapMainPanel::ADVICE_FONT}, {"color", colour}});
}

}  // namespace

void FightingCapMainPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    setBgType(ModulePanelBgType::NONE);
    _listView = child<engine::ListView>("ListView");
    if (_listView) initListView(_listView);
    addTouchEventListener(child("topPanel/Button_rankList"), take<&FightingCapMainPanel::onRankListTouch>());
    Services* services = getView().services();
    if (!services) return;
    std::vector<ConfigRow> rows;
    for (ConfigRow row : services->configData().getConfigData(ConfigData::FightValueConfig))
        if (row.getInt("type") != FULL_TROOPS_TYPE) rows.push_back(row);
    // The stable sort keeps table order among rows with an equal sort value, so their places do
    // not change between runs.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ConfigRow& a, const ConfigRow& b) { return a.getInt("sort") < b.getInt("sort"); });
    for (const ConfigRow& row : rows) _rowIds.push_back(row.getInt("ID"));
}

void FightingCapMainPanel::finalize() {
    // The icons are finalized and both maps emptied before the base panel is torn down, since the
    // maps are keyed by raw pointers to list items.
    for (auto& [row, icon] : _icons) icon->finalize();
    _icons.clear();
    _advice.clear();
    BasicPanel::finalize();
}

void FightingCapMainPanel::onClosePanelHandler() { dispatchEvent(FightingCapEvent::HIDE_SELF_EVENT, Value::map()); }

void FightingCapMainPanel::onShowHandler(const Value& /*data*/) {
    Game* game = gameOf(getView().getState());
    Services* services = getView().services();
    if (!game || !services || !_listView) return;
    game->uiServices().utils.jumpToTop(_listView);
    // Has to come before the list is rendered, because renderRow and advice take their figures
    // from it.
    _snapshot = FightingCapSnapshot::take(*this, services->configData());
    const int64_t fight = _snapshot.fightingCap;
    // From 1000 on the short form follows in brackets; 999 is shown alone.
    setText("topPanel/Label_fighting",
            fight >= 1000 ? std::to_string(fight) + "(" + framework::StringUtils::formatNumberByK3(Value(fight)) + ")"
                          : std::to_string(fight));
    Value rows = Value::list();
    for (int64_t id : _rowIds) rows.push(Value::map({{"ID", id}}));
    component::ComponentUtils::renderListView(game->uiServices(), _listView, rows, Value(),
                                              take<&FightingCapMainPanel::renderRow>(), false, true);
    drawRank();
}

// Separate from the rows so that a board update can redraw the place without a new snapshot. A
// missing store or a rank of 0 shows the not-ranked text, while a rank of 3 shows NO.3.
void FightingCapMainPanel::drawRank() {
    GC_PANEL_GUARD();
    auto* ranks = proxy<RankProxy>();
    const int64_t rank = ranks ? ranks->getPlayerData(FIGHT_BOARD)["rank"].asInt() : 0;
    setText("topPanel/Label_ranking", rank > 0 ? "NO." + std::to_string(rank) : getTextWord(NOT_RANKED_TEXT));
}

// Finds the row by the type property that renderRow wrote. Hidden items are passed over, so a type
// left on one of them does not match.
engine::Widget* FightingCapMainPanel::getRow(int64_t type) {
    GC_PANEL_GUARD(nullptr);
    if (!_listView) return nullptr;
    for (const auto& item : _listView->getItems())
        if (item->isVisible() && item->getProperty("type").asInt() == type) return item.get();
    return nullptr;
}

Value FightingCapMainPanel::advice(const ConfigRow& row, double percent) {
    GC_PANEL_GUARD(Value::list());
    const FightingCapSnapshot& s = _snapshot;
    const int64_t type = row.getInt("type");
    const bool full = percent >= 100;
    // Pairs the row's first text with a number of books, spare heroes or spare parts. The rows
    // using it keep this form at 100 percent too.
    auto count = [&](int64_t n) {
        return Value::list({segment(row.getText("info1"), ADVICE_COLOUR), segment(std::to_string(n), COUNT_COLOUR)});
    };
    switch (type) {
    case 1: return count(s.comBookNum);
    case 2: return count(s.skillBookNum);
    case 3: return count(s.whEquipNum);
    case 5: return count(s.whPartsNum);
    case MAIN_FORCE_TYPE:
        // Without a known soldier there is no name to put in the sentence, and a full force has
        // nothing missing, so both cases use a single table text.
        if (s.strongestSoldierName.empty() || full)
            return Value::list({segment(row.getText(full ? "info3" : "info1"), ADVICE_COLOUR)});
        // The number is what the open positions still lack: a command of 100 over 6 positions with
        // 450 soldiers leaves 150.
        return Value::list({segment(getTextWord(STRONGEST_TEXT), ADVICE_COLOUR),
                            segment(s.strongestSoldierName, COUNT_COLOUR), segment(getTextWord(MISSING_TEXT), ADVICE_COLOUR),
                            segment(std::to_string(s.maxSoldiers * s.openPos - s.strongestSoldiers), COUNT_COLOUR),
                            segment(getTextWord(UNIT_TEXT), ADVICE_COLOUR)});
    default: {
        // A full area takes info3. Below that, info1 is for areas with nothing at hand to raise
        // them, meaning no spare hero for type 4 or no science that can be researched further; the
        // rest take info2.
        const char* column = full ? "info3"
                             : (type == 4 && s.whEquipNum == 0) || (type == SCIENCE_TYPE && !s.isAllScienceOpen) ? "info1"
                                                                                                               : "info2";
        return Value::list({segment(row.getText(column), ADVICE_COLOUR)});
    }
    }
}

// Fills one list item; the item is argument 1 and the record with the table key is argument 2. It
// runs again for the same item on later shows, so whatever it adds must be found again rather than
// added twice.
void FightingCapMainPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    Services* services = getView().services();
    auto* item = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!game || !services || !item) return;
    const ConfigRow row = services->configData().getConfigById(ConfigData::FightValueConfig, args.at(2)["ID"]);
    if (!row) return;
    const int64_t type = row.getInt("type");
    // Read back by getRow and onRowTouch.
    item->setProperty("type", type);
    item->setTouchEnabled(true);
    addTouchEventListener(item, take<&FightingCapMainPanel::onRowTouch>());
    if (engine::Node* holder = child(item, "Image_icon")) {
        const Value record = Value::map({{"power", GamePowerConfig::Other}, {"typeid", row.getInt("icon")}, {"num", 0}});
        // One icon per item: creating it on each render would stack icons in the same holder.
        auto found = _icons.find(item);
        if (found == _icons.end()) {
            component::UIIconOptions options;
            options.showCount = false;
            found = _icons.emplace(item, engine::make<component::UIIcon>(game->uiServices(), holder, record, options)).first;
            const engine::Size size = holder->getContentSize();
            found->second->setPosition(size.width / 2, size.height / 2);
        }
        found->second->updateData(record);
        // Set after each update, so the icon itself does not respond to taps.
        found->second->setTouchEnabled(false);
    }
    setText(item, "Label_name", row.getText("name"));
    // The marker follows the measured width of the name. For a left-anchored name at 100 that is
    // 80 wide and a centred marker 30 wide, x is 100 + 80 + 15 + 4 = 199, a gap of 4.
    if (auto* name = child<engine::Text>(item, "Label_name"))
        if (engine::Node* tip = child(item, "tipImg"))
            tip->setPositionX(name->getPositionX() + name->getMeasuredSize().width + tip->getContentSize().width / 2 + 4);
    const double percent = _snapshot.percent(type);
    if (auto* bar = child<engine::LoadingBar>(item, "ProgressBar")) bar->setPercent(percent);
    setText(item, "Label_percent", percentText(percent));
    if (engine::Node* holder = child(item, "con_tip")) {
        // Reused like the icon; only its text changes on later renders.
        auto found = _advice.find(item);
        if (found == _advice.end()) {
            auto label = component::ComponentUtils::createRichLabel("", ADVICE_FONT);
            label->setPosition(0, holder->getContentSize().height);
            holder->addChild(label);
            found = _advice.emplace(item, label).first;
        }
        found->second->setString(Value::list({advice(row, percent)}));
    }
    if (auto* button = child<engine::Button>(item, "Button_upgrate")) {
        button->setProperty("ID", row.getInt("ID"));
        // Uses the unrounded value, so an area at 99.96 shows 100.0% while its button still works.
        const bool open = percent < 100;
        button->setBright(open);
        button->setTouchEnabled(open);
        addTouchEventListener(button, take<&FightingCapMainPanel::onUpgradeTouch>());
    }
}

void FightingCapMainPanel::onRowTouch(const Value& touch) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    Services* services = getView().services();
    auto* item = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!game || !services || !item) return;
    // Looked up by type rather than by key, since the type is what the row item carries.
    const ConfigRow row = services->configData().getInfoFindByOneKey(ConfigData::FightValueConfig, "type",
                                                                     item->getProperty("type"));
    if (!row) return;
    const Value line = Value::list({Value::map({{"content", row.getText("clickinfo")},
                                                {"foneSize", ColorUtils::tipSize20},
                                                {"color", std::string(ColorUtils::wordColorDark1601)}})});
    component::UITip::create(game->uiServices(), getParent())->setTip(Value::list({line}));
}

// Checks the level, points the building store at the right building and then jumps. The order
// matters, as the position has to be set before the target screen opens.
void FightingCapMainPanel::onUpgradeTouch(const Value& touch) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    Services* services = getView().services();
    auto* button = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!game || !services || !button) return;
    const ConfigRow row = services->configData().getConfigById(ConfigData::FightValueConfig, button->getProperty("ID"));
    if (!row) return;
    auto* role = proxy<RoleProxy>();
    const int64_t needed = row.getInt("lvneed");
    // A missing role store is treated like a level that is too low, so no jump happens without a
    // known level.
    if (!role || role->getRoleAttrValue(PlayerPowerDefine::POWER_level) < needed) {
        const std::string pattern = getTextWord(LEVEL_NEEDED_TEXT);
        // If the pattern cannot be formatted, it is shown as it stands.
        showSysMessage(framework::formatPrintf(pattern, {Value(needed)}).value_or(pattern));
        return;
    }
    const int64_t type = row.getInt("type");
    const Value reaches = row["reaches"];
    std::optional<std::string> panel;
    // An empty text or "0" in the table means no particular panel, and the jump is then made
    // without one.
    if (reaches.isText() && !reaches.asText().empty() && reaches.asText() != "0") panel = reaches.asText();
    auto* buildings = proxy<BuildingProxy>();
    if (type == SCIENCE_TYPE) {
        if (buildings) buildings->setBuildingPos(FightingCapSnapshot::SCIENCE_TYPE, FightingCapSnapshot::SCIENCE_INDEX);
        // Replaces the panel from the table, as no combat science can be raised before the
        // building itself.
        if (!_snapshot.isAllScienceOpen) panel = SCIENCE_UPGRADE_PANEL;
    }
    // The full-troops type has no row in the list but is handled the same way as the main force
    // here.
    if ((type == MAIN_FORCE_TYPE || type == FULL_TROOPS_TYPE) && buildings)
        buildings->setBuildingPos(FightingCapSnapshot::BARRACK_TYPE, BARRACK_INDEX);
    game->moduleJumpManager().jump(row.getText("linktype"), panel);
}

void FightingCapMainPanel::onRankListTouch() {
    GC_PANEL_GUARD();
    // Carries only the target's name; the module adds the return address before passing it on.
    dispatchEvent(FightingCapEvent::SHOW_OTHER_EVENT, Value::map({{"moduleName", std::string(ModuleName::RankModule)}}));
}

}  // namespace game
