/*
 * Runs the three reels from fixed entries to the day's result. initPanel fills _entries and
 * renders them; a draw sends the request and starts the spin at once, without waiting for the
 * answer. When a reply brings rewards, updatePanel overwrites one entry per reel, renders again
 * and queues showResult, which after a short delay has restReels stop the spin on those entries.
 * _entries, _icons and the list items run in step: one item and one icon for each entry.
 */
#include "modules/tigerMachine/panel/TigerMachinePanel.h"

#include "component/ComponentUtils.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/manager/Services.h"
#include "modules/tigerMachine/event/TigerMachineEvent.h"

namespace game {

using engine::Value;

namespace {

constexpr double ENTRY_SIZE = 110;
constexpr const char* DRAW_BUTTON = "mainPanel/drawBtn";

// One reward before it is turned into the {power, typeid, num} map that the icons take.
struct Triple {
    int64_t power, typeId, num;
};

// The three reels as the design gives them: gold, prestige, then goods.
const std::array<std::vector<Triple>, TigerMachinePanel::REELS>& reelTriples() {
    // Built on the first call and shared from then on. It stays unchanged: rewards are written to
    // the panel's own _entries, so restPercent can go on reading the entry counts from here.
    static const std::array<std::vector<Triple>, TigerMachinePanel::REELS> reels = {{
        {{407, 206, 5}, {407, 206, 10}, {407, 206, 15}, {407, 206, 20}, {407, 206, 50}},
        {{407, 104, 150}, {407, 104, 200}, {407, 104, 250}, {407, 104, 300}, {407, 104, 500}},
        {{401, 4013, 1}, {401, 4014, 1}, {406, 405, 1}, {406, 404, 1}, {406, 305, 1}, {406, 304, 1},
         {406, 205, 1}, {406, 204, 1}, {406, 105, 1}, {406, 104, 1}, {409, 101, 1}, {409, 102, 1},
         {409, 103, 1}},
    }};
    return reels;
}

// Each reel's spin: the percent it heads for and how long it takes.
constexpr std::array<std::pair<double, double>, TigerMachinePanel::REELS> SPINS{{{100, 0.5}, {100, 1.0}, {200, 1.5}}};

// The vertical percent at which a reel shows its result entry.
double restPercent(int index) {
    // The first entry lies at 0 percent and the last at 100, so the steps between entries number
    // one less than the entries. Reel 1 has 5 entries and shows its 4th: (4 - 1) * 100 / 4 = 75.
    // Reel 3 has 13 and shows its 5th: (5 - 1) * 100 / 12, about 33.3. A reel needs at least two
    // entries, or the division has no valid divisor.
    const double last = static_cast<double>(reelTriples()[index].size() - 1);
    return (static_cast<double>(TigerMachinePanel::RESULT_ENTRY[index]) - 1) * 100.0 / last;
}

}  // namespace

void TigerMachinePanel::finalize() {
    // Icons and queue are finalized before the base class runs its own finalize. The map is
    // cleared too, because its keys are plain pointers to list items and mean nothing once those
    // items are gone.
    for (auto& [holder, icon] : _icons) icon->finalize();
    _icons.clear();
    if (_queue) _queue->finalize();
    _queue = nullptr;
    BasicPanel::finalize();
}

void TigerMachinePanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    for (int i = 0; i < REELS; ++i) {
        for (const Triple& t : reelTriples()[i])
            _entries[i].push_back(Value::map({{"power", t.power}, {"typeid", t.typeId}, {"num", t.num}}));
        if (engine::ListView* reel = getReel(i)) reel->setTouchEnabled(false);
    }
    // Has to come after the loop above, since renderReels makes one item for each entry it finds.
    renderReels();
    // With no game there is no queue, and updatePanel then renders the rewards without running the
    // result step.
    if (Game* game = gameOf(getView().getState()))
        _queue = engine::make<framework::FrameQueue>(game->services().scheduler(), QUEUE_PACE);
    if (auto* w = child(DRAW_BUTTON)) addTouchEventListener(w, take<&TigerMachinePanel::onDrawTouch>());
    if (auto* w = child("mainPanel/closeBtn")) addTouchEventListener(w, take<&TigerMachinePanel::onCloseTouch>());
}

void TigerMachinePanel::onShowHandler(const Value& /*data*/) {
    dispatchEvent(TigerMachineEvent::SHOW_ALL_PANEL_EVENT_REQ, Value::map({{"type", 0}}));
}

// Hiding the panel also asks for the whole screen to be closed, so the dialog does not vanish with
// its module left open.
void TigerMachinePanel::onHideHandler() { dispatchEvent(TigerMachineEvent::HIDE_SELF_EVENT); }

engine::ListView* TigerMachinePanel::getReel(int index) {
    GC_PANEL_GUARD(nullptr);
    // Widget names count from 1 while the index counts from 0: index 0 finds "mainPanel/reel1".
    return child<engine::ListView>("mainPanel/reel" + std::to_string(index + 1));
}

std::vector<Value> TigerMachinePanel::getEntries(int index) {
    GC_PANEL_GUARD({});
    // Hands out a copy, so a caller cannot change the reel through it. An index outside the reels
    // makes at() throw.
    return _entries.at(static_cast<std::size_t>(index));
}

void TigerMachinePanel::renderReels() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    for (int i = 0; i < REELS; ++i) {
        engine::ListView* reel = getReel(i);
        if (!reel) continue;
        // Items are only added while some are lacking. The first call builds them all; later calls
        // add none, so the item pointers used as keys in _icons stay valid.
        while (reel->getItemCount() < _entries[i].size()) {
            auto item = engine::Layout::create();
            item->setContentSize({ENTRY_SIZE, ENTRY_SIZE});
            reel->pushBackCustomItem(item);
        }
        for (std::size_t k = 0; k < _entries[i].size(); ++k) {
            engine::Widget* item = reel->getItem(k);
            // On a repeated call the item already has its icon, which is given the new entry.
            // Making another would stack a second icon on the same item.
            auto found = _icons.find(item);
            if (found != _icons.end()) {
                found->second->updateData(_entries[i][k]);
                continue;
            }
            component::UIIconOptions options;
            options.panel = this;
            auto icon = engine::make<component::UIIcon>(game->uiServices(), item, _entries[i][k], options);
            icon->setPosition(ENTRY_SIZE / 2, ENTRY_SIZE / 2);
            _icons[item] = icon;
        }
        reel->refreshView();
    }
}

void TigerMachinePanel::onDrawTouch() {
    GC_PANEL_GUARD();
    dispatchEvent(TigerMachineEvent::SHOW_ALL_PANEL_EVENT_REQ, Value::map({{"type", 1}}));
    for (int i = 0; i < REELS; ++i) {
        engine::ListView* reel = getReel(i);
        if (!reel) continue;
        // Each draw starts from the top, wherever the reel was left. The reels then end one after
        // another, as their times in SPINS are 0.5, 1.0 and 1.5.
        reel->jumpToTop();
        reel->scrollToPercentVertical(SPINS[i].first, SPINS[i].second, true);
    }
}

void TigerMachinePanel::onCloseTouch() {
    GC_PANEL_GUARD();
    hide();
}

void TigerMachinePanel::updatePanel(const Value& reply) {
    GC_PANEL_GUARD();
    // A refusal (the server's text is shown by the network layer) and the
    // state of a day not drawn yet leave the reels and the button alone.
    const Value rewards = reply["rewardInfo"];
    if (reply["rs"].asInt() != 0 || rewards.size() == 0) return;
    framework::setShown(child(DRAW_BUTTON), false);
    // Bounded by both counts: with two rewards, the third reel keeps the entry it had.
    for (int i = 0; i < REELS && static_cast<std::size_t>(i) < rewards.size(); ++i) {
        const Value reward = rewards.at(static_cast<std::size_t>(i));
        // RESULT_ENTRY counts from 1 and the vector from 0, so reel 3's entry 5 is written at
        // index 4. The server's itemId becomes the typeid that the icon reads.
        _entries[i][RESULT_ENTRY[i] - 1] =
            Value::map({{"power", reward["power"]}, {"typeid", reward["itemId"]}, {"num", reward["num"]}});
    }
    renderReels();
    if (_queue) {
        // Queued after renderReels, so the icons already carry the rewards when the reels are
        // brought to rest.
        _queue->push(take<&TigerMachinePanel::showResult>());
        _queue->run();
    }
}

void TigerMachinePanel::showResult() {
    GC_PANEL_GUARD();
    for (int i = 0; i < REELS; ++i) {
        component::ComponentUtils::addListViewTouchEndEvent(getReel(i), take<&TigerMachinePanel::isShownOpenFun>(),
                                                            take<&TigerMachinePanel::onReelTouchEnd>());
    }
    if (engine::Node* root = getPanelRoot()) {
        // The delay runs as an action on the panel's root; without a root, restReels is not
        // started from here.
        root->runAction(engine::Sequence::create(engine::DelayTime::create(REST_DELAY),
                                                 engine::CallFunc::create(take<&TigerMachinePanel::restReels>())));
    }
}

void TigerMachinePanel::restReels() {
    GC_PANEL_GUARD();
    for (int i = 0; i < REELS; ++i) {
        engine::ListView* reel = getReel(i);
        if (!reel) continue;
        // A spin still running would carry the reel on past its result.
        reel->stopAutoScroll();
        reel->jumpToPercentVertical(restPercent(i));
    }
}

void TigerMachinePanel::onReelTouchEnd(const Value& reel) {
    GC_PANEL_GUARD();
    for (int i = 0; i < REELS; ++i) {
        engine::ListView* list = getReel(i);
        // The touched reel arrives wrapped in a Value, so each list is wrapped for the comparison.
        // Only the matching reel jumps back; the null check keeps a missing reel from being
        // compared.
        if (list && Value(list) == reel) list->jumpToPercentVertical(restPercent(i));
    }
}

Value TigerMachinePanel::isShownOpenFun() {
    GC_PANEL_GUARD(Value(false));
    return Value(isVisible());
}

}  // namespace game
