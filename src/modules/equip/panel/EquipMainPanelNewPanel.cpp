/*
 * Shows one troop position at a time and leads from it to the other panels. redraw rebuilds name,
 * attributes, slots and lock from the proxy, and is reached from a show, from a refresh or from
 * the middle of the animation in step. drawSlots leaves the worn items in _slotItems; a slot tap
 * reads them to open the choice list or the detail box, which keeps its item in _detailItem for
 * its own buttons. Swipes come through a separate touch listener, armed after a delay on show and
 * taken off on hide, on close, in finalize and before the soul module opens.
 */
#include "modules/equip/panel/EquipMainPanelNewPanel.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/PlainText.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/GameConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/proxy/EquipProxy.h"
#include "modules/equip/EquipPositions.h"
#include "modules/equip/event/EquipEvent.h"
#include "modules/equip/panel/EquipSelectPanel.h"
#include "modules/equip/panel/EquipUpNewPanel.h"
#include "modules/equip/view/EquipView.h"

namespace game {

using engine::Value;
using engine::Widget;

namespace {

constexpr const char* EMPTY_FRAME = "images/gui/Frame_character1_none.png";
constexpr const char* OPEN_HERO = "images/equip/heroMa.png";
constexpr const char* LOCKED_HERO = "images/equip/heroLock.png";
constexpr const char* SOUL_BUTTON = "images/equip/RoleMid.png";
constexpr const char* LOCKED_TOAST = "%d号将将领,角色等级%d开放！";

// A position's attribute is a fraction (0.015 is 1.5 %), an item's bonus hundredths of a per cent.
std::string percentText(double fraction) { return EquipItemLook::percentText(fraction * 10000); }

// Slot widgets are named after the attribute they hold, not after their place in the row.
std::string slotName(int attribute) { return "mainPanel/img" + std::to_string(attribute); }

// A fade to `scale` and back, with `between` run at the turn.
engine::RefPtr<engine::Action> fadeAndBack(double out, double back, double scale,
                                           engine::Callback between = {}) {
    std::vector<engine::RefPtr<engine::FiniteTimeAction>> steps;
    steps.push_back(engine::Spawn::create(engine::FadeOut::create(out),
                                          engine::ScaleTo::create(out, scale)));
    // At this point the node is fully faded out, so content changed by the call is not seen to
    // jump.
    if (between) steps.push_back(engine::CallFunc::create(between));
    steps.push_back(
        engine::Spawn::create(engine::FadeIn::create(back), engine::ScaleTo::create(back, 1)));
    return engine::Sequence::create(std::move(steps));
}

}  // namespace

void EquipMainPanelNewPanel::finalize() {
    // The touch dispatcher belongs to the director and not to this panel, so the listener has to
    // be taken off it explicitly.
    if (_swipe) {
        if (engine::Director* director = engine::Director::current())
            director->getTouchDispatcher().removeEventListener(_swipe.get());
        _swipe = nullptr;
    }
    // The clips sit on frames of this panel, so they go before the base class finalizes it.
    _effects.finalize();
    BasicPanel::finalize();
}

void EquipMainPanelNewPanel::initPanel() {
    BasicPanel::initPanel();
    storeWidget("yijianBtn", child("mainPanel/yijianBtn"));
    storeWidget("upBtn", child("detailPanel/upBtn"));
    if (Game* game = gameOf(getView().getState()))
        game->uiServices().textures.updateImageView(child<engine::ImageView>("mainPanel/soulBtn"),
                                                    SOUL_BUTTON);
    for (int place = 1; place <= POSITIONS; ++place) {
        // Places run from 1 and the attribute table from 0. The place picks a slot's empty picture
        // in drawEmptySlot; the attribute names the widget and keys _slotItems.
        const int attribute = SLOT_ATTRIBUTES[place - 1];
        _slotItems[attribute] = Value();
        // onSlotTouch serves all the slots and learns from this property which one was tapped.
        if (Widget* slot = child(slotName(attribute))) slot->setProperty("attribute", Value(attribute));
    }
}

void EquipMainPanelNewPanel::registerEvents() {
    addTouchEventListener(child("mainPanel/leftBtn"), take<&EquipMainPanelNewPanel::onLeftTouch>());
    addTouchEventListener(child("mainPanel/rightBtn"), take<&EquipMainPanelNewPanel::onRightTouch>());
    addTouchEventListener(child("mainPanel/yijianBtn"),
                          take<&EquipMainPanelNewPanel::onYijianTouch>());
    for (const int attribute : SLOT_ATTRIBUTES)
        addTouchEventListener(child(slotName(attribute)), take<&EquipMainPanelNewPanel::onSlotTouch>());
    addTouchEventListener(child("mainPanel/suitImg"), take<&EquipMainPanelNewPanel::onSuitTouch>());
    addTouchEventListener(child("suitPanel"), take<&EquipMainPanelNewPanel::onSuitBoxTouch>());
    addTouchEventListener(child("detailPanel/closeBtn"),
                          take<&EquipMainPanelNewPanel::onDetailCloseTouch>());
    addTouchEventListener(child("detailPanel/changeBtn"),
                          take<&EquipMainPanelNewPanel::onDetailChangeTouch>());
    addTouchEventListener(child("detailPanel/upBtn"), take<&EquipMainPanelNewPanel::onDetailUpTouch>());
    addTouchEventListener(child("mainPanel/lvUpImg"), take<&EquipMainPanelNewPanel::onLvUpTouch>());
    addTouchEventListener(child("mainPanel/changeImg"), take<&EquipMainPanelNewPanel::onChangeTouch>());
    addTouchEventListener(child("mainPanel/soulBtn"), take<&EquipMainPanelNewPanel::onSoulTouch>());
}

void EquipMainPanelNewPanel::onShowHandler(const Value& data) {
    // redraw reads the open positions for the lock and the red dots, so they are marked first.
    markOpenPositions();
    // Without a number the panel stays on the position it showed last.
    if (data.isNumber()) _currentPos = static_cast<int>(data.asInt());
    redraw(_currentPos);
    // The swipe listener is not there at once: until the delay has passed, a drag does not change
    // the position.
    getPanelRoot()->runAction(engine::Sequence::create(
        engine::DelayTime::create(ARM_DELAY_SECONDS),
        engine::CallFunc::create(take<&EquipMainPanelNewPanel::addEventTochLayer>())));
}

void EquipMainPanelNewPanel::onHideHandler() { removeEventTochLayer(); }

void EquipMainPanelNewPanel::onClosePanelHandler() {
    removeEventTochLayer();
    // The listener is already off here; hide may come to removeEventTochLayer again, which then
    // finds nothing to do.
    BasicPanel::onClosePanelHandler();
    hide();
}

int EquipMainPanelNewPanel::getCurrentPos() {
    GC_PANEL_GUARD(0);
    return _currentPos;
}

bool EquipMainPanelNewPanel::isPosOpen(int pos) {
    GC_PANEL_GUARD(false);
    return _openPos.count(pos) > 0;
}

bool EquipMainPanelNewPanel::isSwipeArmed() {
    GC_PANEL_GUARD(false);
    return _swipe != nullptr;
}

Value EquipMainPanelNewPanel::getSlotItem(int attribute) {
    GC_PANEL_GUARD(Value());
    return _slotItems[attribute];
}

void EquipMainPanelNewPanel::markOpenPositions() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    // Positions are only ever added, so one that was open stays open for the life of the panel.
    // Being in the map is what counts, as isPosOpen tests the key and not the value.
    for (int pos = 1; pos <= POSITIONS; ++pos) {
        if (EquipPositions::isOpen(*game, pos)) _openPos[pos] = true;
    }
}

void EquipMainPanelNewPanel::updateInfosByPos(const Value& position) {
    GC_PANEL_GUARD();
    if (position.isNumber()) _currentPos = static_cast<int>(position.asInt());
    redraw(_currentPos);
}

// Writes the attribute figures alone. A position given here is used for this call and does not
// become the current one.
void EquipMainPanelNewPanel::setInfos(const Value& position) {
    GC_PANEL_GUARD();
    auto* equips = proxy<EquipProxy>();
    if (!equips) return;
    const int pos = position.isNumber() ? static_cast<int>(position.asInt()) : _currentPos;
    for (const auto& [attribute, value] : equips->onGetSixAttrByPos(pos))
        setText("mainPanel/attrPanel/attribute" + std::to_string(attribute) + "/count",
                "+" + percentText(value));
}

void EquipMainPanelNewPanel::picture(engine::Node* image, const std::string& path) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    // A missing widget, or one that is not an image, is passed over, so callers can hand in the
    // result of child unchecked.
    if (auto* view = dynamic_cast<engine::ImageView*>(image); view && game)
        game->uiServices().textures.updateImageView(view, path);
}

void EquipMainPanelNewPanel::redraw(int pos) {
    GC_PANEL_GUARD();
    auto* equips = proxy<EquipProxy>();
    Game* game = gameOf(getView().getState());
    if (!equips || !game) return;
    picture(child("mainPanel/titleImg"), "images/titleIcon/" + std::to_string(pos) + ".png");
    setInfos(Value(pos));
    const auto [name, level] = equips->getNameAndLvByPos(pos);
    setText("mainPanel/namePanel/nameLab", name);
    setText("mainPanel/namePanel/lvLab", "Lv." + std::to_string(level));
    // Reads like "4/6": the "max" entry of the position's suit counts, out of six pieces.
    setText("mainPanel/suitImg/suitLab",
            framework::plainText(equips->getTaozhuang(pos)["max"]) + "/6");
    drawSlots(pos);
    const bool open = isPosOpen(pos);
    for (const char* lock : {"mainPanel/heroImg/lockLab1", "mainPanel/heroImg/lockLab2",
                             "mainPanel/heroImg/lockLvLab"})
        framework::setShown(child(lock), !open);
    // The level is written for an open position too, but its label has just been hidden.
    setText("mainPanel/heroImg/lockLvLab",
            std::to_string(EquipPositions::captainLv(*game, pos)) + "级");
    picture(child("mainPanel/heroImg"), open ? OPEN_HERO : LOCKED_HERO);
}

void EquipMainPanelNewPanel::drawSlots(int pos) {
    GC_PANEL_GUARD();
    auto* equips = proxy<EquipProxy>();
    std::map<int, int> stored;
    // Counts the items in store by attribute, for the number on each slot's red dot.
    for (const Value& item : equips->getEquipAllHome().items())
        ++stored[static_cast<int>(item["upproperty"].asInt())];
    for (int place = 1; place <= POSITIONS; ++place) {
        const int attribute = SLOT_ATTRIBUTES[place - 1];
        // All slots are emptied before the worn items are laid over them. Without this pass an
        // item taken off, or one of the position shown before, would stay on screen and in
        // _slotItems.
        drawEmptySlot(place, attribute, pos, stored[attribute]);
    }
    for (const Value& item : equips->getSoldiersByPos(pos).items()) {
        const int attribute = static_cast<int>(item["upproperty"].asInt());
        Widget* slot = child(slotName(attribute));
        if (!slot) continue;
        // A worn item finds its slot by its attribute, and what is kept here is what a tap on the
        // slot will open.
        _slotItems[attribute] = item;
        setText(slot, "lvLab", framework::plainText(item["level"]));
        framework::setShown(child(slot, "lvLab"), true);
        framework::setShown(child(slot, "titleLab"), true);
        // The emptying pass may have lit the dot; a filled slot shows none, even with fitting
        // items in store.
        framework::setShown(child(slot, "redDot"), false);
        drawItem(slot, child(slot, "frameImg"), item);
    }
}

void EquipMainPanelNewPanel::drawEmptySlot(int place, int attribute, int pos, int stored) {
    GC_PANEL_GUARD();
    Widget* slot = child(slotName(attribute));
    if (!slot) return;
    _slotItems[attribute] = Value();
    framework::setShown(child(slot, "lvLab"), false);
    framework::setShown(child(slot, "titleLab"), false);
    // The dot means that something can be put on now, so it takes both a fitting item in store and
    // an open position.
    framework::setShown(child(slot, "redDot"), stored > 0 && isPosOpen(pos));
    setText(slot, "redDot/num", std::to_string(stored));
    picture(slot, "images/equip/equiptype" + std::to_string(place) + ".png");
    picture(child(slot, "frameImg"), EMPTY_FRAME);
    // An empty slot must not keep the animation of the item it held. A slot filled again in the
    // same redraw gets a new clip from drawItem.
    _effects.remove(child(slot, "frameImg"));
}

void EquipMainPanelNewPanel::drawItem(Widget* image, Widget* frame, const Value& item) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    const ConfigRow row = EquipItemLook::typeRow(game->services().configData(), item);
    picture(image, EquipItemLook::iconPicture(row));
    picture(frame, EquipItemLook::framePicture(row.getInt("quality")));
    _effects.update(frame, row);
}

void EquipMainPanelNewPanel::step(int delta) {
    GC_PANEL_GUARD();
    // Positions run from 1 and wrap round. From 1 a step left gives (0 - 1 + POSITIONS) %
    // POSITIONS + 1, which is POSITIONS; from POSITIONS a step right gives 1. The added POSITIONS
    // keeps the left side of % from going negative.
    _currentPos = (_currentPos - 1 + delta + POSITIONS) % POSITIONS + 1;
    using Equip = GameConfig::Equip;
    for (const int attribute : SLOT_ATTRIBUTES) {
        if (Widget* slot = child(slotName(attribute))) {
            // A quick second step may catch a slot half faded and scaled, so it is put back to
            // full before the new fade starts.
            slot->stopAllActions();
            slot->setScale(1);
            slot->setOpacity(255);
            slot->runAction(fadeAndBack(Equip::EquipFadeTime1, Equip::EquipFadeTime2, Equip::EquipScale));
        }
    }
    const int pos = _currentPos;
    // The position is held by value, so the redraw belongs to this step even if _currentPos moves
    // on before the fade turns.
    engine::Callback redrawNew = engine::Callback::bind(this, [this, pos] { redraw(pos); });
    for (const char* name : {"mainPanel/heroImg", "mainPanel/namePanel"}) {
        Widget* part = child(name);
        if (!part) continue;
        // This also drops a redraw still waiting from an earlier step, so quick steps draw the
        // last position and not each one between.
        part->stopAllActions();
        part->runAction(fadeAndBack(Equip::RoleFadeTime1, Equip::RoleFadeTime2, Equip::RoleScale,
                                    redrawNew));
        // The first part found carries the redraw and the next one gets none, so it runs once. If
        // the hero picture is missing, the name panel carries it.
        redrawNew = {};
    }
}

void EquipMainPanelNewPanel::onLeftTouch() {
    GC_PANEL_GUARD();
    step(-1);
}

void EquipMainPanelNewPanel::onRightTouch() {
    GC_PANEL_GUARD();
    step(1);
}

void EquipMainPanelNewPanel::onYijianTouch() {
    GC_PANEL_GUARD();
    if (isPosOpen(_currentPos)) {
        dispatchEvent(EquipEvent::WEAR_EQUIP_REQ, Value::map({{"type", 2}, {"position", _currentPos}}));
        return;
    }
    // A locked position sends no request; the toast names the position and the captain level that
    // opens it. If formatting fails, the raw pattern is shown.
    Game* game = gameOf(getView().getState());
    const int64_t level = game ? EquipPositions::captainLv(*game, _currentPos) : 0;
    showSysMessage(framework::formatPrintf(LOCKED_TOAST, {Value(_currentPos), Value(level)})
                       .value_or(LOCKED_TOAST));
}

void EquipMainPanelNewPanel::openSelect(const Value& item, int attribute) {
    GC_PANEL_GUARD();
    auto* select = static_cast<EquipSelectPanel*>(getPanel(EquipView::SELECT_PANEL));
    // The cast is unchecked: it relies on SELECT_PANEL being the name under which an
    // EquipSelectPanel is registered.
    if (!select) return;
    // The panel is shown with no data and filled by the two calls after it, which bring the item
    // worn now, null for an empty slot, and the list for the attribute.
    select->show(Value(), NAME);
    select->updateTopInfo(item, _currentPos);
    select->updateListData(attribute, _currentPos);
}

void EquipMainPanelNewPanel::onSlotTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* slot = dynamic_cast<Widget*>(touch["sender"].asObject());
    if (!slot) return;
    const int attribute = static_cast<int>(slot->getProperty("attribute").asInt());
    const Value& item = _slotItems[attribute];
    // An empty slot has no details to show, so the tap goes straight to the choice list.
    if (item.isNull()) {
        openSelect(Value(), attribute);
        return;
    }
    showDetail(item);
}

void EquipMainPanelNewPanel::showDetail(const Value& item) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    // Kept for the change and upgrade buttons, which act on this item after the box is hidden.
    _detailItem = item;
    ConfigDataManager& tables = game->services().configData();
    const ConfigRow row = EquipItemLook::typeRow(tables, item);
    if (auto* name = child<engine::Text>("detailPanel/nameLab")) {
        name->setString(row.getText("name") + " Lv." + framework::plainText(item["level"]));
        if (auto colour = framework::ColorUtils::getColorByQuality(static_cast<int>(row.getInt("quality"))))
            name->setTextColor(engine::Color4B(*colour, 255));
    }
    // The caption's text number is the base plus the attribute: attribute 3 reads text 723.
    setText("detailPanel/captionLab",
            getTextWord(EquipItemLook::CAPTION_TEXT_BASE + static_cast<int>(item["upproperty"].asInt())));
    setText("detailPanel/valueLab", " +" + EquipItemLook::percentText(EquipItemLook::bonusOf(tables, item)));
    setText("detailPanel/infoLab", row.getText("info"));
    drawItem(child("detailPanel/iconImg"), child("detailPanel/iconImg/frameImg"), item);
    framework::setShown(child("maskPanel"), true);
    framework::setShown(child("detailPanel"), true);
}

void EquipMainPanelNewPanel::hideDetail() {
    GC_PANEL_GUARD();
    framework::setShown(child("maskPanel"), false);
    framework::setShown(child("detailPanel"), false);
}

void EquipMainPanelNewPanel::onDetailCloseTouch() {
    GC_PANEL_GUARD();
    hideDetail();
}

void EquipMainPanelNewPanel::onDetailChangeTouch() {
    GC_PANEL_GUARD();
    hideDetail();
    // The item's own attribute limits the list to the same slot, and the item goes along as the
    // one worn now.
    openSelect(_detailItem, static_cast<int>(_detailItem["upproperty"].asInt()));
}

void EquipMainPanelNewPanel::onDetailUpTouch() {
    GC_PANEL_GUARD();
    hideDetail();
    auto* up = static_cast<EquipUpNewPanel*>(getPanel(EquipView::UP_PANEL));
    if (!up) return;
    up->show(Value(), NAME);
    // The upgrade panel gets the item's id rather than the item, after it is shown.
    up->onOpenUpPanel(_detailItem["id"]);
}

void EquipMainPanelNewPanel::onSuitTouch() {
    GC_PANEL_GUARD();
    auto* equips = proxy<EquipProxy>();
    if (!equips) return;
    const Value suits = equips->getTaozhuang(_currentPos);
    std::string title = "无";
    // The counts are keyed by the suit number as text, "1" to "3". A suit gives its name to the
    // title at a full six pieces; with 5 the title stays at the word for none.
    for (int suit = 1; suit <= 3; ++suit) {
        const int64_t count = suits[std::to_string(suit)].asInt();
        setText("suitPanel/countLab" + std::to_string(suit), "(" + std::to_string(count) + "/6)");
        if (count == 6) title = SUIT_NAMES[suit - 1];
    }
    setText("suitPanel/titleLab", title);
    framework::setShown(child("suitPanel"), true);
}

void EquipMainPanelNewPanel::onSuitBoxTouch() {
    GC_PANEL_GUARD();
    framework::setShown(child("suitPanel"), false);
}

void EquipMainPanelNewPanel::onLvUpTouch() {
    GC_PANEL_GUARD();
    auto* equips = proxy<EquipProxy>();
    // The level-up dialog needs a general to work on, so an empty position gets a toast instead.
    if (!equips || equips->getGeneralinfoByPos(_currentPos).isNull()) {
        showSysMessage("请上阵武将！");
        return;
    }
    if (framework::BasicPanel* up = getPanel(EquipView::HERO_UP_PANEL)) up->show(Value(_currentPos));
}

void EquipMainPanelNewPanel::onChangeTouch() {
    GC_PANEL_GUARD();
    // A position without a general is let through here, unlike in onLvUpTouch, since this is the
    // way to put one on it.
    if (framework::BasicPanel* change = getPanel(EquipView::CHANGE_HERO_PANEL))
        change->show(Value(_currentPos), NAME);
}

void EquipMainPanelNewPanel::onSoulTouch() {
    GC_PANEL_GUARD();
    auto* equips = proxy<EquipProxy>();
    if (!equips) return;
    // The position is noted in the proxy before the check, so it is set even when no general
    // stands there and the module is not opened.
    equips->setCurrentPos(_currentPos);
    if (equips->getGeneralinfoByPos(_currentPos).isNull()) {
        showSysMessage("武将未上阵");
        return;
    }
    // The swipe goes off before the other module is asked for, so drags there do not turn the
    // positions here.
    removeEventTochLayer();
    dispatchEvent(EquipEvent::SHOW_OTHER_EVENT, Value(std::string(ModuleName::EquipSoulModule)));
}

void EquipMainPanelNewPanel::addEventTochLayer() {
    GC_PANEL_GUARD();
    // Each show arms the swipe again; removing the old listener first keeps one drag from stepping
    // twice.
    removeEventTochLayer();
    engine::Director* director = engine::Director::current();
    engine::Node* layer = child("mainPanel/touchPanel");
    if (!director || !layer) return;
    _swipe = engine::EventListenerTouchOneByOne::create();
    // Touches go on to the slots and buttons as well, so laying the swipe over the panel does not
    // block taps.
    _swipe->setSwallowTouches(false);
    // The dispatcher shares the listener and may call it after the panel is gone; the weak
    // reference then yields null and the touch is ignored.
    engine::WeakRef<EquipMainPanelNewPanel> self(this);
    _swipe->onTouchBegan = [self](engine::Touch& touch) {
        EquipMainPanelNewPanel* panel = self.get();
        if (!panel) return false;
        panel->_swipeStartX = touch.getLocation().x;
        // Returning true claims the touch, without which its end would not be reported. Where the
        // touch starts is not tested.
        return true;
    };
    _swipe->onTouchEnded = [self](engine::Touch& touch) {
        EquipMainPanelNewPanel* panel = self.get();
        if (!panel || !panel->isVisible()) return;
        const double moved = touch.getLocation().x - panel->_swipeStartX;
        // A drag to the right goes to the position before, a drag to the left to the next. A move
        // of exactly SWIPE_DISTANCE or less does nothing.
        if (moved > SWIPE_DISTANCE) panel->step(-1);
        if (moved < -SWIPE_DISTANCE) panel->step(1);
    };
    director->getTouchDispatcher().addEventListenerWithSceneGraphPriority(_swipe, layer);
}

void EquipMainPanelNewPanel::removeEventTochLayer() {
    GC_PANEL_GUARD();
    // May be called any number of times; without a listener there is nothing to do. Clearing
    // _swipe is also what makes isSwipeArmed answer false.
    if (!_swipe) return;
    if (engine::Director* director = engine::Director::current())
        director->getTouchDispatcher().removeEventListener(_swipe.get());
    _swipe = nullptr;
}

}  // namespace game
