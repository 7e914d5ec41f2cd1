/*
 * Turns reward ids into lists of records by looking them up in the design tables. One path expands
 * a JSON list of group ids; the other gathers the alternatives of a choice row and sorts them into
 * open and locked ones. Only the second reads the bound role, so before init and after finalize it
 * counts an attribute as 0.
 */
#include "game/manager/RewardManager.h"

#include <algorithm>

#include "framework/utils/StringUtils.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/access/RoleAccess.h"

namespace game {

using engine::Value;

Value RewardManager::jsonRewardGroupToArray(std::string_view groupIdsJson) {
    Value rewards = Value::list();
    Value ids = framework::StringUtils::jsonDecode(groupIdsJson);
    // A repeated id adds its rewards again. A group holding [[1,2,3]] gives {power 1, typeid 2,
    // num 3}.
    for (const Value& id : ids.items()) {
        ConfigRow group = _config.getConfigById("FixRewardConfig", id);
        if (!group) continue;
        Value triples = group.getJson("reward");
        for (const Value& triple : triples.items()) {
            rewards.push(Value::map(
                {{"power", triple.at(0)}, {"typeid", triple.at(1)}, {"num", triple.at(2)}}));
        }
    }
    return rewards;
}

Value RewardManager::getAddedRewardById(const Value& choiceId) {
    ConfigRow choice = _config.getConfigById("ChoiceRewardConfig", choiceId);
    Value canGets = Value::list(), cannotGets = Value::list();
    // Without a group every alternative would match: a missing row offers nothing.
    Value group = choice["rewardID"];
    std::vector<ConfigRow> alternatives;
    if (!group.isNull())
        alternatives = _config.getInfosFilterByOneKey("ChoiceContentConfig", "group", group);
    // Both result lists inherit this order; rows with equal ID keep the order the table gave.
    std::stable_sort(
        alternatives.begin(), alternatives.end(),
        [](const ConfigRow& a, const ConfigRow& b) { return a.getInt("ID") < b.getInt("ID"); });
    for (const ConfigRow& row : alternatives) {
        Value alternative = Value::map({{"power", row["type"]},
                                        {"typeid", row["contentID"]},
                                        {"num", row["num"]},
                                        {"ID", row["ID"]}});
        int64_t attribute = row.getInt("contype");
        int64_t needed = row.getInt("condition");
        // An attribute id of 0 means no condition. With contype 3 and condition 10, a role at 9 is
        // locked out and one at 10 is not; with no role bound, a condition of 0 still passes.
        bool locked = attribute != 0 &&
                      (_role ? _role->getRoleAttrValue(static_cast<int>(attribute)) : 0) < needed;
        if (locked) {
            alternative.set("Power_value", attribute);
            alternative.set("needLv", needed);
            cannotGets.push(alternative);
        } else {
            canGets.push(alternative);
        }
    }
    Value record = Value::map();
    if (choice.has("icon")) record.set("icon", choice["icon"]);
    if (choice.has("choicenum")) record.set("choicenum", choice["choicenum"]);
    record.set("canGets", canGets);
    record.set("cannotGets", cannotGets);
    return record;
}

}  // namespace game
