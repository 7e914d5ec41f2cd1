#pragma once
// What the toolbar's red dot and task tip need of the quests (TaskProxy).
#include <cstdint>

#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class TaskAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Task;

    virtual ~TaskAccess() = default;
    // Main tasks {state, ...}; state 1 is done and waits to be claimed.
    virtual engine::Value getMainTaskList() const = 0;
    // Exploit rewards that can be taken.
    virtual int64_t getCont2() const = 0;
    // The current main quest {tasktype, typeId, num, conf}, conf its
    // MainMissionConfig row; null when there is none.
    virtual engine::Value getMainTaskListType1() const = 0;
    // Claims a finished quest: M19 C190001 {tableType, typeId}.
    virtual void onTriggerNet190001Req(const engine::Value& record) = 0;
};

}  // namespace game
