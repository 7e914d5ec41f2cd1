#pragma once
// Expands the two indirect reward forms of the design data into plain lists:
// groups of FixRewardConfig ids, and choose-one rewards whose alternatives may
// be locked behind a role attribute level. One per game state.
#include <string_view>

#include "engine/core/Value.h"

namespace game {

class ConfigDataManager;
class RoleAccess;

class RewardManager {
public:
    explicit RewardManager(ConfigDataManager& config) : _config(config) {}

    // Binds the role the choose-one rewards are checked against.
    void init(RoleAccess& role) { _role = &role; }
    void finalize() { _role = nullptr; }

    // Every triple of every listed group, in list order and group order, as
    // records {power, typeid, num}; ids without a row are skipped.
    engine::Value jsonRewardGroupToArray(std::string_view groupIdsJson);
    // {icon, choicenum, canGets, cannotGets}: the alternatives of a
    // ChoiceRewardConfig row in ascending ID, each {power, typeid, num, ID};
    // a locked one also carries Power_value and needLv.
    engine::Value getAddedRewardById(const engine::Value& choiceId);

private:
    ConfigDataManager& _config;
    RoleAccess* _role = nullptr;
};

}  // namespace game
