/*
 * Keeps all of a role's quests in one list and counts each as its measure now minus the measure
 * when it began. The constructor opens the first quests, and look() then starts a new day if one
 * has come and passes every quest through update(), which finishes those that reach their target.
 * Main and daily quests wait in state 1 for a claim, while activity and exploit quests are
 * credited at once. The measures come from the role's deeds, city and heroes, so quests change
 * only when someone calls look() or one of the claiming and offering methods.
 */
#include "support/devserver/DevTasks.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "support/devserver/DevCity.h"
#include "support/devserver/DevHeroes.h"
#include "support/devserver/DevLocalDay.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace testsupport {

using engine::Value;
using Measure = DevTasks::Measure;

// Upgrades to GoldSpends are running totals in DevDeeds. The last two are read from the city and
// heroes as they stand, and can therefore go down as well as up.
enum class DevTasks::Measure : uint8_t {
    None, Upgrades, Researches, Recruits, BanditWins, Collected, GoldSpends, BuildingLevel, HeroOnFirstPost
};

namespace {

constexpr int ACTIVE_POINTS = 208, LEVEL = 110;

// What the quests count, as the server's tables know it: the main line by
// its condition kind, the daily quests by their kind (ID / 10), the
// activity and exploit quests one by one. A quest not listed is never
// counted here (the campaign's, the arena's, the legion's).
const std::map<int64_t, Measure> MAIN_KINDS = {
    {41, Measure::BanditWins}, {6, Measure::BuildingLevel}, {38, Measure::HeroOnFirstPost},
    {1, Measure::Recruits},    {2, Measure::Researches},    {3, Measure::Collected}};
// A daily id is its kind times ten plus a star: 134 is kind 13 with star 4, and counts gold
// spends.
const std::map<int64_t, Measure> DAILY_KINDS = {
    {13, Measure::GoldSpends}, {14, Measure::Recruits},   {15, Measure::Upgrades},
    {16, Measure::Researches}, {17, Measure::BanditWins}, {18, Measure::Collected}};
const std::map<int64_t, Measure> ACTIVE_QUESTS = {
    {219, Measure::Upgrades}, {220, Measure::Researches}, {221, Measure::Recruits}, {222, Measure::GoldSpends}};
// Several quests may share one measure, since each keeps its own start and target.
const std::map<int64_t, Measure> EXPLOIT_QUESTS = {
    {11, Measure::BanditWins}, {12, Measure::BanditWins}, {13, Measure::BanditWins}, {21, Measure::Upgrades},
    {22, Measure::Researches}, {23, Measure::Recruits},   {24, Measure::GoldSpends}, {25, Measure::Collected},
    {26, Measure::Collected},  {27, Measure::Collected}};

const char* tableName(int table) {
    switch (table) {
        case DevTasks::MAIN: return "MainMissionConfig";
        case DevTasks::DAILY: return "DayMissionConfig";
        case DevTasks::ACTIVE: return "DayActiveConfig";
        default: return "ActiveMissionConfig";
    }
}

Measure lookup(const std::map<int64_t, Measure>& kinds, int64_t key) {
    auto it = kinds.find(key);
    return it == kinds.end() ? Measure::None : it->second;
}

// The building a jump names after "Module" ("MainSceneModule7" the warehouse).
int jumpBuilding(const std::string& jump) {
    const std::size_t at = jump.find("Module");
    if (at == std::string::npos) return 0;
    const std::string rest = jump.substr(at + 6);
    // "MainSceneModule12" gives 12. The digit test comes first because std::stoi throws when no
    // number leads the text, and 0 stands for no building.
    return rest.empty() || !std::isdigit(static_cast<unsigned char>(rest[0])) ? 0 : std::stoi(rest);
}

}  // namespace

DevTasks::DevTasks(DevRole& role, DevTables& tables) : _role(role), _tables(tables) {
    for (int type = 1; type <= 3; ++type) openMain(type, 0);
    offerDaily();
    for (const Value& r : _tables.rows("DayActiveConfig")) _quests.push_back({ACTIVE, r["ID"].asInt()});
    for (const Value& r : _tables.rows("ActiveMissionConfig")) _quests.push_back({EXPLOIT, r["ID"].asInt()});
    for (Quest& q : _quests) {
        // Main quests were begun by openMain(), and a daily quest gets its start when it is
        // accepted.
        if (q.table == ACTIVE || q.table == EXPLOIT) begin(q);
    }
}

Value DevTasks::row(const Quest& q) const {
    // The row is fetched once per quest and then kept in its mutable field, which is why a const
    // method can fill it.
    if (q.design.isNull()) q.design = _tables.byId(tableName(q.table), q.typeId);
    return q.design;
}

const DevTasks::Counting& DevTasks::readCounting(const Quest& q) const {
    const Value r = row(q);
    // A kind missing from the maps stays None, and measure() then gives -1 for the quest.
    Counting c{Measure::None};
    switch (q.table) {
        case MAIN: c.measure = lookup(MAIN_KINDS, r["stype"].asInt()); break;
        case DAILY: c.measure = lookup(DAILY_KINDS, q.typeId / 10); break;
        case ACTIVE: c.measure = lookup(ACTIVE_QUESTS, q.typeId); break;
        default: c.measure = lookup(EXPLOIT_QUESTS, q.typeId); break;
    }
    if (c.measure == Measure::BuildingLevel) c.building = jumpBuilding(r["jumpmodule"].asText());
    c.target = r["finishcond2"].asInt();
    c.openLevel = r["opencond"].asInt();
    c.finishNum = r["finishNum"].asInt();
    // The reference points into the quest itself, so it lasts until the quest is removed or
    // overwritten.
    return q.counting.emplace(c);
}

int64_t DevTasks::target(const Quest& q) const { return counting(q).target; }

int64_t DevTasks::measure(const Quest& q) const {
    const Counting& c = counting(q);
    const DevDeeds& d = _role.deeds;
    switch (c.measure) {
        case Measure::Upgrades: return d.upgrades;
        case Measure::Researches: return d.researches;
        case Measure::Recruits: return d.recruits;
        case Measure::BanditWins: return d.banditWins;
        case Measure::Collected: return d.collected;
        case Measure::GoldSpends: return d.goldSpends;
        case Measure::BuildingLevel: {
            const DevCity* city = _role.states().find<DevCity>();
            // The city may not be added yet when the constructor opens the first main quests, so
            // its absence counts as level 0.
            return city ? city->highestLevel(c.building) : 0;
        }
        case Measure::HeroOnFirstPost: {
            const DevHeroes* heroes = _role.states().find<DevHeroes>();
            return heroes && !heroes->heroOn(1).isNull() ? 1 : 0;
        }
        case Measure::None: break;
    }
    return -1;
}

// A state stands as it is; a deed counts from the quest's start.
void DevTasks::begin(Quest& q) {
    const Value r = row(q);
    // Kinds 6 and 38 are the building level and the hero on the first post. Counting them from 0
    // lets a building already at level 4 meet a target of 3 at once, while a deed that stands at
    // 12 starts there and shows 1 after the next one.
    const bool standing = q.table == MAIN && (r["stype"].asInt() == 6 || r["stype"].asInt() == 38);
    q.from = standing ? 0 : std::max<int64_t>(measure(q), 0);
    q.num = 0;
}

void DevTasks::openMain(int type, int64_t afterOrder) {
    Value next;
    for (const Value& r : _tables.rows("MainMissionConfig")) {
        const int64_t order = r["showorder"].asInt();
        if (r["type"].asInt() != type || order <= afterOrder) continue;
        // Picks the smallest showorder above afterOrder, whatever the file order: after 10, rows
        // of 30 and 20 give 20. On a tie the earlier row wins.
        if (next.isNull() || order < next["showorder"].asInt()) next = r;
    }
    // The group has no further quest, so nothing is opened for it.
    if (next.isNull()) return;
    _quests.push_back({MAIN, next["ID"].asInt()});
    begin(_quests.back());
    // A standing goal may already be met, so the new quest can open in state 1.
    update(_quests.back(), _role.attr(LEVEL));
}

void DevTasks::claimMain(Quest& q) {
    // Type and order are read before the removal, which destroys the quest q refers to.
    const Value r = row(q);
    const int type = r["type"].asInt32();
    const int64_t order = r["showorder"].asInt();
    _quests.remove_if([&](const Quest& held) { return &held == &q; });
    openMain(type, order);
}

void DevTasks::offerDaily() {
    Quest* accepted = nullptr;
    for (Quest* q : quests(DAILY)) {
        if (q->accept) accepted = q;
    }
    // Without an accepted quest the whole daily list goes. This happens before the limit is
    // tested, so at the limit only an accepted quest is left.
    _quests.remove_if([&](const Quest& q) { return q.table == DAILY && &q != accepted; });
    if (dailyDone >= DAILY_OFFERS) return;
    std::set<int64_t> kinds;
    for (const Value& r : _tables.rows("DayMissionConfig")) kinds.insert(r["ID"].asInt() / 10);
    if (kinds.empty()) return;
    const std::vector<int64_t> all(kinds.begin(), kinds.end());
    const int64_t skip = accepted ? accepted->typeId / 10 : 0;
    // An accepted quest takes one of the five places and its kind is skipped, so no kind appears
    // twice. The bound on i ends the loop when there are fewer kinds than places.
    for (int64_t i = 0, offered = accepted ? 1 : 0; offered < DAILY_OFFERS && i < static_cast<int64_t>(all.size()); ++i) {
        const int64_t kind = all[static_cast<std::size_t>((_offers + i) % static_cast<int64_t>(all.size()))];
        if (kind == skip) continue;
        // The start moves on by one kind with each list. With kinds 13 to 18 and nothing accepted,
        // the first list is 131, 143, 155, 162, 174 and the second 144, 151, 163, 175, 182.
        const int64_t star = 1 + (_offers * 3 + i * 2) % 5;
        _quests.push_back({DAILY, kind * 10 + star});
        ++offered;
    }
    // Only a list really offered moves the rotation on; the early returns leave it where it was.
    ++_offers;
}

void DevTasks::removeDaily(const Quest& q) {
    _quests.remove_if([&](const Quest& held) { return &held == &q; });
}

DevTasks::Quest* DevTasks::find(int table, int64_t typeId) {
    for (Quest& q : _quests) {
        if (q.table == table && q.typeId == typeId) return &q;
    }
    return nullptr;
}

// The pointers lead into the list and stay good until their own quest is removed.
std::vector<DevTasks::Quest*> DevTasks::quests(int table) {
    std::vector<Quest*> out;
    for (Quest& q : _quests) {
        if (q.table == table) out.push_back(&q);
    }
    return out;
}

bool DevTasks::counts(const Quest& q, int64_t level) const {
    switch (q.table) {
        case MAIN: return q.state == 0;
        case DAILY: return q.accept == 1 && q.state == 0;
        case ACTIVE: return q.state == 0 && level >= counting(q).openLevel;
        default: {
            const Counting& c = counting(q);
            // Exploit quests do not use state: they count until finishTimes reaches finishNum.
            return q.finishTimes < c.finishNum && level >= c.openLevel;
        }
    }
}

bool DevTasks::update(Quest& q, int64_t level) {
    if (!counts(q, level)) return false;
    const int64_t now = measure(q);
    // A negative measure means the quest is not counted here, so its record never changes.
    if (now < 0) return false;
    const int64_t num = now - q.from;
    // Begun at 12 and measured at 15, the count is 3. If it was 3 already, the quest is not
    // reported again.
    if (num == q.num) return false;
    q.num = num;
    if (num < target(q)) return true;
    if (q.table == ACTIVE) {
        q.state = 2;
        // The points take two steps: a reward of [4] names row 4 of FixRewardConfig, and the third
        // value of the first entry in that row's own reward is added.
        const Value points = _tables.byId("FixRewardConfig", DevTables::json(row(q)["reward"])[0].asInt());
        _role.setAttr(ACTIVE_POINTS, _role.attr(ACTIVE_POINTS) + DevTables::json(points["reward"])[0][2].asInt());
    } else if (q.table == EXPLOIT) {
        ++q.finishTimes;
        // A quest done as often as the day allows keeps its count; another time starts afresh.
        if (q.finishTimes < counting(q).finishNum) begin(q);
    } else {
        q.state = 1;
    }
    return true;
}

void DevTasks::startDay() {
    dailyDone = 0;
    tier = 1;
    tierClaimed = 0;
    boxesOpened.clear();
    _role.setAttr(ACTIVE_POINTS, 0);
    for (Quest& q : _quests) {
        // Main and daily quests keep their progress over the change of day.
        if (q.table != ACTIVE && q.table != EXPLOIT) continue;
        q.state = 0;
        q.finishTimes = 0;
        // The new start is the measure at this moment, so the day's counts begin at 0.
        begin(q);
    }
}

std::vector<const DevTasks::Quest*> DevTasks::look(int64_t wallSeconds) {
    // A frame's requests come in one second: its local day is found once.
    if (wallSeconds != _lookedAt) {
        const int64_t day = localDay(wallSeconds);
        // The first look only notes the day, since the constructor has just set everything up.
        if (_day != 0 && day > _day) startDay();
        // The day never goes back: if the clock falls from day 20 to 19 and returns to 20, the day
        // is not started a second time.
        _day = std::max(_day, day);
        _lookedAt = wallSeconds;
    }
    std::vector<const Quest*> changed;
    // Bringing quests up to date pays activity points, never experience: the level stands.
    const int64_t level = _role.attr(LEVEL);
    for (Quest& q : _quests) {
        // update() neither adds nor removes quests, so the loop and the collected pointers stay
        // valid.
        if (update(q, level)) changed.push_back(&q);
    }
    return changed;
}

int64_t DevTasks::exploitValue() const {
    int64_t value = 0;
    for (const Quest& q : _quests) {
        // The value is worked out afresh from finishTimes: two finishes at 10 and one at 5 make
        // 25. Clearing finishTimes at the day's start therefore brings it back to 0.
        if (q.table == EXPLOIT) value += q.finishTimes * row(q)["reward"].asInt();
    }
    return value;
}

Value DevTasks::record(const Quest& q) {
    // The starting measure and the cached design data stay on the server.
    return Value::map({{"tableType", q.table}, {"typeId", q.typeId}, {"num", q.num}, {"state", q.state},
                       {"accept", q.accept}, {"finishTimes", q.finishTimes}});
}

Value DevTasks::records(int table) const {
    Value list = Value::list();
    for (const Quest& q : _quests) {
        // Table 0 stands for all quests, as taskList() asks for them.
        if (table == 0 || q.table == table) list.push(record(q));
    }
    return list;
}

Value DevTasks::taskList() const {
    Value boxes = Value::list();
    for (int64_t id : boxesOpened) boxes.push(id);
    return Value::map({{"taskInfos", records(0)},
                       {"dayliynum", dailyDone},
                       {"dayActivityId", tier},
                       {"hasGetMaxId", tierClaimed},
                       {"exploitHasget", boxes}});
}

}  // namespace testsupport
