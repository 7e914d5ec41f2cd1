/*
 * Fills the detail panel from one task team record each time it is shown. The type field drives
 * both the status text and the choice of time label, while the time left comes from the soldier
 * proxy's timer rather than from the record. The line-up widget is made on the first show and
 * reused, so each fill must replace whatever the previous team left behind.
 */
#include "modules/checkTeam/panel/TaskTeamDetailPanel.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/proxy/SoldierProxy.h"

namespace game {

namespace {

using engine::Value;
using framework::StringUtils;

constexpr const char* BODY = "Panel_2/";
constexpr int64_t COLLECTING = 3;

std::string at(const char* name) { return std::string(BODY) + name; }

std::string timeText(double seconds) {
    return framework::TimeUtils::getStandardFormatTimeString6(seconds, true);
}

// The status text of a task team record; a garrison received from another
// player (type 6) reads as defending the city or staying there.
int statusText(const Value& record) {
    using P = TaskTeamDetailPanel;
    switch (record["type"].asInt()) {
        case 2: return P::RETURNING_TEXT;
        // A collecting team is done once the elapsed time reaches the total: 600 of 600 reads as
        // collected, 599 of 600 as collecting.
        case 3:
            return record["alreadyTime"].asInt() >= record["totalTime"].asInt()
                       ? P::COLLECTED_TEXT
                       : P::COLLECTING_TEXT;
        case 5: return P::STATIONED_TEXT;
        case 6: return record["state"].asInt() == 1 ? P::DEFENDING_TEXT : P::STAYING_TEXT;
        // Type 1 lands here too, as do types not listed above.
        default: return P::MARCHING_TEXT;
    }
}

}  // namespace

void TaskTeamDetailPanel::finalize() {
    // The line-up is built with a reference to this panel, so it is finalized and dropped before
    // the base panel goes.
    if (_lineUp) _lineUp->finalize();
    _lineUp = nullptr;
    BasicPanel::finalize();
}

void TaskTeamDetailPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    setLocalZOrder(Z_ORDER);
}

void TaskTeamDetailPanel::onShowHandler(const Value& data) { fill(data); }

void TaskTeamDetailPanel::showNamed(const char* name, bool shown) {
    GC_PANEL_GUARD();
    if (engine::Node* node = getChildByName(at(name))) node->setVisible(shown);
}

void TaskTeamDetailPanel::fill(const Value& record) {
    GC_PANEL_GUARD();
    // All four time nodes are hidden first, since the panel may still show those of another type;
    // stationed and garrison teams leave them hidden.
    for (const char* name : {"walk", "walkTime", "timeStr", "weTime"}) showNamed(name, false);
    setText(at("fight"), StringUtils::formatNumberByK(record["capacity"]));
    setText(at("weight"), StringUtils::formatNumberByK(record["load"]));
    setText(at("status"), getTextWord(statusText(record)));
    setText(at("count"), std::to_string(record["soldierNum"].asInt()));
    setText(at("countMax"), "/" + std::to_string(record["maxSoldierNum"].asInt()));
    // The maximum reads on from wherever the count ends.
    auto* count = child<engine::Text>(at("count"));
    auto* countMax = child<engine::Text>(at("countMax"));
    // This must follow the setText calls for both nodes, as the end of the count moves with its
    // number of digits.
    if (count && countMax) framework::NodeUtils::fixTwoNodePos(count, countMax);

    framework::BasicProxy* soldiers = getProxy(std::string(GameProxys::Soldier));
    // The timer key is the task prefix followed by the record's id; without a soldier proxy the
    // time left is 0.
    const double remain =
        soldiers ? static_cast<double>(soldiers->getRemainTime(
                       std::string(SoldierProxy::TASK_PREFIX) + std::to_string(record["id"].asInt())))
                 : 0;
    const int64_t type = record["type"].asInt();
    // Outward and returning teams share the walking labels, while a collecting team uses its own
    // pair.
    if (type == 1 || type == 2) {
        setText(at("walkTime"), timeText(remain));
        showNamed("walk", true);
        showNamed("walkTime", true);
    } else if (type == COLLECTING) {
        // Part seconds round up here, so 4.2 seconds left is formatted as 5.
        setText(at("weTime"), timeText(std::ceil(remain)));
        showNamed("timeStr", true);
        showNamed("weTime", true);
    }
    showLineUp(record);
}

void TaskTeamDetailPanel::showLineUp(const Value& record) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    if (!_lineUp)
        _lineUp = engine::make<UITeamMiPanel>(game->uiServices(), *this, Value(),
                                              UITeamMiPanel::READ_ONLY);
    const Value members = record["fightInfos"];
    // The reused line-up is given a null list first, then the consultant check, then the members,
    // so the previous team's list is replaced before the new one is set.
    _lineUp->setSoliderList(Value());
    _lineUp->onCheckConsuData(members);
    _lineUp->setSoliderList(members);
    _lineUp->onShowConsuSuoImg(false);
}

}  // namespace game
