/*
 * Keeps the recruit activities' records and answers the screen's questions about the current one.
 * updateCurActivityData() must run first: it fixes the activity id and data by which the records,
 * prices and fragment rows are looked up. Requests go out through syncNetReq, and the answers come
 * back through updateWithRecruit() and updateWithTrain(), which write into the same records.
 * usefree() and updateWithRecruit() share _freeTaken, so a draw is booked before its answer
 * arrives.
 */
#include "game/proxy/GeneralAndSoldierProxy.h"

#include "framework/module/GameInterface.h"
#include "framework/module/ReplyCode.h"
#include "framework/utils/TimeUtils.h"
#include "game/manager/Services.h"
#include "game/manager/access/ActivityAccess.h"

namespace game {

using engine::Value;

void GeneralAndSoldierProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    if (roleData["theleague"].isList()) _theleague = roleData["theleague"];
    // The new data brings its own free counts, so a refusal of an earlier request must not add a
    // draw to them.
    _freeTaken = false;
}

void GeneralAndSoldierProxy::resetCountSyncData() {
    for (std::size_t i = 0; i < _theleague.size(); ++i) _theleague.at(i).set("free", 1);
}

void GeneralAndSoldierProxy::resetAttr() {
    BasicProxy::resetAttr();
    _theleague = Value::list();
    _freeTaken = false;
}

void GeneralAndSoldierProxy::updateCurActivityData() {
    auto* activities = proxy<ActivityAccess>();
    // Without the activity centre the data is null and the id becomes 0, so later lookups find no
    // activity.
    _curActivityData = activities ? activities->getCurActivityData() : Value();
    _activityId = _curActivityData["activityId"].asInt();
}

std::string GeneralAndSoldierProxy::getLimitTimeStr() const {
    return framework::TimeUtils::setTimestampToString(_curActivityData["startTime"].asInt()) + " - " +
           framework::TimeUtils::setTimestampToString(_curActivityData["endTime"].asInt());
}

// The returned Value shares its map with the entry in _theleague: usefree() and applyCounts() rely
// on this, as their set() calls reach the stored record. Null when no record has the current id.
Value GeneralAndSoldierProxy::currentRecord() const {
    for (const Value& record : _theleague.items()) {
        if (record["activityId"].asInt() == _activityId) return record;
    }
    return Value();
}

int64_t GeneralAndSoldierProxy::getIsFree() const { return currentRecord()["free"].asInt(); }

void GeneralAndSoldierProxy::usefree() {
    Value record = currentRecord();
    if (!record.isMap()) return;
    record.set("free", record["free"].asInt() - 1);
    // Remembered only when a record was really charged, so a refusal gives back no more than was
    // taken.
    _freeTaken = true;
}

std::pair<int64_t, int64_t> GeneralAndSoldierProxy::getPrice() const {
    framework::GameInterface* game = getGame();
    if (!game) return {0, 0};
    std::pair<int64_t, int64_t> price{0, 0};
    // Where several rows share the effect group, the last one counts.
    for (const ConfigRow& row : game->services().configData().getConfigDataBySortId("TheleagueConfig")) {
        if (row.getInt("effectgroup") == _curActivityData["effectId"].asInt())
            price = {row.getInt("price"), row.getInt("tenprice")};
    }
    return price;
}

// Goes through two tables: the activity's effectId picks a TheleagueConfig row, whose
// compositionID picks the SynthesizeItemConfig rows. The held count is matched by pietype: with
// {type 2, value 7} held, a row of pietype 2 and expend 10 shows 7 of 10. A kind not held shows 0.
Value GeneralAndSoldierProxy::getSuipianInfos() const {
    Value sides = Value::list();
    framework::GameInterface* game = getGame();
    if (!game) return sides;
    ConfigDataManager& tables = game->services().configData();
    int64_t composition = 0;
    bool found = false;
    for (const ConfigRow& row : tables.getConfigDataBySortId("TheleagueConfig")) {
        if (row.getInt("effectgroup") != _curActivityData["effectId"].asInt()) continue;
        composition = row.getInt("compositionID");
        found = true;
    }
    if (!found) return sides;
    const Value held = currentRecord()["attr"];
    for (const ConfigRow& row : tables.getConfigDataBySortId("SynthesizeItemConfig")) {
        if (row.getInt("effectgroup") != composition) continue;
        // The first synthesis entry is a pair: element 0 is the power, element 1 the id within it.
        const Value unit = row.getJson("synthesis").at(0);
        const Value shown = tables.getConfigByPowerAndID(unit.at(0).asInt(), unit.at(1));
        int64_t current = 0;
        for (const Value& entry : held.items()) {
            if (entry["type"].asInt() == row.getInt("pietype")) current = entry["value"].asInt();
        }
        sides.push(Value::map({{"currentNum", current},
                               {"needNum", row.getInt("expend")},
                               {"name", shown["name"]},
                               {"icon", shown["icon"].isNull() ? unit.at(1) : shown["icon"]},
                               {"typeid", unit.at(1)},
                               {"ID", row.key()}}));
    }
    return sides;
}

void GeneralAndSoldierProxy::onTriggerNet230024Req(int64_t times) {
    syncNetReq(MODULE, 230024, Value::map({{"activityId", _activityId}, {"times", times}}));
}

void GeneralAndSoldierProxy::onTriggerNet230025Req(int64_t id) {
    syncNetReq(MODULE, 230025, Value::map({{"activityId", _activityId}, {"id", id}}));
}

// Overwrites counts instead of adding: a held 3 with a reply of 8 becomes 8. Kinds the record does
// not list are skipped.
void GeneralAndSoldierProxy::applyCounts(const Value& counts) {
    Value held = currentRecord()["attr"];
    for (std::size_t i = 0; i < held.size(); ++i) {
        for (const Value& entry : counts.items()) {
            if (entry["type"] == held.at(i)["type"]) held.at(i).set("value", entry["value"]);
        }
    }
}

void GeneralAndSoldierProxy::updateWithRecruit(const Value& reply) {
    const bool freeTaken = _freeTaken;
    // Cleared before the reply code is looked at, so one booking is settled by one reply. With 1
    // free draw, usefree() leaves 0 and a refusal makes it 1 again; a second refusal changes
    // nothing.
    _freeTaken = false;
    if (framework::replyCode(reply) != 0) {
        // The server kept its free draw: the player keeps it too.
        Value record = currentRecord();
        if (freeTaken && record.isMap()) record.set("free", record["free"].asInt() + 1);
        return;
    }
    applyCounts(reply["attr"]);
}

void GeneralAndSoldierProxy::updateWithTrain(const Value& reply) {
    if (framework::replyCode(reply) != 0) return;
    // The training reply carries a single entry, wrapped in a list because applyCounts() walks
    // one.
    applyCounts(Value::list({reply["attr"]}));
}

}  // namespace game
