#pragma once
// One role's quests on the development server: the open quest of each main
// group, the five daily quests offered, every activity and exploit quest,
// and the day's counts. A quest counts one measure of what the role does
// (DevDeeds, from where it began, or the city's and heroes' state as it
// stands); which one is the server's own knowledge, beside the tables the
// client shares. look() brings every open quest up to date, finishing those
// whose count reaches the target, and at a new local day starts the day's
// quests again.
#include <cstdint>
#include <list>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevRole;
class DevTables;

class DevTasks : public DevState {
public:
    enum Table { MAIN = 1, DAILY = 2, ACTIVE = 3, EXPLOIT = 4 };
    static constexpr int DAILY_OFFERS = 5;
    // What a quest counts, the server's own knowledge.
    enum class Measure : uint8_t;
    // What a quest's design row says of counting it.
    struct Counting {
        Measure measure;
        int building = 0;       // the building type whose level it counts
        int64_t target = 0;     // the count that finishes it
        int64_t openLevel = 0;  // the role level it opens at
        int64_t finishNum = 0;  // the times a day it can be done
    };
    struct Quest {
        int table = 0;
        int64_t typeId = 0;
        int64_t num = 0;
        int state = 0;  // 0 open, 1 done and unclaimed, 2 done (activity), 3 claimed
        int accept = 0;
        int finishTimes = 0;
        int64_t from = 0;  // the measure when the count began
        // Its design row and what the row says of counting it, kept from the
        // first look-up: every request counts every quest.
        mutable engine::Value design = engine::Value();
        mutable std::optional<Counting> counting = std::nullopt;
    };

    DevTasks(DevRole& role, DevTables& tables);

    // The quests whose records changed, after the day's start when it has come.
    std::vector<const Quest*> look(int64_t wallSeconds);
    static engine::Value record(const Quest& q);
    engine::Value records(int table) const;
    // The role data's `taskList`.
    engine::Value taskList() const;

    Quest* find(int table, int64_t typeId);
    std::vector<Quest*> quests(int table);
    // Removes a claimed main quest and opens the next one of its group.
    void claimMain(Quest& q);
    // Offers DAILY_OFFERS quests in place of the unaccepted ones, or none
    // once the day's DAILY_OFFERS are done.
    void offerDaily();
    void removeDaily(const Quest& q);
    // The measure the quest counts now; -1 when the server counts nothing for it.
    int64_t measure(const Quest& q) const;
    int64_t target(const Quest& q) const;
    int64_t exploitValue() const;

    int64_t dailyDone = 0;
    int64_t tier = 1;
    int64_t tierClaimed = 0;
    std::set<int64_t> boxesOpened;

private:
    // Whether the quest counts now for a role of `level`.
    bool counts(const Quest& q, int64_t level) const;
    engine::Value row(const Quest& q) const;
    const Counting& counting(const Quest& q) const {
        return q.counting ? *q.counting : readCounting(q);
    }
    const Counting& readCounting(const Quest& q) const;
    void startDay();
    void openMain(int type, int64_t afterOrder);
    void begin(Quest& q);
    // Brings one quest up to date for a role of `level`; true when its record changed.
    bool update(Quest& q, int64_t level);

    DevRole& _role;
    DevTables& _tables;
    std::list<Quest> _quests;  // pointers to quests stay valid while others come and go
    int64_t _day = 0;  // the local day last looked at; 0 before the first look
    int64_t _lookedAt = -1;  // the wall second of the last look
    int64_t _offers = 0;  // daily lists offered so far, which picks the next one
};

}  // namespace testsupport
