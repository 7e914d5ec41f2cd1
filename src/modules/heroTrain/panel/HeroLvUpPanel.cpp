/*
 * Lets the player fill five slots with feed heroes, previews the level they would give, sends them
 * as one request and plays the result. The slots and the chosen map hold the same records, one by
 * position and one by id, and change together through fillSlot and emptySlot until a success
 * clears both. After a change of feed the attribute preview, the store's choice limit and the slot
 * icons are refreshed. A success queues one consume step per filled slot and keeps the tab busy;
 * the end of the effects saves the hero's fresh record in the view and redraws from it. The
 * trained hero is read from the view each time, so a saved record counts at once.
 */
#include "modules/heroTrain/panel/HeroLvUpPanel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "component/ComponentUtils.h"
#include "component/UICCBLayer.h"
#include "component/UiServices.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/HeroProxy.h"
#include "modules/heroTrain/panel/HeroTrainLook.h"
#include "modules/heroTrain/panel/HeroTrainPanel.h"
#include "modules/heroTrain/view/HeroTrainView.h"

namespace game {

using engine::Value;
using engine::Widget;

namespace {

constexpr const char* HEAD = "topPanel/heroPanel";
constexpr const char* ATTRS = "topPanel/attrPanel";

std::string slotPath(int slot) { return "slotPanel/slot" + std::to_string(slot); }

// A hero's key in the chosen map: its heroDbId's eight bytes.
std::string keyOf(const Value& record) { return record["heroDbId"].asText(); }

// The slot a touch of a slot or of its cancel button is for; 0 for none.
int slotOf(const Value& touch) {
    auto* sender = dynamic_cast<Widget*>(touch["sender"].asObject());
    return sender ? static_cast<int>(sender->getProperty("slot").asInt()) : 0;
}

}  // namespace

void HeroLvUpPanel::finalize() {
    // The picker was built on this panel, so it is destroyed before the base class finalizes.
    if (_picker) _picker->destory();
    _picker = nullptr;
    if (_queue) _queue->finalize();
    _queue = nullptr;
    _effectEnd = {};
    BasicPanel::finalize();
}

void HeroLvUpPanel::registerEvents() {
    for (int slot = 1; slot <= SLOTS; ++slot) {
        if (Widget* box = child(slotPath(slot))) {
            // The slot box and its cancel button both carry the slot number, because one handler
            // serves all five slots and slotOf reads the number back from the touched widget.
            box->setProperty("slot", Value(slot));
            addTouchEventListener(box, take<&HeroLvUpPanel::onChooseHero>());
        }
        if (Widget* cancel = child(slotPath(slot) + "/cancelBtn")) {
            cancel->setProperty("slot", Value(slot));
            addTouchEventListener(cancel, take<&HeroLvUpPanel::onCancelChoose>());
        }
    }
    if (Widget* button = child("downPanel/autoBtn"))
        addTouchEventListener(button, take<&HeroLvUpPanel::autoAddReq>());
    if (Widget* button = child("downPanel/upBtn"))
        addTouchEventListener(button, take<&HeroLvUpPanel::sendLvUpReq>());
}

Value HeroLvUpPanel::hero() {
    GC_PANEL_GUARD(Value());
    return static_cast<HeroTrainView&>(getView()).readCurData();
}

void HeroLvUpPanel::onShowHandler(const Value&) {
    if (engine::Node* tabs = getTabsPanel())
        framework::NodeUtils::delayAdaptiveTopPanelAndListView(child("topPanel"), nullptr,
                                                               std::nullopt, tabs);
    const Value current = hero();
    const std::string heroDbId = keyOf(current);
    // _heroDbId has no value before the first show, so that show counts as a change of hero too.
    // Showing the tab again for the same hero skips this and keeps the placed feed.
    if (_heroDbId != heroDbId) {
        for (int slot = 1; slot <= SLOTS; ++slot) _slots[static_cast<std::size_t>(slot)] = Value();
        _chosen = Value::map();
    }
    updateMaxNum();
    _heroDbId = heroDbId;
    initMainHeroData();
    initView();
}

int64_t HeroLvUpPanel::getNextLvExp() {
    GC_PANEL_GUARD(0);
    auto* heroes = proxy<HeroProxy>();
    return heroes ? heroes->getNextLvExp(hero()) : 0;
}

int64_t HeroLvUpPanel::getAllExp() {
    GC_PANEL_GUARD(0);
    auto* heroes = proxy<HeroProxy>();
    if (!heroes) return 0;
    int64_t total = 0;
    // Adds up what each chosen record is worth to the hero store: two feeds worth 100 and 250 give
    // 350. No feed gives 0.
    for (const auto& [key, feed] : _chosen.entries()) total += heroes->getEatenExp(feed);
    return total;
}

void HeroLvUpPanel::updateMaxNum() {
    GC_PANEL_GUARD();
    int empty = 0;
    // Each null slot adds 1, so with two slots filled the store is told that 3 more heroes may be
    // chosen. This has to run after any change to the slots, or the limit would still count the
    // old ones.
    for (int slot = 1; slot <= SLOTS; ++slot) empty += _slots[static_cast<std::size_t>(slot)].isNull();
    if (auto* heroes = proxy<HeroProxy>()) heroes->setChooseMaxNum(empty);
}

void HeroLvUpPanel::initMainHeroData() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    const Value current = hero();
    Widget* head = child(HEAD);
    HeroTrainLook::drawHead(game->uiServices(), head, current, PORTRAIT_SCALE, STAR_WIDTH);
    const ConfigRow type = HeroTrainLook::heroType(game->uiServices(), current);
    HeroTrainLook::showMaxMark(game->uiServices(), child(std::string(HEAD) + "/maxImg"),
                               type.getInt("lvmax") <= current["heroLv"].asInt());
    const int64_t need = getNextLvExp();
    setText(std::string(HEAD) + "/expLab",
            std::to_string(current["heroExp"].asInt()) + "/" + std::to_string(need));
    // A need of 0 means there is no next level to fill towards, so the label is hidden instead of
    // reading like "120/0".
    framework::setShown(child(std::string(HEAD) + "/expLab"), need != 0);
    auto* heroes = proxy<HeroProxy>();
    if (auto* bar = child<engine::LoadingBar>(std::string(HEAD) + "/expBar"))
        bar->setPercent(heroes ? heroes->getExpPercent(current) : 0);
    setHeroAttrInfo();
}

void HeroLvUpPanel::setHeroAttrInfo() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* heroes = proxy<HeroProxy>();
    if (!game || !heroes) return;
    const Value current = hero();
    const ConfigRow type = HeroTrainLook::heroType(game->uiServices(), current);
    // The store works out the attributes and the levels gained from the current record and the
    // experience of the chosen feed, so calling this after each slot change keeps the preview in
    // step. Nothing is written to the hero.
    const auto [attrs, gained] =
        heroes->getHeroLvUpAttr(current, heroes->heroIsMaxLv(current["heroDbId"]), getAllExp());
    std::string line = std::to_string(current["heroLv"].asInt()) + "/" +
                       std::to_string(type.getInt("lvmax"));
    // Level 12 of 60 with feed for three levels reads "12/60(+3)"; without a gain it stays
    // "12/60".
    if (gained > 0) line += "(+" + std::to_string(gained) + ")";
    setText(std::string(HEAD) + "/lvLab", line);
    HeroTrainLook::drawAttrLines(game->uiServices(), child(ATTRS), attrs, *heroes, RATE_DECIMALS);
}

void HeroLvUpPanel::initView() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    component::UiServices& ui = game->uiServices();
    for (int slot = 1; slot <= SLOTS; ++slot) {
        const Value& feed = _slots[static_cast<std::size_t>(slot)];
        auto* icon = child<engine::ImageView>(slotPath(slot) + "/iconImg");
        framework::setShown(child(slotPath(slot) + "/cancelBtn"), !feed.isNull());
        if (!icon) continue;
        if (feed.isNull()) {
            ui.textures.updateImageView(icon, ADD_IMAGE);
            // The same image widget may have shown a hero portrait at 0.4 before, so the scale is
            // put back to 1 for the add image.
            icon->setScale(1);
            continue;
        }
        ui.textures.updateImageView(
            icon, component::ComponentUtils::getHeroPortraitUrl(ui.files, feed["heroId"].asInt()));
        // Type 1 is an experience card, drawn at full size; any other hero's portrait is scaled to
        // 0.4.
        const bool card = HeroTrainLook::heroType(ui, feed).getInt("type") == 1;
        icon->setScale(card ? 1 : FEED_HERO_SCALE);
    }
}

bool HeroLvUpPanel::refuseWhileBusy() {
    // The guard's value is true, so a caller that asks a panel already gone stops as if refused.
    GC_PANEL_GUARD(true);
    if (_busy) showSysMessage(BUSY_TEXT);
    return _busy;
}

bool HeroLvUpPanel::refuseAtMaxLevel() {
    GC_PANEL_GUARD(true);
    auto* heroes = proxy<HeroProxy>();
    // A missing hero store counts as a refusal too, so callers go on only when the level could be
    // checked.
    const bool atMax = !heroes || heroes->heroIsMaxLv(hero()["heroDbId"]);
    if (atMax) showSysMessage(MAX_LEVEL_TEXT);
    return atMax;
}

void HeroLvUpPanel::emptySlot(int slot) {
    GC_PANEL_GUARD();
    Value& feed = _slots[static_cast<std::size_t>(slot)];
    // The key comes from the record, so the map entry has to go before the slot is cleared.
    if (!feed.isNull()) _chosen.erase(keyOf(feed));
    feed = Value();
}

void HeroLvUpPanel::fillSlot(int slot, const Value& record) {
    GC_PANEL_GUARD();
    // The slot must be empty: a record overwritten here would leave its key in _chosen and still
    // be counted and sent. Callers pick null slots for this reason.
    _slots[static_cast<std::size_t>(slot)] = record;
    _chosen.set(keyOf(record), record);
}

Value HeroLvUpPanel::candidates(bool leaveOutPlaced) {
    GC_PANEL_GUARD(Value::list());
    Value out = Value::list();
    auto* heroes = proxy<HeroProxy>();
    if (!heroes) return out;
    const std::string trained = keyOf(hero());
    for (const auto& [key, record] : heroes->getAllHeroData().entries()) {
        if (keyOf(record) == trained || _chosen.has(keyOf(record))) continue;
        // Positions 1 to 6 are placed heroes. Auto add leaves them out, while the picker still
        // offers them, so feeding a placed hero takes a deliberate choice.
        if (leaveOutPlaced && record["heroPosition"].asInt() >= 1 &&
            record["heroPosition"].asInt() <= 6)
            continue;
        // Cloned, so what is put into the slots is separate from the store's own record.
        out.push(record.clone());
    }
    return out;
}

void HeroLvUpPanel::onChooseHero(const Value& touch) {
    GC_PANEL_GUARD();
    if (refuseWhileBusy()) return;
    const int slot = slotOf(touch);
    if (slot < 1 || slot > SLOTS) return;
    // Remembered for updateLvUpView, which starts filling at the slot touched last.
    _lastSlot = slot;
    // Touching a filled slot takes its hero out and ends there; the picker opens on a touch of an
    // empty slot.
    if (!_slots[static_cast<std::size_t>(slot)].isNull()) {
        emptySlot(slot);
        setHeroAttrInfo();
        updateMaxNum();
        initView();
        return;
    }
    updateMaxNum();
    if (refuseAtMaxLevel()) return;
    Value heroes = Value::map();
    for (const Value& record : candidates(false).items()) heroes.set(keyOf(record), record);
    // The picker gets the experience still missing for the next level: a need of 500 with 120
    // already earned passes 380. Feed already placed in other slots is not subtracted.
    openPicker(heroes, getNextLvExp() - hero()["heroExp"].asInt());
}

void HeroLvUpPanel::onCancelChoose(const Value& touch) {
    GC_PANEL_GUARD();
    if (refuseWhileBusy()) return;
    const int slot = slotOf(touch);
    if (slot < 1 || slot > SLOTS || _slots[static_cast<std::size_t>(slot)].isNull()) return;
    _lastSlot = slot;
    emptySlot(slot);
    setHeroAttrInfo();
    updateMaxNum();
    initView();
}

void HeroLvUpPanel::openPicker(const Value& heroes, int64_t remainExp) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    // The picker is built on the first opening and kept; later openings give the same one the new
    // candidates and the new missing experience.
    if (!_picker) {
        _picker = engine::make<component::UIHeroPanel>(
            *this, game->uiServices(), heroes, component::UIHeroPanel::Material, Value(remainExp));
    } else {
        _picker->updateView(heroes, component::UIHeroPanel::Material, Value(remainExp));
    }
    if (Widget* root = _picker->getRootNode()) root->setLocalZOrder(PICKER_Z);
    if (engine::Node* tabs = getTabsPanel())
        framework::NodeUtils::adaptiveListView(game->services().timerManager(),
                                               _picker->getListView(), _picker->getBottomPanel(),
                                               tabs);
    // Tells the frame panel that a choice is under way; closePicker and updateLvUpView both take
    // this back.
    if (auto* frame = static_cast<HeroTrainPanel*>(getPanel(HeroTrainPanel::NAME)))
        frame->setChoosing(true);
}

bool HeroLvUpPanel::closePicker() {
    GC_PANEL_GUARD(false);
    // The result tells the caller whether there was a picker to hide, so false leaves the closing
    // request for it to handle.
    if (!_picker || !_picker->isShown()) return false;
    _picker->hide();
    if (auto* frame = static_cast<HeroTrainPanel*>(getPanel(HeroTrainPanel::NAME)))
        frame->setChoosing(false);
    if (engine::Node* tabs = getTabsPanel())
        framework::NodeUtils::delayAdaptiveTopPanelAndListView(child("topPanel"), nullptr,
                                                               std::nullopt, tabs);
    return true;
}

void HeroLvUpPanel::updateLvUpView(const Value& chosen) {
    GC_PANEL_GUARD();
    std::vector<int> empty;
    // Collects the empty slots from the last touched one up to 5, then the ones before it. With
    // slot 3 touched last and 1, 3 and 4 empty, the order is 3, 4, 1, so the first hero lands
    // where the player tapped.
    for (int slot = _lastSlot; slot <= SLOTS; ++slot)
        if (_slots[static_cast<std::size_t>(slot)].isNull()) empty.push_back(slot);
    for (int slot = 1; slot < _lastSlot; ++slot)
        if (_slots[static_cast<std::size_t>(slot)].isNull()) empty.push_back(slot);
    std::size_t next = 0;
    for (const auto& [key, record] : chosen.entries()) {
        // Records beyond the number of empty slots are dropped, so a placed hero is never
        // overwritten.
        if (next == empty.size()) break;
        fillSlot(empty[next++], record);
    }
    setHeroAttrInfo();
    updateMaxNum();
    initView();
    if (auto* frame = static_cast<HeroTrainPanel*>(getPanel(HeroTrainPanel::NAME)))
        frame->setChoosing(false);
}

void HeroLvUpPanel::autoAddReq() {
    GC_PANEL_GUARD();
    if (refuseWhileBusy()) return;
    if (getChooseCount() == SLOTS) return;
    if (refuseAtMaxLevel()) return;
    Game* game = gameOf(getView().getState());
    if (!game) return;
    std::vector<Value> cards, heroes;
    for (const Value& record : candidates(true).items()) {
        const ConfigRow type = HeroTrainLook::heroType(game->uiServices(), record);
        if (type.getInt("type") == 1) {
            // Experience cards are taken whatever their colour; other heroes have to be below
            // purple, which is colour 4.
            cards.push_back(record);
        } else if (type.getInt("color") < PURPLE) {
            heroes.push_back(record);
        }
    }
    if (cards.empty() && heroes.empty()) {
        showSysMessage(NOTHING_TO_ADD_TEXT);
        return;
    }
    // Lowest colour first, so the least valuable heroes are used up before better ones. The sort
    // is stable, so heroes of one colour keep the order in which the store listed them.
    std::stable_sort(heroes.begin(), heroes.end(), [&](const Value& a, const Value& b) {
        return HeroTrainLook::heroType(game->uiServices(), a).getInt("color") <
               HeroTrainLook::heroType(game->uiServices(), b).getInt("color");
    });
    cards.insert(cards.end(), heroes.begin(), heroes.end());
    std::size_t next = 0;
    // Filled slots are skipped and keep what the player chose. With slots 2 and 5 empty, two cards
    // and one white hero, the cards take 2 and 5 and the hero is left out.
    for (int slot = 1; slot <= SLOTS && next < cards.size(); ++slot)
        if (_slots[static_cast<std::size_t>(slot)].isNull()) fillSlot(slot, cards[next++]);
    setHeroAttrInfo();
    updateMaxNum();
    initView();
}

void HeroLvUpPanel::sendLvUpReq() {
    GC_PANEL_GUARD();
    if (refuseWhileBusy() || refuseAtMaxLevel()) return;
    auto* heroes = proxy<HeroProxy>();
    if (!heroes) return;
    Value useids = Value::list();
    for (const auto& [key, record] : _chosen.entries()) useids.push(record["heroDbId"]);
    // The view is told before the request goes out, so that the hero update following it can be
    // recognised as the answer and reach lvUpSuccess with answersRequest true.
    static_cast<HeroTrainView&>(getView()).setLvUpSent();
    heroes->onTriggerNet300001Req(Value::map(
        {{"heroId", hero()["heroDbId"]}, {"upType", UP_TYPE_LEVEL}, {"useids", useids}}));
}

void HeroLvUpPanel::lvUpSuccess(bool answersRequest) {
    GC_PANEL_GUARD();
    if (!answersRequest) return;
    Game* game = gameOf(getView().getState());
    if (!game) return;
    // The count is taken before the map is emptied; onConsumeEffectEnd compares the started steps
    // with it to know when the last one has begun.
    _consumeCount = static_cast<int>(_chosen.size());
    _chosen = Value::map();
    _startedSteps = 0;
    // The steps and their effects' ends run on when the tab is hidden meanwhile.
    _effectEnd = take<&HeroLvUpPanel::onConsumeEffectEnd>();
    if (!_queue)
        _queue = engine::make<framework::FrameQueue>(game->services().scheduler(), STEP_DELAY);
    for (int slot = 1; slot <= SLOTS; ++slot) {
        // The slot data is cleared at once, but its widget keeps showing the feed until its queued
        // step runs. Being busy blocks touches, auto add and sending in between; with no slot
        // filled there is nothing to play and the tab stays free.
        if (!_slots[static_cast<std::size_t>(slot)].isNull()) {
            _busy = true;
            _queue->push(take<&HeroLvUpPanel::playEffect>(), Value(slot));
        }
        _slots[static_cast<std::size_t>(slot)] = Value();
    }
}

void HeroLvUpPanel::playEffect(const Value& slot) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    Widget* box = child(slotPath(static_cast<int>(slot.asInt())));
    if (!game || !box) return;
    // Counted before the effect is created, so an end reported for this step already finds it
    // included.
    ++_startedSteps;
    auto effect = component::UICCBLayer::create(game->services().files(), CONSUME_EFFECT, box,
                                                Value(), _effectEnd, true);
    if (effect && effect->getLayer()) {
        effect->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
        effect->setLocalZOrder(EFFECT_Z);
    }
    // The slot is turned back to its empty look here, step by step, instead of through initView,
    // which would clear all five at once as their data is already gone.
    if (auto* icon = child<engine::ImageView>(slotPath(static_cast<int>(slot.asInt())) + "/iconImg")) {
        game->uiServices().textures.updateImageView(icon, ADD_IMAGE);
        icon->setScale(1);
    }
    framework::setShown(child(slotPath(static_cast<int>(slot.asInt())) + "/cancelBtn"), false);
    // An effect that cannot play still ends its step.
    if (!effect || !effect->getLayer()) _effectEnd();
}

void HeroLvUpPanel::onConsumeEffectEnd() {
    GC_PANEL_GUARD();
    // Runs at the end of each consume effect but acts once. With three feeds, an end that comes
    // after two starts is ignored; the first end after the third start goes on. It resets both
    // counts to 0, so the ends still to come stop at the zero check.
    if (_startedSteps != _consumeCount || _consumeCount == 0) return;
    _startedSteps = 0;
    _consumeCount = 0;
    // Drawing of the slots and the hero is left out while the tab is hidden, since onShowHandler
    // does both at the next show. The data below is updated either way.
    const bool shown = isVisible();
    if (shown) {
        updateMaxNum();
        initView();
    }
    auto* heroes = proxy<HeroProxy>();
    Game* game = gameOf(getView().getState());
    auto& view = static_cast<HeroTrainView&>(getView());
    // Looked up again by id, because the record kept in the view is still the one from before the
    // level-up.
    const Value fresh = heroes ? heroes->getInfoById(view.readCurData()["heroDbId"]) : Value();
    if (game) {
        if (Widget* portrait = child(std::string(HEAD) + "/heroImg")) {
            auto effect = component::UICCBLayer::create(game->services().files(), LEVEL_UP_EFFECT,
                                                        portrait, Value(), {}, true);
            if (effect) {
                effect->setPosition(portrait->getContentSize().width / 2,
                                    portrait->getContentSize().height / 2);
                effect->setLocalZOrder(EFFECT_Z);
            }
        }
    }
    _busy = false;
    // Saved before the redraw, as initMainHeroData reads the hero from the view and would
    // otherwise draw the old level. If the store no longer has the hero, the old record stays.
    if (!fresh.isNull()) view.saveCurData(fresh);
    if (shown) initMainHeroData();
}

component::UIHeroPanel* HeroLvUpPanel::getPicker() {
    GC_PANEL_GUARD(nullptr);
    return _picker.get();
}

Value HeroLvUpPanel::getSlot(int slot) {
    GC_PANEL_GUARD(Value());
    // The array has six places so that slots can be indexed from 1; place 0 is unused and is
    // refused like any other number outside 1 to 5.
    if (slot < 1 || slot > SLOTS) return Value();
    return _slots[static_cast<std::size_t>(slot)];
}

int HeroLvUpPanel::getChooseCount() {
    GC_PANEL_GUARD(0);
    return static_cast<int>(_chosen.size());
}

bool HeroLvUpPanel::isBusy() {
    GC_PANEL_GUARD(false);
    return _busy;
}

}  // namespace game
