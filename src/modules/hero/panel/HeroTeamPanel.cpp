/*
 * Lets the player drag one slot widget onto another and asks the server to swap the two positions.
 * Widgets keep their layout index for life, while _slotOf says which widget stands on each home,
 * so positions and widgets must not be mixed up. A touch opens a Drag, moves shift the widget, and
 * the release goes to dropAt, which either puts it back or sends the moves and sets the lock.
 * onPosChangeUpdate then settles the pair, and onShowHandler or onReconnect clears a swap that got
 * no answer.
 */
#include "modules/hero/panel/HeroTeamPanel.h"

#include <cmath>

#include "component/UIIcon.h"
#include "component/hero/HeroLook.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/proxy/HeroProxy.h"

namespace game {

using engine::Value;
using engine::Vec2;
using engine::Widget;

namespace {

std::string slotLabel(int pos) { return std::to_string(pos) + "号位"; }

}  // namespace

// The listeners leave the dispatcher before the base class is finalized, so no touch reaches a
// panel being torn down. Index 0 is never filled, hence the null checks.
void HeroTeamPanel::finalize() {
    for (auto& listener : _listeners) {
        if (!listener) continue;
        if (engine::Director* director = engine::Director::current())
            director->getTouchDispatcher().removeEventListener(listener.get());
        listener = nullptr;
    }
    for (auto& icon : _icons) {
        if (icon) icon->finalize();
        icon = nullptr;
    }
    BasicPanel::finalize();
}

void HeroTeamPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE);
    setLocalZOrder(PanelLayer::UI_Z_ORDER_1);
    // The callbacks hold the panel weakly: the panel owns the listeners, so a strong reference
    // would form a cycle, and a touch after its end simply finds null.
    engine::WeakRef<HeroTeamPanel> self(this);
    for (int i = 1; i <= POSITIONS; ++i) {
        Widget* widget = child("mainPanel/Img" + std::to_string(i));
        if (!widget) continue;
        _widgets[i] = widget;
        _slotOf[i] = i;
        // Homes are read once, before a drag can move a widget, and stay fixed; only _slotOf
        // changes afterwards.
        _homes[i] = widget->getPosition();
        auto listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // A hidden dialog's slots take no touch: its operations would only log.
        listener->onTouchBegan = [self, i](engine::Touch& t) {
            HeroTeamPanel* panel = self.get();
            return panel && panel->isVisible() && panel->onTouchBegan(i, t);
        };
        listener->onTouchMoved = [self](engine::Touch& t) {
            if (HeroTeamPanel* panel = self.get()) panel->onTouchMoved(t);
        };
        listener->onTouchEnded = [self](engine::Touch& t) {
            if (HeroTeamPanel* panel = self.get()) panel->onTouchEnded(t);
        };
        // A cancelled touch counts as a release, so the slot is never left hanging off its home.
        listener->onTouchCancelled = listener->onTouchEnded;
        if (engine::Director* director = engine::Director::current())
            director->getTouchDispatcher().addEventListenerWithSceneGraphPriority(listener, widget);
        _listeners[i] = listener;
    }
    if (_widgets[1]) _tolerance = _widgets[1]->getContentSize();
}

void HeroTeamPanel::onClosePanelHandler() { hide(); }

// The old drag and pending pair are dropped before the slots are put back and redrawn. _slotOf is
// kept, since initPosView draws by position and any order of widgets will do.
void HeroTeamPanel::onShowHandler(const Value& openFlags) {
    _awaiting = false;
    _drag.reset();
    _dragged = _target = 0;
    for (int pos = 1; pos <= POSITIONS; ++pos) putBack(pos);
    initPosView(openFlags);
}

Value HeroTeamPanel::heroOn(int pos) {
    GC_PANEL_GUARD(Value());
    const auto* heroes = proxy<HeroProxy>();
    return heroes ? heroes->getHeroInfoWithPos(pos) : Value();
}

Widget* HeroTeamPanel::getSlot(int pos) {
    GC_PANEL_GUARD(nullptr);
    // A position whose widget was missing at init still maps to index 0, which holds no widget, so
    // it also gives null.
    return pos >= 1 && pos <= POSITIONS ? _widgets[_slotOf[pos]].get() : nullptr;
}

Vec2 HeroTeamPanel::getHome(int pos) {
    GC_PANEL_GUARD(Vec2{});
    return pos >= 1 && pos <= POSITIONS ? _homes[pos] : Vec2{};
}

bool HeroTeamPanel::isAwaitingSwap() {
    GC_PANEL_GUARD(false);
    return _awaiting;
}

void HeroTeamPanel::putBack(int pos) {
    GC_PANEL_GUARD();
    if (Widget* widget = getSlot(pos)) {
        widget->setPosition(_homes[pos]);
        widget->setLocalZOrder(0);
    }
}

void HeroTeamPanel::initPosView(const Value& openFlags) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    component::UiServices& services = game->uiServices();
    for (int pos = 1; pos <= POSITIONS; ++pos) {
        auto* frame = dynamic_cast<engine::ImageView*>(getSlot(pos));
        if (!frame) continue;
        // Icons are kept by layout index, not by position, because each is built on its own
        // widget's holder and travels with it.
        const int index = _slotOf[pos];
        // The flags count from 0 and positions from 1: position 3 reads element 2.
        _open[pos] = openFlags.at(static_cast<std::size_t>(pos - 1)).asBool();
        // Only an open slot is dragged (onTouchBegan); the widget itself takes no touch.
        services.textures.updateImageView(frame, SLOT_FRAME);
        auto* picture = child<engine::ImageView>(frame, "slotImg");
        Widget* holder = child(frame, "iconPanel");
        const Value hero = heroOn(pos);
        // A closed position is drawn locked even if a hero is recorded on it.
        const bool held = _open[pos] && !hero.isNull();
        if (holder) holder->setVisible(held);
        if (picture) picture->setVisible(!held);
        if (held && holder) {
            services.textures.updateImageView(frame, SLOT_HELD);
            const Value record = component::HeroLook::iconRecord(hero["heroId"].asInt());
            // The icon is built the first time its widget holds a hero and only fed new data
            // later; when the hero leaves, hiding the holder hides it.
            if (!_icons[index]) {
                component::UIIconOptions options;
                options.showCount = false;
                _icons[index] = engine::make<component::UIIcon>(services, holder, record, options);
                _icons[index]->setTouchEnabled(false);
                _icons[index]->setScale(ICON_SCALE);
                const engine::Size size = holder->getContentSize();
                _icons[index]->setPosition(size.width / 2, size.height / 2);
            } else {
                _icons[index]->updateData(record);
            }
        } else if (picture) {
            services.textures.updateImageView(
                picture, _open[pos] ? "images/hero/" + std::to_string(pos) + ".png"
                                    : std::string(SLOT_LOCKED));
        }
        setText(frame, "nameLab", _open[pos] ? slotLabel(pos) : LOCKED_LABEL);
    }
}

bool HeroTeamPanel::onTouchBegan(int widgetIndex, engine::Touch& touch) {
    GC_PANEL_GUARD(false);
    if (_awaiting || _drag) return false;
    Widget* widget = _widgets[widgetIndex].get();
    if (!widget || !widget->isVisibleInTree() || !widget->hitTest(touch.getLocation()))
        return false;
    // Finds the position the touched widget stands on now. If none matches, slot stays 0, and
    // _open[0] is never set, so the touch is refused.
    int slot = 0;
    for (int pos = 1; pos <= POSITIONS; ++pos)
        if (_slotOf[pos] == widgetIndex) slot = pos;
    if (!_open[slot]) return false;
    engine::Node* parent = widget->getParent();
    // The starting point is kept in the parent's space, the same space as the homes, so the two
    // can be added and subtracted.
    _drag = Drag{touch.getId(), slot,
                 parent ? parent->convertToNodeSpace(touch.getLocation()) : Vec2{}};
    widget->setLocalZOrder(DRAG_Z);
    return true;
}

void HeroTeamPanel::onTouchMoved(engine::Touch& touch) {
    GC_PANEL_GUARD();
    if (!_drag || touch.getId() != _drag->touchId) return;
    Widget* widget = _widgets[_slotOf[_drag->slot]].get();
    engine::Node* parent = widget ? widget->getParent() : nullptr;
    if (!parent) return;
    // Home plus the whole way travelled, so nothing drifts and the widget does not jump to the
    // finger: home (100, 200), began (110, 210), now (160, 190) gives (150, 180).
    widget->setPosition(_homes[_drag->slot] +
                        (parent->convertToNodeSpace(touch.getLocation()) - _drag->began));
}

void HeroTeamPanel::onTouchEnded(engine::Touch& touch) {
    GC_PANEL_GUARD();
    if (!_drag || touch.getId() != _drag->touchId) return;
    // Applies the release point first, so the drop is judged where the finger left. The drag is
    // reset only after dropAt, which still reads its slot.
    onTouchMoved(touch);
    Widget* widget = _widgets[_slotOf[_drag->slot]].get();
    if (widget) dropAt(widget->getPosition());
    _drag.reset();
}

// Picks the lowest open position whose home is nearer than one slot size on both axes. With a slot
// of 100 by 120, a drop 60 across and 110 down from a home hits it, while one 100 across misses.
void HeroTeamPanel::dropAt(const Vec2& place) {
    GC_PANEL_GUARD();
    const int dragged = _drag->slot;
    int target = 0;
    for (int pos = 1; pos <= POSITIONS && target == 0; ++pos) {
        if (!_open[pos] || pos == dragged) continue;
        if (std::abs(_homes[pos].x - place.x) < _tolerance.width &&
            std::abs(_homes[pos].y - place.y) < _tolerance.height)
            target = pos;
    }
    const Value targetHero = target ? heroOn(target) : Value();
    const Value draggedHero = heroOn(dragged);
    auto* heroes = proxy<HeroProxy>();
    if (!target || (targetHero.isNull() && draggedHero.isNull()) || !heroes) {
        putBack(dragged);
        return;
    }
    // Each hero is sent with the position it goes to. Dragging A from 2 onto B at 5 sends B to 2
    // and A to 5; if 5 is empty, only A to 5 is sent.
    Value moves = Value::list();
    if (!targetHero.isNull())
        moves.push(Value::map({{"heroId", targetHero["heroDbId"]}, {"position", dragged}}));
    if (!draggedHero.isNull())
        moves.push(Value::map({{"heroId", draggedHero["heroDbId"]}, {"position", target}}));
    // The pair and the lock are set before the request leaves, so a reply finds them ready. The
    // dragged widget stays where it was dropped until then.
    _dragged = dragged;
    _target = target;
    _awaiting = true;
    heroes->onTriggerNet300005Req(Value::map({{"heroPositionInfo", moves}}));
}

void HeroTeamPanel::onPosChangeUpdate(int rs) {
    GC_PANEL_GUARD();
    // With no pair pending, as after a new show or a reconnection, a late reply moves nothing.
    if (_dragged != 0) {
        if (rs == 0) {
            // Swapping the indices first makes putBack move each widget to its new home: for 2 and
            // 5, _slotOf[2] becomes the widget from 5, which then goes to home 2.
            std::swap(_slotOf[_dragged], _slotOf[_target]);
            putBack(_dragged);
            putBack(_target);
        } else {
            putBack(_dragged);
        }
    }
    _dragged = _target = 0;
    _awaiting = false;
}

void HeroTeamPanel::onReconnect() {
    GC_PANEL_GUARD();
    if (_dragged != 0) putBack(_dragged);
    _dragged = _target = 0;
    _awaiting = false;
}

}  // namespace game
