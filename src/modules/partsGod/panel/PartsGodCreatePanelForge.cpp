// The forge of PartsGodCreatePanel: the wall flying in, the forge's effects,
// the reveal of the drawn prizes and their return.
#include "engine/action/Actions.h"
#include "framework/module/BasicView.h"
#include "framework/utils/NodeUtils.h"
#include "game/manager/Services.h"
#include "game/manager/access/ActivityAccess.h"
#include "modules/partsGod/panel/PartsGodCreatePanel.h"

namespace game {

using engine::FiniteTimeAction;
using engine::RefPtr;
using engine::Value;

namespace {

// How far above the straight line a prize's flight bows.
constexpr double CURVE_RISE = 160;

}  // namespace

// Gives the centre of the target widget in the container's own coordinates. The point goes through
// world space because target and container may sit under different parents; a missing target or
// container gives (0, 0).
engine::Vec2 PartsGodCreatePanel::forgeIn(const engine::Node* container) {
    GC_PANEL_GUARD(engine::Vec2());
    const engine::Widget* target = child(TARGET);
    if (!target || !container) return {};
    const engine::Size size = target->getContentSize();
    return container->convertToNodeSpace(target->convertToWorldSpace({size.width / 2, size.height / 2}));
}

// Draws from [0, 1), so a duration may be 0 but never reaches a full second. Seeding waits for the
// first call and happens once.
double PartsGodCreatePanel::randomSeconds() {
    GC_PANEL_GUARD(0.0);
    if (!_randomSeeded) {
        _randomSeeded = true;
        // One seed from the shared generator: runs repeat under a fixed seed.
        if (Services* services = getView().services()) _random.seed(services->random()());
    }
    return std::uniform_real_distribution<double>(0, 1)(_random);
}

// Sends a prize back to the forge. The fade runs first, so the jump to the forge and the shrinking
// happen while the widget is invisible. `then` runs as the last step; a slot without a widget
// returns early and does not call it.
void PartsGodCreatePanel::park(Slot& slot, double fade, const engine::Callback& then) {
    GC_PANEL_GUARD();
    if (!slot.widget) return;
    slot.widget->stopAllActions();
    std::vector<RefPtr<FiniteTimeAction>> steps{engine::FadeOut::create(fade), engine::Place::create(slot.forge),
                                                engine::ScaleTo::create(0, PARKED_SCALE)};
    if (then) steps.push_back(engine::CallFunc::create(then));
    slot.widget->runAction(engine::Sequence::create(std::move(steps)));
}

// Starts a forge. The reply is only stored here, since onFinallyGetReward reads it later, at the
// end of a chain of actions and timers. The bottom bar and the close button stay off until
// onHideGiftPanelHandle turns them on again.
void PartsGodCreatePanel::onGetRewardResp(const Value& reply) {
    GC_PANEL_GUARD();
    framework::setShown(child(RANK_BTN), false);
    framework::setShown(child(BOTTOM), false);
    setCloseBtnStatus(false);
    _rewardData = reply;
    for (int n = 1; n <= WALL_SLOTS; ++n) {
        Slot& slot = _wall[n - 1];
        if (!slot.widget) continue;
        slot.widget->stopAllActions();
        // The last slot alone carries the step to onWallIn, so the chain goes on once per forge.
        // It flies without a wait and at normal speed, for the fixed LAST_FLIGHT.
        const bool last = n == WALL_SLOTS;
        const engine::Vec2 rise{0, CURVE_RISE};
        // The two control points sit straight above the ends, which bends the path upwards. From
        // home (100, 50) to forge (300, 200) they are (100, 210) and (300, 360), and halfway the
        // prize is 120 above the straight line, three quarters of the rise.
        auto flight = engine::BezierTo::create(last ? LAST_FLIGHT : randomSeconds(),
                                               {slot.home + rise, slot.forge + rise, slot.forge});
        if (last) {
            slot.widget->runAction(engine::Sequence::create(
                flight, engine::Hide::create(),
                engine::CallFunc::create(take<&PartsGodCreatePanel::onWallIn>())));
            continue;
        }
        auto run = engine::Sequence::create(engine::DelayTime::create(n == 1 ? FIRST_WAIT : DELAYS[n - 1]),
                                            flight, engine::Hide::create());
        // Speed divides the wait as well as the flight: for n = 3 the factor is 6, so a flight
        // drawn as 0.6 seconds lasts 0.1. Later slots therefore run through their sequence faster.
        slot.widget->runAction(engine::Speed::create(run, 2.0 * n));
    }
}

// Makes a clip centred on the forge anchor and hands its ownership to the caller. Without an
// anchor the clip is still made, with a null parent and no position set.
std::unique_ptr<component::UIMovieClip> PartsGodCreatePanel::forgeClip(const char* name) {
    GC_PANEL_GUARD(nullptr);
    auto clip = std::make_unique<component::UIMovieClip>(name);
    engine::Widget* anchor = child(FORGE_ANCHOR);
    clip->setParent(anchor);
    if (anchor) clip->setPosition(anchor->getContentSize().width / 2, anchor->getContentSize().height / 2);
    return clip;
}

// Runs when the last wall prize has landed. The wall's container is hidden as a whole; onGiftBack
// shows it again.
void PartsGodCreatePanel::onWallIn() {
    GC_PANEL_GUARD();
    framework::setShown(child(WALL), false);
    // The hit clip is made once and reused by later forges, hiding itself when it ends, while the
    // two looping clips are made anew for each forge.
    if (!_handles) _handles = forgeClip(FORGE_HIT_CLIP);
    if (_handles) {
        _handles->setVisible(true);
        _handles->play(false, engine::Callback::bind(this, [this] { _handles->setVisible(false); }, "forge hit"));
    }
    // The loops start by timer and do not wait for the hit clip to end, so the two may overlap.
    if (Services* services = getView().services())
        services->timerManager().addOnce(LOOPS_DELAY_MS, take<&PartsGodCreatePanel::startForgeLoops>(), this);
}

// Starts the two looping clips, which go on through the reveal until dropForgeLoops lets them go.
// Assigning the new clips also frees those left from before.
void PartsGodCreatePanel::startForgeLoops() {
    GC_PANEL_GUARD();
    _textureCycle = forgeClip(FORGE_GLOW_CLIP);
    _handlesCycle = forgeClip(FORGE_HAMMER_CLIP);
    for (auto* clip : {_textureCycle.get(), _handlesCycle.get()}) {
        if (clip) clip->play(true);
    }
    if (Services* services = getView().services())
        services->timerManager().addOnce(REVEAL_DELAY_MS, take<&PartsGodCreatePanel::onFinallyGetReward>(), this);
}

void PartsGodCreatePanel::dropForgeLoops() {
    GC_PANEL_GUARD();
    _textureCycle.reset();
    _handlesCycle.reset();
}

// Chooses the reveal by the number of ids in the reply, not by the kind of forge asked for. Only
// exactly TEN_SLOTS ids take the ten layout; another count above 0 shows just the first id. An
// empty list goes straight to the confirm button, so the player is not left waiting for a reveal.
void PartsGodCreatePanel::onFinallyGetReward() {
    GC_PANEL_GUARD();
    const Value ids = _rewardData["rewardId"];
    if (ids.size() == TEN_SLOTS) {
        revealTen();
    } else if (ids.size() > 0) {
        revealSingle();
    } else {
        showConfirm();
    }
}

// Flies the ten prizes out of the forge. No start point is set here: the slots begin from where
// park left them, at the forge, transparent and at PARKED_SCALE.
void PartsGodCreatePanel::revealTen() {
    GC_PANEL_GUARD();
    const Value ids = _rewardData["rewardId"];
    framework::setShown(child(GIFT_TEN), true);
    framework::setShown(child(GIFT_SINGLE), false);
    for (int n = 1; n <= TEN_SLOTS; ++n) {
        Slot& slot = _ten[n - 1];
        if (!slot.widget) continue;
        showPrize(slot, ids.at(n - 1), true);
        slot.widget->stopAllActions();
        slot.widget->setVisible(true);
        const bool last = n == TEN_SLOTS;
        auto flashed = engine::Callback::bind(
            this, [this, n, last] {
                // Only the last slot's flash leads on to onTenFlashed, so the confirm timer is
                // started once and not once per prize.
                flash(_ten[n - 1], last ? take<&PartsGodCreatePanel::onTenFlashed>() : engine::Callback());
            },
            "ten reveal");
        // The fade finishes before the flight begins; moving and growing then share one duration
        // and end together at home in full size.
        slot.widget->runAction(engine::Sequence::create(
            engine::DelayTime::create(REVEAL_DELAYS[n - 1]), engine::FadeIn::create(FADE_IN),
            engine::Spawn::create(engine::MoveTo::create(TEN_FLIGHT, slot.home),
                                  engine::ScaleTo::create(TEN_FLIGHT, 1)),
            engine::CallFunc::create(flashed)));
    }
}

void PartsGodCreatePanel::revealSingle() {
    GC_PANEL_GUARD();
    framework::setShown(child(GIFT_SINGLE), true);
    framework::setShown(child(GIFT_TEN), false);
    if (!_single.widget) return;
    showPrize(_single, _rewardData["rewardId"].at(0), true);
    _single.widget->stopAllActions();
    // Drawn once and used for both the move and the scaling, because two draws would let the prize
    // reach its place and its size at different times.
    const double flight = randomSeconds();
    auto flashed = engine::Callback::bind(
        this, [this] { flash(_single, take<&PartsGodCreatePanel::showConfirm>()); }, "single reveal");
    _single.widget->runAction(engine::Sequence::create(
        engine::FadeIn::create(FADE_IN),
        engine::Spawn::create(engine::MoveTo::create(flight, _single.home), engine::ScaleTo::create(flight, 1)),
        engine::DelayTime::create(SINGLE_WAIT), engine::CallFunc::create(flashed)));
}

// Plays the flash over a slot, making its clip on first use and keeping it in the slot. The slot
// must have a widget, which both reveals check before they get here.
void PartsGodCreatePanel::flash(Slot& slot, const engine::Callback& then) {
    GC_PANEL_GUARD();
    if (!slot.flash) {
        slot.flash = std::make_unique<component::UIMovieClip>(FLASH_CLIP);
        slot.flash->setParent(slot.widget);
        const engine::Size size = slot.widget->getContentSize();
        slot.flash->setPosition(size.width / 2, size.height / 2);
    }
    component::UIMovieClip* clip = slot.flash.get();
    clip->setVisible(true);
    // The callback holds the clip by bare pointer, which stays good while the slot keeps its clip.
    // `then` is captured by value because the caller's argument may be gone by the time the flash
    // ends.
    clip->play(false, engine::Callback::bind(
                          this,
                          [clip, then] {
                              clip->setVisible(false);
                              if (then) then();
                          },
                          "reveal flash"));
}

void PartsGodCreatePanel::onTenFlashed() {
    GC_PANEL_GUARD();
    if (Services* services = getView().services())
        services->timerManager().addOnce(CONFIRM_DELAY_MS, take<&PartsGodCreatePanel::showConfirm>(), this);
}

void PartsGodCreatePanel::showConfirm() {
    GC_PANEL_GUARD();
    framework::setShown(child(SURE_BTN), true);
}

// Leaves the reveal and starts the way back to the wall. The bottom bar returns at once, but its
// forge buttons stay hidden until showButtonsBack, so no new forge can be started from them during
// the return.
void PartsGodCreatePanel::onHideGiftPanelHandle() {
    GC_PANEL_GUARD();
    framework::setShown(child(BOTTOM), true);
    setCloseBtnStatus(true);
    for (const char* hidden : {SURE_BTN, FREE_BTN, ONE_BTN, TEN_BTN}) framework::setShown(child(hidden), false);
    dropForgeLoops();
    const engine::Callback back = take<&PartsGodCreatePanel::onGiftBack>();
    // The prizes to park are chosen by the forge that was sent, whereas the reveal went by the
    // count of ids.
    if (_sendType == TEN_FORGE) {
        // DELAYS serves as the fade length here. The callback hangs on slot 1 alone, so onGiftBack
        // runs once, when that slot is parked, whatever the other fades take.
        for (int n = 1; n <= TEN_SLOTS; ++n) park(_ten[n - 1], DELAYS[n - 1], n == 1 ? back : engine::Callback());
    } else {
        park(_single, DELAYS[0], back);
    }
}

// Rebuilds the wall. The flight left each prize hidden at the forge, so its position and
// visibility are both restored, and opacity goes to 0 first to give the fade something to raise.
void PartsGodCreatePanel::onGiftBack() {
    GC_PANEL_GUARD();
    framework::setShown(child(WALL), true);
    framework::setShown(child(GIFT_SINGLE), false);
    framework::setShown(child(GIFT_TEN), false);
    for (Slot& slot : _wall) {
        if (!slot.widget) continue;
        slot.widget->stopAllActions();
        slot.widget->setPosition(slot.home);
        slot.widget->setVisible(true);
        slot.widget->setOpacity(0);
        // Each prize draws its own fade length, so the wall comes back unevenly; the buttons
        // follow on a fixed timer instead of waiting for these fades.
        slot.widget->runAction(engine::FadeIn::create(randomSeconds()));
    }
    if (Services* services = getView().services())
        services->timerManager().addOnce(BUTTONS_DELAY_MS, take<&PartsGodCreatePanel::showButtonsBack>(), this);
}

// Ends the cycle: either the free button or the single one is shown, never both, next to the ten
// and rank buttons.
void PartsGodCreatePanel::showButtonsBack() {
    GC_PANEL_GUARD();
    framework::setShown(child(FREE_BTN), _isPlayFree);
    framework::setShown(child(ONE_BTN), !_isPlayFree);
    if (!_isPlayFree) {
        // Only a reveal uses the mark up: a refused free forge leaves it on the record.
        auto* activities = proxy<ActivityAccess>();
        Value record = activities ? activities->getPartsGodInfos() : Value();
        if (record.isMap()) record.erase("ordnanceTime");
    }
    framework::setShown(child(TEN_BTN), true);
    framework::setShown(child(RANK_BTN), true);
}

}  // namespace game
