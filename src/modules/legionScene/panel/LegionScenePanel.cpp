/*
 * Builds the legion's scene out of a flat layout and keeps its badges and name plates current.
 * initPanel creates the map on the module's root, lifts the two corner buttons there too, then
 * moves the buildings from the layout onto the map. Taps reach onBuildingTouch through the map and
 * leave as events, while the help button jumps through the jump manager. Because these nodes no
 * longer sit under the panel, it holds references to them and finalize takes them down.
 */
#include "modules/legionScene/panel/LegionScenePanel.h"

#include <string>

#include "engine/ui/Text.h"
#include "framework/module/BasicModule.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/LegionJobConfig.h"
#include "game/manager/ModuleJumpManager.h"
#include "game/proxy/LegionHelpProxy.h"
#include "game/proxy/LegionProxy.h"
#include "modules/legionScene/event/LegionSceneEvent.h"

namespace game {

namespace {

using engine::Value;

constexpr const char* BUILDING_PREFIX = "mainPanel/buildingPanel";

}  // namespace

void LegionScenePanel::finalize() {
    for (auto& building : _buildings) building = nullptr;
    // The corner buttons and the map hang on the module's root, so they are removed by hand. The
    // null checks cover a panel whose initPanel returned early or whose layout lacks a button.
    for (auto* button : {&_infoBtn, &_helpBtn}) {
        if (*button) (*button)->removeFromParent();
        *button = nullptr;
    }
    if (_sceneMap) _sceneMap->removeFromParent();
    _sceneMap = nullptr;
    BasicPanel::finalize();
}

void LegionScenePanel::initPanel() {
    BasicPanel::initPanel();
    Game* game = gameOf(getView().getState());
    framework::BasicModule* module = getView().getModule();
    if (!game || !module) return;
    _sceneMap = LegionSceneMap::create(game->uiServices(), *this);
    module->getRootNode()->addChild(_sceneMap);
    _sceneMap->setCurScene(std::string(ModuleName::LegionSceneModule));

    // The map is already on the root at this point, so the buttons are added after it and lie over
    // it. The application badge is filled only afterwards, because liftButton hides the badge it
    // finds.
    _infoBtn = liftButton("infoBtn");
    _helpBtn = liftButton("helpBtn");
    onLegionApprovePointUpdate();

    // The panel and its main area give up touches so that they do not take the drags and taps
    // meant for the map.
    if (auto* main = child("mainPanel")) main->setTouchEnabled(false);
    setTouchEnabled(false);
    _sceneMap->runEnterAction();

    for (int id = 1; id <= BUILDINGS; ++id) {
        // The reference is taken before removeFromParent, which could otherwise release the last
        // hold on the building before the map adds it.
        engine::RefPtr<engine::Widget> building(child(BUILDING_PREFIX + std::to_string(id)));
        if (!building) continue;
        building->removeFromParent();
        _sceneMap->addChildToMap(building);
        auto* button = child(building.get(), "buildingBtn");
        auto* area = child(building.get(), "touchPanel");
        // The building and its button do not take touches themselves. The touch area does,
        // registered with the map, and it hands over the button as the handler's argument.
        building->setEnabled(false);
        if (button) button->setEnabled(false);
        if (area && button) {
            // The area is made fully transparent rather than invisible, as it still has to receive
            // touches.
            area->setOpacity(0);
            _sceneMap->addSceneTouchEvent(area, this, take<&LegionScenePanel::onBuildingTouch>(), button);
        }
        // Ids start at 1 and the arrays at 0, so building 3 is kept at index 2. The button is held
        // weakly, as the building that contains it is already held strongly.
        _buildings[id - 1] = building;
        _buttons[id - 1] = engine::WeakRef<engine::Widget>(button);
    }
    if (_infoBtn) addTouchEventListener(_infoBtn.get(), take<&LegionScenePanel::onInfoBtnTouch>());
    if (_helpBtn) addTouchEventListener(_helpBtn.get(), take<&LegionScenePanel::onHelpBtnTouch>());
    setAllBuildingNameVisible(false);
    // This has to follow the loop, because the name plates are found through _buildings; before
    // it, no level would be written.
    updateBuildingInfo();
}

engine::RefPtr<engine::Widget> LegionScenePanel::liftButton(const std::string& name) {
    GC_PANEL_GUARD(nullptr);
    engine::RefPtr<engine::Widget> button(child(name));
    framework::BasicModule* module = getView().getModule();
    if (!button || !module) return nullptr;
    button->removeFromParent();
    module->getRootNode()->addChild(button);
    const double scale = framework::NodeUtils::getAdaptiveScale();
    // The x position is divided by the adaptive scale to suit the new parent: at a scale of 1.25,
    // x = 500 becomes 400. The y position is left alone, and a scale of 0 skips the division.
    if (scale > 0) button->setPositionX(button->getPositionX() / scale);
    if (auto* badge = child(button.get(), "dotBg")) badge->setVisible(false);
    return button;
}

void LegionScenePanel::update(int /*ms*/) { updateHelpBadge(); }

void LegionScenePanel::updateHelpBadge() {
    GC_PANEL_GUARD();
    auto* help = proxy<LegionHelpProxy>();
    showBadge(_helpBtn.get(), help ? help->isCanHelp() : 0);
}

void LegionScenePanel::onLegionApprovePointUpdate() {
    GC_PANEL_GUARD();
    auto* legion = proxy<LegionProxy>();
    const std::optional<int64_t> job = legion ? legion->getMineJob() : std::nullopt;
    const std::optional<int64_t> pending = legion ? legion->getApprovePoint() : std::nullopt;
    // With 3 applications pending, the leader and the deputy see a 3 and other members see no
    // badge. An unknown job or an unknown count also gives 0, which hides it.
    const bool approves = job && (*job == LegionJobConfig::LEADER_JOB || *job == LegionJobConfig::VICE_LEADER_JOB);
    showBadge(_infoBtn.get(), approves && pending ? *pending : 0);
}

void LegionScenePanel::showBadge(engine::Widget* button, int64_t count) {
    GC_PANEL_GUARD();
    auto* badge = button ? child(button, "dotBg") : nullptr;
    if (!badge) return;
    // The number is written only for a positive count; at 0 the old text stays behind on the
    // hidden badge.
    badge->setVisible(count > 0);
    if (count > 0) setText(badge, "dot", std::to_string(count));
}

void LegionScenePanel::setAllBuildingNameVisible(bool visible) {
    GC_PANEL_GUARD();
    for (const auto& building : _buildings) {
        if (auto* plate = building ? child(building.get(), "namePanel") : nullptr) plate->setVisible(visible);
    }
}

void LegionScenePanel::updateBuildingInfo() {
    GC_PANEL_GUARD();
    auto* legion = proxy<LegionProxy>();
    if (!legion) return;
    for (const auto& [id, level] : legion->getLegionBuildingInfo()) {
        // Ids outside 1 to BUILDINGS give no building and are skipped, as are buildings the layout
        // did not have.
        engine::Widget* building = id >= 1 && id <= BUILDINGS ? _buildings[id - 1].get() : nullptr;
        auto* plate = building ? child(building, "namePanel") : nullptr;
        if (!plate) continue;
        auto* name = child<engine::Text>(plate, "nameTxt");
        auto* lv = child<engine::Text>(plate, "lvTxt");
        if (!name || !lv) continue;
        // The level text is set before anything is measured, since the centring below depends on
        // its width.
        lv->setString(framework::formatPrintf(getTextWord(LEVEL_TEXT), {Value(level)}).value_or(""));
        const double nameWidth = name->getMeasuredSize().width;
        // Name and level are centred as one block. On a plate 120 wide with a name of 60 and a
        // level of 26, left is (120 - 60 - 4 - 26) / 2 = 15; the level starts at 79 and ends at
        // 105, leaving 15 on the right as well.
        const double left = (plate->getContentSize().width - nameWidth - NAME_GAP - lv->getMeasuredSize().width) / 2;
        const double y = plate->getContentSize().height / 2;
        name->setAnchorPoint({0, 0.5});
        lv->setAnchorPoint({0, 0.5});
        name->setPosition(left, y);
        lv->setPosition(left + nameWidth + NAME_GAP, y);
    }
}

void LegionScenePanel::onBuildingTouch(const Value& tapped) {
    GC_PANEL_GUARD();
    const engine::Ref* button = tapped.at(0).asObject();
    for (int id = 1; id <= BUILDINGS; ++id) {
        // The tapped button is checked for null first, because an empty slot in _buttons also
        // yields null and would otherwise match.
        if (button && _buttons[id - 1].get() == button) {
            dispatchEvent(LegionSceneEvent::SHOW_OTHER_EVENT,
                          Value::map({{"moduleName", std::string(BUILDING_MODULES[id - 1])}}));
        }
    }
}

void LegionScenePanel::onInfoBtnTouch() {
    GC_PANEL_GUARD();
    dispatchEvent(LegionSceneEvent::SHOW_OTHER_EVENT, Value::map({{"moduleName", std::string(ModuleName::LegionModule)}}));
}

void LegionScenePanel::onHelpBtnTouch() {
    GC_PANEL_GUARD();
    if (Game* game = gameOf(getView().getState()))
        game->moduleJumpManager().jump(std::string(ModuleName::LegionHelpModule));
}

}  // namespace game
