/*
 * Builds the forge screen, fills its prize wall from the config tables and turns a tap on a forge
 * button into a request for the view. initPanel does the layout and the buttons and leaves the
 * icons to fillWall, which runs from a timer and binds the slots before anything is drawn in them.
 * A tap keeps its type, price and request in members, because the gold check and the message box
 * answer later through callbacks that carry no data of their own.
 */
#include "modules/partsGod/panel/PartsGodCreatePanel.h"

#include <algorithm>

#include "component/UiServices.h"
#include "component/shop/GoldCheck.h"
#include "engine/anim/FrameClip.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "game/manager/TextureManager.h"
#include "framework/log/Logger.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/ActivityAccess.h"
#include "modules/partsGod/view/PartsGodView.h"

namespace game {

using engine::Value;
using engine::Widget;

namespace {

constexpr const char* FORGING_TABLE = "OrdnanceForgingConfig";
constexpr const char* TIME_LABEL = "top_panel/time_label";
// initPanel collects the frames of the clips named here, so a clip added to the forge needs an
// entry to be collected with them.
constexpr std::array<const char*, 4> FORGE_CLIPS = {
    PartsGodCreatePanel::FLASH_CLIP, PartsGodCreatePanel::FORGE_HIT_CLIP,
    PartsGodCreatePanel::FORGE_GLOW_CLIP, PartsGodCreatePanel::FORGE_HAMMER_CLIP};

// Slot numbers start at 1: slotPath(WALL, 3) gives "top_panel/twenty_panel/Panel3".
std::string slotPath(const char* group, int n) { return std::string(group) + "/Panel" + std::to_string(n); }

// The pointer is taken by reference and cleared, so a second call finds null and does nothing.
void releaseIcon(engine::RefPtr<component::UIIcon>& icon) {
    if (icon) icon->finalize();
    icon = nullptr;
}

}  // namespace

// Icons and the rank pop-up need their own finalize before the reference is dropped, while the
// clips are owned here and end with the reset. The base is finalised last.
void PartsGodCreatePanel::finalize() {
    for (Slot& slot : _wall) releaseIcon(slot.icon);
    for (Slot& slot : _ten) {
        releaseIcon(slot.icon);
        slot.flash.reset();
    }
    releaseIcon(_single.icon);
    _single.flash.reset();
    _rankEffect.reset();
    if (_rankPanel) _rankPanel->finalize();
    _rankPanel = nullptr;
    _handles.reset();
    dropForgeLoops();
    BasicPanel::finalize();
}

void PartsGodCreatePanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
    for (const char* shown : {TOP, BOTTOM, WALL}) framework::setShown(child(shown), true);
    for (const char* hidden : {TIP_PANEL, GIFT_SINGLE, GIFT_TEN, SURE_BTN})
        framework::setShown(child(hidden), false);

    Services* services = getView().services();
    // Without services or without row 1 this stays empty, and both prices below fall back to 0.
    const ConfigRow forging =
        services ? services->configData().getConfigById(FORGING_TABLE, Value(1)) : ConfigRow();
    const struct {
        const char* path;
        int64_t type;
        int64_t price;
    } buttons[] = {{FREE_BTN, FREE_FORGE, 0},
                   {ONE_BTN, ONE_FORGE, forging ? forging.getInt("price") : 0},
                   {TEN_BTN, TEN_FORGE, forging ? forging.getInt("tenprice") : 0}};
    for (const auto& b : buttons) {
        Widget* button = child(b.path);
        if (!button) continue;
        // Type and price are kept on the button itself, and onForgeTouch reads them back from the
        // sender, so one handler serves the three buttons.
        button->setProperty("type", b.type);
        button->setProperty("price", b.price);
        if (b.type != FREE_FORGE) setText(button, "money_label", std::to_string(b.price));
        addTouchEventListener(button, take<&PartsGodCreatePanel::onForgeTouch>());
    }
    if (Widget* rank = child(RANK_BTN)) addTouchEventListener(rank, take<&PartsGodCreatePanel::onRankTouch>());
    if (Widget* info = child(INFO_BTN)) addTouchEventListener(info, take<&PartsGodCreatePanel::onInfoTouch>());
    if (Widget* tip = child(TIP_PANEL)) addTouchEventListener(tip, take<&PartsGodCreatePanel::onTipInfoTouch>());
    if (Widget* sure = child(SURE_BTN))
        addTouchEventListener(sure, take<&PartsGodCreatePanel::onHideGiftPanelHandle>());

    if (Game* game = gameOf(getView().getState()))
        game->uiServices().textures.updateImageView(child<engine::ImageView>(FURNACE), FURNACE_IMAGE);
    for (const char* clip : FORGE_CLIPS) engine::FrameClip::collectFrames(clip);
    if (services)
        services->timerManager().addOnce(STEP_DELAY_MS, take<&PartsGodCreatePanel::fillWall>(), this);
}

void PartsGodCreatePanel::fillWall() {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    if (!services) return;
    ConfigDataManager& tables = services->configData();
    const ConfigRow forging = tables.getConfigById(FORGING_TABLE, Value(1));
    // With no forging row the list is empty: the slots are still bound below, but the wall gets no
    // icons.
    std::vector<ConfigRow> prizes =
        forging ? tables.getInfosFilterByOneKey("CurrentRewardConfig", "rewardgroup", forging["rewardgroup"])
                : std::vector<ConfigRow>();
    // Sorting by the numeric key fixes which prize stands in which slot, whatever order the filter
    // returns; key 9 comes before key 10.
    std::sort(prizes.begin(), prizes.end(),
              [](const ConfigRow& a, const ConfigRow& b) { return a.key().asInt() < b.key().asInt(); });

    // bindSlot has to come first, since showPrize draws nothing in a slot without a widget. Slots
    // count from 1 and the arrays from 0: with 18 prizes, slots 19 and 20 are bound but stay
    // empty, and a 21st prize would not be shown.
    for (int n = 1; n <= WALL_SLOTS; ++n) {
        Slot& slot = _wall[n - 1];
        bindSlot(slot, slotPath(WALL, n));
        if (static_cast<std::size_t>(n) <= prizes.size())
            showPrize(slot, prizes[n - 1].key(), false);
    }
    for (int n = 1; n <= TEN_SLOTS; ++n) bindSlot(_ten[n - 1], slotPath(GIFT_TEN, n));
    bindSlot(_single, GIFT_SINGLE);
    // The reveal slots take their fades from the start of the wall's table, so ten-slot 8 gets
    // DELAYS[7], which is 0.14, and the single slot gets 0.46.
    for (int n = 1; n <= TEN_SLOTS; ++n) park(_ten[n - 1], DELAYS[n - 1]);
    park(_single, DELAYS[0]);
}

void PartsGodCreatePanel::bindSlot(Slot& slot, const std::string& path) {
    GC_PANEL_GUARD();
    slot.widget = child(path);
    if (!slot.widget) return;
    // Lets the icon inside fade together with the slot; otherwise a fade of the widget would leave
    // the icon opaque.
    slot.widget->setCascadeOpacityEnabled(true);
    // Home is wherever the widget stands now, so a slot must be bound before anything moves it.
    slot.home = slot.widget->getPosition();
    // Taken in the parent's space, the same space as home, so the two points can be used for one
    // movement.
    slot.forge = forgeIn(slot.widget->getParent());
}

Value PartsGodCreatePanel::prizeOf(const Value& rewardId) {
    GC_PANEL_GUARD(Value());
    Services* services = getView().services();
    if (!services) return Value();
    ConfigDataManager& tables = services->configData();
    const ConfigRow row = tables.getConfigById("CurrentRewardConfig", rewardId);
    if (!row) return Value();
    // Two lookups lead to the prize: the id finds the row, and the first entry of the row's "item"
    // list finds the reward. Further entries are not read, and a miss at either step gives null.
    const Value prize = tables.getRewardConfigById(row.getJson("item").at(0));
    if (prize.isNull()) return Value();
    return Value::map({{"power", prize["power"]},
                       {"typeid", prize["typeid"]},
                       {"num", prize["num"]},
                       {"otherInfo", SCORE_LINE + std::to_string(row.getInt("ntegral"))}});
}

// A slot's icon is made once and updated afterwards. A null prize hides an existing icon but keeps
// it, so the next known prize makes it visible again. withName counts only when the icon is made;
// an update does not apply it.
void PartsGodCreatePanel::showPrize(Slot& slot, const Value& rewardId, bool withName) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!slot.widget || !game) return;
    const Value prize = prizeOf(rewardId);
    if (slot.icon) slot.icon->setVisible(!prize.isNull());
    if (prize.isNull()) return;
    if (slot.icon) {
        slot.icon->updateData(prize);
        return;
    }
    component::UIIconOptions options;
    options.panel = this;
    options.showName = withName;
    slot.icon = engine::make<component::UIIcon>(game->uiServices(), slot.widget, prize, options);
    const engine::Size size = slot.widget->getContentSize();
    slot.icon->setPosition(size.width / 2, size.height / 2);
}

void PartsGodCreatePanel::onShowHandler(const Value& /*data*/) {
    if (Services* services = getView().services())
        services->timerManager().addOnce(STEP_DELAY_MS, take<&PartsGodCreatePanel::playRankEffect>(), this);
    auto* activities = proxy<ActivityAccess>();
    const Value record = activities ? activities->getPartsGodInfos() : Value();
    // Only the presence of the key counts, not its value. The free and the single button take
    // turns on it, so one of them is shown and the other hidden.
    const bool free = record.has("ordnanceTime");
    framework::setShown(child(FREE_BTN), free);
    framework::setShown(child(ONE_BTN), !free);
    if (free) _isPlayFree = true;
    setText(TIME_LABEL, framework::TimeUtils::setTimestampToString(record["startTime"].asInt()) + " - " +
                            framework::TimeUtils::setTimestampToString(record["endTime"].asInt()));
}

void PartsGodCreatePanel::playRankEffect() {
    GC_PANEL_GUARD();
    Widget* rank = child(RANK_BTN);
    if (!rank) return;
    // The clip is made and centred on the first run only; later shows just play it again, also
    // after a close has stopped its actions.
    if (!_rankEffect) {
        _rankEffect = std::make_unique<component::UIMovieClip>(RANK_CLIP);
        _rankEffect->setParent(rank);
        const engine::Size size = rank->getContentSize();
        _rankEffect->setPosition(size.width / 2, size.height / 2);
    }
    _rankEffect->play(true);
}

void PartsGodCreatePanel::onClosePanelHandler() {
    if (_rankEffect) _rankEffect->stopAllActions();
    static_cast<PartsGodView&>(getView()).hideModuleHandler();
}

void PartsGodCreatePanel::onInfoTouch() {
    GC_PANEL_GUARD();
    framework::setShown(child(TIP_PANEL), true);
}

void PartsGodCreatePanel::onTipInfoTouch() {
    GC_PANEL_GUARD();
    framework::setShown(child(TIP_PANEL), false);
}

void PartsGodCreatePanel::onForgeTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* button = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!button) return;
    _sendType = button->getProperty("type").asInt();
    _price = button->getProperty("price").asInt();
    // The request is put together at the tap, with the view's activity id of that moment, and
    // sendForge later sends it unchanged.
    _request = Value::map({{"type", _sendType},
                           {"activityId", static_cast<PartsGodView&>(getView()).getActivityId()}});
    if (_sendType == FREE_FORGE) {
        _isPlayFree = false;
        sendForge();
        return;
    }
    // The check gets askForge to call, which shows the message box, whose confirmation calls
    // sendForge. These steps read _price and _request, so both must be set before this line.
    GoldCheck::isShowRechargeUI(*this,
                                Value::map({{"money", _price}, {"callFunc", take<&PartsGodCreatePanel::askForge>()}}));
}

void PartsGodCreatePanel::askForge() {
    GC_PANEL_GUARD();
    const std::string text = getTextWord(CONFIRM_TEXT);
    // If the text cannot be formatted with the price, it is shown as it is instead of leaving the
    // box without a question.
    showMessageBox(framework::formatPrintf(text, {Value(_price)}).value_or(text),
                   take<&PartsGodCreatePanel::sendForge>());
}

void PartsGodCreatePanel::sendForge() {
    GC_PANEL_GUARD();
    static_cast<PartsGodView&>(getView()).sendCreateReq(_request);
}

// Put together anew on each call, so every tap on the rank button shows the score and ranks of
// that moment.
Value PartsGodCreatePanel::rankRecord() {
    GC_PANEL_GUARD(Value());
    Services* services = getView().services();
    auto* activities = proxy<ActivityAccess>();
    if (!services) return Value();
    ConfigDataManager& tables = services->configData();
    const ConfigRow forging = tables.getConfigById(FORGING_TABLE, Value(1));
    const ConfigRow ranking =
        forging ? tables.getConfigById("CurrentRankingConfig", forging["rankingID"]) : ConfigRow();
    const std::string tip = getTextWord(RANK_TIP_TEXT);
    // The tip takes three values from the ranking row, in this order; without a row, or if
    // formatting fails, the plain text is used.
    const std::string tipText =
        ranking ? framework::formatPrintf(tip, {ranking["ntegralcondition"], ranking["levelcondition"],
                                                ranking["number"]})
                      .value_or(tip)
                : tip;
    // The ranks are looked up by the id of the store's current activity, while the score comes
    // from the view.
    const Value current = activities ? activities->getCurActivityData() : Value();
    return Value::map({{"rankData", activities ? activities->getRankInfoById(current["activityId"].asInt())
                                               : Value()},
                       {"num", static_cast<PartsGodView&>(getView()).getScore()},
                       {"tipText", tipText},
                       {"rankID", ranking ? ranking["rankingreward"] : Value()}});
}

void PartsGodCreatePanel::onRankTouch() {
    GC_PANEL_GUARD();
    // Later taps give the existing pop-up a new record instead of building another.
    if (_rankPanel) {
        _rankPanel->updateData(rankRecord());
        return;
    }
    Game* game = gameOf(getView().getState());
    // The pop-up is attached to the panel's parent, so without one nothing is made and the next
    // tap tries again.
    if (!game || !getParent()) return;
    _rankPanel = engine::make<component::UIRankPanel>(game->uiServices(), getParent(), *this, engine::Callback(),
                                                      rankRecord());
    _rankPanel->setTitle(true, RANK_TITLE, true);
}

component::UIRankPanel* PartsGodCreatePanel::getRankPanel() {
    GC_PANEL_GUARD(nullptr);
    return _rankPanel.get();
}

component::UIIcon* PartsGodCreatePanel::wallIcon(int slot) {
    GC_PANEL_GUARD(nullptr);
    // Null also stands for a slot that has no icon yet, as before fillWall has run or when there
    // are fewer prizes than slots.
    return slot >= 1 && slot <= WALL_SLOTS ? _wall[slot - 1].icon.get() : nullptr;
}

component::UIIcon* PartsGodCreatePanel::giftIcon(int slot) {
    GC_PANEL_GUARD(nullptr);
    // Ten-slots count from 1, which leaves 0 for the single slot; a number outside 0 to 10 gives
    // null.
    if (slot == 0) return _single.icon.get();
    return slot >= 1 && slot <= TEN_SLOTS ? _ten[slot - 1].icon.get() : nullptr;
}

}  // namespace game
