#pragma once
// What the activities know of one account on the development server. The
// hall runs four activities for seven days from the role's first look:
// LOGIN_DAYS (a row per day logged in, claimed once each), ONLINE (today's
// online seconds reaching 300 and 1800, again every day), CHARGE (the gold
// recharged during the rebate activity reaching 100 and 500) and SPEND_RANK
// (the gold spent, ranked over every role of the world). The limited list
// holds the VIP chest and rebate activities of DevVip. Online time counts
// the gaps between a role's requests up to ONLINE_GAP seconds, so a role
// that left counts nothing until it is back. The day is the wall clock's
// local date; the first look at a later day counts a login day and starts
// today's online time and its claims again.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/core/Value.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevRole;
class DevTables;

class DevActivities : public DevState {
public:
    static constexpr int64_t LOGIN_DAYS = 1001, ONLINE = 1002, CHARGE = 1003, SPEND_RANK = 1004;
    static constexpr int64_t DAYS = 7 * 24 * 3600;
    static constexpr int64_t ONLINE_GAP = 150;
    // The rewards (FixRewardConfig) of the rows, by activity and row place.
    static constexpr int64_t FIRST_REWARD = 2301;

    DevActivities(DevRole& role, DevTables& tables) : _role(role), _tables(tables) {}

    // Counts the day and the online time up to `wallSeconds`.
    void look(int64_t wallSeconds);

    // The lists as they stand; `rank` is the role's place in the spending ranking.
    engine::Value hallList(int64_t rank) const;
    engine::Value limitedList() const;
    // The activity's record as it stands; null when it is not running.
    engine::Value record(int64_t activityId, int64_t rank) const;
    // Row `place` (from 1): -1 unknown, 0 claimed now; otherwise the row's state.
    int64_t claim(int64_t activityId, int64_t place);
    bool ended(int64_t activityId) const;
    // Closed activities leave the lists for good.
    std::set<int64_t> closed;

    int64_t onlineToday() const { return _onlineToday; }

    // The hall as last told to the client, to push what changed since.
    std::string toldState;

private:
    int64_t progress(int64_t activityId) const;
    engine::Value rowsOf(int64_t activityId) const;

    DevRole& _role;
    DevTables& _tables;
    int64_t _start = 0;
    int64_t _day = 0;
    int64_t _seen = 0;
    int64_t _loginDays = 0;
    int64_t _onlineToday = 0;
    std::map<int64_t, std::set<int64_t>> _claimed;  // by activity, row places
};

}  // namespace testsupport
