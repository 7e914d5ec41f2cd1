#pragma once
// What the development server keeps of one account's counsellors: the copies
// held of each type and how many of them stand in teams, in the form the
// login record and the change push carry them ({typeId, quilty, num,
// fightnum}, `quilty` the type's CounsellorConfig `quality`), and the gold
// draws made, which set the next draw's price (CounsellorPriceConfig: the
// n-th draw costs row n's price, the last row's past it; the server keeps no
// day, so the count never goes back). Draws and advances pick by a generator
// seeded with the account's number, so a run repeats exactly. A new role's
// counsellors come from NewRole.json ("counsellors": {typeId, num}). A change
// marks the type, and tell() hands the marked records over as a 20007 push
// through the journal, a type no longer held as `num` 0.
#include <cstdint>
#include <map>
#include <random>
#include <set>

#include "engine/core/Value.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevRole;
class DevTables;

class DevCounsellors : public DevState {
public:
    static constexpr int64_t TAEL_ONCE = 1000, TAEL_FIVE = 4500;

    DevCounsellors(DevTables& tables, const engine::Value& newRole, uint64_t seed);

    int64_t num(int64_t typeId) const;
    int64_t fightnum(int64_t typeId) const;
    int64_t freeCopies(int64_t typeId) const { return num(typeId) - fightnum(typeId); }
    void add(int64_t typeId, int64_t copies);
    // Takes free copies away; the caller has checked there are enough.
    void take(int64_t typeId, int64_t copies);
    void setFightnum(int64_t typeId, int64_t posted);
    // The types held, by typeId.
    std::set<int64_t> types() const;

    // The price list of both draw types (M2.CostInfo, entry 1 for type 1).
    engine::Value costInfos() const;
    // Gold for `count` draws of type 1 from the next one on.
    int64_t goldPrice(int64_t count) const;
    void countGoldDraws(int64_t count) { _goldDraws += count; }
    std::mt19937_64& draws() { return _draws; }

    engine::Value adviserinfo() const;
    void tell(DevRole& role);

private:
    engine::Value record(int64_t typeId) const;

    DevTables& _tables;
    std::map<int64_t, std::pair<int64_t, int64_t>> _held;  // typeId -> {num, fightnum}
    std::set<int64_t> _changed;
    int64_t _goldDraws = 0;
    std::mt19937_64 _draws;
};

}  // namespace testsupport
