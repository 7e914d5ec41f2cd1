/*
 * Shows a running battle and passes the player's touches back to it. The setters and update
 * methods write the background, round number, camp names and health totals into widgets found by
 * path, and a widget that is missing is mostly just skipped. Health is kept per camp in _camps,
 * and refreshCamp redraws it after every change. The map's slot anchors are prepared once in
 * initPanel and reset by onRestPanel, while the buttons act on the battle, the engine clock and
 * the puppets.
 */
#include "modules/battle/panel/BattlePanel.h"

#include <algorithm>

#include "component/ComponentUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/ServerNumbers.h"
#include "game/GameOf.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/BattleProxy.h"
#include "modules/battle/core/Battle.h"
#include "modules/battle/core/Puppet.h"
#include "modules/battle/core/const/BattleConstants.h"

namespace game {

namespace {

// Each number names the map child "indexPanel" plus that number. The ones digits 1 to 6 are the
// places that AttackAction accepts for area effects.
constexpr int STACK_SLOTS[] = {11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26};
constexpr int COUNSELLOR_SLOTS[] = {19, 29};
// The scale falls with height: an anchor at y 0 gets 1.2, and one at y 500 gets 1.2 - 0.0006 * 500
// = 0.9.
constexpr double DEPTH_SCALE_BOTTOM = 1.2;
constexpr double DEPTH_SCALE_PER_UNIT = 0.0006;
// The two tops are 320 apart, so a counsellor is drawn before a stack as long as its anchor is
// less than 320 higher. At y 300 it gets 1280 - 300 = 980, while a stack at y 100 gets 860.
constexpr int STACK_Z_TOP = 960;
constexpr int COUNSELLOR_Z_TOP = 1280;

engine::Node* anchorOf(engine::Node* map, int slot) {
    return map ? map->getChildByName("indexPanel" + std::to_string(slot)) : nullptr;
}

// Lower anchors are drawn in front and larger; counsellors stand before every stack.
void resetAnchor(engine::Node* anchor, bool first, int zTop) {
    if (!anchor) return;
    const engine::Vec2 at = anchor->getPosition();
    // The source position and the scale are taken on the first run only; later resets leave both
    // as they are. The draw order below is worked out from the current position each time.
    if (first) {
        anchor->setProperty("srcPos", engine::Value::map({{"x", at.x}, {"y", at.y}}));
        anchor->setScale(DEPTH_SCALE_BOTTOM - DEPTH_SCALE_PER_UNIT * at.y);
    }
    anchor->setLocalZOrder(zTop - static_cast<int>(at.y));
    if (engine::Node* info = anchor->getChildByName("infoPanel")) info->setVisible(false);
    anchor->setVisible(false);
}

// initPanel passes true for first, and onRestPanel passes false between battles.
void initMapPanel(engine::Node* map, bool first) {
    for (int slot : STACK_SLOTS) resetAnchor(anchorOf(map, slot), first, STACK_Z_TOP);
    for (int slot : COUNSELLOR_SLOTS) resetAnchor(anchorOf(map, slot), first, COUNSELLOR_Z_TOP);
}

// Swaps a button's two pictures; a missing button or picture is skipped.
void showOne(engine::Node* button, const char* shown, const char* hidden) {
    if (!button) return;
    if (engine::Node* on = button->getChildByName(shown)) on->setVisible(true);
    if (engine::Node* off = button->getChildByName(hidden)) off->setVisible(false);
}

// For "hpTxt" and camp 1 this gives "headPanel/hpTxt1".
std::string campWidget(const char* name, int camp) {
    return std::string("headPanel/") + name + std::to_string(camp);
}

// Guards the index into _camps: the health setters check it before they touch the array, and
// refreshCamp relies on that check.
bool isCamp(int camp) {
    return camp == battleCore::BattleCamp::Left || camp == battleCore::BattleCamp::Right;
}

}  // namespace

void BattlePanel::initPanel() {
    BasicPanel::initPanel();
    for (const char* strip : {"bgPanel/frontPanel", "bgPanel/backPanel"}) {
        if (engine::Node* node = child(strip)) node->setVisible(false);
    }
    initMapPanel(child("mapPanel"), true);
    // Image_normal is the picture up while the clock is accelerated, and Image_x the one at normal
    // speed. The first state therefore fits a replay that starts accelerated.
    showOne(child("downPanel/accelerateBtn"), "Image_normal", "Image_x");
}

void BattlePanel::registerEvents() {
    if (auto* skip = child("downPanel/skipBtn"))
        addTouchEventListener(skip, take<&BattlePanel::onSkipBtnTouch>());
    if (auto* speed = child("downPanel/accelerateBtn"))
        addTouchEventListener(speed, take<&BattlePanel::onAccelerateBtnTouch>());
    if (auto* watch = child("downPanel/watchNameBtn"))
        addTouchEventListener(watch, take<&BattlePanel::onWatchNameBtnTouch>());
}

// Drops the red bars and the battle before the base class finalizes. refreshCamp would make a red
// bar anew if it found none.
void BattlePanel::finalize() {
    for (CampHealth& camp : _camps) camp.redBar = nullptr;
    _battle = nullptr;
    BasicPanel::finalize();
}

void BattlePanel::setCurBattle(battleCore::Battle* battle) {
    GC_PANEL_GUARD();
    _battle = battle;
}

engine::Node* BattlePanel::getMapPanel() {
    GC_PANEL_GUARD(nullptr);
    return child("mapPanel");
}

void BattlePanel::onUpdateMap(int background) {
    GC_PANEL_GUARD();
    auto* image = child<engine::ImageView>("bgPanel/bgImg");
    Game* game = gameOf(getView().getState());
    if (!image || !game) return;
    char file[64];
    // The number is put into the file name pattern; snprintf cuts a longer result to fit the
    // buffer, so it cannot overrun.
    std::snprintf(file, sizeof file, BACKGROUND_FILE, background);
    const engine::Size size = game->uiServices().textures.updateImageViewFile(
        image, file + std::string(TextureManager::bg_type));
    image->setContentSize(size);
    // Centred on the first successful load only, so later backgrounds change the picture and size
    // but keep the position. A call that returned early above leaves the flag unset, and the next
    // one still centres.
    if (!_mapLoaded) framework::NodeUtils::adaptiveXCenter(image, size);
    _mapLoaded = true;
}

void BattlePanel::onUpdateRound(int round) {
    GC_PANEL_GUARD();
    setText("headPanel/roundTxt", std::to_string(round));
}

void BattlePanel::setNameByCamp(const std::string& name, int camp) {
    GC_PANEL_GUARD();
    setText(campWidget("nameTxt", camp), name);
}

// Also refills the current total, so the camp starts at 100 percent whatever it had before.
void BattlePanel::setMaxHpByCamp(int64_t total, int camp) {
    GC_PANEL_GUARD();
    if (!isCamp(camp)) return;
    _camps[camp].max = total;
    _camps[camp].cur = total;
    refreshCamp(camp);
}

void BattlePanel::cutHpByCamp(int64_t amount, int camp) {
    GC_PANEL_GUARD();
    if (!isCamp(camp)) return;
    // Heals and hits of a hostile record must not take the total past what its label holds.
    CampHealth& health = _camps[camp];
    // A positive amount lowers the total and a negative one raises it: from 500, an amount of 800
    // gives 0 and -200 gives 700. The upper limit is MAX_HP and not the camp's own max, so healing
    // can lift the total above its starting value.
    health.cur = std::clamp<int64_t>(framework::ServerNumbers::sub(health.cur, amount), 0,
                                     battleCore::BattleRecord::MAX_HP);
    refreshCamp(camp);
}

// Expects a camp that has passed isCamp. The label and main bar are set first, so they are right
// even when the red bar cannot be made.
void BattlePanel::refreshCamp(int camp) {
    GC_PANEL_GUARD();
    CampHealth& health = _camps[camp];
    setText(campWidget("hpTxt", camp), std::to_string(health.cur));
    // The work is done in double, so the product cannot overflow an integer and the fraction is
    // kept: 300 of 1200 gives 25. A max of 0 gives 0 instead of a division by zero.
    const double percent = health.max == 0 ? 0
                                           : std::max(0.0, static_cast<double>(health.cur) * 100 /
                                                               static_cast<double>(health.max));
    if (auto* bar = child<engine::LoadingBar>(campWidget("hpBar", camp))) bar->setPercent(percent);
    // Made on the first refresh that finds both the game and the widget, then reused; until then
    // each refresh tries again.
    if (!health.redBar) {
        Game* game = gameOf(getView().getState());
        auto* red = child<engine::LoadingBar>(campWidget("hpBar", camp) + "_red");
        if (!game || !red) return;
        health.redBar = component::ComponentUtils::addProgressbar(game->uiServices(), red,
                                                                  RED_BAR_IMAGE, RED_BAR_SECONDS);
    }
    component::ComponentUtils::setPercent(health.redBar.get(), percent);
}

void BattlePanel::hideSkipBtn() {
    GC_PANEL_GUARD();
    for (const char* path :
         {"downPanel/skipBtn", "downPanel/accelerateBtn", "downPanel/watchNameBtn", "headPanel"}) {
        if (engine::Node* node = child(path)) node->setVisible(false);
    }
}

// Every battle starts with the numbers shown, whatever the last one ended on.
void BattlePanel::showSkipBtn() {
    GC_PANEL_GUARD();
    for (const char* path :
         {"downPanel/skipBtn", "downPanel/accelerateBtn", "downPanel/watchNameBtn", "headPanel"}) {
        if (engine::Node* node = child(path)) node->setVisible(true);
    }
    // The flag and the picture are reset together, because the next touch flips the flag and picks
    // the picture from it.
    _watchName = false;
    showOne(child("downPanel/watchNameBtn"), "watchNameImg", "watchNumImg");
}

// showSkipBtn shows this button too, so a caller that wants it hidden has to call this afterwards.
void BattlePanel::hideAccelerateBtn() {
    GC_PANEL_GUARD();
    if (engine::Node* speed = child("downPanel/accelerateBtn")) speed->setVisible(false);
}

void BattlePanel::showAccelerateBtn() {
    GC_PANEL_GUARD();
    if (engine::Node* speed = child("downPanel/accelerateBtn")) speed->setVisible(true);
}

void BattlePanel::stopAllActions() {
    GC_PANEL_GUARD();
    for (const char* strip : {"bgPanel/frontPanel", "bgPanel/backPanel"}) {
        if (engine::Node* node = child(strip)) node->stopAllActions();
    }
}

// Readies the map for another battle: anchors are hidden again and names cleared. The health
// totals stay until setMaxHpByCamp replaces them.
void BattlePanel::onRestPanel() {
    GC_PANEL_GUARD();
    initMapPanel(child("mapPanel"), false);
    setText(campWidget("nameTxt", battleCore::BattleCamp::Left), "");
    setText(campWidget("nameTxt", battleCore::BattleCamp::Right), "");
}

void BattlePanel::onSkipBtnTouch() {
    GC_PANEL_GUARD();
    // The battle may already be gone when the button is touched; the touch then does nothing.
    if (battleCore::Battle* battle = _battle.get()) battle->onSkipBattle();
}

// The director starts each replay at its own accelerated scale; the button
// switches between normal speed and double speed and remembers the choice.
void BattlePanel::onAccelerateBtnTouch() {
    GC_PANEL_GUARD();
    Services* s = getView().services();
    auto* battles = proxy<BattleProxy>();
    if (!s || !battles) return;
    engine::Clock& clock = s->clock();
    engine::Node* speed = child("downPanel/accelerateBtn");
    // The clock's actual scale decides, not the stored choice, so the first touch in an
    // accelerated replay always slows it down. The proxy, the clock and the picture are then
    // changed together to stay in step.
    if (clock.timeScale() > 1) {
        battles->setAaccelerate(false);
        clock.setTimeScale(1);
        showOne(speed, "Image_x", "Image_normal");
    } else {
        battles->setAaccelerate(true);
        clock.setTimeScale(ACCELERATED_SCALE);
        showOne(speed, "Image_normal", "Image_x");
    }
}

void BattlePanel::onWatchNameBtnTouch() {
    GC_PANEL_GUARD();
    _watchName = !_watchName;
    // The picture shows what the next touch will bring: watchNumImg while names are up,
    // watchNameImg while numbers are.
    if (_watchName) {
        showOne(child("downPanel/watchNameBtn"), "watchNumImg", "watchNameImg");
    } else {
        showOne(child("downPanel/watchNameBtn"), "watchNameImg", "watchNumImg");
    }
    engine::Node* map = child("mapPanel");
    // Only the twelve stack slots are visited; counsellors keep their display.
    for (int slot : STACK_SLOTS) {
        engine::Node* anchor = anchorOf(map, slot);
        if (!anchor) continue;
        // The puppet is found through the anchor's "puppet" property. The cast gives null for an
        // object of another type, and that slot is passed over.
        if (auto* puppet =
                dynamic_cast<battleCore::Puppet*>(anchor->getProperty("puppet").asObject()))
            puppet->setHeroNameVisible(_watchName);
    }
}

}  // namespace game
