#pragma once
// Reference counting, weak liveness and the per-kind live-object count.
//
// Nodes are shared (a parent holds its children); other objects (modules,
// proxies, states) have one owner but still derive from Ref so that callbacks
// and Value objects can hold them weakly and tell when they are gone.
// Dropping the last strong reference does not delete at once: the object goes
// to the graveyard, which the director empties once per frame, so an object
// released inside a callback stays valid until that callback has returned.
// Counts are not atomic: references are taken and dropped on the main thread
// only (a worker hands its result to the MainQueue, not a RefPtr).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Ref;

// A token that outlives its Ref and tells whether the Ref still exists.
struct RefLife {
    Ref* object = nullptr;  // null once the Ref is destroyed
};

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // Nodes and sprites are made and freed by the thousand: their memory is
    // recycled through a BlockPool instead of going back to the system's
    // allocator at every free.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    void retain() const { ++_refs; }
    // Hands the object to the graveyard when the count reaches zero.
    void release() const;
    int referenceCount() const { return _refs; }

    // Weak liveness token shared by callbacks and Value objects. Made when
    // first asked for: most nodes are never held weakly, and a token each
    // would cost them an allocation and, when they are freed, a cache miss.
    const std::shared_ptr<RefLife>& life() const {
        if (!_life) _life = std::make_shared<RefLife>(RefLife{const_cast<Ref*>(this)});
        return _life;
    }

    // The kind this object is counted under (its class's name).
    const std::string& liveKind() const { return _live->first; }

    // The engine's registries keyed by object (schedules, actions, touch
    // listeners) note each object they index, for good: pausing, stopping or
    // freeing one that none of them ever held then looks nothing up, which
    // is most nodes.
    enum Registry : std::uint8_t { SCHEDULES = 1, ACTIONS = 2, TOUCH_LISTENERS = 4 };
    void noteRegisteredIn(Registry r) const { _registries |= r; }
    bool mayBeRegisteredIn(Registry r) const { return (_registries & r) != 0; }

protected:
    // `kind` names the class for the live-object count ("Node", "Sprite", "BagModule").
    explicit Ref(std::string kind);
    virtual ~Ref();

private:
    friend class Graveyard;
    mutable int _refs = 0;
    mutable bool _buried = false;  // waiting in the graveyard
    mutable std::uint8_t _registries = 0;
    mutable std::shared_ptr<RefLife> _life;
    // The kind's entry in the live-object counts: found once, when the object
    // is made, so that freeing it is a decrement.
    std::pair<const std::string, std::size_t>* _live;
};

// Objects released during a frame are freed here, at the frame's graveyard phase.
class Graveyard {
public:
    // Deletes everything buried so far, including what those deletions bury.
    static void sweep();
    static std::size_t pending();
    static void bury(const Ref* ref);
};

// Live-object counts per kind, for tests that assert a torn-down game leaks nothing.
namespace live {
std::size_t count(const std::string& kind);
std::size_t total();
std::vector<std::pair<std::string, std::size_t>> snapshot();  // kinds with a non-zero count
}  // namespace live

// Intrusive strong pointer.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : _p(p) {
        if (_p) _p->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o._p) {}
    RefPtr(RefPtr&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(static_cast<T*>(o.get())) {}
    ~RefPtr() {
        if (_p) _p->release();
    }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(_p, o._p);
        return *this;
    }

    T* get() const { return _p; }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    explicit operator bool() const { return _p != nullptr; }
    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a._p == b._p; }
    friend bool operator==(const RefPtr& a, const T* b) { return a._p == b; }

private:
    T* _p = nullptr;
};

template <class T, class... Args>
RefPtr<T> make(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

// Weak pointer built on the liveness token.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(const T* p) : _life(p ? p->life() : nullptr) {}
    T* get() const { return _life && _life->object ? static_cast<T*>(_life->object) : nullptr; }
    RefPtr<T> lock() const { return RefPtr<T>(get()); }
    bool expired() const { return get() == nullptr; }

private:
    std::shared_ptr<RefLife> _life;
};

}  // namespace engine
