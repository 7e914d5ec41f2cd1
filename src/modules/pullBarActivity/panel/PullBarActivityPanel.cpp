/*
 * Runs a pull from the tap to the reward list. drawReward sends a free pull straight to realDraw
 * and a paid one through a question and a gold check first; realDraw winds the reels to their
 * starting ends and dispatches the request. The result arrives in updateInfo, which redraws the
 * controls, writes the symbols and starts two tagged timers: setDrawState scrolls the reels, and
 * showReward ends the spin and opens the list. The controls follow the activity proxy's current
 * record, while showReward works from the _result that updateInfo kept.
 */
#include "modules/pullBarActivity/panel/PullBarActivityPanel.h"

#include <algorithm>
#include <random>

#include "component/UITip.h"
#include "component/shop/GoldCheck.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicView.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/Services.h"
#include "game/proxy/ActivityProxy.h"
#include "modules/pullBarActivity/event/PullBarActivityEvent.h"
#include "modules/pullBarActivity/view/PullBarActivityView.h"

namespace game {

using engine::Value;
using framework::setShown;

namespace {

constexpr const char* DRAW = "bottom/drawBtn";
constexpr const char* BOX = "Image_14/choiceType";
constexpr double ITEM_SIZE = 110;
constexpr int SPIN_TAG = 7101, REWARD_TAG = 7102;
// The item (from 1) that takes each reel's result, and where in its scroll
// range and how fast each reel goes to stop: reels 1 and 2 together, reel 3
// half a second later. The reel windows are two items high, so these stops
// put the result items side by side on the lower row.
constexpr std::array<int, PullBarActivityPanel::REELS> STOP_ITEM{3, 11, 3};
// With twelve items of 110 and no gaps, a reel is 1320 high and its window 220, which leaves a
// scroll range of 1100. 10 percent is 110 and shows items 2 and 3; 90.5 percent is 995.5 and shows
// items 10 and 11, give or take a few units. The percentages therefore depend on ITEMS and
// STOP_ITEM and have to change with them.
constexpr std::array<double, PullBarActivityPanel::REELS> STOP_PERCENT{10, 90.5, 10};
constexpr std::array<double, PullBarActivityPanel::REELS> SCROLL_SECONDS{1.0, 1.0, 1.5};

std::string symbolPicture(int64_t symbol) { return "images/pullBarActivity/" + std::to_string(symbol) + ".png"; }

}  // namespace

void PullBarActivityPanel::finalize() {
    if (_herald) _herald->finalize();
    _herald = nullptr;
    for (auto& spin : _spins) {
        if (spin) spin->finalize();
        spin.reset();
    }
    if (_rewardPopup) _rewardPopup->removeFromParent();
    _rewardPopup = nullptr;
    BasicPanel::finalize();
}

void PullBarActivityPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
    for (int i = 0; i < REELS; ++i) {
        engine::ListView* reel = getReel(i);
        if (!reel) continue;
        // Only code scrolls the reels; a drag by the player would move the result off the lower
        // row.
        reel->setTouchEnabled(false);
        _spins[static_cast<std::size_t>(i)] = std::make_unique<component::UIMovieClip>("rgb-laba-zhixu");
        auto& spin = _spins[static_cast<std::size_t>(i)];
        // The clip becomes a sibling of the reel, not an item in it, so it stays in place while
        // the list scrolls. It is centred by adding half the reel's size to the reel's position.
        spin->setParent(reel->getParent());
        spin->setPosition(reel->getPositionX() + reel->getContentSize().width / 2,
                          reel->getPositionY() + reel->getContentSize().height / 2);
        spin->setVisible(false);
    }
    if (auto* w = child(DRAW)) addTouchEventListener(w, take<&PullBarActivityPanel::drawReward>());
    if (auto* w = child(BOX)) addTouchEventListener(w, take<&PullBarActivityPanel::setSelectState>());
    if (auto* w = child("Image_14/helpBtn")) addTouchEventListener(w, take<&PullBarActivityPanel::touchHelpBtn>());
    if (auto* w = child("ImageBg/tipBtn")) addTouchEventListener(w, take<&PullBarActivityPanel::touchTipBtn>());
}

// The cast requires that this panel is created only by a PullBarActivityView.
void PullBarActivityPanel::onClosePanelHandler() { static_cast<PullBarActivityView&>(getView()).hideModuleHandler(); }

void PullBarActivityPanel::onShowHandler(const Value& /*data*/) { updateInfo(Value(false)); }

engine::ListView* PullBarActivityPanel::getReel(int index) {
    GC_PANEL_GUARD(nullptr);
    return child<engine::ListView>("Image_14/ListView_" + std::to_string(index + 1));
}

std::array<int64_t, PullBarActivityPanel::REELS> PullBarActivityPanel::getShownSymbols() {
    GC_PANEL_GUARD({});
    return _symbols;
}

Value PullBarActivityPanel::getShownRewards() {
    GC_PANEL_GUARD(Value::list());
    return _shownRewards;
}

int64_t PullBarActivityPanel::getKind() {
    GC_PANEL_GUARD(0);
    return _kind;
}

// Looks the record up anew on each call, by the effectId of the current activity. Without the
// proxy the result is an empty Value, which isMap tells apart from a record.
Value PullBarActivityPanel::record() {
    GC_PANEL_GUARD(Value());
    auto* activities = proxy<ActivityProxy>();
    return activities ? activities->getLabaInfo(activities->getCurActivityData()["effectId"].asInt()) : Value();
}

void PullBarActivityPanel::setReelPicture(int reel, int item, int64_t symbol) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    engine::ListView* list = getReel(reel);
    engine::Widget* cell = list ? list->getItem(static_cast<std::size_t>(item - 1)) : nullptr;
    auto* image = cell ? child<engine::ImageView>(cell, "symbolImg") : nullptr;
    if (game && image) game->uiServices().textures.updateImageView(image, symbolPicture(symbol));
}

void PullBarActivityPanel::updateInfo(const Value& played) {
    GC_PANEL_GUARD();
    const Value laba = record();
    if (!laba.isMap()) {
        framework::logger::error(NO_RECORD);
        return;
    }
    // The controls are redrawn for a reset as well as for a result. This also has to come before
    // the symbols are written, because the first refresh creates the reel items they go into.
    refresh(laba);
    if (!played.asBool()) return;
    Services* services = getView().services();
    engine::Node* root = getPanelRoot();
    if (!services || !root) return;
    const ConfigRow row = services->configData().getConfigById("LaBaRewardConfig", laba["rewardgroupId"]);
    if (!row) return;
    // Kept for showReward, which runs 1.6 s later and needs the reward group and type of this
    // pull.
    _result = laba;
    const Value group = row.getJson("typegroup");
    std::array<int64_t, REELS> symbols{};
    for (std::size_t i = 0; i < REELS; ++i) symbols[i] = group.at(i).asInt();
    // The swaps change only which reel gets which symbol, so the combination stays the same: {1,
    // 1, 3} may become {1, 3, 1}.
    for (std::size_t i = 0; i < REELS; ++i)
        std::swap(symbols[i], symbols[std::uniform_int_distribution<std::size_t>(0, REELS - 1)(services->random())]);
    _symbols = symbols;
    // Written before the scroll starts, so the reels run towards pictures that are already in
    // place.
    for (int i = 0; i < REELS; ++i) setReelPicture(i, STOP_ITEM[static_cast<std::size_t>(i)], symbols[static_cast<std::size_t>(i)]);
    // Without this, a second result within 1.6 s would leave the older timers running and the
    // reward list would be shown twice.
    for (int tag : {SPIN_TAG, REWARD_TAG}) {
        if (engine::Action* older = root->getActionByTag(tag)) root->stopAction(older);
    }
    auto spin = engine::Sequence::create(engine::DelayTime::create(SPIN_DELAY),
                                         engine::CallFunc::create(take<&PullBarActivityPanel::setDrawState>()));
    spin->setTag(SPIN_TAG);
    root->runAction(spin);
    // Reel 3 starts after 0.1 s and scrolls for 1.5 s, so it stops at 1.6 s, just as the rewards
    // appear. If SPIN_DELAY or SCROLL_SECONDS changes, REWARD_DELAY has to follow.
    auto reward = engine::Sequence::create(engine::DelayTime::create(REWARD_DELAY),
                                           engine::CallFunc::create(take<&PullBarActivityPanel::showReward>()));
    reward->setTag(REWARD_TAG);
    root->runAction(reward);
}

void PullBarActivityPanel::refresh(const Value& laba) {
    GC_PANEL_GUARD();
    auto* activities = proxy<ActivityProxy>();
    if (!activities) return;
    setText("ImageBg/describeText", activities->getCurActivityData()["info"].asText());
    setText("ImageBg/timeText", framework::TimeUtils::setTimestampToString(laba["startTime"].asInt()) + " - " +
                                    framework::TimeUtils::setTimestampToString(laba["endTime"].asInt()));
    auto* draw = child<engine::Button>(DRAW);
    auto* box = child<engine::CheckBox>(BOX);
    if (laba["free"].asInt() == 1) {
        if (draw) draw->setTitleText(getTextWord(FREE_TEXT));
        setShown(box, false);
        setText(std::string(DRAW) + "/num", "0");
        _kind = FREE;
        _price = 0;
    } else {
        if (draw) draw->setTitleText(getTextWord(PAID_TEXT));
        setShown(box, true);
        // The box is set from the record's type, so a tick made by hand lasts only until the next
        // refresh, unless the record agrees with it.
        const bool ten = laba["type"].asInt() == TEN;
        if (box) box->setSelected(ten);
        _kind = ten ? TEN : SINGLE;
        _price = ten ? laba["tenPrice"].asInt() : laba["price"].asInt();
        setText(std::string(DRAW) + "/num", std::to_string(_price));
    }
    // What follows is built once, on the first refresh that gets this far; running it again would
    // append another set of items to the reels and shift the scroll percentages.
    if (_reelsMade) return;
    _reelsMade = true;
    Game* game = gameOf(getView().getState());
    if (engine::Widget* node = child("ImageBg/node"); node && game) {
        _herald = engine::make<component::SpineModel>(game->uiServices().spineModels, HERALD_MODEL, node);
        _herald->playAnimation(HERALD_ANIMATION, true);
        // Drawn at battle size facing left: grown and turned towards the reels.
        _herald->setScale(HERALD_SCALE);
        _herald->setDirection(-1);
    }
    for (int i = 0; i < REELS; ++i) {
        engine::ListView* reel = getReel(i);
        if (!reel) continue;
        for (int k = 0; k < ITEMS; ++k) {
            auto cell = engine::Layout::create();
            cell->setContentSize({ITEM_SIZE, ITEM_SIZE});
            auto image = engine::ImageView::create();
            image->setName("symbolImg");
            image->setPosition(ITEM_SIZE / 2, ITEM_SIZE / 2);
            cell->addChild(image);
            reel->pushBackCustomItem(cell);
            // The item must already be in the list, since setReelPicture finds it there by its
            // number from 1 and its picture by name. The symbols repeat in order: k = 0 gives 1, k
            // = 3 gives 4, and k = 4 gives 1 again.
            setReelPicture(i, k + 1, k % 4 + 1);
        }
        reel->refreshView();
    }
}

// A tick changes the kind and price on this page only; the choice is sent with the next pull.
void PullBarActivityPanel::setSelectState() {
    GC_PANEL_GUARD();
    auto* box = child<engine::CheckBox>(BOX);
    const Value laba = record();
    if (!box || !laba.isMap()) return;
    const bool ten = box->isSelected();
    _kind = ten ? TEN : SINGLE;
    _price = ten ? laba["tenPrice"].asInt() : laba["price"].asInt();
    setText(std::string(DRAW) + "/num", std::to_string(_price));
}

void PullBarActivityPanel::drawReward() {
    GC_PANEL_GUARD();
    if (_kind == FREE) {
        realDraw();
        return;
    }
    showMessageBox(framework::formatPrintf(getTextWord(ASK_TEXT), {Value(_price), Value(_kind == TEN ? 10 : 1)})
                       .value_or(""),
                   take<&PullBarActivityPanel::onPayConfirmed>());
}

void PullBarActivityPanel::onPayConfirmed() {
    GC_PANEL_GUARD();
    // realDraw is handed over as the continuation, so confirming the question does not itself send
    // the pull.
    GoldCheck::isShowRechargeUI(*this, Value::map({{"money", _price}, {"callFunc", take<&PullBarActivityPanel::realDraw>()}}),
                                getParent());
}

void PullBarActivityPanel::realDraw() {
    GC_PANEL_GUARD();
    const Value laba = record();
    for (int i = 0; i < REELS; ++i) {
        engine::ListView* reel = getReel(i);
        if (!reel) continue;
        // Reel 2 stops near its bottom and the others near their top, so each starts from the
        // opposite end and runs through about nine tenths of its range.
        if (i == 1) {
            reel->jumpToTop();
        } else {
            reel->jumpToBottom();
        }
        auto& spin = _spins[static_cast<std::size_t>(i)];
        // The clips start with the request, before the outcome is known, and showReward hides them
        // again.
        if (spin) {
            spin->setVisible(true);
            spin->play(true);
        }
    }
    dispatchEvent(PullBarActivityEvent::DRAW_EVENT_REQ, Value::map({{"activityId", laba["activityId"]}, {"type", _kind}}));
}

void PullBarActivityPanel::setDrawState() {
    GC_PANEL_GUARD();
    for (int i = 0; i < REELS; ++i) {
        engine::ListView* reel = getReel(i);
        const auto at = static_cast<std::size_t>(i);
        if (reel) reel->scrollToPercentVertical(STOP_PERCENT[at], SCROLL_SECONDS[at], true);
    }
}

void PullBarActivityPanel::showReward() {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!services || !game || !_result.isMap()) return;
    for (std::size_t i = 0; i < _spins.size(); ++i) {
        const auto& spin = _spins[i];
        if (!spin) continue;
        spin->setVisible(false);
        // Held by the panel, so a panel closed before the stop has played frees it too.
        auto& stop = _stops[i];
        // Assigning the new clip frees one still held from an earlier result. When it has played,
        // the callback empties the same slot, which is why it captures the index.
        stop = std::make_unique<component::UIMovieClip>("rgb-laba-jiesu");
        stop->setParent(spin->getRootNode() ? spin->getRootNode()->getParent() : nullptr);
        stop->setPosition(spin->getPositionX(), spin->getPositionY());
        stop->play(false, engine::Callback::bind(this, [this, i] { _stops[i].reset(); }));
    }
    ConfigDataManager& tables = services->configData();
    const ConfigRow row = tables.getConfigById("LaBaRewardConfig", _result["rewardgroupId"]);
    // A ten-pull is one combination with its amounts multiplied, so a reward of 5 is listed as 50.
    // The type comes from _result and not from _kind, which the box may have changed since the
    // pull.
    const int64_t times = _result["type"].asInt() == TEN ? 10 : 1;
    Value rewards = Value::list();
    for (const Value& id : row.getJson("reward").items()) {
        const Value fixed = tables.getRewardConfigById(id);
        // An id without a reward entry is left out of the list.
        if (fixed.isNull()) continue;
        rewards.push(Value::map({{"power", fixed["power"]}, {"typeid", fixed["typeid"]}, {"num", fixed["num"].asInt() * times}}));
    }
    _shownRewards = rewards;
    if (!_rewardPopup) _rewardPopup = engine::make<component::UIGetProp>(game->uiServices(), getParent(), this);
    _rewardPopup->show(rewards);
}

void PullBarActivityPanel::touchHelpBtn() {
    GC_PANEL_GUARD();
    const Value laba = record();
    // The panel is told which reward group to show; without a record that is DEFAULT_GROUP.
    if (framework::BasicPanel* info = getPanel("PullBarInfo"))
        info->show(Value(laba.isMap() ? laba["rewardgroup"].asInt() : DEFAULT_GROUP));
}

void PullBarActivityPanel::touchTipBtn() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    std::vector<std::string> texts;
    // The three lines have consecutive text ids, 250008 to 250010.
    for (int i = 0; i < 3; ++i) texts.push_back(getTextWord(TIP_TEXT + i));
    component::UITip::showPlainLines(game->uiServices(), getParent(), texts);
}

}  // namespace game
