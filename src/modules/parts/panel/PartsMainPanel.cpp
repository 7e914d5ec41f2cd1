/*
 * Draws one soldier kind's part slots at a time and lets the player turn pages, fill empty slots
 * and open the related screens. The current page is the 1-based _index into _baseConfigData, and
 * the drawing methods start from it. A full redraw runs in a fixed order: showMainPanelView
 * prepares the slots and zeroes the totals, showEquipedParts adds icons and real totals,
 * showEnableEquipPart marks empty slots that a stored part fits, and updateWarehouseNum refreshes
 * the count. Wearing and taking off are requests to the store; the panel changes when the store's
 * events come back.
 */
#include "modules/parts/panel/PartsMainPanel.h"

#include <algorithm>

#include "component/IconPopups.h"
#include "component/UITip.h"
#include "component/UiServices.h"
#include "engine/action/CallFunc.h"
#include "engine/action/FadeActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/PlainText.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/TextureManager.h"
#include "game/manager/access/DungeonAccess.h"
#include "game/proxy/PartsProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/parts/event/PartsEvent.h"
#include "modules/parts/view/PartsView.h"

namespace game {

using engine::Value;
using engine::Widget;

namespace {

constexpr const char* PAGE = "Panel_page0";
constexpr const char* PICTURE = "Panel_page0/Image_soldier";
// Life, attack, protection, puncture: the total labels 1 to 4 and their icons.
constexpr const char* ATTRIBUTE_ICONS[] = {"images/littleIcon/6.png", "images/littleIcon/5.png",
                                           "images/littleIcon/13.png", "images/littleIcon/12.png"};
// The three attribute tables run in parallel: position i names the field, its icon and whether its
// total carries a percent sign. A change of order has to be made in all of them and in the page's
// labels.
constexpr const char* ATTRIBUTE_FIELDS[] = {"life", "attack", "protection", "puncture"};
constexpr bool ATTRIBUTE_PERCENT[] = {true, true, false, false};

std::string slotPath(int part) { return std::string(PAGE) + "/Button_part" + std::to_string(part); }
std::string totalPath(int attribute) { return std::string(PAGE) + "/Label_attrAddNum" + std::to_string(attribute); }

// From a first position to the last and back round.
int wrapped(int position, int count) { return count == 0 ? 1 : (position - 1 + count) % count + 1; }

// Takes the member by reference so that it also becomes null, which lets addSwipe attach a new
// listener and makes a second call do nothing.
void detach(engine::RefPtr<engine::EventListenerTouchOneByOne>& swipe) {
    if (!swipe) return;
    if (engine::Director* director = engine::Director::current())
        director->getTouchDispatcher().removeEventListener(swipe.get());
    swipe = nullptr;
}

}  // namespace

// The dispatcher has been given the listener too, so it is removed there and not merely released
// here. Icons are finalized before the base class takes down the panel they were made for.
void PartsMainPanel::finalize() {
    detach(_swipe);
    for (auto& icon : _slotIcons) {
        if (icon) icon->finalize();
        icon = nullptr;
    }
    BasicPanel::finalize();
}

void PartsMainPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    // The worn parts' icons open their pop-ups over this panel.
    enableTouch = Value(true);
    if (Game* game = gameOf(getView().getState())) {
        for (const ConfigRow& row : game->uiServices().configData.getConfigDataBySortId("OrdnancePageConfig")) {
            const int page = static_cast<int>(row.getInt("page"));
            if (page < 1) continue;
            // A row is placed by its page number, not by its order in the table. If page 3 comes
            // first, the list grows to three entries and index 2 is filled; pages 1 and 2 stay
            // default until their rows arrive. Two rows with the same number leave the later one.
            if (static_cast<int>(_baseConfigData.size()) < page) _baseConfigData.resize(page);
            _baseConfigData[page - 1] = Page{static_cast<int>(row.getInt("tankType")), row.getText("tankName"),
                                             static_cast<int>(row.getInt("tankModel")), page};
        }
        for (int attribute = 1; attribute <= 4; ++attribute) {
            Widget* icon = child(std::string(PAGE) + "/Image_attr" + std::to_string(attribute));
            if (!icon) continue;
            auto* dot = dynamic_cast<engine::ImageView*>(icon->getChildByName("dot"));
            // The icon picture sits in a child named "dot", which is looked up first so that only
            // one is ever added.
            if (!dot) {
                auto made = engine::ImageView::create();
                made->setName("dot");
                made->setPosition(icon->getContentSize().width / 2, icon->getContentSize().height / 2);
                icon->addChild(made);
                dot = made.get();
            }
            game->uiServices().textures.updateImageView(dot, ATTRIBUTE_ICONS[attribute - 1]);
        }
    }
}

// Slots are wired once here for all pages. Which part a touch means is read from the properties
// that showMainPanelView writes on the button, so the listeners need no change when the page
// turns.
void PartsMainPanel::registerEvents() {
    for (int part = 1; part <= SLOTS; ++part) {
        auto* slot = child<engine::Button>(slotPath(part));
        if (!slot) continue;
        slot->setPressedActionEnabled(false);
        addTouchEventListener(slot, take<&PartsMainPanel::onPartClicked>());
    }
    addTouchEventListener(child("pagePanel/Button_moveLeft"), take<&PartsMainPanel::onMoveLeft>());
    addTouchEventListener(child("pagePanel/Button_moveRigth"), take<&PartsMainPanel::onMoveRight>());
    addTouchEventListener(child(std::string(PAGE) + "/Button_info"), take<&PartsMainPanel::onInfoTouch>());
    addTouchEventListener(child("Button_explore"), take<&PartsMainPanel::onExploreTouch>());
    addTouchEventListener(child("Button_warehouse"), take<&PartsMainPanel::onWarehouseTouch>());
}

// Redraws everything without animation, since store events may have been missed while the panel
// was hidden. _index is left alone, so the screen opens again on the page last shown.
void PartsMainPanel::onShowHandler(const Value& /*data*/) {
    if (Widget* page = child(PAGE)) page->setVisible(true);
    addSwipe();
    showMainPanelView(false);
    showEquipedParts(false);
    showEnableEquipPart();
    updateWarehouseNum();
}

void PartsMainPanel::onClosePanelHandler() { static_cast<PartsView&>(getView()).hideModuleHandler(); }

// Gives null when no page is configured or _index is out of range, and the drawing methods then
// stop. The pointer goes into _baseConfigData, so it must not be kept across a change of that
// list.
const PartsMainPanel::Page* PartsMainPanel::currentPage() {
    GC_PANEL_GUARD(nullptr);
    if (_index < 1 || _index > static_cast<int>(_baseConfigData.size())) return nullptr;
    return &_baseConfigData[_index - 1];
}

Widget* PartsMainPanel::slotButton(int part) {
    GC_PANEL_GUARD(nullptr);
    return child(slotPath(part));
}

int PartsMainPanel::getIndex() {
    GC_PANEL_GUARD(0);
    return _index;
}

std::vector<PartsMainPanel::Page> PartsMainPanel::getPages() {
    GC_PANEL_GUARD({});
    return _baseConfigData;
}

bool PartsMainPanel::isSwipeAttached() {
    GC_PANEL_GUARD(false);
    return _swipe != nullptr;
}

component::UIIcon* PartsMainPanel::slotIcon(int part) {
    GC_PANEL_GUARD(nullptr);
    return part >= 1 && part <= SLOTS ? _slotIcons[part - 1].get() : nullptr;
}

// Gives the state worked out by the last showEnableEquipPart, not a fresh look at the store. An
// unknown type or a slot outside 1 to SLOTS counts as EMPTY.
int PartsMainPanel::slotState(int type, int part) {
    GC_PANEL_GUARD(EMPTY);
    auto found = _allPartHaveInfo.find(type);
    if (found == _allPartHaveInfo.end() || part < 1 || part > SLOTS) return EMPTY;
    return found->second[part - 1];
}

// Prepares the page's slots, picture and labels but leaves the worn parts to showEquipedParts,
// which has to follow because the totals are reset to 0 here.
void PartsMainPanel::showMainPanelView(bool animated) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    const Page* page = currentPage();
    if (!game || !page) return;
    auto* role = proxy<RoleProxy>();
    const int64_t level = role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_level) : 0;
    for (int part = 1; part <= SLOTS; ++part) {
        Widget* slot = slotButton(part);
        if (!slot) continue;
        // onPartClicked reads these two properties to find a fitting part, so they must be
        // rewritten whenever the page changes.
        slot->setProperty("type", page->type);
        slot->setProperty("part", part);
        const int64_t openLevel = game->uiServices().configData.getConfigById("OrdnancePartConfig", Value(part)).getInt("openlv");
        setText(slot, "Label_limitLv", "Lv." + std::to_string(openLevel));
        // The opening level depends on the slot alone, not on the page, so a lock hidden once
        // needs no reset on a page turn. A slot opening at level 20 is unlocked at level 20
        // itself.
        if (openLevel <= level) {
            for (const char* shown : {"Label_limitLv", "lockImg"})
                if (engine::Node* node = child(slot, shown)) node->setVisible(false);
        }
    }

    auto* picture = child<engine::ImageView>(PICTURE);
    if (picture) {
        const std::string file = "images/parts/" + std::to_string(page->model) + ".png";
        // Quick page turns can overlap. Stopping the running animation keeps an earlier turn from
        // putting its picture in after this one.
        picture->stopAllActions();
        if (!animated) {
            game->uiServices().textures.updateImageView(picture, file);
            picture->setOpacity(255);
            // The negative horizontal scale mirrors the picture; the animated branch must end on
            // the same values.
            picture->setScaleX(-PICTURE_SCALE);
            picture->setScaleY(PICTURE_SCALE);
        } else {
            engine::WeakRef<engine::ImageView> shown(picture);
            component::UiServices* services = &game->uiServices();
            // The old picture shrinks and fades for 0.2 s, the file is swapped while nothing can
            // be seen, then the new one fades in and grows for 0.3 s each: 0.8 s in all.
            picture->runAction(engine::Sequence::create(
                engine::Spawn::create(engine::FadeOut::create(0.2), engine::ScaleTo::create(0.2, 0)),
                engine::CallFunc::create(engine::Callback::bind(
                    picture,
                    [shown, services, file] {
                        // The swap runs later, so the picture is held weakly and skipped if it has
                        // gone by then; the file name is captured by value because the local is
                        // gone too.
                        if (engine::ImageView* image = shown.get()) services->textures.updateImageView(image, file);
                    },
                    "PartsMainPanel picture")),
                engine::FadeIn::create(0.3), engine::ScaleTo::create(0.3, -PICTURE_SCALE, PICTURE_SCALE)));
        }
    }

    for (int attribute = 1; attribute <= 4; ++attribute) setText(totalPath(attribute), "0");
    setText(std::string(PAGE) + "/Label_intensifyNum", "0");
}

// A null entry also tells onPartClicked that the slot is empty, so each icon is both finalized and
// released.
void PartsMainPanel::clearSlotIcons() {
    GC_PANEL_GUARD();
    for (auto& icon : _slotIcons) {
        if (icon) icon->finalize();
        icon = nullptr;
    }
}

// Rebuilds the icons from the store's worn parts of the current type and adds up their values on
// the way. Old icons go first, so a part that was taken off leaves its slot empty.
void PartsMainPanel::showEquipedParts(bool animated) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* store = proxy<PartsProxy>();
    const Page* page = currentPage();
    if (!game || !store || !page) return;
    clearSlotIcons();
    double totals[4] = {};
    int64_t strength = 0;
    for (const Value& part : store->getOrdnanceEquipedInfos().items()) {
        if (part["type"].asInt() != page->type) continue;
        const Value values = store->getDataFromOrdnanceConfig(part);
        // The sums are taken before the slot's button is looked up, so a part whose button is
        // missing still counts. Two parts with life 5 and 7.5 add up to 12.5, shown with a plus
        // and a percent sign.
        for (int i = 0; i < 4; ++i) totals[i] += values[ATTRIBUTE_FIELDS[i]].asReal();
        strength += part["strength"].asInt();
        const int slot = static_cast<int>(part["part"].asInt());
        Widget* button = slotButton(slot);
        if (!button) continue;
        component::UIIconOptions options;
        options.showCount = false;
        options.panel = this;
        const Value record = Value::map({{"num", 1},
                                         {"power", GamePowerConfig::Ordnance},
                                         {"typeid", part["typeid"]},
                                         {"parts", part},
                                         {"isInPartsMainPanel", true}});
        auto icon = engine::make<component::UIIcon>(game->uiServices(), button, record, options);
        icon->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        icon->setTouchEnabled(true);
        if (animated) {
            // The icon starts at scale 0 and stays unseen through the fade, then grows to full
            // size in the second 0.3 s.
            icon->setScale(0);
            icon->runAction(engine::Sequence::create(engine::FadeIn::create(0.3), engine::ScaleTo::create(0.3, 1)));
        }
        _slotIcons[slot - 1] = icon;
    }
    for (int i = 0; i < 4; ++i)
        setText(totalPath(i + 1),
                "+" + framework::plainNumberText(totals[i]) + (ATTRIBUTE_PERCENT[i] ? "%" : ""));
    setText(std::string(PAGE) + "/Label_intensifyNum", std::to_string(strength));
}

void PartsMainPanel::onEquipParts() {
    GC_PANEL_GUARD();
    auto* store = proxy<PartsProxy>();
    // Null means the store has no worn list yet, and the page is left as it is. An empty list is
    // not null and does clear the slots.
    if (!store || store->getOrdnanceEquipedInfos().isNull()) return;
    showMainPanelView(false);
    showEquipedParts(false);
}

// Works out the slot states for all pages, not just the current one, because the arrows show
// counts for the neighbouring pages.
void PartsMainPanel::showEnableEquipPart() {
    GC_PANEL_GUARD();
    auto* store = proxy<PartsProxy>();
    if (!store) return;
    _allPartHaveInfo.clear();
    // Each configured type gets an entry, so a type that is not found below belongs to no page and
    // its parts are skipped.
    for (const Page& page : _baseConfigData) _allPartHaveInfo[page.type].fill(EMPTY);
    auto state = [this](const Value& part) -> int* {
        auto found = _allPartHaveInfo.find(static_cast<int>(part["type"].asInt()));
        const int64_t slot = part["part"].asInt();
        if (found == _allPartHaveInfo.end() || slot < 1 || slot > SLOTS) return nullptr;
        return &found->second[slot - 1];
    };
    // Worn parts are entered before stored ones, and a stored part changes an EMPTY slot only. A
    // slot with a worn part therefore stays WORN even if a spare for it is in store, and gets no
    // mark.
    for (const Value& part : store->getOrdnanceEquipedInfos().items())
        if (int* s = state(part)) *s = WORN;
    for (const Value& part : store->getOrdnanceUnEquipInfos().items())
        if (int* s = state(part); s && *s == EMPTY) *s = FITTING;

    const Page* page = currentPage();
    for (int part = 1; part <= SLOTS; ++part) {
        if (engine::Node* mark = child(slotButton(part), "Panel_enableTag"))
            mark->setVisible(page && slotState(page->type, part) == FITTING);
    }
    const int count = static_cast<int>(_baseConfigData.size());
    // The neighbours wrap round: on page 1 of 5 the left badge counts page 5 and the right one
    // page 2.
    struct Badge { const char* panel; const char* label; int page; } badges[] = {
        {"pagePanel/Panel_leftNumBg", "Label_leftNum", wrapped(_index - 1, count)},
        {"pagePanel/Panel_rightNumBg", "Label_rightNum", wrapped(_index + 1, count)}};
    for (const Badge& badge : badges) {
        const int marked = markedSlots(badge.page);
        if (engine::Node* node = getChildByName(badge.panel)) node->setVisible(marked != 0);
        setText(std::string(badge.panel) + "/" + badge.label, std::to_string(marked));
    }
}

// Counts slots, not parts: three stored parts for the same empty slot give 1.
int PartsMainPanel::markedSlots(int page) {
    GC_PANEL_GUARD(0);
    if (page < 1 || page > static_cast<int>(_baseConfigData.size())) return 0;
    auto found = _allPartHaveInfo.find(_baseConfigData[page - 1].type);
    if (found == _allPartHaveInfo.end()) return 0;
    return static_cast<int>(std::count(found->second.begin(), found->second.end(), FITTING));
}

// Counts stored parts of all types, unlike the marks, which look at one page. Without a store the
// count is 0 and the badge is hidden. It also raises the event that the module sends on as a
// notification, so each call reaches beyond this panel.
void PartsMainPanel::updateWarehouseNum() {
    GC_PANEL_GUARD();
    auto* store = proxy<PartsProxy>();
    const std::size_t stored = store ? store->getOrdnanceUnEquipInfos().size() : 0;
    if (engine::Node* badge = getChildByName("Button_warehouse/Panel_numBg")) badge->setVisible(stored != 0);
    setText("Button_warehouse/Panel_numBg/Label_num", std::to_string(stored));
    dispatchEvent(PartsEvent::PARTS_EVENT_UPDATE_RAD);
}

void PartsMainPanel::onPartClicked(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<Widget*>(touch["sender"].asObject());
    auto* store = proxy<PartsProxy>();
    if (!sender || !store) return;
    const int64_t part = sender->getProperty("part").asInt();
    // A filled slot is left alone here, as its icon takes touches itself.
    if (part < 1 || part > SLOTS || _slotIcons[part - 1]) return;
    const int64_t type = sender->getProperty("type").asInt();
    // The store keeps its stored parts best first.
    for (const Value& offered : store->getOrdnanceUnEquipInfos().items()) {
        // Both type and slot must match. The first match is offered and the search ends, so the
        // result depends on the store's order; with no match the touch does nothing.
        if (offered["type"].asInt() != type || offered["part"].asInt() != part) continue;
        if (Game* game = gameOf(getView().getState()))
            if (component::IconPopups* popups = game->uiServices().utils.getIconPopups())
                popups->watchOrdnance(*this, Value::map({{"num", 1},
                                                         {"power", GamePowerConfig::Ordnance},
                                                         {"equip", 1},
                                                         {"parts", offered},
                                                         {"typeid", offered["typeid"]},
                                                         {"isInPartsMainPanel", true},
                                                         {"isRecommendParts", true}}));
        return;
    }
}

void PartsMainPanel::onMoveLeft() {
    GC_PANEL_GUARD();
    turnPage(-1);
}

void PartsMainPanel::onMoveRight() {
    GC_PANEL_GUARD();
    turnPage(1);
}

// Moves by one page and wraps at both ends. With 5 pages, a step of 1 from page 5 gives (6 - 1 +
// 5) % 5 + 1 = 1, and a step of -1 from page 1 gives 5. _index has to change first because the
// four redraws below read it.
void PartsMainPanel::turnPage(int step) {
    GC_PANEL_GUARD();
    _index = wrapped(_index + step, static_cast<int>(_baseConfigData.size()));
    showMainPanelView(true);
    showEquipedParts(true);
    showEnableEquipPart();
    updateWarehouseNum();
    Widget* tag = child("Panel_pageTag/Image_page" + std::to_string(_index));
    // The marker is moved onto the tag of the new page, and stays put if either node is missing.
    if (Widget* marker = child("Panel_pageTag/Image_pageSelect"); tag && marker)
        marker->setPosition(tag->getPosition());
}

void PartsMainPanel::onInfoTouch() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game || !getParent()) return;
    Value lines = Value::list();
    // The help texts have consecutive ids. Each line is itself a list of pieces, here with a
    // single piece.
    for (int id = FIRST_HELP_TEXT; id < FIRST_HELP_TEXT + HELP_LINES; ++id)
        lines.push(Value::list({Value::map({{"content", getTextWord(id)},
                                            {"foneSize", framework::ColorUtils::tipSize20},
                                            {"color", std::string(framework::ColorUtils::wordColorDark1601)}})}));
    component::UITip::create(game->uiServices(), getParent())->setAllTipLine(lines);
}

void PartsMainPanel::onExploreTouch() {
    GC_PANEL_GUARD();
    if (auto* dungeons = proxy<DungeonAccess>()) dungeons->onExterInstanceSender(ADVENTURE_ENTRY);
}

void PartsMainPanel::onWarehouseTouch() {
    GC_PANEL_GUARD();
    dispatchEvent(PartsEvent::SHOW_OTHER_EVENT,
                  Value::map({{"srcModule", "PartsModule"},
                              {"moduleName", std::string(ModuleName::PartsWarehouseModule)}}));
}

// Common path of the three handlers below. The part's record and the tab go together in extraMsg;
// tab 1 is strengthening, 2 reform and 3 evolving.
void PartsMainPanel::openStrengthen(const Value& record, int tab) {
    GC_PANEL_GUARD();
    dispatchEvent(PartsEvent::SHOW_OTHER_EVENT,
                  Value::map({{"moduleName", std::string(ModuleName::PartsStrengthenModule)},
                              {"extraMsg", Value::map({{"data", record}, {"index", tab}})}}));
}

void PartsMainPanel::onStrengthTouchHandler(const Value& record) {
    GC_PANEL_GUARD();
    openStrengthen(record, 1);
}

void PartsMainPanel::onReformTouchHandler(const Value& record) {
    GC_PANEL_GUARD();
    openStrengthen(record, 2);
}

void PartsMainPanel::onEvolveTouchHandler(const Value& record) {
    GC_PANEL_GUARD();
    openStrengthen(record, 3);
}

// Despite its name this takes the part off: it sends the unwield request, while
// onEquipTouchHandler sends the one for wearing. Neither changes the page itself; that waits for
// the store's event.
void PartsMainPanel::onWearTouchHandler(const Value& record) {
    GC_PANEL_GUARD();
    if (auto* store = proxy<PartsProxy>()) store->ordnanceUnwieldReq(record["parts"]["id"]);
}

void PartsMainPanel::onEquipTouchHandler(const Value& record) {
    GC_PANEL_GUARD();
    if (auto* store = proxy<PartsProxy>()) store->ordnanceEquipedReq(record["parts"]["id"]);
}

void PartsMainPanel::addSwipe() {
    GC_PANEL_GUARD();
    // Called on every show, so an attached listener is kept; a second one would turn two pages for
    // one swipe.
    if (_swipe) return;
    engine::Director* director = engine::Director::current();
    engine::Node* page = child(PAGE);
    if (!director || !page) return;
    _swipe = engine::EventListenerTouchOneByOne::create();
    // Touches are passed on, so the slot buttons and icons on the page still react.
    _swipe->setSwallowTouches(false);
    // The panel owns the listener and the listener owns these functions, so a strong reference
    // back to the panel would keep both alive for good.
    engine::WeakRef<PartsMainPanel> self(this);
    _swipe->onTouchBegan = [self](engine::Touch& touch) {
        PartsMainPanel* panel = self.get();
        if (!panel) return false;
        panel->_swipeStartX = touch.getLocation().x;
        // Accepting the touch is what lets onTouchEnded see its end and compare it with the stored
        // start.
        return true;
    };
    _swipe->onTouchEnded = [self](engine::Touch& touch) {
        PartsMainPanel* panel = self.get();
        if (!panel || !panel->isVisible()) return;
        const double moved = touch.getLocation().x - panel->_swipeStartX;
        // A finger moving right goes back a page and one moving left goes forward. A move of
        // exactly SWIPE_DISTANCE or less is no swipe and stays a plain touch.
        if (moved > SWIPE_DISTANCE) panel->turnPage(-1);
        if (moved < -SWIPE_DISTANCE) panel->turnPage(1);
    };
    director->getTouchDispatcher().addEventListenerWithSceneGraphPriority(_swipe, page);
}

// After this _swipe is null, so the next onShowHandler attaches a fresh listener.
void PartsMainPanel::removeSwipe() {
    GC_PANEL_GUARD();
    detach(_swipe);
}

}  // namespace game
