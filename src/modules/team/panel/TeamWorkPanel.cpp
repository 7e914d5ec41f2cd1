/*
 * Lists the player's task teams and keeps their progress current. onUpdateData rebuilds the rows,
 * renderRow writes the fixed parts and stores the team on the row as the property "team", and
 * update redraws the moving parts from the remaining time. Touch handlers climb from the tapped
 * widget to that property to learn which team is meant. Speed-ups and recalls both leave as
 * ADDSPEED_REQ with just the team's id.
 */
#include "modules/team/panel/TeamWorkPanel.h"

#include <algorithm>

#include "component/BarrackLook.h"
#include "component/ComponentUtils.h"
#include "component/team/CollectedLoad.h"
#include "component/shop/GoldCheck.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/const/GlobalConfig.h"
#include "game/manager/Services.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/SoldierProxy.h"
#include "modules/team/event/TeamEvent.h"
#include "modules/team/panel/TeamInfosPanel.h"

namespace game {

namespace {

using barrack::showNode;
using engine::Value;
using framework::BasicPanel;
using framework::StringUtils;

// Task types with behaviour of their own here: 3 and 5 offer a recall in place of a speed-up, 4
// only borrows another icon.
constexpr int64_t COLLECTING = 3;
constexpr int64_t TO_GARRISON = 4;
constexpr int64_t STATIONED = 5;

void setBar(engine::Node* row, double percent) {
    // Clamped because the inputs can run outside the range, for instance when the remaining time
    // exceeds totalTime and the share turns negative.
    if (auto* bar = BasicPanel::child<engine::LoadingBar>(row, "proImg"))
        bar->setPercent(std::clamp(percent, 0.0, 100.0));
}

// The row a tapped button of it stands in.
engine::Widget* rowOf(const Value& touch) {
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    // The walk starts at the sender itself, so it works for a tap on the row as well as on a
    // button inside it. It ends with null if no ancestor carries a team.
    for (engine::Node* n = sender; n; n = n->getParent())
        if (n->hasProperty("team")) return dynamic_cast<engine::Widget*>(n);
    return nullptr;
}

std::string iconOf(int64_t type) {
    // Type 4 shares the picture of type 1, daily_1.png; type 5 uses daily_5.png.
    const int64_t shown = type == TO_GARRISON ? 1 : type;
    return "images/team/daily_" + std::to_string(shown) + ".png";
}

}  // namespace

void TeamWorkPanel::finalize() {
    // The row references are dropped before the base class tears the panel down.
    _rendered.clear();
    BasicPanel::finalize();
}

void TeamWorkPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("workListView");
}

void TeamWorkPanel::onShowHandler(const Value& /*data*/) {
    if (auto* soldiers = proxy<SoldierAccess>()) onUpdateData(soldiers->getSelfTaskTeamInfo());
}

void TeamWorkPanel::onUpdateData(const Value& teams) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!services || !game || !_listView) return;
    if (engine::Node* tabs = getTabsPanel()) {
        framework::NodeUtils::adaptiveListView(services->timerManager(), _listView,
                                               GlobalConfig::downHeight, tabs,
                                               GlobalConfig::topTabsHeight);
    }
    // renderRow appends to this list, so it must be empty before rendering, or update would go
    // through old rows as well.
    _rendered.clear();
    component::ComponentUtils::renderListView(game->uiServices(), _listView, teams, Value(),
                                              take<&TeamWorkPanel::renderRow>(), false, true);
    // Fills bars, times and status at once; renderRow leaves them alone, and a reused row would
    // otherwise show its previous team's values until the next update.
    update(0);
}

int64_t TeamWorkPanel::remainOf(const Value& team) {
    GC_PANEL_GUARD(0);
    // The countdown is kept by the soldier proxy under a prefix plus the team id. Without the
    // proxy the result is 0, the same as a finished countdown.
    framework::BasicProxy* soldiers = getProxy(std::string(GameProxys::Soldier));
    return soldiers ? soldiers->getRemainTime(std::string(SoldierProxy::TASK_PREFIX) +
                                              std::to_string(team["id"].asInt()))
                    : 0;
}

void TeamWorkPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    const Value team = args.at(2);
    const int64_t type = team["type"].asInt();
    // Needed by rowOf, refreshRow and the touch handlers; it is replaced on every render, so a
    // reused row answers for its new team.
    row->setProperty("team", team);
    _rendered.emplace_back(row);

    if (auto* icon = child<engine::ImageView>(row, "person"))
        game->uiServices().textures.updateImageView(icon, iconOf(type));
    const int64_t level = team["level"].asInt();
    // A negative level means no level is shown: 5 gives the name followed by Lv5, -1 the name
    // alone, and 0 still gives Lv0.
    setText(row, "name",
            team["name"].asText() + (level < 0 ? "" : "Lv" + std::to_string(level)));
    // Placed after the name is set, because the button's position follows the label.
    if (auto* name = child(row, "name"); name && child(row, "infoBtn"))
        framework::NodeUtils::fixTwoNodePos(name, child(row, "infoBtn"), 6);
    setText(row, "posLable",
            "(" + std::to_string(team["x"].asInt()) + "," + std::to_string(team["y"].asInt()) +
                ")");
    // The two buttons exclude each other. Setting both on every render also undoes the switch made
    // by callBack when a row is drawn again.
    const bool recalls = type == COLLECTING || type == STATIONED;
    showNode(child(row, "speedBtn"), !recalls);
    showNode(child(row, "backBtn"), recalls);
    // Marks the widget so that later renders do not add the listeners a second time.
    if (!row->getProperty("wired").asBool()) {
        row->setProperty("wired", true);
        row->setTouchEnabled(true);
        addTouchEventListener(row, take<&TeamWorkPanel::onRowTouch>());
        addTouchEventListener(child(row, "speedBtn"), take<&TeamWorkPanel::onSpeedTouch>());
        addTouchEventListener(child(row, "backBtn"), take<&TeamWorkPanel::onBackTouch>());
    }
}

void TeamWorkPanel::refreshRow(engine::Widget* row) {
    GC_PANEL_GUARD();
    const Value team = row->getProperty("team");
    const int64_t type = team["type"].asInt();
    const int64_t remain = remainOf(team);
    // A stationed team has no progress to show, so it gets a status word, an empty bar and no
    // figures.
    if (type == STATIONED) {
        setText(row, "perTxt", "");
        setText(row, "status", getTextWord(STATIONED_TEXT));
        setBar(row, 0);
        return;
    }
    // Clears the stationed text a reused row may still hold.
    setText(row, "status", "");
    if (type == COLLECTING) {
        // Collecting progress is measured by load, not by time: 250 collected of a load of 1000
        // sets the bar to 25 and shows both amounts.
        const int64_t amount = collectedLoad(team, remain);
        const int64_t load = team["load"].asInt();
        setBar(row, 100.0 * _zeroDivisors.divide(static_cast<double>(amount),
                                                 static_cast<double>(load), "load"));
        setText(row, "perTxt",
                StringUtils::formatNumberByK(Value(amount)) + "/" +
                    StringUtils::formatNumberByK(Value(load)));
        return;
    }
    const auto total = static_cast<double>(team["totalTime"].asInt());
    // The bar shows the elapsed share: with totalTime 200 and 50 remaining, (200 - 50) / 200 gives
    // 75.
    setBar(row, 100.0 * _zeroDivisors.divide(total - static_cast<double>(remain), total,
                                             "totalTime"));
    setText(row, "perTxt",
            framework::TimeUtils::getStandardFormatTimeString6(static_cast<double>(remain), true));
}

void TeamWorkPanel::update(int /*ms*/) {
    // The remaining time is read afresh on each call, so the elapsed milliseconds are not needed.
    // Rows whose reference yields null are skipped.
    for (const auto& held : _rendered)
        if (engine::Widget* row = held.get()) refreshRow(row);
}

void TeamWorkPanel::onRowTouch(const Value& touch) {
    GC_PANEL_GUARD();
    engine::Widget* row = rowOf(touch);
    if (!row) return;
    if (BasicPanel* detail = getPanel(TeamInfosPanel::NAME)) detail->show(row->getProperty("team"));
}

void TeamWorkPanel::onSpeedTouch(const Value& touch) {
    GC_PANEL_GUARD();
    engine::Widget* row = rowOf(touch);
    if (!row) return;
    // The team is copied from the row into a member, as the confirm handler takes no arguments.
    _speedTeam = row->getProperty("team");
    const int64_t type = _speedTeam["type"].asInt();
    // A collecting team costs nothing here, so the question about the price is left out.
    if (type == COLLECTING) {
        pay(_speedTeam, 0);
        return;
    }
    // The price is worked out once, at the tap, and kept. The time runs on while the box is open,
    // but the gold check still uses the price the player saw.
    _speedPrice = type == STATIONED ? 0
                                    : static_cast<int64_t>(framework::TimeUtils::getTimeCost(
                                          static_cast<double>(remainOf(_speedTeam))));
    showMessageBox(getTextWord(SPEED_UP_TEXT) + std::to_string(_speedPrice) +
                       getTextWord(SPEED_UP_TAIL_TEXT),
                   take<&TeamWorkPanel::onSpeedSure>());
}

void TeamWorkPanel::onSpeedSure() {
    GC_PANEL_GUARD();
    if (!_speedTeam.isNull()) pay(_speedTeam, _speedPrice);
}

void TeamWorkPanel::pay(const Value& team, int64_t price) {
    GC_PANEL_GUARD();
    // This only compares the gold held with the price; holding exactly the price is enough. The
    // price is not part of the request, which names the team alone.
    if (GoldCheck::getGold(*this) < price) {
        GoldCheck::showRechargeUI(*this, getParent());
        return;
    }
    dispatchEvent(TeamEvent::ADDSPEED_REQ, Value::map({{"id", team["id"]}}));
}

void TeamWorkPanel::onBackTouch(const Value& touch) {
    GC_PANEL_GUARD();
    engine::Widget* row = rowOf(touch);
    if (!row) return;
    const Value team = row->getProperty("team");
    const int64_t remain = remainOf(team);
    const int64_t type = team["type"].asInt();
    // A full load leaves nothing to lose by returning, so it needs no question.
    const bool full = collectedLoad(team, remain) >= team["load"].asInt();
    // Asks only while time remains: a collecting team with 400 of 1000 gets the box, one with 1000
    // of 1000 is called back directly, and a stationed one is asked about regardless of its load.
    if (remain > 0 && (type == STATIONED || (type == COLLECTING && !full))) {
        // Held weakly because the list may be rebuilt while the box is open; if the row is gone by
        // then, the OK does nothing.
        _backRow = engine::WeakRef<engine::Widget>(row);
        showMessageBox(
            getTextWord(type == STATIONED ? RECALL_STATIONED_TEXT : RECALL_COLLECTING_TEXT),
            take<&TeamWorkPanel::onBackSure>());
        return;
    }
    callBack(row);
}

void TeamWorkPanel::onBackSure() {
    GC_PANEL_GUARD();
    if (engine::Widget* row = _backRow.get()) callBack(row);
}

void TeamWorkPanel::callBack(engine::Widget* row) {
    GC_PANEL_GUARD();
    // The buttons change before the answer arrives, so the recall cannot be tapped again
    // meanwhile. The next render sets them from the task type again.
    showNode(child(row, "speedBtn"), true);
    showNode(child(row, "backBtn"), false);
    dispatchEvent(TeamEvent::ADDSPEED_REQ, Value::map({{"id", row->getProperty("team")["id"]}}));
}

}  // namespace game
