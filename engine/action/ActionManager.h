#pragma once
// Runs actions, per target, once a frame. Targets are held weakly: the
// actions of a node that has been freed are dropped. While a target's actions
// step, the target is held strongly. Removing actions or targets from inside
// an action's step (a CallFunc that stops its own sequence) is safe; actions
// added during a pass take their first step in the next pass. Each step runs
// through the error boundary: an action that throws is reported and removed.
// An action is stopped once when it finishes and when it is removed.
#include <cstddef>
#include <memory>

#include "engine/core/Ref.h"

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target; `paused` when the target is not running.
    void addAction(const RefPtr<Action>& action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // One pass; `dt` scaled seconds.
    void update(double dt);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
