/*
 * Shows the hall from a server reply and sends the player's contributions and the leader's
 * level-up. Every reply ends in drawHall, which first updates the store's counts and then draws
 * the top and the list from them. A contribution runs from renderRow's button through
 * onContributeTouch and the shared contribute to sendPending, and its reply comes back to
 * onContributeResp. _pending ties these steps together: it holds the cost row being sent, for both
 * the request and the message after it.
 */
#include "modules/legionHall/panel/LegionHallPanel.h"

#include <string>

#include "component/ComponentUtils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/GlobalConfig.h"
#include "game/const/LegionJobConfig.h"
#include "game/manager/Services.h"
#include "game/proxy/LegionProxy.h"
#include "modules/legionHall/LegionContribution.h"
#include "modules/legionHall/view/LegionHallView.h"

namespace game {

namespace {

using engine::Value;
using framework::ColorUtils;
using framework::StringUtils;

// A pattern that can't be formatted is returned as it stands, so a label is never left blank for
// that reason.
std::string format(const std::string& pattern, std::initializer_list<Value> args) {
    return framework::formatPrintf(pattern, args).value_or(pattern);
}

// A null label or one that is not a Text fails the cast and is skipped, so callers pass child()
// results unchecked.
void colour(engine::Node* label, const engine::Color3B& c) {
    if (auto* text = dynamic_cast<engine::Text*>(label)) text->setTextColor(engine::Color4B(c, 255));
}

}  // namespace

// The row icons are finalized while the panel still stands, before the base class takes it down.
void LegionHallPanel::finalize() {
    _icons.finalize();
    BasicPanel::finalize();
}

void LegionHallPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
    _listView = child<engine::ListView>("ListView_1");
    // Fits the list between the top panel and the bottom bar's height; without services the
    // layout's own placing remains.
    if (Services* services = getView().services()) {
        framework::NodeUtils::adaptiveTopPanelAndListView(services->timerManager(), getChildByName("topPanel"),
                                                          _listView,
                                                          framework::NodeUtils::Anchor(GlobalConfig::downHeight),
                                                          getBgTopY());
    }
    if (auto* up = child("topPanel/upBtn")) addTouchEventListener(up, take<&LegionHallPanel::onUpgradeTouch>());
    if (auto* grey = child("topPanel/greyUpBtn")) grey->setTouchEnabled(false);
}

void LegionHallPanel::onClosePanelHandler() { static_cast<LegionHallView&>(getView()).hideModuleHandler(); }

// The held record is used once, as drawHall removes it from the store. A later show therefore
// finds none, unless a new one was stored, and asks the server with opt 0; the reply does the
// drawing.
void LegionHallPanel::onShowHandler(const Value& /*data*/) {
    auto* legion = proxy<LegionProxy>();
    if (!legion) return;
    const Value held = legion->getInitHallData();
    if (!held.isNull()) {
        drawHall(held);
    } else {
        legion->onTriggerNet220007Req(Value::map({{"opt", 0}}));
    }
}

void LegionHallPanel::drawHall(const Value& reply) {
    GC_PANEL_GUARD();
    auto* legion = proxy<LegionProxy>();
    Game* game = gameOf(getView().getState());
    if (!legion || !game) return;
    // Both store calls come before the drawing: the record is used up, and giftRows below reads
    // the counts that updateHallCurCount has just set.
    legion->removeInitHallData();
    legion->updateHallCurCount(reply["resInfo"]);

    const Value info = reply["armyInfo"];
    const int64_t level = info["armyLv"].asInt();
    const int64_t need = info["buildNeed"].asInt();
    const int64_t gathered = info["allBuild"].asInt();
    // At level 30 the hall is at its top: no need is shown and the level-up is barred, however
    // many points there are.
    const bool top = level >= MAX_LEVEL;
    setText("topPanel/val1", info["armyName"].asText());
    setText("topPanel/val2", format(getTextWord(LEVEL_TEXT), {Value(level)}));
    setText("topPanel/val4", std::to_string(gathered));
    if (top) {
        setText("topPanel/val3", getTextWord(MAX_LEVEL_TEXT));
        colour(child("topPanel/val3"), ColorUtils::wordColorLight03);
    } else {
        setText("topPanel/val3", std::to_string(need));
        // Meeting the need exactly is enough, here and in canRaise: 500 needed and 500 gathered
        // shows green.
        colour(child("topPanel/val3"), need <= gathered ? ColorUtils::wordGreenColor : ColorUtils::wordRedColor);
    }
    const std::optional<int64_t> job = legion->getMineJob();
    // The job may be absent, and then the player does not count as leader.
    const bool leader = job && *job == LegionJobConfig::LEADER_JOB;
    const bool canRaise = leader && !top && need <= gathered;
    // The two buttons never show together. A leader at level 7 with 620 points of 500 gets upBtn;
    // with 400 points, or at level 30, the grey one; other members see neither.
    if (auto* up = child("topPanel/upBtn")) up->setVisible(canRaise);
    if (auto* grey = child("topPanel/greyUpBtn")) grey->setVisible(leader && !canRaise);

    const Value records = LegionContribution::giftRows(*legion, legion->getHallCurCount(), true);
    if (_listView)
        component::ComponentUtils::renderListView(game->uiServices(), _listView, records, Value(),
                                                  take<&LegionHallPanel::renderRow>(), false, true);
}

// The list's callback for each record of giftRows: argument 1 is the row widget, argument 2 the
// record.
void LegionHallPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    const Value record = args.at(2);
    const Value cost = record["cost"];
    // Worked out again here because drawGiftRow returns only the icon, and the button needs the
    // result for its tap.
    const bool enough = record["amount"].asInt() >= cost["reqneed"].asInt();
    LegionContribution::drawGiftRow(game->uiServices(), _icons, row, record,
                                    StringUtils::formatNumberByK3(record["amount"]));
    setText(row, "buildValue", "+" + std::to_string(cost["score"].asInt()));

    const bool open = record["open"].asBool();
    // The grey button takes no touches, so a used-up kind can't be tapped.
    if (auto* grey = child(row, "greyUpBtn")) {
        grey->setVisible(!open);
        grey->setTouchEnabled(false);
    }
    if (auto* up = child(row, "upBtn")) {
        up->setVisible(open);
        // The button carries its own cost and `enough`, replaced on each draw. It stays active
        // when the amount falls short, since the tap then explains the refusal.
        up->setProperty("record", Value::map({{"cost", cost}, {"enough", enough}}));
        addTouchEventListener(up, take<&LegionHallPanel::onContributeTouch>());
    }
}

void LegionHallPanel::onContributeTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const Value record = sender->getProperty("record");
    // Only a gift that may go becomes the one its reply's toast names.
    if (record["enough"].asBool()) _pending = record["cost"];
    LegionContribution::contribute(*this, record["cost"], record["enough"].asBool(), take<&LegionHallPanel::sendPending>());
}

// Given to contribute as its `send`: it runs at once for a resource, and for gold only after the
// question and the recharge check.
void LegionHallPanel::sendPending() {
    GC_PANEL_GUARD();
    if (auto* legion = proxy<LegionProxy>()) legion->onTriggerNet220008Req(Value::map({{"power", _pending["restype"]}}));
}

// The message takes its figures from _pending, not from the reply, so it comes from the cost row
// sent. The reply then redraws the hall with the new counts.
void LegionHallPanel::onContributeResp(const Value& reply) {
    GC_PANEL_GUARD();
    showSysMessage(format(getTextWord(CONTRIBUTED_TEXT), {_pending["contribute"], _pending["score"]}));
    drawHall(reply);
}

// Only asks; the request waits for onUpgradeOk, so cancelling sends nothing.
void LegionHallPanel::onUpgradeTouch() {
    GC_PANEL_GUARD();
    showMessageBox(getTextWord(UPGRADE_ASK_TEXT), take<&LegionHallPanel::onUpgradeOk>(), {}, getTextWord(OK_TEXT),
                   getTextWord(CANCEL_TEXT));
}

// The same command as the fetch in onShowHandler, with opt 1 for the level-up; nothing is changed
// here before the reply.
void LegionHallPanel::onUpgradeOk() {
    GC_PANEL_GUARD();
    if (auto* legion = proxy<LegionProxy>()) legion->onTriggerNet220007Req(Value::map({{"opt", 1}}));
}

}  // namespace game
