#pragma once
// The feature state objects a holder keeps, one of each type: a role keeps
// what a feature knows of one account, the world what a feature shares
// between accounts. A feature's rules file adds its state when the holder is
// made and reaches it by type afterwards; the holder owns its states and
// settles them in the order they were added.
#include <atomic>
#include <cstddef>
#include <memory>
#include <stdexcept>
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
        const std::size_t at = slot<State>();
        if (_bySlot.size() <= at) _bySlot.resize(at + 1);
        _bySlot[at] = &state;
        _states.push_back(std::move(owned));
        return state;
    }
    // The state of that type, or null before it is added.
    template <class State>
    State* find() const {
        const std::size_t at = slot<State>();
        return at < _bySlot.size() ? static_cast<State*>(_bySlot[at]) : nullptr;
    }
    // The state of that type; it must have been added.
    template <class State>
    State& get() const {
        State* state = find<State>();
        if (!state) throw std::out_of_range("no state of that type was added");
        return *state;
    }
    void settle(double now) {
        for (const auto& state : _states) state->settle(now);
    }

private:
    // Each state type's place in _bySlot, given at its first use: every
    // request reaches several states, and a look-up by type name compares
    // names.
    template <class State>
    static std::size_t slot() {
        static const std::size_t at = nextSlot();
        return at;
    }
    static std::size_t nextSlot() {
        static std::atomic<std::size_t> next{0};
        return next++;
    }

    std::vector<std::unique_ptr<DevState>> _states;
    std::vector<DevState*> _bySlot;  // by slot<State>(), null where none was added
};

}  // namespace testsupport
