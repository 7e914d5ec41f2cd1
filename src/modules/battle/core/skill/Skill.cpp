/*
 * Builds the chain of actions for one attack and steps through it. init stores the round's data
 * and links the actions, use enters the first, and an action that has ended comes back through
 * addTimerOnce to nextAction, which enters the next. Because that step comes from a timer, an
 * action may end inside its own onEnter without the next one nesting in it. init has to run before
 * use, as an empty chain goes straight to the end callback.
 */
#include "modules/battle/core/skill/Skill.h"

#include "modules/battle/core/Battle.h"
#include "modules/battle/core/skill/action/AttackAction.h"
#include "modules/battle/core/skill/action/MoveAction.h"
#include "modules/battle/core/skill/action/MoveBackAction.h"
#include "modules/battle/core/skill/action/PreAttackAction.h"
#include "modules/battle/core/skill/action/ReadyAction.h"
#include "modules/battle/core/skill/action/RecoverAction.h"

namespace battleCore {

namespace {
const char* const CHAIN[] = {"Ready", "PreAttack", "Attack", "Recover"};
}

Skill::Skill(Battle& battle) : Ref("Skill"), _battle(battle) {}

Skill::~Skill() = default;

void Skill::init(Puppet* owner, const std::vector<TargetRecord>& targets,
                 const game::ConfigRow& config, Round* round,
                 const engine::Callback& skillEndCallback) {
    _owner = owner;
    _targets = targets;
    _config = config;
    _round = round;
    _skillEndCallback = skillEndCallback;
    for (const char* key : CHAIN) addAction(getActonByKey(key));
}

engine::RefPtr<SkillAction> Skill::getActonByKey(const std::string& key) {
    if (key == "Ready") return engine::make<ReadyAction>();
    if (key == "PreAttack") return engine::make<PreAttackAction>();
    if (key == "Attack") return engine::make<AttackAction>();
    if (key == "Recover") return engine::make<RecoverAction>();
    if (key == "Move") return engine::make<MoveAction>();
    if (key == "MoveBack") return engine::make<MoveBackAction>();
    return nullptr;
}

// Appends at the tail and links the former tail to the new node. Null is dropped, so an unknown
// key shortens the chain.
void Skill::addAction(const engine::RefPtr<SkillAction>& action) {
    if (!action) return;
    // Nodes sit behind unique_ptr so that the raw nextNode, _rootNode and _curNode pointers stay
    // valid when the vector grows.
    _chain.push_back(std::make_unique<Node>(Node{action, nullptr}));
    Node* added = _chain.back().get();
    if (_chain.size() > 1) _chain[_chain.size() - 2]->nextNode = added;
    if (!_rootNode) _rootNode = added;
}

void Skill::use() {
    _curNode = _rootNode;
    if (!_curNode) {
        if (_skillEndCallback) _skillEndCallback();
        return;
    }
    // Keeps the skill alive until onEnter returns, even if something called from it drops the last
    // other reference.
    engine::RefPtr<Skill> hold(this);
    _curNode->action->onEnter(*this);
}

void Skill::nextAction() {
    // The last node has no nextNode, so the step after Recover leaves _curNode null and runs the
    // end callback.
    _curNode = _curNode ? _curNode->nextNode : nullptr;
    if (!_curNode) {
        if (_skillEndCallback) _skillEndCallback();
        return;
    }
    engine::RefPtr<Skill> hold(this);
    _curNode->action->onEnter(*this);
}

void Skill::addTimerOnce(int64_t ms, const engine::Callback& callback) {
    _battle.addTimerOnce(ms, callback);
}

}  // namespace battleCore
