/*
 * Runs the advance of six counsellors into one, from picking the copies to showing the winner.
 * _candidates, _chosen, _slots and the store's choose number (how many slots are still open)
 * describe one selection, so placing a copy or taking it back changes all four. A manual advance
 * goes through sendAdvanceReq, payStones and send, and its reply through advanceSuccess and, after
 * the glide, revealWon. The one-key advance has its own request and leaves the clean-up of the
 * slots to the next store update. Tabs and slots count from 1, the arrays behind them from 0.
 */
#include "modules/consigliere/panel/AdvancePanel.h"

#include <algorithm>

#include "component/UITip.h"
#include "component/shop/GoldCheck.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/ConsigliereProxy.h"
#include "game/proxy/ItemProxy.h"
#include "modules/consigliere/panel/ChoosePanel.h"
#include "modules/consigliere/panel/ConsigliereCard.h"
#include "modules/consigliere/panel/ConsigliereInfoPanel.h"
#include "modules/consigliere/panel/ConsiglierePanel.h"

namespace game {

using engine::Value;
using framework::ColorUtils;

namespace {

constexpr const char* FULL_STAR = "images/gui/Icon_stars.png";
constexpr const char* EMPTY_STAR = "images/gui/Icon_stars2.png";
constexpr int COSTS = 3;

std::string tabPath(int tab) { return "topPanel/tabBtn" + std::to_string(tab); }
std::string slotPath(int slot) { return "slotPanel/slot_" + std::to_string(slot); }

std::string format(const std::string& pattern, std::initializer_list<Value> args) {
    // A pattern that cannot be filled is shown as it stands, so a bad text never leaves the label
    // or box empty.
    return framework::formatPrintf(pattern, args).value_or(pattern);
}

}  // namespace

void AdvancePanel::finalize() {
    // The icons were shown in this panel's nodes, so they are finalized before the base panel is.
    _costs.finalize();
    BasicPanel::finalize();
}

void AdvancePanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    for (int tab = 1; tab <= TABS; ++tab) {
        if (auto* button = child<engine::Button>(tabPath(tab))) {
            button->setTitleText(getTextWord(TAB_TEXTS[tab - 1]));
            // The number travels on the button, so one handler serves all the tabs; topBtnCall
            // reads it back.
            button->setProperty("tab", tab);
            addTouchEventListener(button, take<&AdvancePanel::topBtnCall>());
        }
    }
    for (int slot = 1; slot <= RESULT_SLOT; ++slot) {
        engine::Node* node = getSlot(slot);
        if (!node) continue;
        // Taken before any glide has moved the slot. advanceSuccess resets each material slot to
        // this place and returns it here, so a glide cut short cannot shift a slot for good.
        _homes[slot - 1] = node->getPosition();
        auto* widget = dynamic_cast<engine::Widget*>(node);
        if (!widget) continue;
        widget->setProperty("slot", slot);
        widget->setTouchEnabled(true);
        // The result slot opens the winner's card, while the six material slots edit the selection
        // through the number stored on them.
        addTouchEventListener(widget, slot == RESULT_SLOT
                                          ? engine::Callback::bind(this, [this] { onResultTap(); }, "advance result")
                                          : take<&AdvancePanel::middleBtnCall>());
    }
    const std::pair<const char*, int> buttons[] = {{"autoBtn", AUTO_TEXT}, {"oneKeyBtn", ONE_KEY_TEXT},
                                                   {"advanceBtn", ADVANCE_TEXT}};
    for (const auto& [name, text] : buttons) {
        if (auto* button = child<engine::Button>(name)) button->setTitleText(getTextWord(text));
    }
    if (auto* button = child<engine::Widget>("autoBtn")) addTouchEventListener(button, take<&AdvancePanel::autoChoose>());
    if (auto* button = child<engine::Widget>("oneKeyBtn"))
        addTouchEventListener(button, take<&AdvancePanel::sendOneKeyAdvReq>());
    if (auto* button = child<engine::Widget>("advanceBtn"))
        addTouchEventListener(button, take<&AdvancePanel::sendAdvanceReq>());
    if (auto* tip = child<engine::Widget>("tipBtn")) {
        addTouchEventListener(tip, engine::Callback::bind(this, [this] {
            Game* game = gameOf(getView().getState());
            if (!game) return;
            const Value segment = Value::map({{"content", getTextWord(TIP_TEXT)},
                                              {"foneSize", ColorUtils::tipSize20},
                                              {"color", std::string(ColorUtils::wordColorDark1601)}});
            component::UITip::create(game->uiServices(), getParent())->setTip(Value::list({Value::list({segment})}));
        }, "advance tip"));
    }
}

void AdvancePanel::onShowHandler(const Value& /*data*/) {
    // The two panels take turns on the screen: onClosePanelHandler shows this one again.
    getView().getPanel(ConsiglierePanel::NAME)->hide();
    // A reply lost with a connection or while the panel was hidden must not keep it locked.
    _touchLock = false;
    _tab = 1;
    // Has to run before autoChoose, which needs the fresh candidates and the choose number set
    // back to six.
    resetData(1);
    autoChoose();
}

void AdvancePanel::onClosePanelHandler() {
    getView().getPanel(ConsiglierePanel::NAME)->show();
    hide();
}

engine::Node* AdvancePanel::getSlot(int slot) {
    GC_PANEL_GUARD(nullptr);
    return getChildByName(slotPath(slot));
}

void AdvancePanel::topBtnCall(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const int tab = static_cast<int>(sender->getProperty("tab").asInt());
    // A tap on the open tab changes nothing, so a selection made by hand survives it.
    if (tab == _tab) return;
    _tab = tab;
    resetData(tab);
    autoChoose();
}

// Adds up the stone amounts in the tab's cost row. Each entry of need is a triple of power, type
// and number, and only those whose type is STONE count: with one stone entry of 5 and one entry of
// another type, the result is 5. It is 0 when the store or the services are not there.
int64_t AdvancePanel::stonesPerAdvance() {
    GC_PANEL_GUARD(0);
    auto* store = proxy<ConsigliereProxy>();
    Services* services = getView().services();
    if (!store || !services) return 0;
    int64_t stones = 0;
    const ConfigRow cost = services->configData().getConfigById("CounsellorAdcostConfig", Value(_tab));
    for (const Value& triple : cost.getJson("need").items()) {
        if (triple.at(1).asInt() == STONE) stones += triple.at(2).asInt();
    }
    return stones;
}

// Brings the whole panel to the empty state of a tab: mark, description, costs, candidates, slots
// and choose number. It places nothing itself; its callers run autoChoose afterwards.
void AdvancePanel::resetData(int tab) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    Services* services = getView().services();
    auto* store = proxy<ConsigliereProxy>();
    if (!game || !services || !store) return;
    for (int other = 1; other <= TABS; ++other) {
        if (engine::Node* mark = getChildByName(tabPath(other) + "/selImg")) mark->setVisible(other == tab);
    }
    setText("descLab", format(getTextWord(DESCRIPTION_TEXT), {Value(getTextWord(WON_TEXTS[tab - 1]))}));
    const Value need = services->configData().getConfigById("CounsellorAdcostConfig", Value(tab)).getJson("need");
    for (int k = 1; k <= COSTS; ++k) {
        engine::Node* holder = getChildByName("costPanel/cost_" + std::to_string(k));
        // Holders past the end of need are hidden, so a tab with two costs shows cost_1 and cost_2
        // and leaves no icon of the previous tab in cost_3.
        const bool used = static_cast<std::size_t>(k) <= need.size();
        if (holder) holder->setVisible(used);
        if (!used || !holder) continue;
        const Value triple = need.at(static_cast<std::size_t>(k - 1));
        _costs.show(game->uiServices(), holder, holder,
                    Value::map({{"power", triple.at(0)}, {"typeid", triple.at(1)}, {"num", triple.at(2)}}));
    }
    rebuildCandidates();
    _chosen.clear();
    for (int slot = 1; slot <= SLOTS; ++slot) clearSlot(slot);
    clearResultSlot();
    // All six slots have just been emptied, so six choices are open again.
    store->setMaxChooseNum(SLOTS);
}

// Builds the list anew from the store and knows nothing of the slots. Copies already placed would
// be counted as free again, which is why the slots have to be emptied along with it.
void AdvancePanel::rebuildCandidates() {
    GC_PANEL_GUARD();
    auto* store = proxy<ConsigliereProxy>();
    if (!store) return;
    _candidates.clear();
    for (const Value& record : store->getQuiltyById(_tab).items()) {
        // Copies counted in fightnum cannot be spent: 5 held with 2 of them fighting offer 3, and
        // a type with none left is dropped. The last tab also drops records of any quality but its
        // own.
        const int64_t free = record["num"].asInt() - record["fightnum"].asInt();
        if (free <= 0 || (_tab == TABS && record["quilty"].asInt() != TABS)) continue;
        const int64_t typeId = record["typeId"].asInt();
        _candidates.push_back({typeId, free, store->getDataById(typeId)["sort"].asInt()});
    }
    sortCandidates();
}

void AdvancePanel::sortCandidates() {
    GC_PANEL_GUARD();
    // Stable, so types with equal sort keep their order and do not jump about when a copy is
    // placed or returned.
    std::stable_sort(_candidates.begin(), _candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.sort > b.sort; });
}

// Records the type in the slot and draws it, nothing more: the caller keeps the candidates, the
// chosen list and the choose number in step. That lets revealWon use it for the result slot, which
// is not part of the selection.
void AdvancePanel::fillSlot(int slot, int64_t typeId) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* store = proxy<ConsigliereProxy>();
    engine::Node* node = getSlot(slot);
    if (!game || !store || !node) return;
    const Value row = store->getDataById(typeId);
    _slots[slot - 1] = typeId;
    if (auto* picture = child<engine::ImageView>(node, "iconImg")) {
        picture->setVisible(true);
        game->uiServices().textures.updateImageView(picture, consigliere::pictureOf(row["icon"].asInt()));
    }
    if (engine::Node* plate = child(node, "nameBg")) plate->setVisible(true);
    setText(node, "nameBg/nameLab", row["name"].asText());
    const int64_t quality = row["quality"].asInt();
    if (engine::Node* stars = child(node, "starPanel")) stars->setVisible(true);
    for (int star = 1; star <= consigliere::STARS; ++star) {
        auto* image = child<engine::ImageView>(node, "starPanel/star_" + std::to_string(star));
        if (!image) continue;
        game->uiServices().textures.updateImageView(image, FULL_STAR);
        // Quality 3 lights the first three stars and hides the rest.
        image->setVisible(star <= quality);
    }
}

void AdvancePanel::clearSlot(int slot) {
    GC_PANEL_GUARD();
    engine::Node* node = getSlot(slot);
    // Done before the node is checked, so the slot counts as empty even when there is nothing to
    // draw on.
    _slots[slot - 1] = 0;
    if (!node) return;
    for (const char* part : {"iconImg", "nameBg", "starPanel"}) {
        if (engine::Node* shown = child(node, part)) shown->setVisible(false);
    }
}

void AdvancePanel::clearResultSlot() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    engine::Node* node = getSlot(RESULT_SLOT);
    _slots[RESULT_SLOT - 1] = 0;
    // With no winner kept, a tap on the result slot does nothing.
    _won = Value();
    if (!game || !node) return;
    if (auto* picture = child<engine::ImageView>(node, "iconImg")) {
        picture->setVisible(true);
        game->uiServices().textures.updateImageView(picture, RESULT_PLACEHOLDER);
    }
    if (engine::Node* plate = child(node, "nameBg")) plate->setVisible(false);
    if (engine::Node* stars = child(node, "starPanel")) stars->setVisible(true);
    for (int star = 1; star <= consigliere::STARS; ++star) {
        auto* image = child<engine::ImageView>(node, "starPanel/star_" + std::to_string(star));
        if (!image) continue;
        game->uiServices().textures.updateImageView(image, FULL_STAR);
        // Previews what the tab wins, one quality above its own: tab 2 shows three stars.
        image->setVisible(star <= _tab + 1);
    }
}

// Fills the empty slots from the best candidates and leaves the filled ones alone, so it also
// completes a selection begun by hand. It stops early when the candidates run out, and the choose
// number then stays above 0.
void AdvancePanel::autoChoose() {
    GC_PANEL_GUARD();
    auto* store = proxy<ConsigliereProxy>();
    if (!store) return;
    if (store->getMaxChooseNum() <= 0 || _candidates.empty()) {
        showSysMessage(getTextWord(NOTHING_TO_CHOOSE_TEXT));
        return;
    }
    if (_touchLock) {
        showSysMessage(LOCKED_TOAST);
        return;
    }
    // With four copies of A, three of B and six empty slots, the slots become A A A A B B and one
    // copy of B stays a candidate.
    for (int slot = 1; slot <= SLOTS && !_candidates.empty(); ++slot) {
        if (_slots[slot - 1] != 0) continue;
        Candidate& first = _candidates.front();
        fillSlot(slot, first.typeId);
        _chosen.push_back(first.typeId);
        store->setMaxChooseNum(store->getMaxChooseNum() - 1);
        // Candidates always have at least one copy, so a used-up type leaves the list and the next
        // one moves to the front. The reference is dead after the erase, so this has to be the
        // last use of it.
        if (--first.count == 0) _candidates.erase(_candidates.begin());
    }
    sortCandidates();
}

// A tap on a filled slot first takes its copy back, then opens the choice; a tap on an empty slot
// goes straight to the choice. The returned copy is therefore among those offered.
void AdvancePanel::middleBtnCall(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    auto* store = proxy<ConsigliereProxy>();
    Game* game = gameOf(getView().getState());
    if (!sender || !store || !game) return;
    const int slot = static_cast<int>(sender->getProperty("slot").asInt());
    const int64_t held = _slots[slot - 1];
    if (_candidates.empty() && held == 0) {
        showSysMessage(getTextWord(NOTHING_TO_TAP_TEXT));
        return;
    }
    if (held != 0) {
        // One more slot is open, but never more than there are.
        store->setMaxChooseNum(std::min<int64_t>(store->getMaxChooseNum() + 1, SLOTS));
        auto back = std::find_if(_candidates.begin(), _candidates.end(),
                                 [&](const Candidate& c) { return c.typeId == held; });
        if (back != _candidates.end()) {
            ++back->count;
        } else {
            // The type left the list when its last copy was placed, so it comes back with this
            // single copy.
            _candidates.push_back({held, 1, store->getDataById(held)["sort"].asInt()});
        }
        // Removes one entry only, since the same type may sit in several slots.
        if (auto first = std::find(_chosen.begin(), _chosen.end(), held); first != _chosen.end()) _chosen.erase(first);
        _slots[slot - 1] = 0;
        if (auto* picture = child<engine::ImageView>(sender, "iconImg"))
            game->uiServices().textures.updateImageView(picture, EMPTY_PLACEHOLDER);
        if (engine::Node* plate = child(sender, "nameBg")) plate->setVisible(false);
        if (engine::Node* stars = child(sender, "starPanel")) stars->setVisible(true);
        for (int star = 1; star <= consigliere::STARS; ++star) {
            auto* image = child<engine::ImageView>(sender, "starPanel/star_" + std::to_string(star));
            if (!image) continue;
            game->uiServices().textures.updateImageView(image, EMPTY_STAR);
            image->setVisible(true);
        }
        // A returned type may have been added at the end, and the choice is offered in list order.
        sortCandidates();
    }
    Value offered = Value::list();
    for (const Candidate& c : _candidates) offered.push(Value::map({{"typeId", c.typeId}, {"count", c.count}}));
    getView().getPanel(ChoosePanel::NAME)->show(offered);
}

// Takes over the ticked entries of the choice. Each entry stands for one copy, so two entries with
// the same type take two copies of it.
void AdvancePanel::updateView(const Value& ticked) {
    GC_PANEL_GUARD();
    auto* store = proxy<ConsigliereProxy>();
    if (!store) return;
    getView().getPanel(ChoosePanel::NAME)->hide();
    std::vector<int64_t> placed;
    for (const auto& [entry, type] : ticked.entries()) {
        const int64_t typeId = type.asInt();
        _chosen.push_back(typeId);
        auto found = std::find_if(_candidates.begin(), _candidates.end(),
                                  [&](const Candidate& c) { return c.typeId == typeId; });
        if (found != _candidates.end() && --found->count == 0) _candidates.erase(found);
        placed.push_back(typeId);
    }
    // Nothing was ticked: the choice is closed and the selection stays as it was.
    if (placed.empty()) return;
    sortCandidates();
    std::size_t next = 0;
    // Goes to the empty slots in order: with slots 2 and 5 empty, the first ticked type lands in 2
    // and the second in 5.
    for (int slot = 1; slot <= SLOTS && next < placed.size(); ++slot) {
        if (_slots[slot - 1] == 0) fillSlot(slot, placed[next++]);
    }
    store->setMaxChooseNum(store->getMaxChooseNum() - static_cast<int64_t>(placed.size()));
}

// Runs `then` at once when the stones held are enough, otherwise only after the player agrees to
// pay gold and has it. With 20 stones needed and 12 held, 8 are missing and the box asks for 120
// gold. Without the item store nothing counts as held.
void AdvancePanel::payStones(int64_t stones, const engine::Callback& then) {
    GC_PANEL_GUARD();
    auto* items = proxy<ItemProxy>();
    const int64_t missing = stones - (items ? items->getItemNumByType(STONE) : 0);
    if (missing <= 0) {
        then();
        return;
    }
    const int64_t gold = missing * STONE_GOLD;
    // The box is answered later, so gold and `then` are captured by value. The gold is checked at
    // that moment and not when the box opens, and a shortage leads to the recharge prompt instead
    // of the request.
    showMessageBox(format(getTextWord(STONES_TEXT), {Value(stones), Value(missing), Value(gold)}),
                   engine::Callback::bind(this, [this, gold, then] {
                       auto* store = proxy<ConsigliereProxy>();
                       if (store && store->coinIsEnough(gold)) {
                           then();
                       } else {
                           GoldCheck::showRechargeUI(*this, getParent());
                       }
                   }, "advance stones"));
}

void AdvancePanel::sendAdvanceReq() {
    GC_PANEL_GUARD();
    auto* store = proxy<ConsigliereProxy>();
    if (!store) return;
    if (_touchLock) {
        showSysMessage(LOCKED_TOAST);
        return;
    }
    // Anything but 0 means a material slot is still empty, and an advance takes exactly six.
    if (store->getMaxChooseNum() != 0) {
        showSysMessage(getTextWord(TOO_FEW_TEXT));
        return;
    }
    payStones(stonesPerAdvance(), engine::Callback::bind(this, [this] { send(); }, "advance send"));
}

void AdvancePanel::send() {
    GC_PANEL_GUARD();
    auto* store = proxy<ConsigliereProxy>();
    if (!store) return;
    // Locked here and not when the button is tapped, so a stones box that is dismissed leaves the
    // panel usable.
    _touchLock = true;
    // The slots must stay filled for the glide, so the store update that follows must not empty
    // them.
    _lastOneKey = false;
    Value typeIds = Value::list();
    for (int64_t typeId : _chosen) typeIds.push(typeId);
    store->onTriggerNet260001Req(Value::map({{"quilty", _tab}, {"typeIds", typeIds}}));
}

void AdvancePanel::sendOneKeyAdvReq() {
    GC_PANEL_GUARD();
    auto* store = proxy<ConsigliereProxy>();
    if (!store) return;
    int64_t count = 0;
    for (const Value& record : store->getQuiltyById(_tab).items()) {
        // Tabs 1 to 3 count every record the store gives for them, tab 4 only those of quality 4.
        if (_tab < TABS || record["quilty"].asInt() == TABS) count += record["num"].asInt();
    }
    if (count < SLOTS) {
        showSysMessage(getTextWord(TOO_FEW_TEXT));
        return;
    }
    // Whole groups of six are paid for: 20 copies at 5 stones an advance make 3 advances and 15
    // stones, and 2 copies stay unused.
    const int64_t stones = stonesPerAdvance() * (count / SLOTS);
    showMessageBox(format(ONE_KEY_QUESTION, {Value(count), Value(stones)}),
                   engine::Callback::bind(this, [this, stones] {
                       // The question about the advance comes first, and the stones box follows
                       // only if stones are short.
                       payStones(stones, engine::Callback::bind(this, [this] { oneKeySend(); }, "one-key send"));
                   }, "one-key confirm"));
}

void AdvancePanel::oneKeySend() {
    GC_PANEL_GUARD();
    auto* store = proxy<ConsigliereProxy>();
    if (!store) return;
    // The previous winner goes away, since it has nothing to do with this request.
    clearResultSlot();
    // Tells onUpdateView to empty the slots, because no glide and no reveal do it on this path.
    _lastOneKey = true;
    store->onTriggerNet260006Req(Value::map({{"quilty", _tab}}));
}

// Handles the reply of a manual advance. A failure only lifts the lock and keeps the selection for
// another try; a success plays the animation, and the lock stays on until revealWon ends it.
void AdvancePanel::advanceSuccess(const Value& reply) {
    GC_PANEL_GUARD();
    if (reply["rs"].asInt() != 0) {
        _touchLock = false;
        return;
    }
    auto* store = proxy<ConsigliereProxy>();
    engine::Node* result = getSlot(RESULT_SLOT);
    if (!store || !result) return;
    showSysMessage(getTextWord(ADVANCED_TEXT));
    store->setMaxChooseNum(SLOTS);
    const engine::Vec2 target = result->getPosition();
    for (int slot = 1; slot <= SLOTS; ++slot) {
        engine::Node* node = getSlot(slot);
        if (!node) continue;
        // A glide still running is stopped and the slot put back home first, so the new one starts
        // from the right place.
        node->stopAllActions();
        node->setPosition(_homes[slot - 1]);
        // Each slot reaches the result slot after 0.3 seconds, waits 0.5 and glides home in
        // another 0.3. The winner is revealed at 0.8 seconds, just as the slots set off back.
        node->runAction(engine::Sequence::create(engine::MoveTo::create(GLIDE_SECONDS, target),
                                                 engine::DelayTime::create(REVEAL_SECONDS - GLIDE_SECONDS),
                                                 engine::MoveTo::create(GLIDE_SECONDS, _homes[slot - 1])));
    }
    const int64_t won = reply["newid"].asInt();
    result->stopAllActions();
    result->runAction(engine::Sequence::create(
        engine::DelayTime::create(REVEAL_SECONDS),
        engine::CallFunc::create(engine::Callback::bind(this, [this, won] { revealWon(won); }, "advance reveal"))));
}

// Ends a manual advance: shows the winner, then empties the material slots and rebuilds the
// candidates from the store. The lock goes last, when the selection is consistent again and can
// take taps.
void AdvancePanel::revealWon(int64_t won) {
    GC_PANEL_GUARD();
    auto* store = proxy<ConsigliereProxy>();
    if (!store) return;
    fillSlot(RESULT_SLOT, won);
    // Kept for onResultTap, which passes it to the card as its data.
    _won = consigliere::detailRecord(*store, won, 1);
    rebuildCandidates();
    _chosen.clear();
    for (int slot = 1; slot <= SLOTS; ++slot) clearSlot(slot);
    store->setMaxChooseNum(SLOTS);
    _touchLock = false;
}

void AdvancePanel::onResultTap() {
    GC_PANEL_GUARD();
    auto* store = proxy<ConsigliereProxy>();
    // There is a winner only between a reveal and the next clearing of the result slot.
    if (!store || _won.isNull()) return;
    store->setShowBtn(false);
    getView().getPanel(ConsigliereInfoPanel::NAME)->show(_won);
}

void AdvancePanel::onUpdateView() {
    GC_PANEL_GUARD();
    auto* store = proxy<ConsigliereProxy>();
    if (!store) return;
    setText("descLab", format(getTextWord(DESCRIPTION_TEXT), {Value(getTextWord(WON_TEXTS[_tab - 1]))}));
    rebuildCandidates();
    _chosen.clear();
    // After a manual advance the slots are left to revealWon, as emptying them here would blank
    // them in the middle of the glide.
    if (_lastOneKey) {
        for (int slot = 1; slot <= SLOTS; ++slot) clearSlot(slot);
        store->setMaxChooseNum(SLOTS);
    }
}

void AdvancePanel::onReconnect() {
    GC_PANEL_GUARD();
    // The reply that would have lifted the lock may be lost with the old connection.
    _touchLock = false;
}

int AdvancePanel::getTab() {
    GC_PANEL_GUARD(0);
    return _tab;
}

bool AdvancePanel::isTouchLocked() {
    GC_PANEL_GUARD(false);
    return _touchLock;
}

}  // namespace game
