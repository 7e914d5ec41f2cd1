// The city panel's once-a-second tick, its refresh on show, the building
// names, the legion hall's label and the taps on buildings and sites.
#include <algorithm>
#include <optional>

#include "component/ComponentUtils.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicModule.h"
#include "framework/utils/Printf.h"
#include "game/const/BuildingTypeConfig.h"
#include "game/const/GameConfig.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/LegionHelpAccess.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/mainScene/event/MainSceneEvent.h"
#include "modules/mainScene/panel/BuildingCreatePanel.h"
#include "modules/mainScene/panel/BuildingUpPanel.h"
#include "modules/mainScene/panel/MainScenePanel.h"
#include "modules/mainScene/view/MainSceneView.h"

namespace game {

namespace {

using engine::Value;
namespace P = PlayerPowerDefine;

// This property key links setBarAction, which writes the action on the bar, to onBarTouch, which
// reads it back; both must use the same key.
constexpr const char* BAR_ACTION = "barAction";
constexpr int LAST_LOCKED_NAME_TYPE = 11;  // types below 12 hide an unbuilt name

}  // namespace

// The argument is ignored: each call recomputes everything from the remaining times, so an extra
// call, such as the one in refreshOnShow, does no harm. While the panel is hidden nothing is
// updated, and refreshOnShow has to catch up.
void MainScenePanel::update(int /*ms*/) {
    if (!isVisible()) return;
    tickCountdowns();
    // This runs after tickCountdowns, so for the legion hall the help state has the last word on
    // the bar's visibility and action. A hall without a record is left alone.
    if (auto it = _buildingPanelMap.find(LEGION_HALL_ID);
        it != _buildingPanelMap.end() && it->second.widget && !it->second.record.isNull()) {
        auto* bar = child<engine::Widget>(it->second.widget.get(), "infoPanel/barPanel");
        auto* help = proxy<LegionHelpAccess>();
        if (bar) {
            const bool canHelp = help && help->isCanHelp() > 0;
            bar->setVisible(canHelp);
            setBarAction(bar, canHelp ? BarAction::HelpOthers : BarAction::None);
        }
    }
    productionPass();
    loopRandomFieldEffects();
}

// Redraws the bar of each building in _timeMap: ring, icon and the action a tap will trigger. The
// remaining time is asked from the store each time instead of being counted down here, so a missed
// tick causes no drift.
void MainScenePanel::tickCountdowns() {
    GC_PANEL_GUARD();
    BuildingProxy* store = proxy<BuildingProxy>();
    RoleProxy* player = proxy<RoleProxy>();
    component::UiServices* services = ui();
    if (!store || !player || !services) return;
    auto* help = proxy<LegionHelpAccess>();
    std::vector<std::string> ended;
    for (auto& [key, countdown] : _timeMap) {
        engine::Widget* widget = countdown.building->widget.get();
        auto* bar = child<engine::Widget>(widget, "infoPanel/barPanel");
        if (!bar) continue;
        const int64_t remaining =
            store->getBuildingUpReTime(countdown.buildingType, countdown.index);
        // Share of the upgrade already done: with upTime 200 and 50 remaining, (200 - 50) / 200 *
        // 100 gives 75. The casts matter, since integer division would give 0. A remaining time
        // above upTime is clamped to 0, and an upTime of 0 also gives 0 instead of dividing by
        // zero.
        const double percent =
            countdown.upTime > 0 ? std::max(0.0, static_cast<double>(countdown.upTime - remaining) /
                                                     static_cast<double>(countdown.upTime) * 100)
                                 : 0;
        component::ComponentUtils::setPercent(countdown.building->ring.get(), percent);
        // A finished countdown is only noted here. Erasing it now would invalidate the iterator of
        // the running loop, so the keys are collected and removed after it.
        if (percent >= 100) {
            bar->setVisible(false);
            ended.push_back(key);
        }
        std::string icon = "images/mainScene/buildIcon.png";
        BarAction action = BarAction::None;
        // Finishing for free wins over legion help. With a free time of 300, a remaining time of
        // 300 already gives the free icon, while 301 goes on to the help check. That check needs a
        // legion and a true isBuildingHelped; otherwise the plain icon stays and the bar takes no
        // taps.
        if (remaining <= player->getFreeTime()) {
            icon = "images/mainScene/buildFreeIcon.png";
            action = BarAction::FreeFinish;
        } else if (player->hasLegion() && help &&
                   help->isBuildingHelped(countdown.index, countdown.buildingType)) {
            icon = "images/mainScene/needHelp.png";
            action = BarAction::AskHelp;
        }
        setBarAction(bar, action);
        services->textures.updateImageView(child<engine::ImageView>(bar, "proIcon"), icon);
    }
    for (const std::string& key : ended) _timeMap.erase(key);
}

// Stores the action on the widget itself, so the tap handler needs no lookup table, and makes the
// bar touchable only while there is something to do. The bar is dereferenced unchecked, so callers
// must pass a non-null one.
void MainScenePanel::setBarAction(engine::Widget* bar, BarAction action) {
    GC_PANEL_GUARD();
    bar->setProperty(BAR_ACTION, static_cast<int64_t>(action));
    bar->setTouchEnabled(action != BarAction::None);
}

// Carries out the action that the last tick stored on the bar; the choice is not worked out again
// at the moment of the tap. The bar must sit below a building's widget, because buildingOfWidget
// finds the record by climbing from it.
void MainScenePanel::onBarTouch(const Value& tap) {
    GC_PANEL_GUARD();
    auto* bar = dynamic_cast<engine::Node*>(tap["sender"].asObject());
    BuildingWidget* building = buildingOfWidget(bar);
    BuildingProxy* store = proxy<BuildingProxy>();
    if (!bar || !building || !store || building->record.isNull()) return;
    const auto action = static_cast<BarAction>(bar->getProperty(BAR_ACTION).asInt());
    const int type = static_cast<int>(building->record["buildingType"].asInt());
    const int index = static_cast<int>(building->record["index"].asInt());
    switch (action) {
        case BarAction::FreeFinish:
            store->onTriggerNet280004Req(
                Value::map({{"useType", 1}, {"index", index}, {"buildingType", type}}));
            break;
        case BarAction::AskHelp:
            // The toast waits for the server's answer (the module shows it).
            store->onTriggerNet280017Req(type, index);
            break;
        case BarAction::HelpOthers:
            if (auto* help = proxy<LegionHelpAccess>()) help->helpOthersBuildings();
            break;
        case BarAction::None: break;
    }
}

// Climbs from the node through its parents until one has a building name and is also the widget
// registered under that number. Returns null for a null node or when the top is reached. The
// result points into one of the two maps, so it is valid only as long as that entry exists.
MainScenePanel::BuildingWidget* MainScenePanel::buildingOfWidget(engine::Node* node) {
    GC_PANEL_GUARD(nullptr);
    for (; node; node = node->getParent()) {
        const std::string& name = node->getName();
        if (name.rfind("buildingPos", 0) == 0) {
            // The prefix "buildingPos" has 11 characters, so for "buildingPos7" the number is read
            // from "7". If the node is not the registered widget of that site, the climb goes on
            // to its parent.
            auto it = _fieldPanelMap.find(std::atoi(name.c_str() + 11));
            if (it != _fieldPanelMap.end() && it->second.widget.get() == node) return &it->second;
        } else if (name.rfind("buildingPanel", 0) == 0) {
            // The map key is the number after the first underscore: "buildingPanel3_12" looks up
            // 12. A name without an underscore ends the search at once.
            const std::size_t split = name.find('_');
            if (split == std::string::npos) return nullptr;
            auto it = _buildingPanelMap.find(std::atoi(name.c_str() + split + 1));
            if (it != _buildingPanelMap.end() && it->second.widget.get() == node)
                return &it->second;
        }
    }
    return nullptr;
}

// Redraws the production display of each building in _productMap and drops those whose record no
// longer lists any production. A dropped building comes back only through updateProduction.
void MainScenePanel::productionPass() {
    GC_PANEL_GUARD();
    for (auto it = _productMap.begin(); it != _productMap.end();) {
        BuildingWidget& building = *it->second;
        engine::Node* product = child(building.widget.get(), "infoPanel/productPanel");
        if (building.record["productionInfos"].size() == 0) {
            if (product) {
                product->setVisible(false);
                stopBob(product);
            }
            // erase returns the next valid iterator, so this branch must skip the increment below;
            // doing both would pass over an entry.
            it = _productMap.erase(it);
            continue;
        }
        ++it;
        if (product) showProductionLine(building, *product);
    }
}

// Draws the icon and progress ring of the building's running production line. The icon and ring
// are created on the first pass and reused afterwards, so the tick does not pile up new widgets.
void MainScenePanel::showProductionLine(BuildingWidget& building, engine::Node& product) {
    GC_PANEL_GUARD();
    BuildingProxy* store = proxy<BuildingProxy>();
    component::UiServices* services = ui();
    if (!store || !services) return;
    const Value& record = building.record;
    const int type = static_cast<int>(record["buildingType"].asInt());
    const int index = static_cast<int>(record["index"].asInt());
    // An upgrade takes precedence over production. The panel is only hidden and the building stays
    // in _productMap, so the display returns on the first tick after the remaining upgrade time
    // reaches 0.
    if (store->getBuildingUpReTime(type, index) > 0) {
        product.setVisible(false);
        return;
    }
    const Value lines = record["productionInfos"];
    Value line;
    // Takes the first line in the running state; the null check in the condition ends the search
    // as soon as one is found. Lines in other states are not shown.
    for (std::size_t i = 0; i < lines.size() && line.isNull(); ++i)
        if (lines[i]["state"].asInt() == RUNNING_LINE) line = lines[i];
    if (line.isNull()) return;
    const int64_t typeId = line["typeid"].asInt();
    const std::optional<std::string> table = store->getBuildingProConfigName(type);
    if (!table) {
        framework::logger::error("!!!!!!该建筑竟然有生产数据!!!!:%d!!buildingType:%d!", typeId,
                                 type);
        return;
    }
    ConfigDataManager& config = services->configData;
    // Research rows are found by science type and level, the others by id. The level looked up is
    // one above the line's num, so num 4 searches for 5. For research the row merely has to exist,
    // as its icon comes from MuseumConfig.
    const bool science = type == BuildingTypeConfig::SCIENCE;
    const ConfigRow row =
        science ? config.getInfoFindByTwoKey(*table, "scienceType", Value(typeId), "reqPrestigeLv",
                                             Value(line["num"].asInt() + 1))
                : config.getConfigById(*table, Value(typeId));
    if (!row) {
        framework::logger::error("productionInfo > proConfigName > info = nil 生产信息有误！");
        return;
    }
    // The icon's source depends on the building type: barracks and reform use the row's own ID,
    // while making goes through that ID to ItemMadeConfig. For other types this stays empty, and
    // the icon holder is hidden while the ring is still drawn.
    std::optional<int64_t> iconId;
    if (science) {
        iconId = config.getConfigById("MuseumConfig", Value(typeId)).getInt("icon");
    } else if (type == BuildingTypeConfig::BARRACK || type == BuildingTypeConfig::REFORM) {
        iconId = row.getInt("ID");
    } else if (type == BuildingTypeConfig::MAKE) {
        iconId = config.getConfigById("ItemMadeConfig", row.get("ID")).getInt("icon");
    }
    product.setVisible(true);
    engine::Node* holder = child(&product, "proIcon");
    if (holder) holder->setVisible(iconId.has_value());
    if (iconId && holder) {
        const Value reward = Value::map(
            {{"power", int64_t{GamePowerConfig::Product}}, {"typeid", *iconId}, {"num", 1}});
        if (building.productIcon) {
            building.productIcon->updateData(reward);
        } else {
            component::UIIconOptions options;
            options.showCount = false;
            options.mainSceneLook = true;
            building.productIcon =
                engine::make<component::UIIcon>(*services, holder, reward, options);
        }
    }
    // A research line names the level it raises; its duration is the one the
    // research list shows for that level.
    const auto total = static_cast<double>(
        science ? store->getResearchTime(index, typeId, line["num"].asInt())
                : store->getBuildingProductionTime(type, index, typeId, line["num"].asInt()));
    const int64_t remaining = store->getBuildingProLineReTime(index, line["order"].asInt());
    // With a total of 120 and 30 remaining this gives (120 - 30) / 120 * 100 = 75. A total of 0
    // gives 0, which avoids the division.
    const double percent = total > 0 ? (total - static_cast<double>(remaining)) / total * 100 : 0;
    if (!building.productRing.get())
        building.productRing = component::ComponentUtils::addProgressbar2(
            *services, product.getChildByName("timeBar"), "images/mainScene/bar.png");
    component::ComponentUtils::setPercent(building.productRing.get(), percent);
    bob(&product);
}

// Enters a building into _productMap or takes it out, depending on whether the record lists
// production. productionPass later reads building.record, not the record passed here, so both must
// carry the production lines or the next pass drops the entry again.
void MainScenePanel::updateProduction(BuildingWidget& building, const Value& record) {
    GC_PANEL_GUARD();
    engine::Node* product = child(building.widget.get(), "infoPanel/productPanel");
    const std::string key = buildingKey(static_cast<int>(record["buildingType"].asInt()),
                                        static_cast<int>(record["index"].asInt()));
    if (record["productionInfos"].size() == 0) {
        if (product) {
            product->setVisible(false);
            stopBob(product);
        }
        _productMap.erase(key);
        return;
    }
    if (product) product->setVisible(true);
    // The map holds a plain pointer without ownership, so the BuildingWidget must neither move nor
    // be destroyed while its entry is there.
    _productMap[key] = &building;
}

// Field sites follow the flag directly, provided they have a design row and a widget; city
// buildings go through showInCityName, which may keep a name hidden. The choice is also remembered
// in _namesShown.
void MainScenePanel::setAllBuildingNameVisible(bool visible) {
    GC_PANEL_GUARD();
    _namesShown = visible;
    for (auto& [site, building] : _fieldPanelMap) {
        if (!building.designRow || !building.widget) continue;
        if (auto* names = child(building.widget.get(), "infoPanel/namePanel"))
            names->setVisible(visible);
    }
    for (auto& [id, building] : _buildingPanelMap) showInCityName(building, visible);
    // Despite the event's name, the value sent is true when the names are shown and false when
    // they are hidden.
    dispatchEvent(MainSceneEvent::HIDE_MAIN_BTN, Value(visible));
}

// Treats visible as a wish: the rules below can only turn it into hidden, never into shown. A
// building without a record skips the level rule and is judged by its openfn value alone.
void MainScenePanel::showInCityName(BuildingWidget& building, bool visible) {
    GC_PANEL_GUARD();
    if (!building.openRow || !building.widget) return;
    engine::Node* names = child(building.widget.get(), "infoPanel/namePanel");
    const int type = building.type;
    BuildingProxy* store = proxy<BuildingProxy>();
    if (store && !building.record.isNull()) {
        const int64_t level = store->getBuildingLevel(type, building.index);
        const bool open = store->isBuildingOpen(type, building.index, true);
        // An open but unbuilt building of type 11 or below gets its hammer here, whatever visible
        // says, and then loses its name in the next check. A type 12 building at level 0 gets no
        // hammer and goes on to the openfn check.
        if (level == 0 && open && type <= LAST_LOCKED_NAME_TYPE)
            showHammer(child(building.widget.get(), "infoPanel/closeImg"), true);
        if ((level == 0 || !open) && type <= LAST_LOCKED_NAME_TYPE) {
            if (names) names->setVisible(false);
            return;
        }
    }
    if (building.openRow.getInt("openfn") == 1) {
        if (names) names->setVisible(false);
        return;
    }
    if (names) names->setVisible(visible);
}

// In a legion the label has two parts, the level text and the name set off from it by
// LEGION_NAME_DROP. Without a legion the level text is emptied and the name takes its place. The
// name's position is always derived from the level text, never from its own old value, so repeated
// calls do not shift it.
void MainScenePanel::updateLegionBuildingInfo() {
    GC_PANEL_GUARD();
    engine::Widget* nameImg = _legionNameImg.get();
    engine::Text* lvTxt = _legionLvTxt.get();
    RoleProxy* player = proxy<RoleProxy>();
    if (!nameImg || !lvTxt || !player) return;
    if (player->getRoleAttrValue(P::POWER_LegionId) > 0) {
        lvTxt->setString(
            framework::formatPrintf(getTextWord(LEVEL_TEXT),
                                    {Value(player->getRoleAttrValue(P::POWER_legionLevel))})
                .value_or(""));
        nameImg->setPositionY(lvTxt->getPositionY() - LEGION_NAME_DROP);
    } else {
        lvTxt->setString("");
        nameImg->setPositionY(lvTxt->getPositionY());
    }
}

// Without a scene map the refresh is skipped as well, not just the map's display.
void MainScenePanel::onShowHandler(const Value& /*data*/) {
    if (!_sceneMap) return;
    _sceneMap->setMapVisible(true);
    refreshOnShow();
}

// Catches up on what happened while the panel was hidden, as update does nothing then. Buildings
// are redrawn from the store's current records first, and the closing tick then works on that
// fresh state. A building found in several of the lists is simply drawn more than once.
void MainScenePanel::refreshOnShow() {
    GC_PANEL_GUARD();
    BuildingProxy* store = proxy<BuildingProxy>();
    if (!store) return;
    // The type and index pairs are copied out first, so that redrawing a building may add or
    // remove _timeMap entries without disturbing the loop over that map.
    std::vector<std::pair<int, int>> upgrading;
    for (const auto& [key, countdown] : _timeMap)
        upgrading.emplace_back(countdown.buildingType, countdown.index);
    for (const auto& [type, index] : upgrading) renderStored(type, index);
    for (const Value& changed : store->getHideUpdateBuildList()) {
        const int type = static_cast<int>(changed["buildingType"].asInt());
        const int index = static_cast<int>(changed["index"].asInt());
        renderStored(type, index);
        store->setHideUpdateBuildInfo(type, index, Value());
    }
    const Value running = store->getBuildingUpGradeList();
    // Entries of this list keep the slot under "buildingIndex", whereas building records and the
    // store's list of hidden changes use "index".
    for (std::size_t i = 0; i < running.size(); ++i)
        renderStored(static_cast<int>(running[i]["buildingType"].asInt()),
                     static_cast<int>(running[i]["buildingIndex"].asInt()));
    if (auto* view = dynamic_cast<MainSceneView*>(&getView())) {
        // The waiting changes are copied into a local vector before the view's list is cleared;
        // the other way round there would be nothing left to draw.
        const std::vector<Value> waiting = view->getHideUpdateBuildList();
        view->clearHideUpdateBuildMap();
        for (const Value& changed : waiting)
            renderStored(static_cast<int>(changed["buildingType"].asInt()),
                         static_cast<int>(changed["buildingIndex"].asInt()));
    }
    // showProductionLine reads the record kept in the building, so it is renewed here before the
    // tick. If the store has no record, the old one is kept.
    for (auto& [key, building] : _productMap) {
        const Value current =
            store->getBuildingInfo(static_cast<int>(building->record["buildingType"].asInt()),
                                   static_cast<int>(building->record["index"].asInt()));
        if (!current.isNull()) building->record = current;
    }
    if (_legionNameImg.get()) updateLegionBuildingInfo();
    // Ticks once right away, so that bars and rings are correct on show and do not wait for the
    // next regular tick.
    update(1000);
    startAmbience();
}

void MainScenePanel::renderStored(int buildingType, int index) {
    GC_PANEL_GUARD();
    BuildingProxy* store = proxy<BuildingProxy>();
    if (!store) return;
    updateBuildingInfo(store->getBuildingInfo(buildingType, index));
}

// Handles taps on city buildings; field sites are left to onBuildingPanelTouch. The order of the
// checks matters: the military room answers with its message before the open check, and the
// special buildings are dealt with before the general locked list.
void MainScenePanel::onBuildingBtnTouch(const Value& tapped) {
    GC_PANEL_GUARD();
    BuildingWidget* building = buildingOfWidget(dynamic_cast<engine::Node*>(tapped[0].asObject()));
    BuildingProxy* store = proxy<BuildingProxy>();
    RoleProxy* player = proxy<RoleProxy>();
    if (!building || building->field || !store || !player) return;
    const int type = building->type;
    const int id = building->index;
    if (type == BuildingTypeConfig::MILITARYROOM) {
        showSysMessage(getTextWord(NOT_YET_OPEN_TEXT));
        return;
    }
    if (!store->isBuildingOpen(type, id, false)) return;
    auto showOther = [&](const std::string& moduleName) {
        dispatchEvent(MainSceneEvent::SHOW_OTHER_EVENT, Value::map({{"moduleName", moduleName},
                                                                    {"buildingType", type},
                                                                    {"buildingIndex", id}}));
    };
    if (type == BuildingTypeConfig::COMMAND || type == BuildingTypeConfig::WAREHOUSE) {
        // The building has to be set in the store before the panel opens, because the panel is
        // shown with a null value and learns nothing about the building from this call.
        store->setBuildingPos(type, id);
        showBuildingPanel(BuildingUpPanel::NAME, Value());
        return;
    }
    if (type == BuildingTypeConfig::LEGIONHALL) {
        // A legion id below 1 means the player has no legion, so the tap leads to the application
        // module instead of the module named in the hall's own row.
        if (player->getRoleAttrValue(P::POWER_LegionId) < 1) {
            showOther(std::string(ModuleName::LegionApplyModule));
        } else {
            showSysMessage(getTextWord(LEGION_SCENE_TEXT));
            showOther(building->openRow.getText("moduleName"));
        }
        return;
    }
    // Command, warehouse and legion hall have already returned above, so listing one of them as
    // locked would have no effect on this path.
    if (std::find(GlobalConfig::mainSceneBuildLocked.begin(),
                  GlobalConfig::mainSceneBuildLocked.end(),
                  type) != GlobalConfig::mainSceneBuildLocked.end()) {
        showSysMessage(getTextWord(NOT_YET_OPEN_TEXT));
        return;
    }
    showOther(building->openRow.getText("moduleName"));
}

// Handles taps on field sites. What stands there is read from the store at the moment of the tap,
// not from the widget's record. Building type 0 marks an empty site, which opens the create panel
// with the site's blankRow; otherwise the upgrade panel opens.
void MainScenePanel::onBuildingPanelTouch(const Value& tapped) {
    GC_PANEL_GUARD();
    BuildingWidget* site = buildingOfWidget(dynamic_cast<engine::Node*>(tapped[0].asObject()));
    BuildingProxy* store = proxy<BuildingProxy>();
    if (!site || !site->field || !store) return;
    const Value record = store->getFieldBuildingInfo(site->index);
    const int type = static_cast<int>(record["buildingType"].asInt());
    if (type == 0) {
        showBuildingPanel(BuildingCreatePanel::NAME, site->blankRow.toValue());
        return;
    }
    store->setBuildingPos(type, site->index);
    showBuildingPanel(BuildingUpPanel::NAME, Value());
}

void MainScenePanel::showBuildingPanel(const std::string& panelName, const Value& data) {
    GC_PANEL_GUARD();
    if (framework::BasicPanel* panel = getView().getPanel(panelName)) panel->show(data);
}

// Finds the first empty site on the same side as the given one. If there is none, the given index
// comes back, so the result alone does not prove that the site is empty.
int MainScenePanel::getOneOfAllLand(int siteIndex) {
    GC_PANEL_GUARD(siteIndex);
    BuildingProxy* store = proxy<BuildingProxy>();
    if (!store) return siteIndex;
    const bool lowSide = siteIndex <= SIDE_SPLIT_SITE;
    for (const Value& record : store->getAllOutdoorBuilding()) {
        const int index = static_cast<int>(record["index"].asInt());
        // Comparing the two booleans accepts a site only if both indexes lie on the same side of
        // the split. With a split at 10, say, site 4 would accept 7 but not 12, and site 10 itself
        // counts as the low side.
        if (record["buildingType"].asInt() == 0 && (index <= SIDE_SPLIT_SITE) == lowSide)
            return index;
    }
    return siteIndex;
}

// Unlike getOneOfAllLand this ignores the sides, and it reports a full field with NO_EMPTY_SITE,
// which callers must check before using the result as an index.
int MainScenePanel::getOneOfAllLand2() {
    GC_PANEL_GUARD(NO_EMPTY_SITE);
    BuildingProxy* store = proxy<BuildingProxy>();
    if (!store) return NO_EMPTY_SITE;
    for (const Value& record : store->getAllOutdoorBuilding())
        if (record["buildingType"].asInt() == 0) return static_cast<int>(record["index"].asInt());
    return NO_EMPTY_SITE;
}

// An existing player without a role name counts as being in the tutorial, whatever the
// configuration says. Otherwise the isNewPlayer flag decides, and without a module or its services
// the answer is false.
bool MainScenePanel::isTutorialMode() {
    GC_PANEL_GUARD(false);
    RoleProxy* player = proxy<RoleProxy>();
    if (player && player->getRoleName().empty()) return true;
    framework::BasicModule* module = getView().getModule();
    return module && module->services() && module->services()->gameConfig().isNewPlayer;
}

}  // namespace game
