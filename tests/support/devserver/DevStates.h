#pragma once
// The feature state objects a holder keeps, one of each type: a role keeps
// what a feature knows of one account, the world what a feature shares
// between accounts. A feature's rules file adds its state when the holder is
// made and reaches it by type afterwards; the holder owns its states and
// settles them in the order they were added.
#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace testsupport {

class DevState {
public:
    virtual ~DevState() = default;
    // Makes the state what it is at `now` (the server clock's seconds).
    virtual void settle(double /*now*/) {}
};

class DevStates {
public:
    template <class State, class... Args>
    State& add(Args&&... args) {
        auto owned = std::make_unique<State>(std::forward<Args>(args)...);
        State& state = *owned;
        _byType[std::type_index(typeid(State))] = &state;
        _states.push_back(std::move(owned));
        return state;
    }
    // The state of that type, or null before it is added.
    template <class State>
    State* find() const {
        auto it = _byType.find(std::type_index(typeid(State)));
        return it == _byType.end() ? nullptr : static_cast<State*>(it->second);
    }
    // The state of that type; it must have been added.
    template <class State>
    State& get() const {
        return static_cast<State&>(*_byType.at(std::type_index(typeid(State))));
    }
    void settle(double now) {
        for (const auto& state : _states) state->settle(now);
    }

private:
    std::vector<std::unique_ptr<DevState>> _states;
    std::map<std::type_index, DevState*> _byType;
};

}  // namespace testsupport
