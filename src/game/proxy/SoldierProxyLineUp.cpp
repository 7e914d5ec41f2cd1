// The formation slots the buildings open and the two best line-ups: the
// owned soldiers split into stacks of at most the command limit, the six
// best stacks by fight and by load, placed on the open slots.
#include "framework/module/GameInterface.h"
#include "framework/structure/SortList.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/BuildingAccess.h"
#include "game/proxy/SoldierProxy.h"

namespace game {

using engine::Value;

namespace {

constexpr int SLOTS = 6;
// A line-up can't place more stacks than there are slots, so six ranked stacks are enough to fill
// it.
constexpr int RANKED = 6;

}  // namespace

// Most soldiers one stack may hold, before a counsellor's extra. The role's attributes can bring
// it to 0 or below, so the callers check or clamp it.
int64_t SoldierProxy::commandLimit() const { return roleAttr(PlayerPowerDefine::POWER_command); }

// A slot is open once the highest building of the required type reaches the required level. For a
// closed slot the text is the building's name followed directly by that level. Without building
// data the level counts as 0.
SoldierAccess::TroopsOpen SoldierProxy::isTroopsOpen(int slot) const {
    if (!getGame()) return {};
    ConfigDataManager& tables = getGame()->services().configData();
    const ConfigRow row = tables.getInfoFindByOneKey("TroopsStartConfig", "troopsID", Value(slot));
    if (!row) return {};
    const Value need = row.getJson("buildLv");
    const int type = need[0].asInt32();
    const int64_t level = need[1].asInt();
    const auto* buildings = proxy<BuildingAccess>();
    const int64_t built = buildings ? buildings->getBuildingMaxLvByType(type).first : 0;
    if (built >= level) return {true, ""};
    const ConfigRow building = tables.getInfoFindByOneKey("BuildOpenConfig", "type", Value(type));
    return {false, building.getText("name") + std::to_string(level)};
}

// Lists the slots in ascending order, which setMaxFighAndWeight relies on when it hands out slots
// and settles ties.
std::vector<int> SoldierProxy::getTroopsOpenPosList() const {
    std::vector<int> open;
    for (int slot = 1; slot <= SLOTS; ++slot)
        if (isTroopsOpen(slot).open) open.push_back(slot);
    return open;
}

// Finds the slot that opens at exactly this building level: a slot that needs level 5 is found for
// 5 but not for 6. The result is -1 when nothing matches.
int64_t SoldierProxy::getOpenPos(int buildingType, int level) const {
    if (!getGame()) return -1;
    for (const ConfigRow row :
         getGame()->services().configData().getConfigData("TroopsStartConfig")) {
        const Value need = row.getJson("buildLv");
        if (need[0].asInt() == buildingType && need[1].asInt() == level)
            return row.getInt("troopsID");
    }
    return -1;
}

// Recomputes the per-soldier values and both line-ups, but does nothing unless
// _isSoldierMaxFightChange was set since the last run.
void SoldierProxy::setMaxFighAndWeight() {
    if (!_isSoldierMaxFightChange) return;
    _isSoldierMaxFightChange = false;
    const int64_t limit = commandLimit();
    const std::vector<int> open = getTroopsOpenPosList();
    framework::SortList byFight(RANKED, "totalPower");
    framework::SortList byWeight(RANKED, "totalPower");
    for (const auto& [type, record] : _soldierRealList) {
        if (_unknownTypes.count(type)) continue;
        const FightAndWeight values = getFightAndWeightByItem(record);
        const int64_t n = record["num"].asInt();
        // Stored before the command limit is tested, so the values of one soldier can be read even
        // when no stack can be formed.
        _soldierFightAndWeight[type] = {record, values.fight, values.weight, values.exterLen, n};
        // With no command limit no stack can be formed: the line-ups stay empty.
        if (!_zeroDivisors.positive(static_cast<double>(limit), "command")) continue;
        // With a limit of 100, 250 soldiers give stacks of 100, 100 and 50, and 200 give two full
        // ones. At or below the limit this starts empty and the next branch adds the single stack.
        std::vector<int64_t> stacks(static_cast<std::size_t>(n > limit ? n / limit : 0), limit);
        if (n <= limit) {
            stacks.push_back(n);
        } else if (n % limit != 0) {
            stacks.push_back(n % limit);
        }
        for (int64_t num : stacks) {
            byFight.add(Value::map({{"typeid", type},
                                    {"num", num},
                                    {"totalPower", values.fight * static_cast<double>(num)}}));
            byWeight.add(Value::map({{"typeid", type},
                                     {"num", num},
                                     {"totalPower", static_cast<double>(values.weight * num)}}));
        }
    }
    _sortFightList = Value::listOf(byFight.getList());
    _sortWeightList = Value::listOf(byWeight.getList());

    _maxWeightMap = Value::list();
    // The load doesn't depend on the slot, so the stacks take the open slots in rank order.
    for (std::size_t k = 0; k < open.size() && k < _sortWeightList.size(); ++k) {
        Value stack = _sortWeightList[k];
        stack.set("post", open[k]);
        _maxWeightMap.push(stack);
    }

    _maxFightMap = Value::list();
    struct Candidate {
        int slot;
        std::size_t stack;
        double value;
    };
    // The fight value does depend on the slot through its hero, so each ranked stack is valued on
    // each open slot.
    std::vector<Candidate> candidates;
    for (std::size_t j = 0; j < _sortFightList.size(); ++j) {
        Value stack = _sortFightList[j];
        stack.set("onlyId", static_cast<int64_t>(j + 1));
        for (int slot : open)
            candidates.push_back(
                {slot, j, getPosAttr(stack, slot) * static_cast<double>(stack["num"].asInt())});
    }
    const std::size_t picks = std::min(open.size(), _sortFightList.size());
    // Takes the highest pair per round and doesn't revisit it. If A is worth 90 on slot 1 and 80
    // on slot 2, and B 85 and 40, A goes to slot 1 and B then gets slot 2 at 40.
    for (std::size_t round = 0; round < picks && !candidates.empty(); ++round) {
        // Of equal values the pair formed first (the better-ranked stack, the lower slot) wins.
        auto best = candidates.begin();
        for (auto it = candidates.begin(); it != candidates.end(); ++it)
            if (it->value > best->value) best = it;
        // Copied because the erase below moves the elements that best points into, while its
        // condition still compares against the choice.
        const Candidate chosen = *best;
        Value stack = _sortFightList[chosen.stack];
        stack.set("post", chosen.slot);
        _maxFightMap.push(stack);
        // Dropping the pairs that share the slot or the stack keeps both from being used twice.
        std::erase_if(candidates, [&](const Candidate& c) {
            return c.slot == chosen.slot || c.stack == chosen.stack;
        });
    }
}

}  // namespace game
