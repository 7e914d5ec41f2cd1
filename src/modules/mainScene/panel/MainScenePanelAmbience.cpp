// The living half of the city panel: soldiers standing by type, the two
// patrol paths, the water, the bird, building decoration and movement, the
// resource pop over a field site, the level-up effect and the camera. None
// of it sends a request. Outside tutorial mode it is released on every hide
// and made again on the next show.
#include <cmath>

#include "component/UICCBLayer.h"
#include "engine/action/Actions.h"
#include "engine/anim/Animation.h"
#include "engine/anim/FrameClip.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "framework/log/Logger.h"
#include "framework/utils/ColorUtils.h"
#include "game/GameOf.h"
#include "game/const/BuildingTypeConfig.h"
#include "game/const/GlobalConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/BuildingProxy.h"
#include "modules/mainScene/panel/MainScenePanel.h"
#include "modules/soldier/view/UISoldierInfo.h"

namespace game {

namespace {

using engine::Value;
using GC = GlobalConfig;

// A null node gives null, so lookups can be nested, as with the "img" child of an "effectPanel",
// and the caller tests only the last result. The casts around such calls also pass null through.
engine::Node* childOf(engine::Node* node, const char* name) {
    return node ? node->getChildByName(name) : nullptr;
}

}  // namespace

// Moves the layout's soldier, patrol and water nodes from the panel into the scene map and keeps
// weak references to them, which the createOrUpdate methods look up later. It has to run after the
// scene map is made, since without one it returns and those references stay empty. A node missing
// from the layout is skipped and its part of the scenery stays absent.
void MainScenePanel::initAmbience() {
    GC_PANEL_GUARD();
    if (!_sceneMap) return;
    const double lift = _sceneMap->getDtSceneY();
    auto moveIntoMap = [&](const std::string& name, int order, double dy) -> engine::Node* {
        // The strong reference keeps the node alive between removeFromParent, which drops the old
        // parent's hold on it, and addChildToMap, after which the map holds it. Only then can the
        // raw pointer be returned.
        engine::RefPtr<engine::Node> node(getChildByName(name));
        if (!node) return nullptr;
        node->removeFromParent();
        node->setPositionY(node->getPositionY() + dy);
        _sceneMap->addChildToMap(node, order);
        return node.get();
    };
    if (engine::Node* soldiers = moveIntoMap("soldierPanel", SOLDIER_PANEL_ORDER, lift)) {
        _soldierPanel = soldiers;
        // Each post starts hidden; onUpdateSoldiers later shows those whose soldier type has a
        // count above zero. A type that is missing from the soldier list therefore keeps its post
        // hidden.
        for (const auto& node : soldiers->getChildren()) {
            node->setVisible(false);
            if (auto* w = dynamic_cast<engine::Widget*>(node.get())) w->setTouchEnabled(false);
            if (auto* area = dynamic_cast<engine::Widget*>(node->getChildByName("touchPanel")))
                area->setTouchEnabled(false);
        }
    }
    for (const auto& entry : GC::MainSceneSoldierEff) {
        const std::string pos(entry.value.pos);
        if (engine::Node* path = moveIntoMap(pos, PATROL_ORDER, 0)) {
            path->setVisible(false);
            // The map key is built from the config key, not from the node's own name: entry 2 is
            // stored as "soldierChipPanel2", and createOrUpdatePatrouille must build the same
            // string to find the path again.
            _patrolPaths["soldierChipPanel" + std::to_string(entry.key)] = path;
        }
    }
    if (engine::Node* water = moveIntoMap("movieChipPos_water", WATER_ORDER, 0)) {
        water->setVisible(false);
        _waterPanel = water;
    }
}

// These calls can be repeated while the scenery is still alive, as happens in tutorial mode, where
// a hide releases nothing: standing figures are refreshed, walkers and water clips that already
// have their number are kept, and the bird's panel is reused.
void MainScenePanel::startAmbience() {
    GC_PANEL_GUARD();
    onUpdateSoldiers();
    createOrUpdatePatrouille();
    createOrUpdateWater();
    createOrUpdateBird();
}

// The map is hidden in either mode, but the moving scenery is given up only outside tutorial mode.
// Soldiers and building decoration are not part of releaseAmbience and stay in the map.
void MainScenePanel::onHideHandler() {
    if (!_sceneMap) return;
    if (!isTutorialMode()) {
        // The pending bird timer goes first. If it fired after releaseAmbience, setUpBird would
        // find no bird panel and build a new bird behind a hidden city.
        if (component::UiServices* services = ui()) services->timers.remove(birdStart(), this);
        releaseAmbience(*this);
    }
    _sceneMap->setMapVisible(false);
}

// Adding and removing the bird timer both go through this method, so the timer service is handed
// the same callback each time. A lambda bound on the spot would not give the removal anything to
// match.
engine::Callback MainScenePanel::birdStart() {
    GC_PANEL_GUARD(engine::Callback());
    return take<&MainScenePanel::setUpBird>();
}

// Brings each post in line with the soldier store. A type with a count gets a figure, a fresh
// badge and a tap area; a type at zero loses its figure and is hidden. Types marked NEVER_SHOWN
// and types without a post in the layout are passed over, while a type without a config row is
// treated as shown.
void MainScenePanel::onUpdateSoldiers() {
    GC_PANEL_GUARD();
    auto* soldiers = proxy<SoldierAccess>();
    component::UiServices* services = ui();
    engine::Node* panel = _soldierPanel.get();
    if (!soldiers || !services || !panel) return;
    const Value list = soldiers->getTotalSoldierList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int64_t typeId = list[i]["typeid"].asInt();
        const ConfigRow kind = services->configData.getConfigById("ArmKindsConfig", Value(typeId));
        if (kind && kind.getInt("show") == NEVER_SHOWN) continue;
        engine::Node* node = panel->getChildByName("soldier" + std::to_string(typeId));
        if (!node) continue;
        auto* area = dynamic_cast<engine::Widget*>(node->getChildByName("touchPanel"));
        node->setVisible(true);
        node->setLocalZOrder(SOLDIER_ORDER);
        const Value soldier = soldiers->getSoldier(typeId);
        const int64_t count = soldier.isNull() ? 0 : soldier["num"].asInt();
        // The indexing adds an empty entry for a type seen for the first time, which reads as
        // null. The references are weak because the post node owns the figure, so a figure removed
        // elsewhere also reads as null and is made again.
        engine::Node* figure = _soldierFigures[typeId].get();
        if (figure && count == 0) {
            // The children are collected before any is removed, because removing one while walking
            // getChildren would change the list under the loop. The tap area is left out since it
            // comes from the layout and is needed again when soldiers return.
            std::vector<engine::Node*> others;
            for (const auto& c : node->getChildren())
                if (c.get() != area) others.push_back(c.get());
            for (engine::Node* c : others) node->removeChild(c);
            if (area) area->setEnabled(false);
            _soldierFigures.erase(typeId);
            figure = nullptr;
        } else if (figure) {
            // addCountBadge always adds a new badge, so the old one has to go first or two would
            // lie on top of each other.
            node->removeChildByName("textBg");
        }
        if (count == 0) {
            node->setVisible(false);
            continue;
        }
        const int64_t modelId = soldiers->getModelId(typeId);
        const std::string image = "images/soldierIcon/" + std::to_string(modelId) + ".png";
        // The cast of a null figure is null too, so this one test covers both a type without a
        // figure and one that has it. An existing sprite only changes its image and keeps the
        // pacing action started when it was made.
        if (auto* sprite = dynamic_cast<engine::Sprite*>(figure)) {
            services->textures.updateSprite(sprite, image, SOLDIER_FALLBACK);
        } else {
            engine::RefPtr<engine::Sprite> made =
                services->textures.createSprite(image, SOLDIER_FALLBACK);
            made->setPosition(SOLDIER_FIGURE_AT);
            node->addChild(made);
            paceFigure(*made, modelId);
            figure = made.get();
            _soldierFigures[typeId] = figure;
        }
        addCountBadge(node, *figure, count);
        if (!area) continue;
        area->setEnabled(true);
        // The tap handler receives no type, so it is left on the area for onSoldierTouch to read
        // back.
        area->setProperty("soldierType", typeId);
        _sceneMap->addSceneTouchEvent(area, this, take<&MainScenePanel::onSoldierTouch>(),
                                      dynamic_cast<engine::Widget*>(node));
    }
}

// Builds the number plate under a figure. The label is made first because its measured width
// decides the width of the plate. The name "textBg" is what onUpdateSoldiers uses to remove the
// plate before the next one is added.
void MainScenePanel::addCountBadge(engine::Node* node, engine::Node& figure, int64_t count) {
    GC_PANEL_GUARD();
    component::UiServices* services = ui();
    if (!services) return;
    auto label = engine::Label::create(std::to_string(count), "", BADGE_FONT_SIZE);
    const engine::Color3B rice = framework::ColorUtils::riceColor;
    label->setTextColor(engine::Color4B{rice.r, rice.g, rice.b, 255});
    label->setName("numTxt");
    const double textWidth = label->getContentSize().width;
    // Two fixed widths serve short numbers and longer ones grow with the text: a text 11 wide gets
    // 23, one 20 wide gets 31, and one 30 wide gets 30 + 8 = 38.
    const double width = textWidth <= BADGE_NARROW_TEXT ? BADGE_NARROW
                         : textWidth <= BADGE_WIDE_TEXT ? BADGE_WIDE
                                                        : textWidth + BADGE_PADDING;
    engine::RefPtr<engine::Scale9Sprite> badge = services->textures.createScale9Sprite(
        "images/common/bg_soldiernumber.png",
        {BADGE_BORDER, BADGE_BORDER, BADGE_BORDER, BADGE_BORDER});
    if (!badge) return;
    badge->setContentSize({width, BADGE_HEIGHT});
    // Anchored at its left edge, the plate grows only to the right as the number gets longer. It
    // sits half the figure's height below the post's origin, so a figure 120 high puts it at y =
    // -60.
    badge->setAnchorPoint({0, 0.5});
    badge->setPosition(0, -figure.getContentSize().height / 2);
    badge->setName("textBg");
    label->setPosition(width / 2, BADGE_TEXT_Y);
    badge->addChild(label, BADGE_TEXT_ORDER);
    node->addChild(badge, BADGE_ORDER);
}

// Builds one endless round from PACE_LEGS. The four steps add up to zero (24 - 24 across, -12 + 12
// up and down), so the figure is back where it began after 4 x 1.6 = 6.4 seconds and does not
// drift however long it runs. A changed step needs its opposite changed as well.
void MainScenePanel::paceFigure(engine::Sprite& figure, int64_t modelId) {
    GC_PANEL_GUARD();
    using namespace engine;
    std::vector<RefPtr<FiniteTimeAction>> legs;
    for (const PaceLeg& leg : PACE_LEGS) {
        // Integer division picks the line: model 305 gives 3 and the clip "soldier3-walk-right"
        // for the first leg.
        const std::string clip = "soldier" + std::to_string(modelId / 100) + "-walk-" + leg.direction;
        RefPtr<Animation> walk = FrameClip::createAnimation(clip, PACE_FRAME_SECONDS);
        if (!walk) return;  // a line without walking frames stands at its post
        // Moving and walking run side by side, and the leg lasts as long as the longer of the two.
        // A walk of 8 frames takes 0.8 seconds, so two strides fill the 1.6 seconds exactly; a
        // longer clip would make the figure wait at the end of each leg.
        legs.push_back(Spawn::create(MoveBy::create(PACE_LEG_SECONDS, leg.step),
                                     Repeat::create(Animate::create(walk), PACE_STRIDES_PER_LEG)));
    }
    figure.runAction(RepeatForever::create(Sequence::create(std::move(legs))));
}

// The tapped object is the post, not the area that was touched, so the type is read from the
// post's "touchPanel" child. The soldier is fetched again at the tap, so the window shows the
// present count rather than that of the last redraw.
void MainScenePanel::onSoldierTouch(const Value& tapped) {
    GC_PANEL_GUARD();
    auto* node = dynamic_cast<engine::Node*>(tapped[0].asObject());
    auto* area = node ? node->getChildByName("touchPanel") : nullptr;
    auto* soldiers = proxy<SoldierAccess>();
    Game* game = gameOf(getView().getState());
    if (!area || !soldiers || !game) return;
    if (!_soldierInfo)
        _soldierInfo =
            engine::make<UISoldierInfo>(*game, game->uiServices(),
                                        getLayer(std::string(ModuleLayer::UI_TOP_LAYER)));
    const int64_t type = area->getProperty("soldierType").asInt();
    _soldierInfo->updateSoldierInfo(type, soldiers->getSoldier(type));
}

// Starts a pair of walkers for each numbered walkRight and walkLeft on a path, a few milliseconds
// apart so that the clips are not all built in one frame. On path 1 the second pair comes at 30
// and 40 ms.
void MainScenePanel::createOrUpdatePatrouille() {
    GC_PANEL_GUARD();
    component::UiServices* services = ui();
    if (!services) return;
    std::size_t number = 0;
    for (const auto& entry : GC::MainSceneSoldierEff) {
        engine::Node* path = _patrolPaths["soldierChipPanel" + std::to_string(entry.key)].get();
        if (!path) continue;
        const GC::SoldierWalk& walk = entry.value;
        for (int k = 1; k <= walk.count; ++k) {
            engine::Node* right = path->getChildByName("walkRight" + std::to_string(k));
            engine::Node* left = path->getChildByName("walkLeft" + std::to_string(k));
            if (!right || !left) continue;
            const int i = entry.key;
            // Numbers are handed out here, before the timers run, so a walker gets the same number
            // on every call whatever order the timers fire in. The first pair takes 0 and 1, the
            // next 2 and 3; a pair with a missing node uses up none.
            const std::size_t first = number++;
            const std::size_t second = number++;
            // The walk settings are captured by value, so the delayed call has its own copy and
            // does not depend on the loop's reference.
            services->timers.addOnce(
                i * 10 + k * 10,
                engine::Callback::bind(this,
                                       [this, right, walk, first] {
                                           startWalker(right, walk, std::string(walk.effectName[0]),
                                                       true, first);
                                       }),
                this);
            services->timers.addOnce(
                i * 10 + k * 15,
                engine::Callback::bind(this,
                                       [this, left, walk, second] {
                                           startWalker(left, walk, std::string(walk.effectName[1]),
                                                       false, second);
                                       }),
                this);
        }
        path->setVisible(true);
    }
}

// Makes one walker that goes from pos1 to pos6, stands there, vanishes and returns unseen to its
// start. The two walkers of a pair share one rhythm half a cycle apart, so while one is on show
// the other is away.
void MainScenePanel::startWalker(engine::Node* node, const GC::SoldierWalk& walk,
                                 const std::string& effect, bool firstPhase, std::size_t number) {
    GC_PANEL_GUARD();
    if (number < _patrolFigures.size() && _patrolFigures[number]) return;
    engine::Node* start = node->getChildByName("pos1");
    engine::Node* end = node->getChildByName("pos6");
    if (!start || !end) return;
    node->setVisible(true);
    auto clip = std::make_unique<component::UIMovieClip>(effect);
    clip->setParent(start);
    clip->setAnchorPoint(0, 0);
    clip->setScale(walk.standScale);
    const engine::Vec2 from = start->getPosition();
    const engine::Vec2 to = end->getPosition();
    clip->setPosition(from.x, from.y);
    // The visible part lasts moveDelay + standDelay, as Show, Hide and Place take no time, and the
    // absence is given the same length. With 6 and 2 seconds one walker shows from 0 to 8 and its
    // partner from 8 to 16. Both orders must keep equal halves or the pair drifts out of turn.
    const double half = walk.moveDelay + walk.standDelay;
    using namespace engine;
    auto shown =
        Sequence::create(Show::create(), MoveTo::create(walk.moveDelay, to),
                         DelayTime::create(walk.standDelay), Hide::create(), Place::create(from));
    auto away = DelayTime::create(half);
    auto cycle =
        firstPhase ? Sequence::create(shown, away) : Sequence::create(Hide::create(), away, shown);
    clip->play(true, {}, 0, cycle, half, half);
    // Walkers can arrive out of order. With two pairs on path 1, number 3 is due at 40 ms while
    // number 4 on path 2 is due at 30 ms, so the list grows to five and leaves an empty slot for
    // number 3. Code that walks the list must allow for empty slots.
    if (_patrolFigures.size() <= number) _patrolFigures.resize(number + 1);
    _patrolFigures[number] = std::move(clip);
}

// Shows the water and starts its clips 16 ms apart, the third at 48 ms. The clips are numbered by
// their place in the config table, and entries without a node in the layout still count, so a
// number means the same entry on each call.
void MainScenePanel::createOrUpdateWater() {
    GC_PANEL_GUARD();
    engine::Node* water = _waterPanel.get();
    component::UiServices* services = ui();
    if (!water || !services) return;
    water->setVisible(true);
    engine::Node* holder = water->getChildByName("rpg-Running_water");
    int k = 0;
    for (const auto& entry : GC::MainSceneEffectPos) {
        ++k;
        const std::size_t number = static_cast<std::size_t>(k - 1);
        engine::Node* place = childOf(holder, ("pos" + std::string(entry.pos)).c_str());
        if (!place) continue;
        services->timers.addOnce(
            k * 16,
            engine::Callback::bind(this,
                                   [this, number, place, entry] {
                                       // Tested when the timer fires rather than when it is set,
                                       // so a repeated show, or two timers for one number, still
                                       // leaves a single clip.
                                       if (number < _waterClips.size() && _waterClips[number])
                                           return;
                                       if (_waterClips.size() <= number)
                                           _waterClips.resize(number + 1);
                                       auto clip = std::make_unique<component::UIMovieClip>(
                                           std::string(entry.effectName));
                                       clip->setParent(place);
                                       clip->setAnchorPoint(0, 0);
                                       clip->setScale(entry.scale.value_or(1));
                                       clip->play(true);
                                       _waterClips[number] = std::move(clip);
                                   }),
            this);
    }
}

void MainScenePanel::createOrUpdateBird() {
    GC_PANEL_GUARD();
    component::UiServices* services = ui();
    if (!services) return;
    services->timers.addOnce(GC::birdWaitDelay, birdStart(), this);
}

// Both ends of the range can come up. Fractions are cut off before the draw, and the first bound
// must not be above the second, which the standard distribution requires.
int MainScenePanel::draw(const GC::Range& range) {
    GC_PANEL_GUARD(0);
    seedOnce();
    std::uniform_int_distribution<int> pick(static_cast<int>(range[0]), static_cast<int>(range[1]));
    return pick(_random);
}

// draw and loopRandomFieldEffects both call this before they use the generator, so whichever comes
// first seeds it, and later calls leave the sequence running on instead of starting it afresh.
void MainScenePanel::seedOnce() {
    GC_PANEL_GUARD();
    if (_randomSeeded) return;
    _randomSeeded = true;
    // One seed from the shared generator: runs repeat under a fixed seed.
    if (component::UiServices* services = ui()) _random.seed(services->random());
}

// Runs from a timer and sets the next one itself. The first run builds the bird and starts its
// looping flight; later runs only move the panel to a new starting height, play the call and count
// up. If the layout has no bird model it returns before setting a timer, and the chain ends there.
void MainScenePanel::setUpBird() {
    GC_PANEL_GUARD();
    if (!_sceneMap) return;
    component::UiServices* services = ui();
    if (!services) return;
    if (!_birdPanel) {
        engine::Node* model = getChildByName("movPos_bird");
        auto* widget = dynamic_cast<engine::Widget*>(model);
        if (!widget) return;
        // A copy goes into the map and the model stays in the panel, so the bird can be made again
        // after releaseAmbience has removed the copy.
        _birdPanel = widget->clone();
        _birdPanel->setVisible(true);
        _sceneMap->addChildToMap(_birdPanel, BIRD_ORDER);
        _birdClip = std::make_unique<component::UIMovieClip>(std::string(GC::birdEffect1));
        _birdClip->setParent(_birdPanel.get());
        _birdClip->setLocalZOrder(BIRD_ORDER);
        _birdClip->setAnchorPoint(0, 0);
        _birdClip->setScale(GC::birdScale);
    }
    // All seven values are drawn on each run, even when a flight is already looping and only the
    // height and the wait are used. Changing their number or order changes every later draw under
    // a fixed seed.
    const double startY = draw(GC::birdBeginRandomY);
    const int wait = draw(GC::birdBeginRandomWait);
    const int countOne = draw(GC::birdFlyCount1);
    const int countTwo = draw(GC::birdFlyCount2);
    const double endX = draw(GC::birdEndPosX);
    const double endY = draw(GC::birdEndPosY);
    const double flight = draw(GC::birdFlyDelay);
    _birdPanel->setPosition(BIRD_START_X, startY);
    services->audio.playEffect(std::string(GC::birdAudio));
    ++_birdNumber;
    if (!_birdFlying) {
        _birdFlying = true;
        using namespace engine;
        // The second control point is given in the config as a distance back from the end point:
        // an end at x = 900 with an offset of 200 puts it at 700. It thus follows the random end
        // and keeps the shape of the approach.
        const BezierConfig curve{
            GC::bezierPos1, {endX - GC::bezierPos2.x, endY - GC::bezierPos2.y}, {endX, endY}};
        component::UIMovieClip::BirdFlight path;
        path.move = BezierTo::create(flight, curve);
        path.second =
            Sequence::create(Hide::create(), DelayTime::create(wait / 1000.0), Show::create());
        // The wait is drawn in milliseconds, as the timer below takes it, while actions count in
        // seconds: 2500 becomes 2.5.
        path.wait = wait / 1000.0;
        path.countOne = countOne;
        path.countTwo = countTwo;
        path.clipOne = std::string(GC::birdEffect1);
        path.clipTwo = std::string(GC::birdEffect2);
        _birdClip->playBird(
            true,
            engine::Callback::bind(this,
                                   [this] {
                                       // In tutorial mode the bird keeps flying after a hide, so
                                       // the sound asks whether the city is on screen before it
                                       // plays.
                                       if (isModuleVisible() && ui())
                                           ui()->audio.playEffect(std::string(GC::birdAudio));
                                   }),
            0, path);
    }
    // With a maximum of 3 the first and second runs set another timer and the third does not. The
    // count starts again at zero once releaseAmbience has run.
    if (_birdNumber < GC::birdMaxCount) services->timers.addOnce(wait, birdStart(), this);
}

// The clips are made once per widget, and the "decorated" mark makes later calls only show or hide
// them. In tutorial mode nothing is made and no mark is set, so the first call after it still
// creates them. A key without a config entry leaves the effect panel as it was.
void MainScenePanel::createOrUpdateBuildEffect(engine::Widget* widget, const std::string& key,
                                               bool visible) {
    GC_PANEL_GUARD();
    engine::Node* effects = childOf(widget, "effectPanel");
    if (!effects) return;
    if (!widget->getProperty("decorated").isNull()) {
        effects->setVisible(visible);
        return;
    }
    if (isTutorialMode()) return;
    const auto* entry = GC::find(GC::MainSceneBuildEffectPos, std::string_view(key));
    if (!entry) return;
    effects->setVisible(visible);
    const char* places[] = {"pos1", "pos2"};
    for (std::size_t i = 0; i < entry->size(); ++i) {
        if ((*entry)[i].empty()) continue;
        engine::Node* place = effects->getChildByName(places[i]);
        if (!place) continue;
        auto clip = std::make_unique<component::UIMovieClip>(std::string((*entry)[i]));
        clip->setParent(place);
        clip->setAnchorPoint(0.5, 0.5);
        clip->play(true);
        // The list owns the clips for the panel's life; releaseAmbience leaves them alone, which
        // is why the mark on the widget can stay set across a hide.
        _decorations.push_back(std::move(clip));
    }
    widget->setProperty("decorated", true);
}

// Starts the endless up-and-down movement of a building's image, for types that have an entry in
// buildAction. The "moving" mark matters because a second start would take a position in
// mid-movement as the new base and run two movements against each other.
void MainScenePanel::createOrUpdateBuildAction(engine::Widget* widget, int buildingType) {
    GC_PANEL_GUARD();
    const auto* action = GC::find(GC::buildAction, buildingType);
    engine::Node* image = childOf(widget, "buildingBtn");
    if (!action || !image || image->getProperty("moving").asBool()) return;
    image->setProperty("moving", true);
    using namespace engine;
    // Both targets are absolute and measured from this resting position, so repeated rounds cannot
    // add up to a drift.
    const Vec2 at = image->getPosition();
    image->runAction(RepeatForever::create(Sequence::create(
        EaseIn::create(MoveTo::create(action->movT[0], {at.x, at.y + action->movY[0]}),
                       action->rate),
        EaseIn::create(MoveTo::create(action->movT[1], {at.x, at.y + action->movY[1]}),
                       action->rate))));
}

// Picks one built field site at random for the resource pop, one at a time across the city. With a
// single built site that site is used every time; with more, the last one used is passed over, so
// the pop does not come twice running from the same place.
void MainScenePanel::loopRandomFieldEffects() {
    GC_PANEL_GUARD();
    if (_resEffectRunning) return;
    std::vector<int> candidates;
    for (const auto& [site, building] : _fieldPanelMap)
        if (building.widget && building.type != 0) candidates.push_back(site);
    if (candidates.empty()) return;
    int chosen = candidates.front();
    if (candidates.size() > 1) {
        seedOnce();
        std::uniform_int_distribution<int> pick(1, LAST_SITE + 1);
        // Draws again until it hits a built site other than the last one. At least two candidates
        // exist here, so one can always qualify, provided the site indexes lie within the drawn
        // range of 1 to LAST_SITE + 1.
        for (;;) {
            const int site = pick(_random);
            auto it = _fieldPanelMap.find(site);
            if (it == _fieldPanelMap.end() || !it->second.widget || it->second.type == 0) continue;
            if (site == _lastResEffectSite) {
                if (engine::Node* effect = childOf(it->second.widget.get(), "effectPanel"))
                    effect->stopAllActions();
                continue;
            }
            chosen = site;
            break;
        }
    }
    BuildingWidget& site = _fieldPanelMap[chosen];
    // Nothing has been marked as running yet, so leaving here lets the next call draw again at
    // once, and the last site used stays as it was.
    if (site.shownType == 0 || site.shownType == 2) return;
    startResEffect(site);
}

// Starts the icon's movement and the clip for one site. The running mark set here blocks
// loopRandomFieldEffects until the clip's end callback clears it, so each way out after that point
// has to clear it too; without a "pos" node there is no clip to end, and it is cleared straight
// away.
void MainScenePanel::startResEffect(BuildingWidget& site) {
    GC_PANEL_GUARD();
    engine::Node* effect = childOf(site.widget.get(), "effectPanel");
    if (!effect) return;
    _resEffectRunning = true;
    effect->stopAllActions();
    effect->setVisible(true);
    effect->setPosition(GC::fieldEffPos);
    site.hasResEffect = true;
    showResEffect(site, site.type);
    if (engine::Node* pos = effect->getChildByName("pos")) {
        pos->removeAllChildren();
        _lastResEffectSite = site.index;
        _resClip = std::make_unique<component::UIMovieClip>(
            std::string(GC::FieldBuildEffectConf.effectName));
        _resClip->setParent(pos);
        _resClip->setAnchorPoint(0.5, 0.5);
        _resClip->setScale(GC::FieldBuildEffectConf.scale);
        using namespace engine;
        _resClip->playResEffect(
            false,
            engine::Callback::bind(
                this,
                [this] {
                    if (engine::Node* node = _resClip ? _resClip->getRootNode() : nullptr)
                        node->setVisible(true);
                    framework::logger::info("资源特效播完 playResEffect callback");
                    _resEffectRunning = false;
                    if (_resClip) _resClip->finalize();
                    _resClip.reset();
                }),
            0,
            Sequence::create(Hide::create(), DelayTime::create(GC::fieldEffEndDelay),
                             Show::create()));
    } else {
        _resEffectRunning = false;
    }
}

void MainScenePanel::showResEffect(BuildingWidget& site, int type) {
    GC_PANEL_GUARD();
    engine::Node* effect = childOf(site.widget.get(), "effectPanel");
    auto* icon = dynamic_cast<engine::ImageView*>(childOf(effect, "img"));
    component::UiServices* services = ui();
    // Stored before the checks, so the site remembers the type even when the icon cannot be drawn.
    site.resEffectType = type;
    if (!effect || !icon || !services) return;
    effect->setVisible(true);
    services->textures.updateImageView(icon,
                                       "images/mainScene/res" + std::to_string(type) + ".png");
    using namespace engine;
    // An earlier run may have been stopped halfway, so height and scale are put back to their
    // starting values before new actions begin. The x position is not animated and is read from
    // the node as it stands.
    icon->stopAllActions();
    icon->setPositionY(GC::fieldEffMov[0]);
    icon->setScale(GC::fieldEffSca[0]);
    const double x = icon->getPositionX();
    // One round waits 0.08 seconds, then grows while rising in two stages, jumps back to the
    // starting height and size, and rests. The reset at the end is needed because the targets are
    // absolute: without it the second round would have nowhere left to rise.
    auto rise = Sequence::create(
        DelayTime::create(RES_ICON_START_DELAY),
        Spawn::create(
            EaseOut::create(ScaleTo::create(GC::fieldEffDelay, GC::fieldEffSca[1]),
                            GC::fieldEffMovRate),
            Sequence::create(
                EaseOut::create(MoveTo::create(GC::fieldEffMovDelay[0], {x, GC::fieldEffMov[1]}),
                                GC::fieldEffMovRate),
                EaseOut::create(MoveTo::create(GC::fieldEffMovDelay[1], {x, GC::fieldEffMov[2]}),
                                GC::fieldEffMovRate))),
        Place::create({x, GC::fieldEffMov[0]}), ScaleTo::create(0, GC::fieldEffSca[0]),
        DelayTime::create(GC::fieldEffEndDelay));
    auto swing =
        Sequence::create(RotateTo::create(GC::fieldEffRotateDelay, GC::fieldEffRotateAncle),
                         RotateTo::create(GC::fieldEffRotateDelay, -GC::fieldEffRotateAncle));
    // Rising and swinging are separate endless actions because their rounds differ in length, and
    // they do not clash since one changes position and scale and the other rotation.
    icon->runAction(RepeatForever::create(rise));
    icon->runAction(RepeatForever::create(swing));
}

// The record's index is a site index for field types and a building ID for the rest, which decides
// the map it is looked up in. An unknown building gives no widget and neither sound nor effect.
void MainScenePanel::onShowBuildingUpEffect(const Value& record) {
    GC_PANEL_GUARD();
    const int type = static_cast<int>(record["buildingType"].asInt());
    const int index = static_cast<int>(record["index"].asInt());
    engine::Widget* widget =
        BuildingProxy::isFieldBuilding(type) ? getFieldWidget(index) : getBuildingWidget(index);
    component::UiServices* services = ui();
    if (!widget || !services) return;
    engine::Node* holder = widget->getChildByName("sp");
    // The holder is made at the first level-up and found by name afterwards, so repeated level-ups
    // do not pile up holders. The widget keeps it alive once the local reference is gone.
    if (!holder) {
        engine::RefPtr<engine::Node> made = engine::Node::create();
        made->setName("sp");
        made->setPosition(LEVEL_UP_HOLDER_AT);
        widget->addChild(made);
        holder = made.get();
    }
    if (type == BuildingTypeConfig::COMMAND && index == 1) holder->setScale(COMMAND_LEVEL_UP_SCALE);
    services->audio.playEffect(LEVEL_UP_SOUND);
    component::UICCBLayer::create(services->files, LEVEL_UP_EFFECT, holder, Value(), {}, true);
}

void MainScenePanel::enterSceneAction() {
    GC_PANEL_GUARD();
    if (_sceneMap) _sceneMap->runEnterAction(GC::centerPos);
}

// The callback is handed to the map along with the move. Without a scene map nothing moves and the
// callback is not called, so a caller must not leave anything essential waiting on it.
void MainScenePanel::moveToBuildingPanel(engine::Node* widget, const engine::Callback& then) {
    GC_PANEL_GUARD();
    if (_sceneMap) _sceneMap->moveToChild(widget, then);
}

}  // namespace game
