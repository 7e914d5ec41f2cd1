/*
 * Draws the six position cards and turns their taps and drags into a panel change or a swap
 * request. initPanel finds the cards, stores them in _table by position and gives each a
 * HeroChangeUI; onShowHandler refills them from EquipProxy and EquipPositions. For a drag, cardAt
 * finds the target and markCards highlights it. onCardSwap sends a request only at its second
 * call, once both positions are known. That call also sets _touchLock, which isTouchLocked reports
 * and onPosExchangeResp, onReconnect or the next show clears.
 */
#include "modules/equip/panel/EquipHeroChangePanel.h"

#include <algorithm>
#include <utility>

#include "engine/ui/ImageView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/PlainText.h"
#include "game/GameOf.h"
#include "game/const/GameConfig.h"
#include "game/proxy/EquipProxy.h"
#include "modules/equip/EquipPositions.h"
#include "modules/equip/event/EquipEvent.h"
#include "modules/equip/panel/EquipItemLook.h"
#include "modules/equip/panel/HeroChangeUI.h"
#include "modules/equip/view/EquipView.h"

namespace game {

using engine::Value;
using engine::Widget;

namespace {

// The order the strongest two are picked from when values tie.
constexpr std::array<int, 6> SHOWN_ORDER = {12, 11, 4, 5, 6, 7};

constexpr const char* GENERAL_PICTURE = "images/equip/wjsmall.png";

// A position's attribute is a fraction (0.015 is 1.5 %), an item's bonus hundredths of a per cent.
std::string percentText(double fraction) { return EquipItemLook::percentText(fraction * 10000); }

// Without a game the picture stays and only the scale changes. The card itself must not be null.
void setCardLook(Game* game, Widget* card, bool chosen, double scale) {
    if (game)
        game->uiServices().textures.updateImageView(
            dynamic_cast<engine::ImageView*>(card),
            chosen ? EquipHeroChangePanel::CARD_CHOSEN_BG : EquipHeroChangePanel::CARD_BG);
    card->setScale(scale);
}

// Position 3 loads images/equip/num3.png.
void setIndexImage(Game* game, Widget* card, int pos) {
    if (game)
        game->uiServices().textures.updateImageView(
            framework::BasicPanel::child<engine::ImageView>(card, "infoPanel/indexImg"),
            "images/equip/num" + std::to_string(pos) + ".png");
}

}  // namespace

EquipHeroChangePanel::EquipHeroChangePanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(true), nullptr, false, "EquipHeroChangePanel") {}

void EquipHeroChangePanel::finalize() {
    // The HeroChangeUI objects were built on this panel and its cards, so they are finalized and
    // released before the base class finalizes the panel.
    for (auto& card : _cards) card->finalize();
    _cards.clear();
    BasicPanel::finalize();
}

void EquipHeroChangePanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE, true);
    for (int pos = 1; pos <= POSITIONS; ++pos) {
        Widget* card = child("mainPanel/itemPanels/itempanel" + std::to_string(pos));
        // A card that is not found leaves its _table entry null; getCardAt then returns null and
        // the loops over the positions skip it.
        if (!card) continue;
        _table[pos] = card;
        _cards.push_back(engine::make<HeroChangeUI>(card, *this, pos));
        setCardLook(gameOf(getView().getState()), card, false, 1);
        setIndexImage(gameOf(getView().getState()), card, pos);
        if (Game* game = gameOf(getView().getState()))
            game->uiServices().textures.updateImageView(child<engine::ImageView>(card, "roleImg"),
                                                        GENERAL_PICTURE);
    }
}

void EquipHeroChangePanel::registerEvents() {
    addTouchEventListener(child("mainPanel/equipImg"), take<&EquipHeroChangePanel::onEquipTouch>());
    addTouchEventListener(child("mainPanel/tujianImg"),
                          take<&EquipHeroChangePanel::onTujianTouch>());
}

void EquipHeroChangePanel::onClosePanelHandler() {
    // The base handler is not called: closing this panel means asking the module to hide the whole
    // screen.
    dispatchEvent(EquipEvent::HIDE_SELF_EVENT, Value::map());
}

Widget* EquipHeroChangePanel::getCardAt(int pos) {
    GC_PANEL_GUARD(nullptr);
    // _table has one entry more than there are positions, so 1 to 6 index it directly and entry 0
    // stays unused; 0 or 7 gives null. The entries are weak references, so a destroyed card reads
    // as null too.
    return pos >= 1 && pos <= POSITIONS ? _table[pos].get() : nullptr;
}

bool EquipHeroChangePanel::isPosOpen(int pos) {
    GC_PANEL_GUARD(false);
    Game* game = gameOf(getView().getState());
    return game && EquipPositions::isOpen(*game, pos);
}

void EquipHeroChangePanel::onShowHandler(const Value& /*data*/) {
    // Cleared before the proxy check, so the lock lifts even when there is no data to fill the
    // cards with.
    _touchLock = false;
    auto* equips = proxy<EquipProxy>();
    if (!equips) return;
    const Value stored = equips->getEquipAllHome();
    framework::setShown(child("mainPanel/equipImg/redDot"), stored.size() > 0);
    setText("mainPanel/equipImg/redDot/num", std::to_string(stored.size()));
    for (int pos = 1; pos <= POSITIONS; ++pos) {
        if (Widget* card = getCardAt(pos)) fillCard(card, pos);
    }
}

void EquipHeroChangePanel::fillCard(Widget* card, int pos) {
    GC_PANEL_GUARD();
    auto* equips = proxy<EquipProxy>();
    Game* game = gameOf(getView().getState());
    const bool open = isPosOpen(pos);
    framework::setShown(child(card, "lockPanel"), !open);
    // The level is written for an open position too, where the hidden lockPanel keeps it out of
    // sight.
    const int64_t level = game ? EquipPositions::captainLv(*game, pos) : 0;
    setText(card, "lockPanel/lockLvLab", "主公" + std::to_string(level) + "级开启");

    const std::map<int, double> six = equips->onGetSixAttrByPos(pos);
    std::vector<std::pair<int, double>> ranked;
    // An attribute absent from the map counts as 0, so ranked holds six pairs in any case and the
    // two read below exist.
    for (const int attribute : SHOWN_ORDER) {
        auto it = six.find(attribute);
        ranked.emplace_back(attribute, it == six.end() ? 0.0 : it->second);
    }
    // The sort must be stable to keep SHOWN_ORDER among equal values. With 0.03 for attribute 4,
    // 0.02 for 11 and 5 and 0 for the rest, the card shows 4 and then 11; with six zeros it shows
    // 12 and 11.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        setText(card, "infoPanel/infoLab" + n, getTextWord(EquipItemLook::CAPTION_TEXT_BASE + ranked[i].first));
        setText(card, "infoPanel/valueLab" + n, percentText(ranked[i].second));
        // A closed position shows its lock instead of attributes it cannot have.
        framework::setShown(child(card, "infoPanel/infoLab" + n), open);
        framework::setShown(child(card, "infoPanel/valueLab" + n), open);
    }
    const auto [name, generalLevel] = equips->getNameAndLvByPos(pos);
    setText(card, "lvNamePanel/nameLab", name);
    setText(card, "lvNamePanel/lvLab", "Lv." + std::to_string(generalLevel));
}

bool EquipHeroChangePanel::isTouchLocked() {
    GC_PANEL_GUARD(true);
    return _touchLock;
}

void EquipHeroChangePanel::onEquipTouch() {
    GC_PANEL_GUARD();
    if (framework::BasicPanel* storage = getPanel(EquipView::STORAGE_PANEL))
        storage->show(Value(), NAME);
}

void EquipHeroChangePanel::onTujianTouch() {
    GC_PANEL_GUARD();
    dispatchEvent(EquipEvent::SHOW_OTHER_EVENT, Value(std::string(ModuleName::EquipImgModule)));
}

void EquipHeroChangePanel::onPosExchangeResp() {
    GC_PANEL_GUARD();
    _touchLock = false;
}

void EquipHeroChangePanel::onReconnect() {
    GC_PANEL_GUARD();
    _touchLock = false;
}

// The dragged card lies under the finger itself, so the caller passes it as `except` to find the
// one beneath. Where cards overlap, the lowest position wins. Closed positions are returned as
// well; isPosOpen tells them apart.
Widget* EquipHeroChangePanel::cardAt(const engine::Vec2& world, const Widget* except) {
    GC_PANEL_GUARD(nullptr);
    for (int pos = 1; pos <= POSITIONS; ++pos) {
        Widget* card = getCardAt(pos);
        if (card && card != except && card->hitTest(world)) return card;
    }
    return nullptr;
}

void EquipHeroChangePanel::markCards(Widget* dragged, Widget* under) {
    GC_PANEL_GUARD();
    for (int pos = 1; pos <= POSITIONS; ++pos) {
        Widget* card = getCardAt(pos);
        if (!card) continue;
        // Tested before the dragged card, so a card passed as both gets the smaller scale. A null
        // `under` matches nothing, as null cards were skipped above.
        if (card == under) {
            setCardLook(gameOf(getView().getState()), card, true, GameConfig::Hero::MinScale);
        } else if (card == dragged) {
            setCardLook(gameOf(getView().getState()), card, true, GameConfig::Hero::MaxScale);
        } else {
            setCardLook(gameOf(getView().getState()), card, false, 1);
        }
    }
}

void EquipHeroChangePanel::onCardTap(Widget* card) {
    GC_PANEL_GUARD();
    setCardLook(gameOf(getView().getState()), card, false, 1);
    // The position travels as a plain number in the show data, which tells the main panel what to
    // display.
    if (framework::BasicPanel* main = getPanel(EquipView::MAIN_PANEL))
        main->show(Value(card->getProperty("pos").asInt()), NAME);
}

// Takes the two cards of a swap one call at a time. A first call with position 2 only notes it in
// _pos1; a second with 5 raises {posione 2, positwo 5} and clears _pos1 for the next pair. The
// card loses its chosen background but keeps its present scale.
void EquipHeroChangePanel::onCardSwap(Widget* card) {
    GC_PANEL_GUARD();
    setCardLook(gameOf(getView().getState()), card, false, card->getScale());
    const int pos = static_cast<int>(card->getProperty("pos").asInt());
    if (!_pos1) {
        _pos1 = pos;
    } else {
        std::swap(_table[*_pos1], _table[pos]);
        // Set before the event is raised, so an answer handled during the dispatch would still
        // clear it.
        _touchLock = true;
        dispatchEvent(EquipEvent::POS_EXCHANGE_REQ, Value::map({{"posione", *_pos1}, {"positwo", pos}}));
        _pos1.reset();
    }
    setIndexImage(gameOf(getView().getState()), card, pos);
}

}  // namespace game
