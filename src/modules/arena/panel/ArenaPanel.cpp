/*
 * Shows the arena record, lets the player pick or challenge an opponent, and sells extra
 * challenges and an end to the cool-down. The module's record arrives through onUpdateInfo and
 * onUpdateDownInfo; the first keeps it in _record, which the fight and purchase steps read later.
 * update refreshes _coolDown from the store, and onBeginFight decides from both whether to fight
 * or to offer a purchase. A purchase runs in steps, from question to gold check to event, and the
 * panel itself sends nothing to the server.
 */
#include "modules/arena/panel/ArenaPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "component/UITip.h"
#include "component/shop/GoldCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/ArenaProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/arena/event/ArenaEvent.h"
#include "modules/arena/panel/ArenaRewPanel.h"

namespace game {

using engine::Value;
using framework::ColorUtils;

namespace {

// Rows are numbered from 1, so the loops over them run from 1 to ROWS.
std::string rowPath(int i) { return "topPanel/middlePanel/team" + std::to_string(i); }

// An id whose last byte is 255 (negative, its eight bytes read as a number)
// belongs to no real player.
bool isNegativeId(const Value& playerId) {
    // An id that is not text is read as a number with -1 as the fallback, so an id without a
    // number also counts as negative.
    if (!playerId.isText()) return playerId.asInt(-1) < 0;
    const std::string_view bytes = playerId.textRef();
    // The test relies on the sign being in the last of the bytes, as in little-endian order. An
    // empty text is not negative.
    return !bytes.empty() && static_cast<unsigned char>(bytes.back()) == 0xFF;
}

void colour(engine::Text* text, const engine::Color3B& c) {
    if (text) text->setTextColor({c.r, c.g, c.b, 255});
}

// Hours, minutes and seconds, each with at least two digits.
std::string clockText(int64_t seconds) {
    char out[32];
    // 3725 seconds gives 01:02:05. Hours are not wrapped at a day, so 360000 seconds gives
    // 100:00:00.
    std::snprintf(out, sizeof out, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return out;
}

// One gold per started minute.
int64_t coolDownPrice(int64_t seconds) { return (seconds + 59) / 60; }

bool isOwnEntry(const framework::BasicPanel& panel, const Value& entry) {
    const auto* role = panel.proxy<RoleProxy>();
    // Ownership is decided by name. Without the role store no entry counts as the player's own.
    return role && entry["name"].asText() == role->getRoleName();
}

}  // namespace

void ArenaPanel::finalize() {
    // The card window is finalized while this panel is still whole, because it was created with a
    // reference to it.
    if (_watchPlayInfoPanel) _watchPlayInfoPanel->finalize();
    _watchPlayInfoPanel = nullptr;
    BasicPanel::finalize();
}

void ArenaPanel::initPanel() {
    BasicPanel::initPanel();
    // Rows, cool-down and reward dot start hidden, so the layout's placeholder content is not seen
    // before a record arrives.
    for (int i = 1; i <= ROWS; ++i) {
        if (engine::Widget* row = child(rowPath(i))) row->setVisible(false);
    }
    if (engine::Widget* cold = child("topPanel/coldTime")) cold->setVisible(false);
    if (engine::Widget* dot = child("downPanel/rewBtn/dotBg")) dot->setVisible(false);
}

void ArenaPanel::registerEvents() {
    for (int i = 1; i <= ROWS; ++i) {
        engine::Widget* row = child(rowPath(i));
        if (!row) continue;
        // Listeners are attached once per widget and not per record; which opponent a touch means
        // comes from the "entry" property that onUpdateInfo sets.
        addTouchEventListener(row, take<&ArenaPanel::onRowTouch>());
        addTouchEventListener(child(row, "attackBtn"), take<&ArenaPanel::onAttackTouch>());
    }
    addTouchEventListener(child("topPanel/addBtn"), take<&ArenaPanel::onAddBtnHandle>());
    addTouchEventListener(child("topPanel/helpBtn"), take<&ArenaPanel::onHelpBtnHandle>());
    addTouchEventListener(child("downPanel/hisBtn"), take<&ArenaPanel::onHisBtn>());
    addTouchEventListener(child("downPanel/scoreBtn"), take<&ArenaPanel::onScoreBtn>());
    addTouchEventListener(child("downPanel/rewBtn"), take<&ArenaPanel::onRewBtn>());
}

void ArenaPanel::onShowHandler(const Value& /*data*/) {
    for (const char* path : {"downPanel", "downPanel/scoreBtn", "downPanel/rewBtn"}) {
        if (engine::Widget* w = child(path)) w->setVisible(true);
    }
    updateScore();
}

void ArenaPanel::update(int /*ms*/) {
    auto* arena = proxy<ArenaProxy>();
    // The remaining time is read from the store on each call and not counted down here, so the
    // elapsed milliseconds are not needed. It is kept before the widget check because onBeginFight
    // and onCountTime depend on it.
    _coolDown = arena ? arena->getRemainTime(ArenaProxy::REMAIN_TIME_KEY) : 0;
    engine::Widget* cold = child("topPanel/coldTime");
    if (!cold) return;
    cold->setVisible(_coolDown > 0);
    if (_coolDown > 0) setText("topPanel/coldTime", clockText(_coolDown));
}

void ArenaPanel::onUpdateInfo(const Value& record) {
    GC_PANEL_GUARD();
    // Kept for the challenge count and the price that later taps need.
    _record = record;
    setText("topPanel/count", std::to_string(record["challengetimes"].asInt()));
    std::vector<Value> entries = record["fightInfos"].items();
    // The panel sorts its own vector by rank. The stable sort keeps entries of equal rank in the
    // order they were sent.
    std::stable_sort(entries.begin(), entries.end(), [](const Value& a, const Value& b) {
        return a["rank"].asInt() < b["rank"].asInt();
    });
    for (int i = 1; i <= ROWS; ++i) {
        engine::Widget* row = child(rowPath(i));
        if (!row) continue;
        const std::size_t at = static_cast<std::size_t>(i - 1);
        // With three entries, rows 1 to 3 are filled; row 4 has index 3, which is past the end,
        // and is hidden.
        if (at >= entries.size()) {
            row->setVisible(false);
            // Clearing the old entry keeps a reused row from standing for an opponent who is no
            // longer listed; the touch handlers ignore an entry that is not a map.
            row->setProperty("entry", Value());
            continue;
        }
        const Value& entry = entries[at];
        row->setVisible(true);
        row->setProperty("entry", entry);
        setText(row, "score", std::to_string(entry["rank"].asInt()));
        setText(row, "name", entry["name"].asText());
        setText(row, "level", std::to_string(entry["level"].asInt()));
        setText(row, "fight", framework::StringUtils::formatNumberByK(entry["capity"]));
        if (engine::Widget* attack = child(row, "attackBtn")) {
            attack->setVisible(!isOwnEntry(*this, entry));
            // The button needs its own copy of the property, because onAttackTouch reads it from
            // the widget that was touched.
            attack->setProperty("entry", entry);
        }
    }
}

void ArenaPanel::onUpdateDownInfo(const Value& record) {
    GC_PANEL_GUARD();
    setText("downPanel/hisBtn/hisTxt", std::to_string(record["wintimes"].asInt()));
    const int64_t rank = record["lasttimes"].asInt();
    auto* rankText = child<engine::Text>("downPanel/rewBtn/rewTxt");
    if (rankText) {
        // -1 stands for no rank and is shown as a text in its own colour; a rank of 12 is shown as
        // "12".
        rankText->setString(rank == -1 ? getTextWord(NO_RANK_TEXT) : std::to_string(rank));
        colour(rankText, rank == -1 ? ColorUtils::wordColorDark04 : ColorUtils::wordColorDark03);
    }
    updateScore();
    // The dot is shown only for the value 1, and with it a fixed count of 1, as there is one
    // reward to claim.
    const bool claimable = record["lastReward"].asInt() == 1;
    if (engine::Widget* dot = child("downPanel/rewBtn/dotBg")) dot->setVisible(claimable);
    if (claimable) setText("downPanel/rewBtn/dotBg/dot", "1");
}

void ArenaPanel::updateScore() {
    GC_PANEL_GUARD();
    const auto* role = proxy<RoleProxy>();
    const int64_t points = role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_arenaGrade) : 0;
    setText("downPanel/scoreBtn/scoreTxt", std::to_string(points));
}

void ArenaPanel::onRowTouch(const Value& touch) {
    GC_PANEL_GUARD();
    // A sender that is not a widget becomes null, which onClickItemHandle treats as clearing the
    // selection.
    onClickItemHandle(dynamic_cast<engine::Widget*>(touch["sender"].asObject()));
}

// Moves the highlight to the given row and asks for that opponent's card. A null row only clears
// the highlight, which the frame uses when the screen closes.
void ArenaPanel::onClickItemHandle(engine::Widget* row) {
    GC_PANEL_GUARD();
    if (!row) {
        if (_selected) {
            if (engine::Widget* light = child(_selected, "selectImg")) light->setVisible(false);
        }
        _selected = nullptr;
        return;
    }
    const Value entry = row->getProperty("entry");
    // An empty row or the player's own row is ignored before anything changes, so the earlier
    // selection stays lit.
    if (!entry.isMap() || isOwnEntry(*this, entry)) return;
    if (_selected) {
        if (engine::Widget* light = child(_selected, "selectImg")) light->setVisible(false);
    }
    _selected = row;
    if (engine::Widget* light = child(row, "selectImg")) light->setVisible(true);
    // The row is already highlighted here, so an opponent with a negative id can be selected but
    // no card is asked for.
    if (isNegativeId(entry["playerId"])) return;
    dispatchEvent(ArenaEvent::PERSON_INFO_REQ, Value::map({{"playerId", entry["playerId"]}}));
}

void ArenaPanel::onAttackTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (sender) onBeginFight(sender->getProperty("entry"));
}

void ArenaPanel::onBeginFight(const Value& entry) {
    GC_PANEL_GUARD();
    if (!entry.isMap() || !_record.isMap()) return;
    const int64_t challenges = _record["challengetimes"].asInt();
    // The order of the tests sets which offer comes first: with 0 challenges and 30 seconds of
    // cool-down the player is offered a challenge, and the cool-down is looked at only once there
    // is one to use.
    if (challenges <= 0) {
        onAddBtnHandle();
    } else if (_coolDown > 0) {
        onCountTime();
    } else {
        dispatchEvent(ArenaEvent::FIGHT_REQ, Value::map({{"rank", entry["rank"]}}));
    }
}

void ArenaPanel::onAddBtnHandle() {
    GC_PANEL_GUARD();
    // The price comes from the record, so no offer is made before one has arrived.
    if (!_record.isMap()) return;
    const std::string question = getTextWord(ASK_TEXT) +
                                 std::to_string(_record["money"].asInt()) +
                                 getTextWord(BUY_COUNT_TEXT);
    // Agreeing leads to onBuyCountConfirmed and its gold check; only sendBuyCount, the callback of
    // that check, raises the request.
    showMessageBox(question, take<&ArenaPanel::onBuyCountConfirmed>());
}

void ArenaPanel::onBuyCountConfirmed() {
    GC_PANEL_GUARD();
    isShowRechargeUI(_record["money"].asInt(), take<&ArenaPanel::sendBuyCount>());
}

void ArenaPanel::sendBuyCount() {
    GC_PANEL_GUARD();
    dispatchEvent(ArenaEvent::BUY_COUNT_REQ);
}

void ArenaPanel::onCountTime() {
    GC_PANEL_GUARD();
    // 60 seconds cost (60 + 59) / 60 = 1 gold and 61 seconds cost 2. The price is kept in a field
    // because _coolDown goes on falling while the question is open, and the gold check has to use
    // the price the player was shown.
    _coolDownPrice = coolDownPrice(_coolDown);
    const std::string question =
        getTextWord(ASK_TEXT) + std::to_string(_coolDownPrice) + getTextWord(BUY_COLD_TEXT);
    showMessageBox(question, take<&ArenaPanel::onBuyColdConfirmed>());
}

void ArenaPanel::onBuyColdConfirmed() {
    GC_PANEL_GUARD();
    isShowRechargeUI(_coolDownPrice, take<&ArenaPanel::sendBuyColdTime>());
}

void ArenaPanel::sendBuyColdTime() {
    GC_PANEL_GUARD();
    dispatchEvent(ArenaEvent::BUY_COLDTIME_REQ);
}

void ArenaPanel::isShowRechargeUI(int64_t price, const engine::Callback& then) {
    GC_PANEL_GUARD();
    // Both purchases pass their price and their sending step through here, so the event is raised
    // only when the gold check calls it back.
    GoldCheck::isShowRechargeUI(*this, Value::map({{"money", price}, {"callFunc", Value(then)}}),
                                getParent());
}

void ArenaPanel::onHelpBtnHandle() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    Value lines = Value::list();
    for (int i = 0; i < HELP_LINES; ++i) {
        // The help texts have consecutive ids starting at HELP_FIRST_TEXT. Each line is itself a
        // list of styled pieces, here with a single piece.
        lines.push(Value::list({Value::map({{"content", getTextWord(HELP_FIRST_TEXT + i)},
                                            {"foneSize", ColorUtils::tipSize20},
                                            {"color", std::string(ColorUtils::wordColorDark1601)}})}));
    }
    component::UITip::create(game->uiServices(), getParent())->setTip(lines);
}

void ArenaPanel::showPlayerInfo(const Value& card) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    // The window is held in _watchPlayInfoPanel between cards, and finalize releases it.
    component::UIWatchPlayerInfo::ensure(_watchPlayInfoPanel, game->uiServices(), getParent(), *this, false, false)
        .showAllInfo(card);
}

void ArenaPanel::onHisBtn() {
    GC_PANEL_GUARD();
    // The payload is the bare module name, not a map as in the request events.
    dispatchEvent(ArenaEvent::SHOW_OTHER_EVENT, Value(std::string(ModuleName::ArenaMailModule)));
}

void ArenaPanel::onScoreBtn() {
    GC_PANEL_GUARD();
    dispatchEvent(ArenaEvent::OPEN_ARENASHOP);
}

void ArenaPanel::onRewBtn() {
    GC_PANEL_GUARD();
    // The reward panel is looked up by name among the view's panels; if it is not found the tap
    // does nothing.
    if (BasicPanel* reward = getPanel(ArenaRewPanel::NAME)) reward->show();
}

}  // namespace game
