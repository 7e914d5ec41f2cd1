#pragma once
// A role's limited expedition on the development server: a ladder of the
// AdventureEventConfig stages of adventure 4 climbed one won fight at a
// time from the first, FIGHTS fights and RESETS resets a local day, and a
// sweep on the server clock over the stages from the current one to the
// highest passed, STAGE_SECONDS a stage, each swept stage giving its
// fixdrop. A sweep ends when its time is up or when it is stopped, and the
// current stage is then the one after the last stage swept.
//
// The battles (DevBattleRules) fight an expedition stage and tell the
// outcome here; a won fight waits in `pendingPass` until the expedition's
// rules (DevLimitExpRules) list it among the stage's passes.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevTables;

class DevExpedition : public DevState {
public:
    static constexpr int64_t ADVENTURE = 4;
    static constexpr int64_t FIGHTS = 3, RESETS = 1;
    static constexpr double STAGE_SECONDS = 60;
    static constexpr int NO_STAGE = -1, NOT_NOW = -2, NO_COUNT = -3;

    explicit DevExpedition(DevTables& tables);

    // Whether the id is a stage of the expedition.
    bool isStage(int64_t id) const;
    // 0 when the role may fight that stage now, else the refusal.
    int mayFight(int64_t id) const;
    // A fight of the current stage: a victory passes it.
    void fought(int64_t id, bool won, const engine::Value& battlePush);
    // Back to the first stage; 0 or the refusal.
    int reset(int64_t id);
    // Starts the sweep; 0 or the refusal.
    int startSweep(double now);
    // Stops the sweep; the FixRewardConfig ids of the stages swept until now.
    std::vector<int64_t> stopSweep(double now);
    // The seconds the sweep still runs, or -1 when none runs.
    int64_t sweepLeft(double now) const;
    // The day's counts start again on a new local day.
    void dayOf(int64_t localDay);
    // Ends a sweep whose time is up, giving its stages.
    void settleSweep(double now, std::vector<int64_t>& rewards);

    int64_t id() const { return _id; }
    int64_t maxId() const { return _maxId; }
    int64_t fights() const { return _fights; }
    int64_t resets() const { return _resets; }
    bool sweeping() const { return _sweepEnd >= 0; }
    // The `sort` of the highest stage passed, 0 before any.
    int64_t grade() const;
    int64_t sortOf(int64_t id) const;

    struct Pass {
        int64_t stage = 0;
        engine::Value battlePush;
    };
    std::optional<Pass> pendingPass;

private:
    int64_t stageAt(int64_t sort) const;  // 0 when there is none
    std::vector<int64_t> sweepTo(int64_t lastSort);

    DevTables& _tables;
    int64_t _first = 0;
    int64_t _id = 0;
    int64_t _maxId = 0;
    int64_t _fights = FIGHTS;
    int64_t _resets = RESETS;
    int64_t _day = 0;
    double _sweepStart = -1, _sweepEnd = -1;
};

}  // namespace testsupport
