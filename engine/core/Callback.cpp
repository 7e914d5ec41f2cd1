#include "engine/core/Callback.h"

#include <atomic>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

Callback::FunctionKey Callback::freshKey() {
    // Counted down from the top of the address space, where no code lives, so a
    // lambda's key never equals the address of a member-function thunk.
    static std::atomic<FunctionKey> next{std::numeric_limits<FunctionKey>::max()};
    return next.fetch_sub(1, std::memory_order_relaxed);
}

bool Callback::alive() const { return !_hasOwner || (_life && _life->object); }

Ref* Callback::owner() const { return _life ? _life->object : nullptr; }

std::string Callback::describe() const {
    std::string text = _label.empty() ? "callback" : _label;
    if (_hasOwner) {
        Ref* o = owner();
        text += o ? " of " + o->liveKind() : " of a destroyed object";
    }
    return text;
}

Value Callback::operator()(const Value& arg) const {
    if (!_invoke) return Value();
    if (!_hasOwner) return _invoke(nullptr, arg);
    Ref* self = owner();
    if (!self) {
        logWarn("callback " + _label + " skipped: its object is gone");
        return Value();
    }
    // An object that is reference-counted stays alive until the call returns even if
    // the call drops the last reference; an object with a single owner (count 0) is
    // never taken into the count, or releasing it here would bury it.
    if (self->referenceCount() > 0) {
        RefPtr<Ref> hold(self);
        return _invoke(self, arg);
    }
    return _invoke(self, arg);
}

}  // namespace engine
