/*
 * Moves a role along the expedition's stages in `sort` order, by single fights or by a timed sweep
 * over stages already won. _id is the stage standing next and _maxId the furthest one won, 0
 * before the first win. While a sweep runs, fights and resets are refused; stopSweep or
 * settleSweep ends it through sweepTo.
 */
#include "support/devserver/DevExpedition.h"

#include <algorithm>
#include <cmath>

#include "support/devserver/DevTables.h"

namespace testsupport {

using engine::Value;

namespace {
const char* const STAGES = "AdventureEventConfig";
}  // namespace

DevExpedition::DevExpedition(DevTables& tables) : _tables(tables) {
    _first = stageAt(1);
    _id = _first;
}

// Gives 0 when no stage has that place, which callers use to detect the end.
int64_t DevExpedition::stageAt(int64_t sort) const {
    return _tables.find(STAGES, {{"chapter", ADVENTURE}, {"sort", sort}})["ID"].asInt();
}

int64_t DevExpedition::sortOf(int64_t id) const {
    const Value row = _tables.byId(STAGES, id);
    return row["chapter"].asInt() == ADVENTURE ? row["sort"].asInt() : 0;
}

bool DevExpedition::isStage(int64_t id) const { return sortOf(id) > 0; }

int64_t DevExpedition::grade() const { return _maxId ? sortOf(_maxId) : 0; }

int DevExpedition::mayFight(int64_t id) const {
    if (!isStage(id)) return NO_STAGE;
    // After the last stage is won _id stays on it, so this refuses a repeat until a reset.
    if (id != _id || sweeping() || (_id == _maxId && stageAt(sortOf(_id) + 1) == 0))
        return NOT_NOW;
    return _fights > 0 ? 0 : NO_COUNT;
}

void DevExpedition::fought(int64_t id, bool won, const Value& battlePush) {
    if (mayFight(id) != 0) return;
    // A lost fight costs a count too.
    --_fights;
    if (!won) return;
    if (sortOf(id) > grade()) _maxId = id;
    if (const int64_t next = stageAt(sortOf(id) + 1)) _id = next;
    pendingPass = Pass{id, battlePush};
}

int DevExpedition::reset(int64_t id) {
    if (id != _id) return NO_STAGE;
    if (sweeping()) return NOT_NOW;
    if (_resets <= 0) return NO_COUNT;
    --_resets;
    _id = _first;
    return 0;
}

int DevExpedition::startSweep(double now) {
    if (sweeping() || _maxId == 0 || sortOf(_id) > sortOf(_maxId)) return NOT_NOW;
    _sweepStart = now;
    // Both ends count: from sort 3 to 7 the sweep lasts five stages.
    _sweepEnd = now + STAGE_SECONDS * static_cast<double>(sortOf(_maxId) - sortOf(_id) + 1);
    return 0;
}

std::vector<int64_t> DevExpedition::sweepTo(int64_t lastSort) {
    std::vector<int64_t> rewards;
    for (int64_t sort = sortOf(_id); sort <= lastSort; ++sort)
        for (const Value& id : DevTables::json(_tables.byId(STAGES, stageAt(sort))["fixdrop"]).items())
            rewards.push_back(id.asInt());
    // When no stage was finished, lastSort lies before _id, which then stays put.
    if (lastSort >= sortOf(_id)) _id = stageAt(lastSort + 1) ? stageAt(lastSort + 1) : stageAt(lastSort);
    _sweepStart = _sweepEnd = -1;
    return rewards;
}

std::vector<int64_t> DevExpedition::stopSweep(double now) {
    if (!sweeping()) return {};
    // The small addition keeps a stage finished exactly now from being rounded away. From sort 3
    // with two done, stages 3 and 4 pay.
    const auto done = static_cast<int64_t>(std::floor((now - _sweepStart) / STAGE_SECONDS + 1e-6));
    return sweepTo(std::min(sortOf(_id) + done, sortOf(_maxId) + 1) - 1);
}

void DevExpedition::settleSweep(double now, std::vector<int64_t>& rewards) {
    if (!sweeping() || now + 1e-6 < _sweepEnd) return;
    for (int64_t id : sweepTo(sortOf(_maxId))) rewards.push_back(id);
}

int64_t DevExpedition::sweepLeft(double now) const {
    if (!sweeping()) return -1;
    return std::max<int64_t>(0, static_cast<int64_t>(std::ceil(_sweepEnd - now - 1e-6)));
}

void DevExpedition::dayOf(int64_t localDay) {
    if (localDay == _day) return;
    const bool first = _day == 0;
    _day = localDay;
    if (first) return;  // a new role's counts are the day's already
    _fights = FIGHTS;
    _resets = RESETS;
}

}  // namespace testsupport
