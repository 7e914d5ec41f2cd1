/*
 * Answers what a role may fight in its dungeons and what it has won there, by joining the design
 * tables with the role's own progress. The star map carries that progress: a city is open when it
 * has an entry, 0 meaning open but not won yet, and open dungeons, star sums, boxes and list
 * entries are worked out from it on each call. The static lookups need no role and give a fight
 * its stage, its defenders and its stars; win() then stores those stars and opens what follows.
 * The day's times are kept apart and hold for the day last given to dayOf().
 */
#include "support/devserver/DevCampaign.h"

#include <algorithm>
#include <string>

#include "support/devserver/DevTables.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr int64_t NO_COUNT = -1;
constexpr int64_t EXPEDITION = 4;  // listed, its times are its own screen's
constexpr int64_t ADVENTURES[] = {1, 2, EXPEDITION};
constexpr int64_t SECONDS_A_DAY = 86400, SERVER_ZONE = 8 * 3600;
const char* THRESHOLDS[] = {"starOne", "starTwo", "starThree"};

// The id alone tells the kind: 101 and up are chapters, anything lower an adventure, so dungeon 2
// reads its cities from AdventureEventConfig.
bool isChapter(int64_t dungeon) { return dungeon >= DevCampaign::FIRST_CHAPTER; }
const char* cityTable(int64_t dungeon) {
    return isChapter(dungeon) ? "EventConfig" : "AdventureEventConfig";
}

}  // namespace

// The type chooses the table the id is looked up in; an unknown id and any other type give none.
std::optional<DevStage> DevCampaign::stage(DevTables& tables, int64_t type, int64_t id) {
    if (type != CHAPTER && type != ADVENTURE) return std::nullopt;
    const Value row = tables.byId(type == CHAPTER ? "EventConfig" : "AdventureEventConfig", id);
    if (!row.isMap()) return std::nullopt;
    const int64_t dungeon = row["chapter"].asInt();
    // Stages of adventure 4 stand in the same table as the others; giving none for them keeps them
    // off the star map that win() fills.
    if (type == ADVENTURE && dungeon == EXPEDITION) return std::nullopt;
    return DevStage{static_cast<int>(type), dungeon, row["sort"].asInt(),
                    row["monstergroup"].asInt()};
}

std::vector<DevFighter> DevCampaign::defenders(DevTables& tables, int64_t group) {
    std::vector<DevFighter> stacks;
    const Value row = tables.byId("MonsterGroupConfig", group);
    for (int post = 1; post <= 6; ++post) {
        const Value pair = DevTables::json(row["position" + std::to_string(post)]);
        // A slot counts only when it parses to a pair of monster and number. Others are skipped
        // without closing the gap: a group with just position2 and position5 filled stands at
        // posts 2 and 5.
        if (pair.size() != 2) continue;
        const Value monster = tables.byId("MonsterConfig", pair[0].asInt());
        stacks.push_back({post, monster["model"].asInt32(), pair[1].asInt()});
    }
    return stacks;
}

// Compares by multiplying, so no share is rounded. Of 100 sent, up to 20 fallen give 3 stars, 21
// to 50 give 2 and 51 or more give 1. With nobody sent the answer is 1 as well.
int DevCampaign::starsFor(int64_t sent, int64_t fallen) {
    if (sent <= 0) return 1;
    if (fallen * 5 <= sent) return MAX_STARS;  // a fifth or less fell
    if (fallen * 2 <= sent) return 2;
    return 1;
}

// Opens the first cities by entering them with 0 stars. Cities of both tables share the one map,
// and cityTable() decides later which table an id is read from.
DevCampaign::DevCampaign(DevTables& tables) : _tables(tables) {
    for (const Value& row : tables.rows("EventConfig"))
        if (row["chapter"].asInt() == FIRST_CHAPTER && row["sort"].asInt() == 1)
            _stars[row["ID"].asInt()] = 0;
    for (int64_t adventure : {1, 2})
        for (const Value& row : tables.rows("AdventureEventConfig"))
            if (row["chapter"].asInt() == adventure && row["sort"].asInt() == 1)
                _stars[row["ID"].asInt()] = 0;
}

int64_t DevCampaign::stars(int64_t city) const {
    auto it = _stars.find(city);
    return it == _stars.end() ? 0 : it->second;
}

bool DevCampaign::dungeonOpen(int64_t dungeon) const {
    if (dungeon == EXPEDITION) return false;
    for (const auto& [city, stars] : _stars) {
        // The id is looked up in this dungeon's own table, so open cities of the other kind find
        // no row there or belong to another dungeon.
        const Value row = _tables.byId(cityTable(dungeon), city);
        if (row.isMap() && row["chapter"].asInt() == dungeon) return true;
    }
    return false;
}

std::vector<int64_t> DevCampaign::citiesOf(int64_t dungeon) {
    // The map runs by city id, so the pairs put the table's `sort` first to get the order of the
    // places; equal places fall back to the id.
    std::vector<std::pair<int64_t, int64_t>> bySort;
    for (const auto& [city, stars] : _stars) {
        const Value row = _tables.byId(cityTable(dungeon), city);
        if (row.isMap() && row["chapter"].asInt() == dungeon)
            bySort.push_back({row["sort"].asInt(), city});
    }
    std::sort(bySort.begin(), bySort.end());
    std::vector<int64_t> cities;
    for (const auto& entry : bySort) cities.push_back(entry.second);
    return cities;
}

int64_t DevCampaign::dungeonStars(int64_t dungeon) {
    int64_t sum = 0;
    for (int64_t city : citiesOf(dungeon)) sum += stars(city);
    return sum;
}

DevCampaign::Won DevCampaign::win(const DevStage& stage, int64_t city, int won) {
    Won result;
    // Read before the entry is overwritten: it is what tells a first win from a repeated one
    // further down.
    const int64_t before = stars(city);
    _stars[city] = std::max<int64_t>(before, won);
    result.changed.push_back(stage.dungeon);
    // A repeated win can only better the stars. What follows was opened by the first win, and
    // chapterPassed stays false.
    if (before > 0) return result;
    const char* table = stage.type == CHAPTER ? "EventConfig" : "AdventureEventConfig";
    const Value next = _tables.find(table, {{"chapter", stage.dungeon}, {"sort", stage.sort + 1}});
    if (next.isMap()) {
        // An entry that is already there keeps its stars; a plain assignment would wipe them.
        _stars.try_emplace(next["ID"].asInt(), 0);
    } else if (stage.type == CHAPTER) {
        // Set for the last city of the last chapter too, where no next chapter is found. Otherwise
        // winning the last city of 101 opens the first of 102 and gives {101, 102} as changed.
        result.chapterPassed = true;
        const Value first = _tables.find(table, {{"chapter", stage.dungeon + 1}, {"sort", 1}});
        if (first.isMap() && _stars.try_emplace(first["ID"].asInt(), 0).second)
            result.changed.push_back(stage.dungeon + 1);
    }
    return result;
}

Value DevCampaign::dungeonRow(int64_t dungeon) {
    return _tables.byId(isChapter(dungeon) ? "ChapterConfig" : "AdventureConfig", dungeon);
}

// Boxes are judged by the dungeon's star sum now, so a box appears with the win that reaches its
// threshold and goes once claim() has noted it.
std::vector<int64_t> DevCampaign::claimable(int64_t dungeon) {
    std::vector<int64_t> boxes;
    const Value row = dungeonRow(dungeon);
    const int64_t won = dungeonStars(dungeon);
    for (int64_t box = 1; box <= 3; ++box) {
        const int64_t threshold = row[THRESHOLDS[box - 1]].asInt();
        // A threshold of 0 means there is no such box; without that test it would be on offer at 0
        // stars.
        if (threshold > 0 && won >= threshold && !_claimed[dungeon].count(box))
            boxes.push_back(box);
    }
    return boxes;
}

bool DevCampaign::claim(int64_t dungeon, int64_t box) {
    // Going through claimable() refuses a box number outside 1 to 3, one not reached and one taken
    // before alike, so a second claim of the same box gives false.
    const std::vector<int64_t> open = claimable(dungeon);
    if (std::find(open.begin(), open.end(), box) == open.end()) return false;
    _claimed[dungeon].insert(box);
    return true;
}

Value DevCampaign::record(int64_t dungeon) {
    Value cities = Value::list();
    for (int64_t city : citiesOf(dungeon))
        cities.push(Value::map({{"id", city}, {"star", stars(city)}}));
    Value boxes = Value::list();
    // These are the boxes waiting to be claimed, not the ones already taken.
    for (int64_t box : claimable(dungeon)) boxes.push(box);
    Value record = Value::map({{"rs", 0},
                               {"dungeoId", dungeon},
                               {"eventInfo", cities},
                               {"star", dungeonStars(dungeon)},
                               {"boxes", boxes}});
    if (!isChapter(dungeon)) {
        record.set("times", timesLeft(dungeon));
        record.set("timesTotal", timesTotal(dungeon));
    }
    return record;
}

Value DevCampaign::chapterEntry(int64_t chapter) {
    return Value::map({{"id", chapter},
                       {"star", dungeonStars(chapter)},
                       {"totalStar", dungeonRow(chapter)["starNum"].asInt()},
                       {"haveBox", claimable(chapter).empty() ? 0 : 1}});
}

Value DevCampaign::adventureEntry(int64_t adventure) {
    // The expedition has no counter here, so it is listed with -1 times of 0 instead of a number
    // from the table.
    const bool counted = adventure != EXPEDITION;
    return Value::map({{"id", adventure},
                       {"count", counted ? timesLeft(adventure) : NO_COUNT},
                       {"totalCount", counted ? timesTotal(adventure) : 0},
                       {"star", dungeonStars(adventure)},
                       {"totalStar", dungeonRow(adventure)["starNum"].asInt()},
                       {"haveBox", claimable(adventure).empty() ? 0 : 1}});
}

// Chapters are listed once they have an open city, while the three adventures are listed whether
// open or not.
Value DevCampaign::listInfo() {
    Value chapters = Value::list();
    for (const Value& row : _tables.rows("ChapterConfig"))
        if (dungeonOpen(row["ID"].asInt())) chapters.push(chapterEntry(row["ID"].asInt()));
    Value adventures = Value::list();
    for (int64_t adventure : ADVENTURES) adventures.push(adventureEntry(adventure));
    return Value::map({{"dungeoInfos", chapters}, {"dungeoExplore", adventures}, {"isPassAll", 0}});
}

void DevCampaign::dayOf(int64_t wallSeconds) {
    // Days change at midnight of UTC+8: second 57599 still falls in day 0, 57600 plus the 28800 of
    // the zone makes 86400 and so day 1.
    const int64_t day = (wallSeconds + SERVER_ZONE) / SECONDS_A_DAY;
    // Times taken before the first look at the clock are today's.
    if (_day >= 0 && day != _day) _times.clear();
    _day = day;
}

int64_t DevCampaign::timesTotal(int64_t adventure) { return dungeonRow(adventure)["time"].asInt(); }

int64_t DevCampaign::timesLeft(int64_t adventure) {
    // No entry means nothing was used or bought today, which is why dayOf() renews the times by
    // clearing the map. A stored number is given as it is, even above the total.
    auto it = _times.find(adventure);
    return it == _times.end() ? timesTotal(adventure) : it->second;
}

}  // namespace testsupport
