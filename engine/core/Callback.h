#pragma once
// Callback: the one identity type for listeners, timers and button locks.
//
// A callback made from an object and a member function compares equal to any
// other made from the same pair, and its function alone is a second key (the
// double-tap lock is keyed by it). A callback made from a lambda gets a fresh
// identity each time it is made, so two lambdas never replace one another.
// The object is held weakly: calling a callback whose object is gone logs one
// line and does nothing. While a call runs, the object is held strongly.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {

class Callback {
public:
    // Identity of the function alone.
    using FunctionKey = std::uintptr_t;

    Callback() = default;

    // Member function of a Ref-derived object. Supported shapes:
    // void(), void(const Value&), Value(), Value(const Value&), const or not.
    template <auto Method, class T>
    static Callback of(T* object) {
        static_assert(std::is_base_of_v<Ref, T>, "callback objects derive from engine::Ref");
        // Keyed by the class that declares the function, so a base-class member
        // taken through a derived pointer is the same callback as through a base one.
        using Owner = KeyClass<Method, T>;
        Callback c;
        c._life = object ? object->life() : nullptr;
        c._hasOwner = true;
        c._function = reinterpret_cast<FunctionKey>(&Callback::thunk<Method, Owner>);
        c._label = "member";
        c._invoke = [](Ref* self, const Value& arg) -> Value {
            return Callback::thunk<Method, Owner>(self, arg);
        };
        return c;
    }

    // A lambda whose life is tied to an owner: once the owner is gone the
    // callback is a logged no-op. Fresh identity on every call.
    template <class F>
    static Callback bind(const Ref* owner, F&& fn, std::string label = "lambda") {
        Callback c = lambda(std::forward<F>(fn), std::move(label));
        c._life = owner ? owner->life() : nullptr;
        c._hasOwner = true;
        return c;
    }

    // A lambda with no owner; always callable. Fresh identity on every call.
    template <class F>
    static Callback lambda(F&& fn, std::string label = "lambda") {
        Callback c;
        c._function = freshKey();
        c._label = std::move(label);
        auto shared = std::make_shared<std::decay_t<F>>(std::forward<F>(fn));
        c._invoke = [shared](Ref*, const Value& arg) -> Value { return callAdapted(*shared, arg); };
        return c;
    }

    // Calls the function; a call after its owner is gone logs and returns null.
    Value operator()(const Value& arg = Value()) const;

    bool empty() const { return !_invoke; }
    explicit operator bool() const { return !empty(); }
    // False when the callback has an owner and the owner is gone.
    bool alive() const;
    // The owner, or null when there is none or it is gone.
    Ref* owner() const;
    // Identity of the owner (stable for the callback's lifetime, never reused
    // while any callback of that owner exists); null when there is no owner.
    const void* ownerKey() const { return _life.get(); }
    FunctionKey functionKey() const { return _function; }
    std::string describe() const;

    friend bool operator==(const Callback& a, const Callback& b) {
        return a._function == b._function && a._life == b._life && a._hasOwner == b._hasOwner;
    }
    friend bool operator!=(const Callback& a, const Callback& b) { return !(a == b); }

    struct Hash {
        std::size_t operator()(const Callback& c) const {
            return std::hash<FunctionKey>()(c._function) * 31u + std::hash<const void*>()(c._life.get());
        }
    };

private:
    static FunctionKey freshKey();

    template <class M>
    struct MemberOf;
    template <class R, class C>
    struct MemberOf<R C::*> {
        using type = C;
    };
    // The member's own class when it is a Ref (a Ref* converts to it); else the object's.
    template <auto Method, class T>
    using KeyClass = std::conditional_t<
        std::is_base_of_v<Ref, typename MemberOf<decltype(Method)>::type>,
        typename MemberOf<decltype(Method)>::type, T>;

    template <class F>
    static Value callAdapted(F& fn, const Value& arg) {
        if constexpr (std::is_invocable_v<F&, const Value&>) {
            using R = std::invoke_result_t<F&, const Value&>;
            if constexpr (std::is_void_v<R>) { fn(arg); return Value(); }
            else return Value(fn(arg));
        } else {
            using R = std::invoke_result_t<F&>;
            if constexpr (std::is_void_v<R>) { fn(); return Value(); }
            else return Value(fn());
        }
    }

    template <auto Method, class T>
    static Value thunk(Ref* self, const Value& arg) {
        T* obj = static_cast<T*>(self);
        if constexpr (std::is_invocable_v<decltype(Method), T*, const Value&>) {
            using R = std::invoke_result_t<decltype(Method), T*, const Value&>;
            if constexpr (std::is_void_v<R>) { (obj->*Method)(arg); return Value(); }
            else return Value((obj->*Method)(arg));
        } else {
            using R = std::invoke_result_t<decltype(Method), T*>;
            if constexpr (std::is_void_v<R>) { (obj->*Method)(); return Value(); }
            else return Value((obj->*Method)());
        }
    }

    std::shared_ptr<RefLife> _life;
    bool _hasOwner = false;
    FunctionKey _function = 0;
    std::string _label;
    std::function<Value(Ref*, const Value&)> _invoke;
};

}  // namespace engine
