/*
 * Turns the reply into a typed record by walking down its tree: read takes the top fields,
 * readPuppets and readRounds take the two lists, and readRounds hands each target's hits to
 * readBloods. Small helpers replace or clamp the values on the way and report to a single FaultLog
 * that lives for one read. A fault changes the result but does not stop the reading, except for a
 * missing battle map, which returns a record with empty lists.
 */
#include "modules/battle/core/BattleRecord.h"

#include <algorithm>
#include <set>

#include "framework/log/Logger.h"
#include "modules/battle/core/const/BattleConstants.h"

namespace battleCore {

namespace {

// One line per kind of fault in a record, naming where it was first seen.
class FaultLog {
public:
    void note(const std::string& fault, const std::string& where) {
        // The key is the fault's text without the place. A negative hp in puppets[0] and again in
        // puppets[3] gives one line naming puppets[0], while a negative num gives a line of its
        // own.
        if (_logged.insert(fault).second)
            framework::logger::error("battle record: %s (%s)", fault.c_str(), where.c_str());
    }

private:
    std::set<std::string> _logged;
};

std::string at(const char* list, std::size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

// A whole number field; absent or of another kind gives 0 and a fault.
int64_t wholeField(const engine::Value& record, const char* field, FaultLog& faults,
                   const std::string& where) {
    const engine::Value value = record[field];
    if (!value.isInteger()) {
        faults.note(std::string("missing ") + field, where);
        return 0;
    }
    return value.asInt();
}

int int32Field(const engine::Value& record, const char* field, FaultLog& faults,
               const std::string& where) {
    // Clamped before the cast, so 3,000,000,000 becomes 2,147,483,647 rather than wrapping to a
    // negative number. This clamp notes no fault.
    return static_cast<int>(std::clamp<int64_t>(wholeField(record, field, faults, where),
                                                INT32_MIN, INT32_MAX));
}

template <class T>
T notNegative(T value, const char* field, FaultLog& faults, const std::string& where) {
    if (value >= 0) return value;
    faults.note(std::string("negative ") + field, where);
    return 0;
}

// The value held inside [low, high], noting a fault when it was not.
template <class T>
T within(T value, T low, T high, FaultLog& faults, const std::string& where) {
    if (value >= low && value <= high) return value;
    // The text names no field, so an oversized hp and an oversized num in one record share a
    // single log line.
    faults.note("figure past its maximum held", where);
    return std::clamp(value, low, high);
}

int count(const engine::Value& record, const char* field, FaultLog& faults,
          const std::string& where) {
    // The order matters for the log: -5 is noted as negative, becomes 0 and then passes the range
    // check without a second fault. 100,000,000 is held at 99,999,999.
    return within(notNegative(int32Field(record, field, faults, where), field, faults, where), 0,
                  BattleRecord::MAX_NUM, faults, where);
}

// The list's items up to the cap; a value that is no list gives none.
std::vector<engine::Value> capped(const engine::Value& list, std::size_t cap, const char* name,
                                  FaultLog& faults, const std::string& where) {
    // An absent list counts as empty and is not a fault. A list that is too long keeps its first
    // items: 1200 rounds become the first 1000.
    if (!list.isList()) return {};
    std::vector<engine::Value> items = list.items();
    if (items.size() > cap) {
        faults.note(std::string(name) + " past " + std::to_string(cap) + " cut", where);
        items.resize(cap);
    }
    return items;
}

std::vector<PuppetRecord> readPuppets(const engine::Value& list, FaultLog& faults) {
    std::vector<PuppetRecord> puppets;
    const auto entries = capped(list, BattleRecord::MAX_PUPPETS, "puppets", faults, "puppets");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The place is the position in the reply, which can differ from the position in the result
        // once an entry has been left out.
        const std::string where = at("puppets", i);
        const engine::Value attr = entries[i]["attr"];
        if (!attr.isMap()) {
            faults.note("puppet without attr left out", where);
            continue;
        }
        PuppetRecord puppet;
        puppet.index = int32Field(attr, "index", faults, where);
        if (!BattleRecord::isKnownSlot(puppet.index)) {
            faults.note("puppet on an unknown slot left out", where);
            continue;
        }
        puppet.hp =
            within<int64_t>(notNegative(wholeField(attr, "hp", faults, where), "hp", faults, where),
                            0, BattleRecord::MAX_HP, faults, where);
        // A stack with a count of 0 is still kept here; Battle::createPuppet is what turns it
        // down.
        puppet.num = count(attr, "num", faults, where);
        puppet.name = attr["name"].asText();
        // Read without a fault line, unlike the fields that go through wholeField.
        puppet.heroId = attr["heroId"].asInt32();
        puppet.modelList = int32Field(attr, "modelList", faults, where);
        for (const engine::Value& buff : capped(attr["buffs"], BattleRecord::MAX_BUFFS, "buffs",
                                                faults, where))
            puppet.buffs.push_back(buff["id"].asInt32());
        puppets.push_back(std::move(puppet));
    }
    return puppets;
}

std::vector<BloodRecord> readBloods(const engine::Value& list, FaultLog& faults,
                                    const std::string& where) {
    std::vector<BloodRecord> bloods;
    for (const engine::Value& entry : capped(list, BattleRecord::MAX_BLOODS, "bloods", faults, where)) {
        BloodRecord blood;
        // The sign carries meaning, so the range is symmetric and notNegative is not used: -50
        // stays a heal of 50.
        blood.delta = within<int64_t>(wholeField(entry, "delta", faults, where),
                                      -BattleRecord::MAX_HP, BattleRecord::MAX_HP, faults, where);
        // An absent state means a plain hit and is not noted; a whole number of an unknown kind is
        // noted below.
        blood.state = entry["state"].isInteger() ? entry["state"].asInt32() : HurtType::NormalHurt;
        // A kind without a look of its own is drawn as a plain hit, sharing that hit's number.
        if (!HurtEffectType::of(blood.state)) {
            faults.note("unknown hit kind read as a plain hit", where);
            blood.state = HurtType::NormalHurt;
        }
        bloods.push_back(blood);
    }
    return bloods;
}

std::vector<RoundRecord> readRounds(const engine::Value& list, FaultLog& faults) {
    std::vector<RoundRecord> rounds;
    const auto entries = capped(list, BattleRecord::MAX_ROUNDS, "rounds", faults, "rounds");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string where = at("rounds", i);
        // No round within the cap is left out, even one naming an unknown slot, so the reply's
        // round n stays at rounds[n - 1], where Battle::startRound looks for it.
        RoundRecord round;
        round.index = int32Field(entries[i], "index", faults, where);
        round.skillId = entries[i]["skillId"].asInt32();
        const auto targets =
            capped(entries[i]["targets"], BattleRecord::MAX_TARGETS, "targets", faults, where);
        for (std::size_t t = 0; t < targets.size(); ++t) {
            const std::string targetWhere = where + "." + at("targets", t);
            TargetRecord target;
            // The slot is not checked against isKnownSlot here, so users of the record must cope
            // with a target that has no stack.
            target.index = int32Field(targets[t], "index", faults, targetWhere);
            target.num = count(targets[t], "num", faults, targetWhere);
            target.bloods = readBloods(targets[t]["bloods"], faults, targetWhere);
            round.targets.push_back(std::move(target));
        }
        rounds.push_back(std::move(round));
    }
    return rounds;
}

}  // namespace

bool BattleRecord::isKnownSlot(int slot) {
    // The tens give the camp and the units the place: 16 splits into 1 and 6 and 29 into 2 and 9,
    // both accepted. 17 fails on its units, 116 on its tens of 11, and a negative slot fails as
    // well.
    const int number = slot % 10;
    return (slot / 10 == 1 || slot / 10 == 2) && ((number >= 1 && number <= 6) || number == 9);
}

BattleRecord BattleRecord::read(const engine::Value& battleData) {
    FaultLog faults;
    BattleRecord record;
    record.battleData = battleData;
    // Read before the battle map is checked, so a reply without one still says how the replay
    // should close. Such a record has no stacks and no rounds, and Battle ends it when it asks for
    // round 1.
    record.rc = battleData["rc"].asInt32();
    record.saveTraffic = battleData["saveTraffic"].asInt32();
    const engine::Value battle = battleData["battle"];
    if (!battle.isMap()) {
        faults.note("no battle", "battle");
        return record;
    }
    record.id = battle["id"].asInt();
    record.type = battle["type"].asInt32();
    record.bgIcon = battle["bgIcon"].asInt32();
    record.puppets = readPuppets(battle["puppets"], faults);
    record.rounds = readRounds(battle["rounds"], faults);
    return record;
}

int BattleRecord::background() const {
    // A record without a battle map has bgIcon 0 and so gets 101, as does an icon of 105.
    return bgIcon >= 101 && bgIcon <= 104 ? bgIcon : DEFAULT_BACKGROUND;
}

}  // namespace battleCore
