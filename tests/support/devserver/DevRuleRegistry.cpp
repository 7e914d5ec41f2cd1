/*
 * Owns the rules objects and finds the one that answers a command of a module. The constructor
 * hands each object to add(), which enters its commands in the module's table and keeps the object
 * in _files, so the plain pointers in the tables stay valid as long as the registry does. find()
 * serves a single request, while answered() and newRole() go through all of _files in the order of
 * registration. That order therefore matters for rules whose newRole() relies on a state another
 * one adds.
 */
#include "support/devserver/DevRuleRegistry.h"

#include <stdexcept>

#include "support/devserver/DevActivityRules.h"
#include "support/devserver/DevArenaRules.h"
#include "support/devserver/DevBanditRules.h"
#include "support/devserver/DevBattleActivityRules.h"
#include "support/devserver/DevBattleRules.h"
#include "support/devserver/DevChatRules.h"
#include "support/devserver/DevCityRules.h"
#include "support/devserver/DevCommanderRules.h"
#include "support/devserver/DevSkillRules.h"
#include "support/devserver/DevConnectionRules.h"
#include "support/devserver/DevConsigliereRules.h"
#include "support/devserver/DevEquipRules.h"
#include "support/devserver/DevEventRules.h"
#include "support/devserver/DevFriendRules.h"
#include "support/devserver/DevGeneralRules.h"
#include "support/devserver/DevGiftCodeRules.h"
#include "support/devserver/DevHeroRules.h"
#include "support/devserver/DevItemRules.h"
#include "support/devserver/DevLegionDungeonRules.h"
#include "support/devserver/DevLegionRules.h"
#include "support/devserver/DevLimitExpRules.h"
#include "support/devserver/DevLotteryRules.h"
#include "support/devserver/DevMailRules.h"
#include "support/devserver/DevMapRules.h"
#include "support/devserver/DevOrdnanceRules.h"
#include "support/devserver/DevRankRules.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevShareRules.h"
#include "support/devserver/DevRoleRules.h"
#include "support/devserver/DevShopRules.h"
#include "support/devserver/DevSoldierRules.h"
#include "support/devserver/DevSystemRules.h"
#include "support/devserver/DevTaskRules.h"
#include "support/devserver/DevVipRules.h"
#include "support/devserver/DevWarlordsRules.h"
#include "support/devserver/DevWorld.h"
#include "support/devserver/DevWorldBossRules.h"
#include "support/devserver/DevWorldRules.h"

namespace testsupport {

// Every rules file, by its module's number; a feature adds its line here,
// beside the other files of its module.
DevRuleRegistry::DevRuleRegistry(const DevServices& services) : _services(services) {
    // Receives the registry while it is still being built: no command is entered yet, so its
    // constructor may keep the reference but cannot look anything up through it.
    add(1, std::make_unique<DevConnectionRules>(services, *this));
    add(2, std::make_unique<DevRoleRules>(services));
    add(2, std::make_unique<DevCommanderRules>(services));
    add(3, std::make_unique<DevSystemRules>());
    add(4, std::make_unique<DevSoldierRules>());
    auto battles = std::make_unique<DevBattleRules>(services.tables);
    // The reference is taken before the pointer is moved into add(). Moving a unique_ptr leaves
    // the object where it is, so the event and legion dungeon rules below can share these battle
    // rules. The battle rules must therefore be created before both.
    DevBattleRules& battleRules = *battles;
    add(5, std::move(battles));
    add(6, std::make_unique<DevEventRules>(battleRules));
    add(6, std::make_unique<DevLimitExpRules>(services));
    add(7, std::make_unique<DevTeamRules>(services.tables));
    auto world = std::make_unique<DevWorldRules>(services);
    // Shared with the map rules in the same way as the battle rules above, so it too is made
    // first.
    DevWorldRules& worldRules = *world;
    add(8, std::move(world));
    add(8, std::make_unique<DevMapRules>(services, worldRules));
    add(9, std::make_unique<DevItemRules>(services));
    add(10, std::make_unique<DevShopRules>(services.tables));
    add(12, std::make_unique<DevSkillRules>(services.tables));
    add(13, std::make_unique<DevEquipRules>(services.tables));
    add(13, std::make_unique<DevOrdnanceRules>(services.tables));
    add(14, std::make_unique<DevChatRules>(services));
    add(25, std::make_unique<DevShareRules>(services));
    add(15, std::make_unique<DevLotteryRules>(services.tables, services.world));
    add(16, std::make_unique<DevMailRules>(services));
    add(17, std::make_unique<DevFriendRules>(services));
    add(19, std::make_unique<DevTaskRules>(services.tables));
    add(20, std::make_unique<DevArenaRules>(services));
    add(21, std::make_unique<DevRankRules>(services));
    add(22, std::make_unique<DevLegionRules>(services));
    add(23, std::make_unique<DevVipRules>(services.tables));
    add(23, std::make_unique<DevActivityRules>(services.tables, services.world));
    add(24, std::make_unique<DevGiftCodeRules>());
    add(26, std::make_unique<DevConsigliereRules>(services.tables));
    add(27, std::make_unique<DevLegionDungeonRules>(services, battleRules));
    add(28, std::make_unique<DevCityRules>(services));
    add(29, std::make_unique<DevGeneralRules>(services.tables));
    add(30, std::make_unique<DevHeroRules>(services.tables));
    add(31, std::make_unique<DevBattleActivityRules>());
    add(32, std::make_unique<DevWorldBossRules>(services));
    add(33, std::make_unique<DevWarlordsRules>(services));
    add(34, std::make_unique<DevBanditRules>(services));
}

// Several objects may serve one module as long as their commands differ, as the equipment and
// ordnance rules do in module 13. A module number beyond the table makes at() throw.
void DevRuleRegistry::add(uint32_t moduleId, std::unique_ptr<DevModuleRules> rules) {
    std::map<uint32_t, DevModuleRules*>& answered = _byCommand.at(moduleId);
    // The commands are gathered here first and merged only when all have passed, so a clash throws
    // without leaving half of them in the table.
    std::map<uint32_t, DevModuleRules*> added;
    for (uint32_t cmdId : rules->commands()) {
        // Catches both a command that an earlier object of the module answers and one listed twice
        // by the same object; the second shows when emplace() inserts nothing.
        if (answered.count(cmdId) || !added.emplace(cmdId, rules.get()).second) {
            throw std::logic_error("devserver: module " + std::to_string(moduleId) + " command " +
                                   std::to_string(cmdId) + " is answered twice");
        }
    }
    answered.merge(added);
    // Moving the pointer does not move the object, so the addresses just entered in the table
    // remain right.
    _files.push_back(std::move(rules));
}

DevModuleRules* DevRuleRegistry::find(uint32_t moduleId, uint32_t cmdId) const {
    // The index below is unchecked, so a module number from a request has to be tested here. An
    // unknown module and an unknown command both give null.
    if (moduleId > LAST_MODULE) return nullptr;
    const auto it = _byCommand[moduleId].find(cmdId);
    return it == _byCommand[moduleId].end() ? nullptr : it->second;
}

// Tells every rules object about the call, not just the one that answered it, so a feature can
// react to the commands of another.
void DevRuleRegistry::answered(const DevCall& call) const {
    for (const auto& rules : _files) rules->answered(call);
}

// Creates the role in the world, which keeps it, and lets each rules object add its states. A
// newRole() that reads another feature's state works only if that feature is registered earlier in
// the constructor.
DevRole& DevRuleRegistry::newRole(const std::string& account, double now) const {
    DevRole& role = _services.world.addRole(account);
    for (const auto& rules : _files) rules->newRole(role, now);
    // Setting up the role may have journalled changes. They are dropped, together with what
    // takePolled() returns, so that the first answer does not send starting values as news; the
    // role data carries them anyway.
    role.journal().clear();
    role.journal().takePolled();
    return role;
}

}  // namespace testsupport
