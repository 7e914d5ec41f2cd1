#pragma once
// A skill of one round: the chain of actions Ready, PreAttack, Attack and
// Recover, entered one after another with a 100 ms pause between an action's
// end and the next one's entry; after the last the end callback runs. Each
// action ends once; a second end is ignored.
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "game/manager/ConfigTable.h"
#include "modules/battle/core/BattleRecord.h"

namespace battleCore {

class Battle;
class Puppet;
class Round;
class SkillAction;

class Skill : public engine::Ref {
public:
    static constexpr int ACTION_GAP_MS = 100;

    explicit Skill(Battle& battle);
    ~Skill() override;

    void init(Puppet* owner, const std::vector<TargetRecord>& targets, const game::ConfigRow& config,
              Round* round, const engine::Callback& skillEndCallback);
    void use();
    void nextAction();
    void addAction(const engine::RefPtr<SkillAction>& action);
    // A new action of the class key + "Action"; null for an unknown key.
    static engine::RefPtr<SkillAction> getActonByKey(const std::string& key);

    Puppet* getOwner() const { return _owner; }
    const std::vector<TargetRecord>& getTargets() const { return _targets; }
    const game::ConfigRow& getConfig() const { return _config; }
    Round* getRound() const { return _round; }
    Battle& getBattle() const { return _battle; }
    void addTimerOnce(int64_t ms, const engine::Callback& callback);

private:
    struct Node {
        engine::RefPtr<SkillAction> action;
        Node* nextNode = nullptr;
    };

    Battle& _battle;
    Puppet* _owner = nullptr;
    std::vector<TargetRecord> _targets;
    game::ConfigRow _config;
    Round* _round = nullptr;
    engine::Callback _skillEndCallback;
    std::vector<std::unique_ptr<Node>> _chain;
    Node* _rootNode = nullptr;
    Node* _curNode = nullptr;
};

}  // namespace battleCore
