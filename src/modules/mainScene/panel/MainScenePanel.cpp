/*
 * Builds the city on a scrolling map and redraws its buildings as records change. Timers started
 * by initPanel make the widgets step by step: createBuilding for the fixed buildings,
 * updateFieldBuilding for the sites, both through makeWidget, which turns a hidden placeholder
 * into a clone of one model. Both kinds then share renderBuildingCommonInfo, while their entries
 * stay in separate maps, keyed by building id and by site index. An entry is the state these
 * methods share: the widget, the last record, the configuration rows and the flag that keeps taps
 * from being registered twice.
 */
#include "modules/mainScene/panel/MainScenePanel.h"

#include <algorithm>

#include "component/ComponentUtils.h"
#include "engine/action/Actions.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "framework/module/BasicModule.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/BuildingTypeConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/PresentationTunings.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/mainScene/event/MainSceneEvent.h"
#include "modules/mainScene/view/MainSceneView.h"
#include "modules/soldier/view/UISoldierInfo.h"

namespace game {

namespace {

using engine::Value;
namespace P = PlayerPowerDefine;

constexpr const char* PLACEHOLDER_PREFIX = "buildingPanel";
// A site's placeholder name ends in the site index alone, as in "buildingPos5". It lacks the other
// prefix, so the first creation loop passes over it.
constexpr const char* SITE_PREFIX = "buildingPos";

template <class Array>
bool listed(const Array& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool isResourceField(int type) { return type >= 3 && type <= 6; }

}  // namespace

component::UiServices* MainScenePanel::ui() {
    GC_PANEL_GUARD(nullptr);
    Game* game = gameOf(getView().getState());
    return game ? &game->uiServices() : nullptr;
}

void MainScenePanel::finalize() {
    releaseAmbience(*this);
    for (auto& clip : _decorations) clip->finalize();
    _decorations.clear();
    if (_soldierInfo) _soldierInfo->finalize();
    _soldierInfo = nullptr;
    if (_resClip) _resClip->finalize();
    _resClip.reset();
    for (auto* widgets : {&_buildingPanelMap, &_fieldPanelMap})
        for (auto& [key, building] : *widgets)
            if (building.productIcon) building.productIcon->finalize();
    _buildingPanelMap.clear();
    _fieldPanelMap.clear();
    // Countdowns point at entries of the two widget maps, so they must not outlive them.
    _timeMap.clear();
    _productMap.clear();
    // The map hangs on the module's root node, not on this panel, so it has to be taken out here
    // by hand.
    if (_sceneMap) _sceneMap->removeFromParent();
    _sceneMap = nullptr;
    BasicPanel::finalize();
}

void MainScenePanel::initPanel() {
    BasicPanel::initPanel();
    _buildingPanelMap.clear();
    _fieldPanelMap.clear();
    _timeMap.clear();
    _productMap.clear();
    if (engine::Node* model = getChildByName("fieldBuildingPanel")) model->setVisible(false);
    engine::Node* placeholders = getChildByName("mainPanel");
    if (placeholders) placeholders->setVisible(false);
    // Every touch goes to the map.
    setTouchEnabled(false);
    component::UiServices* services = ui();
    framework::BasicModule* module = getView().getModule();
    if (!services || !module) return;
    _sceneMap = component::MainSceneMap::create(*services, *this);
    module->getRootNode()->addChild(_sceneMap);
    _sceneMap->onEffectMove(engine::Callback::bind(this, [this] {
        const engine::Vec2 at = _sceneMap->getMapPosition();
        const engine::Size size = _sceneMap->getMapSize();
        dispatchEvent(
            MainSceneEvent::MOVESCENE_SEND,
            Value::list({Value(at.x), Value(at.y), Value(size.width), Value(size.height)}));
    }));

    // Creation is spread out: the nth building comes n steps from now, so the third waits three
    // times CREATE_STEP_MS.
    int step = 0;
    if (placeholders) {
        for (const auto& child : placeholders->getChildren()) {
            const std::string name = child->getName();
            if (name.find(PLACEHOLDER_PREFIX) == std::string::npos) continue;
            ++step;
            // The name is captured, not the node, as makeWidget later takes the placeholder out of
            // this parent.
            services->timers.addOnce(
                CREATE_STEP_MS * step,
                engine::Callback::bind(this, [this, name] { createBuilding(Value(name)); }), this);
        }
    }
    // The count starts again, so the field sites are made alongside the buildings above, not after
    // them.
    step = 0;
    if (BuildingProxy* store = proxy<BuildingProxy>()) {
        for (const Value& record : store->getAllOutdoorBuilding()) {
            const int site = static_cast<int>(record["index"].asInt());
            ++step;
            // The record is fetched again when the timer fires, so a change made during the wait
            // is drawn.
            services->timers.addOnce(
                CREATE_STEP_MS * step,
                engine::Callback::bind(this,
                                       [this, site] {
                                           if (BuildingProxy* s = proxy<BuildingProxy>())
                                               updateFieldBuilding(s->getFieldBuildingInfo(site));
                                       }),
                this);
        }
    }
    setAllBuildingNameVisible(true);
    initAmbience();
}

// Field records go to updateFieldBuilding, which may make a widget ahead of its timer; the timer
// then finds it and just redraws. Another building without a widget is skipped here, and
// createBuilding reads the store's record when its turn comes.
void MainScenePanel::updateBuildingInfo(const Value& record) {
    GC_PANEL_GUARD();
    if (record.isNull()) return;
    const int type = static_cast<int>(record["buildingType"].asInt());
    if (BuildingProxy::isFieldBuilding(type)) {
        updateFieldBuilding(record);
        return;
    }
    auto it = _buildingPanelMap.find(static_cast<int>(record["index"].asInt()));
    if (it == _buildingPanelMap.end() || !it->second.widget) return;
    renderBuildingPanel(it->second, record);
}

// Makes or redraws the building a placeholder name stands for. From "buildingPanel9_3" the 13
// characters of the prefix are cut, leaving "9_3", which splits at the underscore into type 9 and
// id 3. The name must start with the prefix; without an underscore after it nothing is made.
void MainScenePanel::createBuilding(const Value& placeholderName) {
    GC_PANEL_GUARD();
    const std::string name = placeholderName.asText();
    auto* placeholder = child<engine::Widget>(getChildByName("mainPanel"), name);
    const std::string ids = name.substr(std::string(PLACEHOLDER_PREFIX).size());
    const std::size_t split = ids.find('_');
    if (split == std::string::npos) return;
    const int type = std::atoi(ids.substr(0, split).c_str());
    const int id = std::atoi(ids.substr(split + 1).c_str());
    component::UiServices* services = ui();
    if (!services) return;
    const ConfigRow row = services->configData.getInfoFindByTwoKey(
        "BuildOpenConfig", "ID", Value(int64_t{id}), "type", Value(int64_t{type}));
    if (!row) return;
    // The lookup inserts an entry, so the failure path below has to erase it, or an entry without
    // a widget would stay in the map.
    BuildingWidget& building = _buildingPanelMap[id];
    building.field = false;
    building.type = type;
    building.index = id;
    building.openRow = row;
    if (!building.widget) {
        // makeWidget removes the placeholder and stores the widget under the same name, so a
        // repeated call can find it here.
        if (auto* stored = dynamic_cast<engine::Widget*>(getStoredWidget(name))) {
            building.widget = stored;
        } else if (placeholder) {
            building.widget = makeWidget(placeholder, type, id);
        }
    }
    if (!building.widget) {
        _buildingPanelMap.erase(id);
        return;
    }
    BuildingProxy* store = proxy<BuildingProxy>();
    const Value record = store ? store->getBuildingInfo(type, id) : Value();
    if (!record.isNull()) renderBuildingPanel(building, record);
}

// Turns a placeholder into a map widget: clones the shared model, takes over the placeholder's
// place, name and special parts, then drops the placeholder. A placeholder is therefore used up by
// success, and the caller keeps the result in its entry. Null means the model or the map is
// absent, and the placeholder is then untouched.
engine::Widget* MainScenePanel::makeWidget(engine::Widget* placeholder, int type, int index) {
    GC_PANEL_GUARD(nullptr);
    auto* model = child<engine::Widget>("fieldBuildingPanel");
    if (!model || !_sceneMap) return nullptr;
    engine::RefPtr<engine::Widget> widget = model->clone();
    const engine::Vec2 place = placeholder->getPosition();
    widget->setPosition(place.x, place.y + _sceneMap->getDtSceneY());
    widget->setName(placeholder->getName());
    struct Moved {
        const char* name;
        int order;
    };
    for (const Moved& part : {Moved{"effectPanel", EFFECT_ORDER},
                              Moved{"beautyPanel", BEAUTY_ORDER}, Moved{"touchPanel", 0}}) {
        // The reference keeps the part alive between leaving the placeholder and joining the
        // widget.
        engine::RefPtr<engine::Node> node(placeholder->getChildByName(part.name));
        if (!node) continue;
        node->removeFromParent();
        widget->addChild(node, part.order);
        node->setVisible(false);
    }
    auto* image = child<engine::Widget>(widget.get(), "buildingBtn");
    if (image) image->setTouchEnabled(false);
    if (auto* info = widget->getChildByName("infoPanel")) info->setLocalZOrder(NAME_ORDER);
    if (auto* area = child<engine::Widget>(widget.get(), "touchPanel"))
        area->setTouchEnabled(false);
    // A key without an entry in the table keeps the model's own layout. An entry may leave out the
    // icon place or scale: the place then stays as it is and the scale falls back to the default.
    const std::string key = buildingKey(type, index);
    for (const auto& entry : GlobalConfig::buildingInfoPos) {
        if (entry.key != key) continue;
        const GlobalConfig::BuildingInfo& placed = entry.value;
        if (auto* names = child(widget.get(), "infoPanel/namePanel")) {
            names->setPosition(placed.title);
            names->setScale(GlobalConfig::defTitleScale);
        }
        for (const char* panel : {"infoPanel/barPanel", "infoPanel/productPanel"}) {
            engine::Node* node = child(widget.get(), panel);
            if (!node) continue;
            if (placed.icon) node->setPosition(*placed.icon);
            node->setScale(placed.iconScale.value_or(GlobalConfig::defIconScale));
        }
    }
    if (auto* bar = child<engine::Widget>(widget.get(), "infoPanel/barPanel")) {
        addTouchEventListener(bar, take<&MainScenePanel::onBarTouch>());
        bar->setTouchEnabled(false);
    }
    _sceneMap->addChildToMap(widget);
    // setBuildingImage works on an entry, so a temporary one carries the widget and the index it
    // needs. The shownType it records is lost with the probe.
    BuildingWidget probe;
    probe.widget = widget;
    probe.index = index;
    setBuildingImage(probe, type);
    // Buildings lower on the screen are drawn in front: y 300 gives DRAW_ORDER_TOP - 300, which is
    // above the DRAW_ORDER_TOP - 500 of y 500.
    widget->setLocalZOrder(DRAW_ORDER_TOP - static_cast<int>(place.y));
    widget->setVisible(true);
    placeholder->removeFromParent();
    storeWidget(widget->getName(), widget.get());
    return widget.get();
}

// Type 4 shows building_4.png. Type 0 has two pictures chosen by index: 2 to 7 take
// building_0_0.png, while index 8 takes building_0.png.
void MainScenePanel::setBuildingImage(BuildingWidget& building, int type) {
    GC_PANEL_GUARD();
    component::UiServices* services = ui();
    auto* image = child<engine::Button>(building.widget.get(), "buildingBtn");
    if (!services || !image) return;
    std::string path = "images/mainScene/building_" + std::to_string(type) + ".png";
    if (type == 0) {
        const bool nearCentre = building.index >= 2 && building.index <= 7;
        path = nearCentre ? "images/mainScene/building_0_0.png" : "images/mainScene/building_0.png";
    }
    services->textures.updateButtonNormal(image, path);
    services->textures.updateButtonPressed(image, path);
    building.shownType = type;
}

void MainScenePanel::renderBuildingPanel(BuildingWidget& building, const Value& record) {
    GC_PANEL_GUARD();
    building.record = record;
    renderBuildingCommonInfo(building, record);
    // A building made or redrawn after the names were shown shows its own.
    showInCityName(building, _namesShown);
    // Redraws come with each record change, but the touch area is to be registered with the map
    // once.
    if (building.tapRegistered) return;
    building.tapRegistered = true;
    auto* area = child<engine::Widget>(building.widget.get(), "touchPanel");
    auto* image = child<engine::Widget>(building.widget.get(), "buildingBtn");
    const engine::Callback tap = engine::Callback::bind(this, [this, image](const Value&) {
        take<&MainScenePanel::onBuildingBtnTouch>()(Value::list({Value(image)}));
    });
    building.widget->setProperty("touchCallback", tap);
    if (area) area->setProperty("touchCallback", tap);
    // A building whose openfn is 1 keeps the callback property but gets no touch on the map.
    // tapRegistered is already set, so later redraws do not come back to this choice.
    if (building.openRow.getInt("openfn") == 1 || !area || !_sceneMap) return;
    _sceneMap->addSceneTouchEvent(area, this, take<&MainScenePanel::onBuildingBtnTouch>(), image);
}

// Draws what fixed buildings and field sites have in common. The order matters: the hammer is
// reset first, an empty site leaves early, and the closed state comes last because it hides the
// name and effect that earlier steps may have turned on.
void MainScenePanel::renderBuildingCommonInfo(BuildingWidget& building, const Value& record) {
    GC_PANEL_GUARD();
    engine::Widget* widget = building.widget.get();
    const int type = static_cast<int>(record["buildingType"].asInt());
    const int index = static_cast<int>(record["index"].asInt());
    const int64_t level = record["level"].asInt();
    const std::string key = buildingKey(type, index);
    BuildingProxy* store = proxy<BuildingProxy>();
    engine::Node* hammer = child(widget, "infoPanel/closeImg");
    showHammer(hammer, false);
    renderUpgradeRing(building, record);
    engine::Node* bar = child(widget, "infoPanel/barPanel");
    // This type uses its bar as a help sign, which is why the upgrade branch further down leaves
    // it out.
    if (type == BuildingTypeConfig::LEGIONHALL && bar) {
        for (const auto& child : bar->getChildren()) child->setVisible(false);
        if (component::UiServices* services = ui())
            services->textures.updateImageView(dynamic_cast<engine::ImageView*>(bar),
                                               "images/mainScene/help.png");
        bob(bar);
    }
    widget->setVisible(true);
    engine::Node* names = child(widget, "infoPanel/namePanel");
    engine::Node* product = child(widget, "infoPanel/productPanel");
    // Type 0 is a site with nothing built: no name, bar or product, just the hammer.
    if (type == 0) {
        for (engine::Node* node : {names, bar, product})
            if (node) node->setVisible(false);
        showHammer(hammer, true);
        if (building.hasResEffect) {
            if (engine::Node* effect = widget->getChildByName("effectPanel"))
                effect->setVisible(false);
            building.resEffectType = 0;
        }
        return;
    }
    if (names) names->setVisible(GlobalConfig::mainSceneInit);
    renderNameAndLevel(building, record);
    updateProduction(building, record);
    if (bar && type != BuildingTypeConfig::LEGIONHALL) {
        // An upgrade is running while levelTime is above 0. The old countdown is erased first, so
        // a finished upgrade leaves none behind; a new one needs a configuration row for the
        // current level.
        const bool upgrading = record["levelTime"].asInt() > 0;
        bar->setVisible(upgrading);
        _timeMap.erase(key);
        if (upgrading && store && store->getBuildingConfigInfo(type, level))
            _timeMap[key] =
                Countdown{&building, type, index, level, store->getBuildingUpLevelTime(type, level)};
    }
    if (engine::Node* beauty = widget->getChildByName("beautyPanel")) beauty->setVisible(true);
    if (!(isResourceField(type) && level > 0)) {
        createOrUpdateBuildEffect(widget, key, true);
        createOrUpdateBuildAction(widget, type);
    }
    auto* image = child(widget, "buildingBtn");
    // Full opacity is restored at each redraw, or a building once closed would stay dimmed after
    // it opens.
    if (image) image->setOpacity(255);
    // Closed means level 0 with no upgrade running. At level 0 with a levelTime of 30 the building
    // is under construction and keeps its full picture.
    const bool closedFunction = type >= BuildingTypeConfig::WAREHOUSE && type <= 11 && level == 0 &&
                                record["levelTime"].asInt() <= 0;
    if (!closedFunction) return;
    if (image) image->setOpacity(CLOSED_OPACITY);
    if (store && store->isBuildingOpen(type, index, true)) showHammer(hammer, true);
    if (engine::Node* effect = widget->getChildByName("effectPanel")) effect->setVisible(false);
    if (names) names->setVisible(false);
}

// Shows the elapsed share of the upgrade: with an upTime of 200 and 50 remaining, the ring stands
// at 75 percent. A remaining time above upTime is held at 0, and an upTime of 0 gives 0 instead of
// a division by zero.
void MainScenePanel::renderUpgradeRing(BuildingWidget& building, const Value& record) {
    GC_PANEL_GUARD();
    BuildingProxy* store = proxy<BuildingProxy>();
    component::UiServices* services = ui();
    engine::Node* bar = child(building.widget.get(), "infoPanel/barPanel");
    if (!store || !services || !bar) return;
    const int type = static_cast<int>(record["buildingType"].asInt());
    const int index = static_cast<int>(record["index"].asInt());
    const int64_t remaining = store->getBuildingUpReTime(type, index);
    const int64_t upTime = record["upTime"].asInt();
    const double percent =
        upTime > 0 ? std::max(0.0, static_cast<double>(upTime - remaining) / upTime * 100) : 0;
    if (!building.ring.get()) {
        building.ring = component::ComponentUtils::addProgressbar2(
            *services, bar->getChildByName("timeBar"), "images/mainScene/bar.png");
    }
    component::ComponentUtils::setPercent(building.ring.get(), percent);
    if (remaining > 0) bob(bar);
}

void MainScenePanel::renderNameAndLevel(BuildingWidget& building, const Value& record) {
    GC_PANEL_GUARD();
    engine::Widget* widget = building.widget.get();
    component::UiServices* services = ui();
    auto* nameImg = child<engine::ImageView>(widget, "infoPanel/namePanel/nameImg");
    auto* lvTxt = child<engine::Text>(widget, "infoPanel/namePanel/lvTxt");
    engine::Node* names = child(widget, "infoPanel/namePanel");
    if (!services || !nameImg || !lvTxt || !names) return;
    const int type = static_cast<int>(record["buildingType"].asInt());
    int64_t level = record["level"].asInt();
    if (type == BuildingTypeConfig::LEGIONHALL) {
        services->textures.updateImageView(nameImg, "images/mainScene/title_17.png");
        _legionNameImg = nameImg;
        _legionLvTxt = lvTxt;
        // A player in a legion sees the legion's level here; otherwise the record's level stays.
        RoleProxy* player = proxy<RoleProxy>();
        if (player && player->getRoleAttrValue(P::POWER_LegionId) > 0)
            level = player->getRoleAttrValue(P::POWER_legionLevel);
    } else if (isResourceField(type)) {
        // Resource fields show a level but no name picture, so the level text moves onto the
        // background.
        nameImg->setVisible(false);
        names->setPosition(GlobalConfig::mainSceneResTitlePos);
        if (auto* background = child<engine::ImageView>(names, "nameBg")) {
            services->textures.updateImageView(background, "images/mainScene/titleBg2.png");
            background->setVisible(true);
            lvTxt->setPosition(background->getPosition());
        }
    } else {
        services->textures.updateImageView(
            nameImg, "images/mainScene/title_" + std::to_string(type) + ".png");
    }
    // With levels switched off, the name picture takes the height of the level text; the same
    // happens below for types on the hide list.
    if (!GlobalConfig::mainSceneisShowLevel) {
        lvTxt->setVisible(false);
        nameImg->setPositionY(lvTxt->getPositionY());
        return;
    }
    lvTxt->setString(framework::formatPrintf(getTextWord(LEVEL_TEXT), {Value(level)}).value_or(""));
    const bool hidden = listed(GlobalConfig::hideLevelList, type);
    lvTxt->setVisible(!hidden);
    if (hidden) nameImg->setPositionY(lvTxt->getPositionY());
}

// Makes the site's widget at its first record and redraws it at later ones. After that the picture
// is reloaded only when the type changes, as when a site of type 0 becomes type 4; a level change
// alone leaves it.
void MainScenePanel::updateFieldBuilding(const Value& record) {
    GC_PANEL_GUARD();
    if (record.isNull() || !_sceneMap) return;
    const int type = static_cast<int>(record["buildingType"].asInt());
    const int site = static_cast<int>(record["index"].asInt());
    BuildingWidget& building = _fieldPanelMap[site];
    building.field = true;
    building.index = site;
    if (!building.widget) {
        const std::string name = SITE_PREFIX + std::to_string(site);
        auto* placeholder = child<engine::Widget>(getChildByName("mainPanel"), name);
        if (!placeholder) {
            _fieldPanelMap.erase(site);
            return;
        }
        building.widget = makeWidget(placeholder, type, site);
        if (!building.widget) {
            _fieldPanelMap.erase(site);
            return;
        }
        building.widget->setPosition(building.widget->getPosition() - GlobalConfig::centerPos);
        _sceneMap->markPlacedShifted(building.widget.get());
        // makeWidget recorded the picture's type on its probe, so the entry gets it here;
        // otherwise the next record could load the same picture again.
        building.shownType = type;
    } else if (building.shownType != type) {
        setBuildingImage(building, type);
        if (building.hasResEffect && isResourceField(type)) showResEffect(building, type);
    }
    building.type = type;
    building.record = record;
    component::UiServices* services = ui();
    // At most one of the two rows is filled: the design row for a building at its level, the blank
    // row for an empty site. Clearing both keeps a row of the former state from surviving a change
    // between the two.
    building.designRow = ConfigRow();
    building.blankRow = ConfigRow();
    if (services && type != 0) {
        building.designRow = services->configData.getInfoFindByTwoKey(
            "BuildResourceConfig", "type", Value(int64_t{type}), "lv", record["level"]);
    } else if (services) {
        building.blankRow =
            services->configData.getConfigById("BuildBlankConfig", Value(int64_t{site}));
    }
    if (auto* image = child(building.widget.get(), "buildingBtn")) image->setScale(1);
    renderBuildingCommonInfo(building, record);
    if (engine::Node* names = child(building.widget.get(), "infoPanel/namePanel"))
        names->setVisible(_namesShown);
    if (building.tapRegistered) return;
    building.tapRegistered = true;
    auto* area = child<engine::Widget>(building.widget.get(), "touchPanel");
    auto* image = child<engine::Widget>(building.widget.get(), "buildingBtn");
    const engine::Callback tap = engine::Callback::bind(this, [this, image](const Value&) {
        take<&MainScenePanel::onBuildingPanelTouch>()(Value::list({Value(image)}));
    });
    building.widget->setProperty("touchCallback", tap);
    if (!area) return;
    area->setProperty("touchCallback", tap);
    _sceneMap->addSceneTouchEvent(area, this, take<&MainScenePanel::onBuildingPanelTouch>(), image);
}

// The hammer's "swinging" property records that the endless swing runs. Without that check a
// repeated call to show it would start another swing on top of the first. Hiding stops the actions
// and clears the mark, so the next showing starts afresh.
void MainScenePanel::showHammer(engine::Node* hammer, bool shown) {
    GC_PANEL_GUARD();
    if (!hammer) return;
    hammer->setVisible(shown);
    if (!shown) {
        hammer->stopAllActions();
        hammer->setProperty("swinging", Value());
        return;
    }
    if (hammer->getProperty("swinging").asBool()) return;
    hammer->setProperty("swinging", true);
    hammer->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateTo::create(HammerActionConfig::ACTION_TIME, HammerActionConfig::ACTION_ANGLE),
        engine::RotateTo::create(HammerActionConfig::ACTION_TIME,
                                 -HammerActionConfig::ACTION_ANGLE))));
}

// Uses find, as indexing would insert an empty entry. The result is null until createBuilding has
// made the building.
engine::Widget* MainScenePanel::getBuildingWidget(int buildingId) {
    GC_PANEL_GUARD(nullptr);
    auto it = _buildingPanelMap.find(buildingId);
    return it == _buildingPanelMap.end() ? nullptr : it->second.widget.get();
}

engine::Widget* MainScenePanel::getFieldWidget(int siteIndex) {
    GC_PANEL_GUARD(nullptr);
    auto it = _fieldPanelMap.find(siteIndex);
    return it == _fieldPanelMap.end() ? nullptr : it->second.widget.get();
}

}  // namespace game
