#pragma once
// One step of a skill's chain. An action ends once (endAction); the skill
// enters the next one 100 ms later. actionEffect plays one effect entry of
// the design row on a stack:
//   {"effect", name, dx, dy, delay}              the stack's skeleton effect
//   {"characterColor", _, _, r, g, b, _}         the models flash to (r, g, b)
//   {"sound", name}                              a sound effect
//   {"backgroundColor", t0, t1, r, g, b, opacity} the panel tints for (t1 - t0) / 100 s and back
//   {"formationtab", "formation", ms}            the stack changes formation, then completes
// Any other entry does nothing; only "formationtab" calls the completion.
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace battleCore {

class Puppet;
class Skill;

class SkillAction : public engine::Ref {
public:
    SkillAction() : Ref("SkillAction") {}

    virtual void onEnter(Skill& skill) { this->skill = &skill; }
    void actionEffect(Puppet* stack, const engine::Value& entry, const engine::Callback& completion);
    void playSound(const std::string& name);
    // The end of this action; the next one follows after the skill's pause.
    void endAction();
    void delayNextAction();

    Skill* skill = nullptr;

protected:
    // The design row's list under the column; an empty list when the row lacks it.
    engine::Value column(const char* name) const;
    // True once: an action ends exactly once.
    bool claimEnd();

private:
    bool _ended = false;
};

}  // namespace battleCore
