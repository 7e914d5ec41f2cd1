/*
 * Lets the player drag one position card onto another to swap them, or tap it. The constructor
 * registers a touch listener for the card; onTouchBegan opens a Gesture, onTouchMoved follows the
 * finger, and release or cancellation closes it, mostly through endDragAt. The card's `pos` and
 * `srcPos` properties hold the shared state: a swap exchanges them first, then tells the panel,
 * and glideTo moves each card to its `srcPos`.
 */
#include "modules/equip/panel/HeroChangeUI.h"

#include "engine/action/MoveActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Spawn.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "modules/equip/panel/EquipHeroChangePanel.h"

namespace game {

using engine::Value;
using engine::Vec2;
using engine::Widget;

// The card must already stand at its resting place, since its present position is stored as
// `srcPos` and its z order as the one to return to. With no card, no listener is registered.
HeroChangeUI::HeroChangeUI(Widget* card, EquipHeroChangePanel& panel, int pos)
    : Ref("HeroChangeUI"), _card(card), _panel(panel) {
    if (!card) return;
    _restingZ = card->getLocalZOrder();
    card->setProperty("pos", Value(pos));
    card->setProperty("srcPos", Value::list({card->getPositionX(), card->getPositionY()}));
    _listener = engine::EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(true);
    // The listener's callbacks hold a weak reference, so they neither keep this object alive nor
    // call into it once it is gone.
    engine::WeakRef<HeroChangeUI> self(this);
    _listener->onTouchBegan = [self](engine::Touch& t) {
        HeroChangeUI* ui = self.get();
        return ui && ui->onTouchBegan(t);
    };
    _listener->onTouchMoved = [self](engine::Touch& t) {
        if (HeroChangeUI* ui = self.get()) ui->onTouchMoved(t);
    };
    _listener->onTouchEnded = [self](engine::Touch& t) {
        if (HeroChangeUI* ui = self.get()) ui->onTouchEnded(t);
    };
    _listener->onTouchCancelled = [self](engine::Touch& t) {
        if (HeroChangeUI* ui = self.get()) ui->onTouchCancelled(t);
    };
    if (engine::Director* director = engine::Director::current())
        director->getTouchDispatcher().addEventListenerWithSceneGraphPriority(_listener, card);
}

HeroChangeUI::~HeroChangeUI() { finalize(); }

// May run more than once: the listener is cleared after removal, so the destructor's call does
// nothing after an explicit one.
void HeroChangeUI::finalize() {
    if (_listener) {
        if (engine::Director* director = engine::Director::current())
            director->getTouchDispatcher().removeEventListener(_listener.get());
        _listener = nullptr;
    }
    _gesture.reset();
}

int HeroChangeUI::getPos() const {
    Widget* card = getCard();
    return card ? static_cast<int>(card->getProperty("pos").asInt()) : 0;
}

Vec2 HeroChangeUI::getSrcPos() const {
    Widget* card = getCard();
    const Value at = card ? card->getProperty("srcPos") : Value();
    return {at.at(0).asReal(), at.at(1).asReal()};
}

// Touches arrive in world coordinates while card positions are in the parent's space. Without a
// parent the point is returned unchanged.
Vec2 HeroChangeUI::toParent(const Vec2& world) const {
    Widget* card = getCard();
    engine::Node* parent = card ? card->getParent() : nullptr;
    return parent ? parent->convertToNodeSpace(world) : world;
}

Vec2 HeroChangeUI::toWorld(const Vec2& inParent) const {
    Widget* card = getCard();
    engine::Node* parent = card ? card->getParent() : nullptr;
    return parent ? parent->convertToWorldSpace(inParent) : inParent;
}

bool HeroChangeUI::refused(const Vec2& p) {
    engine::Director* director = engine::Director::current();
    if (!director) return false;
    const engine::Size visible = director->getVisibleSize();
    // The bounds are uneven: 50 inside the left and bottom edges, but 10 and 50 beyond the right
    // and top ones. For a visible size of 1136 by 640, x from 50 to 1146 and y from 50 to 690 are
    // accepted.
    return p.x < EDGE_MARGIN || p.y < EDGE_MARGIN || p.x > visible.width + RIGHT_MARGIN ||
           p.y > visible.height + TOP_MARGIN;
}

bool HeroChangeUI::onTouchBegan(engine::Touch& touch) {
    Widget* card = getCard();
    // An open gesture refuses a second finger, so one card follows one touch at a time.
    if (!card || _gesture) return false;
    if (!card->isVisibleInTree() || !card->hitTest(touch.getLocation())) return false;
    if (_panel.isTouchLocked() || !_panel.isPosOpen(getPos())) return false;
    Gesture g;
    g.touchId = touch.getId();
    g.start = toParent(touch.getLocation());
    // Keeps the card from jumping to the finger. A card at (200, 100) touched at (210, 95) gives
    // (-10, 5), so a finger at (310, 95) puts it at (300, 100).
    g.grab = card->getPosition() - g.start;
    // A glide still running would go on moving the card against the finger.
    card->stopAllActions();
    card->setLocalZOrder(DRAG_Z_ORDER);
    _gesture = g;
    return true;
}

void HeroChangeUI::onTouchMoved(engine::Touch& touch) {
    Widget* card = getCard();
    if (!card || !_gesture || touch.getId() != _gesture->touchId) return;
    if (refused(touch.getLocation())) {
        if (_gesture->last) card->setPosition(*_gesture->last);
        return;
    }
    // Stored without the grab offset, because a cancelled touch hands this point to endDragAt as
    // the finger's position.
    _gesture->last = toParent(touch.getLocation());
    card->setPosition(*_gesture->last + _gesture->grab);
    _panel.markCards(card, _panel.cardAt(touch.getLocation(), card));
}

void HeroChangeUI::onTouchEnded(engine::Touch& touch) {
    if (!_gesture || touch.getId() != _gesture->touchId) return;
    endDragAt(toParent(touch.getLocation()));
}

void HeroChangeUI::onTouchCancelled(engine::Touch& touch) {
    if (!_gesture || touch.getId() != _gesture->touchId) return;
    // Without an accepted move there is no point to release at, so the card just goes back, with
    // neither a tap nor a swap.
    if (_gesture->last) {
        endDragAt(*_gesture->last);
        return;
    }
    _gesture.reset();
    if (Widget* card = getCard()) {
        card->setLocalZOrder(_restingZ);
        glideTo(card, BACK_SECONDS);
    }
}

// Needs an open gesture, which it copies and closes before calling the panel. The distance is
// taken from start to end alone, so a drag that returns to its start counts as a tap. The limit is
// exclusive: an offset of (6, 8) is exactly 10 and is a drag.
void HeroChangeUI::endDragAt(const Vec2& end) {
    Widget* card = getCard();
    const Gesture g = *_gesture;
    _gesture.reset();
    if (!card) return;
    if (end.distance(g.start) < TAP_DISTANCE) {
        card->setLocalZOrder(_restingZ);
        card->setPosition(getSrcPos());
        _panel.onCardTap(card);
        return;
    }
    // The end point is in the parent's space, while cardAt is given world points, as in
    // onTouchMoved.
    Widget* target = _panel.cardAt(toWorld(end), card);
    _panel.markCards(nullptr, nullptr);
    card->setLocalZOrder(_restingZ);
    if (!target || !_panel.isPosOpen(static_cast<int>(target->getProperty("pos").asInt()))) {
        glideTo(card, BACK_SECONDS);
        return;
    }
    // Both values are read before either is written. Cards at positions 2 and 5 then hold 5 and 2,
    // and each one's resting place is the other's old one.
    const Value homeA = card->getProperty("srcPos"), homeB = target->getProperty("srcPos");
    card->setProperty("srcPos", homeB);
    target->setProperty("srcPos", homeA);
    const Value posA = card->getProperty("pos"), posB = target->getProperty("pos");
    card->setProperty("pos", posB);
    target->setProperty("pos", posA);
    // Holds the target through the panel's two callbacks, so the pointer is still valid for the
    // glide below.
    engine::RefPtr<Widget> keepTarget(target);
    _panel.onCardSwap(card);
    _panel.onCardSwap(target);
    glideTo(card, DROPPED_SECONDS);
    glideTo(target, BACK_SECONDS);
}

// Reads `srcPos` when called, so a swap has to be written first. Stopping earlier actions leaves
// one movement in charge, and the scale returns to 1 along with the move.
void HeroChangeUI::glideTo(Widget* card, double seconds) {
    const Value at = card->getProperty("srcPos");
    card->stopAllActions();
    card->runAction(engine::Spawn::create(
        engine::MoveTo::create(seconds, Vec2{at.at(0).asReal(), at.at(1).asReal()}),
        engine::ScaleTo::create(seconds, 1)));
}

}  // namespace game
