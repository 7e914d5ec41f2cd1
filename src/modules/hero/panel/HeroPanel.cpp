/*
 * Runs the main panel of the heroes screen: it draws the positions, keeps one of them selected and
 * shows that position's hero in the display. Data flows from the hero and soldier stores through
 * initPosData, which settles the open flags and icons, into drawSlotLevels, which refreshes the
 * cached heroes that selection works on. initPosState must come after initPosData, since it judges
 * a position by the icon's visibility. Touches either move the selection, open the hero list or
 * another panel, or dispatch an event that asks the module to act.
 */
#include "modules/hero/panel/HeroPanel.h"

#include "component/ComponentUtils.h"
#include "component/UIIcon.h"
#include "component/hero/HeroLook.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/PlainText.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/TextWords.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/HeroProxy.h"
#include "modules/hero/event/HeroEvent.h"
#include "modules/hero/panel/HeroTeamPanel.h"
#include "modules/hero/view/HeroView.h"

namespace game {

using engine::Value;
using engine::Widget;

namespace {

std::string slotPath(int pos) { return "mainPanel/slotPanel/btnItem" + std::to_string(pos); }

// Wraps a position into 1..POSITIONS. With six positions, 7 gives (7 + 5) % 6 + 1 = 1 and 0 gives
// (0 + 5) % 6 + 1 = 6. The added POSITIONS keeps the remainder from going negative for the values
// changePosUpdate passes, the lowest being 1 - 5 = -4, which gives 2.
int ring(int pos) { return (pos + HeroPanel::POSITIONS - 1) % HeroPanel::POSITIONS + 1; }

}  // namespace

// The list, the icons and the particle are torn down before the base panel, and each reference is
// cleared so that no member goes on pointing at a finalised object.
void HeroPanel::finalize() {
    if (_heroList) _heroList->destory();
    _heroList = nullptr;
    for (auto& icon : _icons) {
        if (icon) icon->finalize();
        icon = nullptr;
    }
    if (_particle) _particle->finalize();
    _particle.reset();
    BasicPanel::finalize();
}

void HeroPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE, true);
    for (int pos = 1; pos <= POSITIONS; ++pos) {
        if (Widget* slot = child(slotPath(pos))) {
            // The slots share one touch handler; onSlotTouch reads this number back to learn which
            // of them was touched.
            slot->setProperty("pos", Value(pos));
            storeWidget("btnItem" + std::to_string(pos), slot);
        }
    }
    // Atlas pictures reach an image only through the texture manager.
    if (Game* game = gameOf(getView().getState())) {
        game->uiServices().textures.updateImageView(
            child<engine::ImageView>("mainPanel/slotPanel/selectImg"), SELECT_BOX);
        game->uiServices().textures.updateImageView(
            child<engine::ImageView>("mainPanel/emptyPanel/emptyImg"), EMPTY_PICTURE);
    }
    if (Widget* main = child("mainPanel")) {
        _particle = std::make_unique<component::UIParticle>(main, "huohua");
        const engine::Size size = main->getContentSize();
        _particle->setPosition(size.width / 2, size.height / 2);
    }
}

void HeroPanel::registerEvents() {
    for (int pos = 1; pos <= POSITIONS; ++pos)
        addTouchEventListener(child(slotPath(pos)), take<&HeroPanel::onSlotTouch>());
    addTouchEventListener(child("mainPanel/heroPanel/leftBtn"), take<&HeroPanel::onLeftTouch>());
    addTouchEventListener(child("mainPanel/heroPanel/rightBtn"), take<&HeroPanel::onRightTouch>());
    addTouchEventListener(child("mainPanel/heroPanel/portraitImg"),
                          take<&HeroPanel::onPortraitTouch>());
    addTouchEventListener(child("mainPanel/btnPanel/changeBtn"), take<&HeroPanel::onChangeTouch>());
    addTouchEventListener(child("mainPanel/btnPanel/trainBtn"), take<&HeroPanel::onTrainTouch>());
    addTouchEventListener(child("mainPanel/btnPanel/pokedexBtn"),
                          take<&HeroPanel::onPokedexTouch>());
    addTouchEventListener(child("mainPanel/btnPanel/teamBtn"), take<&HeroPanel::onTeamTouch>());
}

// Each show starts again from position 1. If no hero stands there, initView gets a null record and
// moves the selection to the lowest position that holds one.
void HeroPanel::onShowHandler(const Value& /*data*/) {
    initPosData();
    initPosState();
    _curPos = 1;
    initView(heroOn(1));
}

Value HeroPanel::heroOn(int pos) {
    GC_PANEL_GUARD(Value());
    const auto* heroes = proxy<HeroProxy>();
    return heroes ? heroes->getHeroInfoWithPos(pos) : Value();
}

// A stored 0 means that nothing has been selected yet and counts as position 1.
int HeroPanel::getCurPos() {
    GC_PANEL_GUARD(1);
    return _curPos == 0 ? 1 : _curPos;
}

// The range test comes first because it guards the index into _open, which is counted from 1.
bool HeroPanel::isPosOpen(int pos) {
    GC_PANEL_GUARD(false);
    return pos >= 1 && pos <= POSITIONS && _open[pos];
}

// The list starts at index 0, so position 1 is its first entry, unlike _open.
Value HeroPanel::openFlags() {
    GC_PANEL_GUARD(Value::list());
    Value flags = Value::list();
    for (int pos = 1; pos <= POSITIONS; ++pos) flags.push(Value(_open[pos]));
    return flags;
}

component::UIHeroPanel* HeroPanel::getHeroList() {
    GC_PANEL_GUARD(nullptr);
    return _heroList.get();
}

// Brings the open flags, slot pictures and hero icons in line with the stores. Without a soldier
// store or a game it leaves the previous state as it is.
void HeroPanel::initPosData() {
    GC_PANEL_GUARD();
    const auto* soldiers = proxy<SoldierAccess>();
    Game* game = gameOf(getView().getState());
    if (!soldiers || !game) return;
    component::UiServices& services = game->uiServices();
    for (int pos = 1; pos <= POSITIONS; ++pos) {
        // The flag is stored before the widgets are looked up, so it is right even for a slot
        // whose widgets are missing.
        _open[pos] = soldiers->isTroopsOpen(pos).open;
        auto* slot = child<engine::ImageView>(slotPath(pos));
        Widget* holder = child(slotPath(pos) + "/iconPanel");
        if (!slot || !holder) continue;
        const Value hero = heroOn(pos);
        // A hero on a locked position is not drawn; the lock picture wins.
        const bool shown = _open[pos] && !hero.isNull();
        holder->setVisible(shown);
        services.textures.updateImageView(slot,
                                          !_open[pos] ? std::string(SLOT_LOCKED)
                                          : shown     ? std::string(SLOT_HELD)
                                                  : "images/hero/" + std::to_string(pos) + ".png");
        if (!shown) continue;
        const Value record = component::HeroLook::iconRecord(hero["heroId"].asInt());
        // An icon is made the first time its position shows a hero and is then reused with new
        // data; a position that empties merely hides the holder, so the icon is ready for the next
        // hero.
        if (!_icons[pos]) {
            component::UIIconOptions options;
            options.showCount = false;
            _icons[pos] = engine::make<component::UIIcon>(services, holder, record, options);
            // The icon lies over the slot, so it must not take the touch meant for the slot's own
            // listener.
            _icons[pos]->setTouchEnabled(false);
            const engine::Size size = holder->getContentSize();
            _icons[pos]->setPosition(size.width / 2, size.height / 2);
        } else {
            _icons[pos]->updateData(record);
        }
    }
    // Comes after the loop because the level labels depend on the open flags set there.
    drawSlotLevels();
    // An arrangement dialog that is on screen got its flags when it was shown, so it is given the
    // new ones here; a hidden one gets them from onTeamTouch.
    if (auto* team = static_cast<HeroTeamPanel*>(
            static_cast<HeroView&>(getView()).shownPanel(HeroView::TEAM_PANEL)))
        team->initPosView(openFlags());
}

// Besides writing the labels, this refreshes _slotHeroes, the cache that initView and
// changePosUpdate choose from. Skipping it after a store change would let the selection land on a
// hero that has left.
void HeroPanel::drawSlotLevels() {
    GC_PANEL_GUARD();
    for (int pos = 1; pos <= POSITIONS; ++pos) {
        _slotHeroes[pos] = heroOn(pos);
        const bool shown = _open[pos] && !_slotHeroes[pos].isNull();
        setText(slotPath(pos) + "/lvLab",
                shown ? framework::plainNumberText(_slotHeroes[pos]["heroLv"]) : "");
        if (Widget* level = child(slotPath(pos) + "/lvLab")) level->setVisible(shown);
    }
}

// The hint appears on open positions without a visible hero icon, and just while getUnAddHero
// returns something. The text is set to empty in the other cases, which clears an older hint.
void HeroPanel::initPosState() {
    GC_PANEL_GUARD();
    const auto* heroes = proxy<HeroProxy>();
    const bool waiting = heroes && !heroes->getUnAddHero().empty();
    const std::string hint(TextWords::getTextWord(HINT_TEXT).value_or(""));
    for (int pos = 1; pos <= POSITIONS; ++pos) {
        Widget* holder = child(slotPath(pos) + "/iconPanel");
        const bool showsHero = holder && holder->isVisible();
        setText(slotPath(pos) + "/tipLab", waiting && _open[pos] && !showsHero ? hint : "");
    }
}

// Shows the given hero, or the first one standing when the record is null. A caller that passes a
// hero must have set _curPos to its position already, because the selection frame is placed by
// _curPos and not by the record.
void HeroPanel::initView(const Value& hero) {
    GC_PANEL_GUARD();
    drawSlotLevels();
    int first = 0;
    // Counting down leaves the lowest held position in first: with heroes on 3 and 5 it becomes 5,
    // then 3. It stays 0 when no position is held, and the empty picture then replaces the display
    // and the frame.
    for (int pos = POSITIONS; pos >= 1; --pos)
        if (!_slotHeroes[pos].isNull()) first = pos;
    Widget* display = child("mainPanel/heroPanel");
    Widget* empty = child("mainPanel/emptyPanel");
    Widget* frame = child("mainPanel/slotPanel/selectImg");
    if (display) display->setVisible(first != 0);
    if (empty) empty->setVisible(first == 0);
    if (frame) frame->setVisible(first != 0);
    if (first == 0) return;
    Value shown = hero;
    if (shown.isNull()) {
        _curPos = first;
        shown = _slotHeroes[first];
    }
    // The frame and the slots are children of the same slotPanel, so the slot's position can be
    // copied without conversion.
    if (Widget* slot = child(slotPath(getCurPos())); slot && frame)
        frame->setPosition(slot->getPosition());
    fillDisplay(shown);
}

void HeroPanel::fillDisplay(const Value& hero) {
    GC_PANEL_GUARD();
    auto* heroes = proxy<HeroProxy>();
    Game* game = gameOf(getView().getState());
    if (!heroes || !game) return;
    component::UiServices& services = game->uiServices();
    namespace Look = component::HeroLook;
    const ConfigRow type = services.configData.getConfigById("HeroConfig", hero["heroId"]);
    const engine::Color3B quality = Look::nameColour(type.getInt("color"));
    // Writes a label and gives it the quality colour of the hero's type; the name and the ratings
    // go through it.
    const auto tinted = [this, &quality](const std::string& path, const std::string& text) {
        setText(path, text);
        if (auto* label = child<engine::Text>(path))
            label->setTextColor({quality.r, quality.g, quality.b, 255});
    };
    const std::string at = "mainPanel/heroPanel/";
    services.textures.updateImageView(
        child<engine::ImageView>(at + "portraitImg"),
        component::ComponentUtils::getHeroPortraitUrl(services.files, hero["heroId"].asInt()));
    setText(at + "talentLab", Look::talentText(services.configData, type));
    services.textures.updateImageView(child<engine::ImageView>(at + "talentImg"),
                                      Look::talentBadge(type.getInt("color")));
    tinted(at + "namePanel/nameLab", type.getText("name"));
    setText(at + "namePanel/lvLab", "Lv." + framework::plainNumberText(hero["heroLv"]));
    const Value attributes = heroes->getHeroAllAttr(hero, false);
    for (int k = 1; k <= Look::ATTRIBUTES; ++k) {
        const std::string cell = at + "attrPanel/attr" + std::to_string(k);
        const Value entry = attributes.at(static_cast<std::size_t>(k - 1));
        setText(cell + "/nameLab", entry["text"].asText());
        setText(cell + "/valueLab", Look::attributeText(k, entry["base"].asReal()));
        // No bonus is shown in this panel, so the label is blanked rather than left with the
        // layout's text.
        setText(cell + "/addLab", "");
        services.textures.updateImageView(child<engine::ImageView>(cell + "/iconImg"),
                                          heroes->getIconPath(k));
    }
    std::vector<engine::ImageView*> stars;
    for (int i = 1; i <= Look::STAR_FRAMES; ++i)
        stars.push_back(child<engine::ImageView>(at + "starPanel/star" + std::to_string(i)));
    Look::drawStars(services, stars, hero["heroStar"].asInt(), type.getInt("starmax"), STAR_LENGTH);
    // Summed from the raw ratings and shortened by formatNumberByK only for display, so the
    // rounding of a label never enters the total.
    int64_t fight = 0;
    for (const char* rating : {"lead", "brave", "sta"}) {
        tinted(at + "ratingPanel/" + rating + "Lab", framework::plainNumberText(type[rating]));
        fight += type.getInt(rating);
    }
    tinted(at + "ratingPanel/fightLab", framework::StringUtils::formatNumberByK(Value(fight)));
}

// Moves the selection to the next held position in the given direction, 1 or -1, passing over
// empty ones. From 5 with direction 1 and heroes on 2 and 5, it tries 6, then 1, and stops at 2.
// The current position is tried last, so a lone hero is simply selected again. If none is found,
// initView switches to the empty picture.
void HeroPanel::changePosUpdate(int direction) {
    GC_PANEL_GUARD();
    const int start = ring(getCurPos() + direction);
    for (int step = 0; step < POSITIONS; ++step) {
        const int pos = ring(start + step * direction);
        if (!_slotHeroes[pos].isNull()) {
            _curPos = pos;
            initView(_slotHeroes[pos]);
            return;
        }
    }
    initView();
}

// Redraws after a store change while keeping the selected position. If its hero is gone, the
// record read here is null and initView falls back to the first held position.
void HeroPanel::updateView() {
    GC_PANEL_GUARD();
    const Value hero = heroOn(getCurPos());
    initPosData();
    initView(hero);
    initPosState();
}

void HeroPanel::showChangePanel() {
    GC_PANEL_GUARD();
    auto* heroes = proxy<HeroProxy>();
    Game* game = gameOf(getView().getState());
    if (!heroes || !game) return;
    // The list is given a clone, so that whatever it does to its data does not touch the store's
    // own records.
    const Value copy = heroes->getAllHeroData().clone();
    if (!_heroList) {
        _heroList = engine::make<component::UIHeroPanel>(*this, game->uiServices(), copy,
                                                         component::UIHeroPanel::Battle);
    } else {
        _heroList->updateView(copy, component::UIHeroPanel::Battle);
    }
    setTitle(true, LIST_TITLE, true);
}

// Closes the list from code and leaves the selection alone, unlike the close button's handler
// below.
void HeroPanel::onClosePanel() {
    GC_PANEL_GUARD();
    if (_heroList) _heroList->hide();
    setTitle(true, TITLE, true);
}

// The close button works in two stages: while the hero list is up it closes the list and restores
// the title, and the next press closes the screen.
void HeroPanel::onClosePanelHandler() {
    if (!_heroList || !_heroList->isShown()) {
        dispatchEvent(HeroEvent::HIDE_SELF_EVENT, Value::map());
        return;
    }
    setTitle(true, TITLE, true);
    _heroList->hide();
    // A list opened from an empty slot leaves _curPos on that slot. If no hero was put there, the
    // selection moves on to the next held position, so that the display and _curPos agree again.
    if (!_isChange && heroOn(getCurPos()).isNull()) changePosUpdate(1);
}

void HeroPanel::onSlotTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* slot = dynamic_cast<Widget*>(touch["sender"].asObject());
    if (!slot) return;
    const int pos = static_cast<int>(slot->getProperty("pos").asInt());
    if (!isPosOpen(pos)) {
        const auto* soldiers = proxy<SoldierAccess>();
        const std::string lock = soldiers ? soldiers->isTroopsOpen(pos).lockText : "";
        // A locked position changes nothing; it just tells what opens it, with the lock text put
        // into the toast's format.
        showSysMessage(framework::formatPrintf(UNLOCK_TOAST, {Value(lock)}).value_or(""));
        return;
    }
    // Set before initView, which places the frame by it, and before the list opens, since an empty
    // slot becomes the current position too.
    _curPos = pos;
    const Value hero = heroOn(pos);
    if (!hero.isNull()) {
        initView(hero);
        return;
    }
    // Marks the list as opened to fill an empty slot, which onClosePanelHandler checks when the
    // list is closed.
    _isChange = false;
    showChangePanel();
}

void HeroPanel::onLeftTouch() {
    GC_PANEL_GUARD();
    changePosUpdate(-1);
}

void HeroPanel::onRightTouch() {
    GC_PANEL_GUARD();
    changePosUpdate(1);
}

// A touch with a direction is a swipe and changes the hero; one without opens the full detail. The
// direction is cut to 1 or -1 because changePosUpdate multiplies its steps by it: a value of 3
// would skip positions.
void HeroPanel::onPortraitTouch(const Value& touch) {
    GC_PANEL_GUARD();
    const int64_t direction = touch["direction"].asInt();
    if (direction != 0) {
        changePosUpdate(direction > 0 ? 1 : -1);
        return;
    }
    const Value hero = heroOn(getCurPos());
    if (framework::BasicPanel* info = getPanel(HeroView::INFO_PANEL); info && !hero.isNull())
        info->show(hero, NAME);
}

void HeroPanel::onChangeTouch() {
    GC_PANEL_GUARD();
    // The list was opened to replace the current hero, so closing it must not move the selection.
    _isChange = true;
    showChangePanel();
}

// The whole hero record travels as extraMsg, so the training screen opens on the hero selected
// here. With no hero on the current position the button does nothing.
void HeroPanel::onTrainTouch() {
    GC_PANEL_GUARD();
    const Value hero = heroOn(getCurPos());
    if (hero.isNull()) return;
    dispatchEvent(
        HeroEvent::SHOW_OTHER_EVENT,
        Value::map({{"moduleName", std::string(ModuleName::HeroTrainModule)}, {"extraMsg", hero}}));
}

void HeroPanel::onPokedexTouch() {
    GC_PANEL_GUARD();
    // A bare name instead of a record, as there is no hero to pass along.
    dispatchEvent(HeroEvent::SHOW_OTHER_EVENT, Value(std::string(ModuleName::HeroPokedexModule)));
}

void HeroPanel::onTeamTouch() {
    GC_PANEL_GUARD();
    // The dialog gets the flags as they stand now; initPosData sends newer ones while it stays
    // open.
    if (framework::BasicPanel* team = getPanel(HeroView::TEAM_PANEL)) team->show(openFlags());
}

}  // namespace game
