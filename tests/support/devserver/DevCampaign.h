#pragma once
// The development server's campaign, played by the shipped tables: the
// chapters' cities (EventConfig, battle type 1) and the adventures' stages
// (AdventureEventConfig, type 2) with the enemy group each names, and per
// role the cities it has opened with the best stars won there, the star
// boxes it has claimed and each adventure's times left today.
//
// A new role has the first city of chapter 101 and of adventures 1 and 2
// open. A first win opens the next city of its dungeon; winning a chapter's
// last city opens the next chapter's first. Adventure times start each day
// at the adventure's `time` and can be bought beyond it.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevBattleResolver.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevTables;

// A city of a dungeon as the tables give it.
struct DevStage {
    int type = 0;         // 1 campaign chapter, 2 adventure
    int64_t dungeon = 0;  // the chapter or adventure id
    int64_t sort = 0;     // its place, from 1
    int64_t group = 0;    // MonsterGroupConfig id
};

class DevCampaign : public DevState {
public:
    static constexpr int CHAPTER = 1, ADVENTURE = 2;
    static constexpr int64_t FIRST_CHAPTER = 101;
    static constexpr int MAX_STARS = 3;

    // The city of that battle type and id, or none.
    static std::optional<DevStage> stage(DevTables& tables, int64_t type, int64_t id);
    // The enemy group's stacks: each slot's monster fights as its model's soldier type.
    static std::vector<DevFighter> defenders(DevTables& tables, int64_t group);
    // Stars of a won fight by the share of the sent soldiers that fell.
    static int starsFor(int64_t sent, int64_t fallen);

    explicit DevCampaign(DevTables& tables);

    bool isOpen(int64_t city) const { return _stars.count(city) > 0; }
    int64_t stars(int64_t city) const;
    bool dungeonOpen(int64_t dungeon) const;
    // Records a fight's stars (the best stays); a first win opens what follows
    // it. Gives the dungeons whose list entry changed, a chapter newly passed
    // first among them being the last.
    struct Won {
        std::vector<int64_t> changed;
        bool chapterPassed = false;
    };
    Won win(const DevStage& stage, int64_t city, int stars);

    // 60001's record of an open dungeon.
    engine::Value record(int64_t dungeon);
    // The role data's dungeon list and its entries.
    engine::Value listInfo();
    engine::Value chapterEntry(int64_t chapter);
    engine::Value adventureEntry(int64_t adventure);
    // The boxes (1 to 3) whose stars are reached and that are not claimed.
    std::vector<int64_t> claimable(int64_t dungeon);
    // Claims the box; false when it is not claimable.
    bool claim(int64_t dungeon, int64_t box);
    // The design row of a dungeon: ChapterConfig or AdventureConfig.
    engine::Value dungeonRow(int64_t dungeon);

    // Adventure times, begun anew on each server day.
    void dayOf(int64_t wallSeconds);
    int64_t timesLeft(int64_t adventure);
    int64_t timesTotal(int64_t adventure);
    void setTimes(int64_t adventure, int64_t times) { _times[adventure] = times; }

private:
    int64_t dungeonStars(int64_t dungeon);
    std::vector<int64_t> citiesOf(int64_t dungeon);  // the open ones in map order

    DevTables& _tables;
    std::map<int64_t, int64_t> _stars;  // open city -> best stars
    std::map<int64_t, std::set<int64_t>> _claimed;
    std::map<int64_t, int64_t> _times;
    int64_t _day = -1;
};

}  // namespace testsupport
