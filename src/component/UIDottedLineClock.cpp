#include "component/UIDottedLineClock.h"

#include "component/UIDottedLine.h"
#include "game/manager/TimerManager.h"

namespace component {

struct UIDottedLineClock::Group : engine::Ref {
    struct Member {
        UIDottedLine* line;
        Slot* slot;
    };
    Group() : Ref("UIDottedLineClock::Group") {}
    engine::Callback tickCallback() { return engine::Callback::of<&Group::tick>(this); }
    engine::Callback closeCallback() { return engine::Callback::of<&Group::close>(this); }
    void tick() {
        engine::RefPtr<Group> keep(this);
        for (std::size_t i = 0; i < members.size(); ++i) members[i].line->update();
    }
    void close() { open = false; }
    // Until the next pass runs: a timer made meanwhile would share the group's phase.
    bool open = true;
    std::vector<Member> members;
};

engine::RefPtr<UIDottedLineClock> UIDottedLineClock::create(game::TimerManager& timers) {
    return engine::RefPtr<UIDottedLineClock>(new UIDottedLineClock(timers));
}

UIDottedLineClock::UIDottedLineClock(game::TimerManager& timers)
    : Ref("UIDottedLineClock"), _timers(timers) {}

void UIDottedLineClock::start(UIDottedLine& line, Slot& slot) {
    stop(slot);
    Group* group = _newest;
    // A group whose timer the manager cancelled (a state's end) takes no more lines.
    if (!group || !group->open || !_timers.has(group->tickCallback(), group)) {
        group = _newest = new Group();
        group->retain();  // until its last line stops
        ++_groupCount;
        _timers.add(1000, group->tickCallback(), group);
        // A timer of no delay runs in the very next pass.
        _timers.add(0, group->closeCallback(), group, 1);
    }
    slot = {group, group->members.size()};
    group->members.push_back({&line, &slot});
}

void UIDottedLineClock::stop(Slot& slot) {
    Group* group = slot.group;
    if (!group) return;
    auto& members = group->members;
    members[slot.index] = members.back();
    members[slot.index].slot->index = slot.index;
    members.pop_back();
    slot.group = nullptr;
    if (!members.empty()) return;
    _timers.remove(group->tickCallback(), group);
    _timers.remove(group->closeCallback(), group);
    if (group == _newest) _newest = nullptr;
    --_groupCount;
    group->release();
}

}  // namespace component
