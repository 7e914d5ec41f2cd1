#pragma once
// The engine services that code deep in the node tree reaches without being
// handed them: the texture caches behind Sprite::create, the audio engine,
// the skeleton and armature caches, the text-input focus. They belong to the
// context of a director: each director owns one, and the context of the
// newest director still alive is the current one, which is all that
// Director::current() is. A service made while a director lives joins that
// director's context and leaves it when destroyed; a context dropped first is
// simply not told. Services and directors may go in any order and nothing is
// left pointing at one that is gone. Main thread only.
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

class Director;

class EngineContext {
public:
    // The newest live director's context; null when there is none.
    static EngineContext* current();
    static std::weak_ptr<EngineContext> currentHandle();
    // Every live director's context, oldest first.
    static std::vector<EngineContext*> live();

    // For the director: a context current from now until `close`.
    static std::shared_ptr<EngineContext> open(Director* director);
    static void close(const EngineContext* context);

    Director* director() const { return _director; }

    // The newest instance of a service kind in this context; null when none.
    template <class T>
    T* service() const {
        auto it = _services.find(typeid(T));
        return it == _services.end() || it->second.empty() ? nullptr
                                                           : static_cast<T*>(it->second.back());
    }
    // State the context itself keeps, one of each kind, made when first asked for.
    template <class T>
    T& state() {
        std::shared_ptr<void>& slot = _states[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    explicit EngineContext(Director* director) : _director(director) {}
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

private:
    template <class T>
    friend class ContextMember;
    void add(std::type_index kind, void* service) { _services[kind].push_back(service); }
    void remove(std::type_index kind, void* service);

    Director* _director;
    std::map<std::type_index, std::vector<void*>> _services;
    std::map<std::type_index, std::shared_ptr<void>> _states;
};

// Held by a service: it is in the current context (if any) from its making
// until its destruction.
template <class T>
class ContextMember {
public:
    explicit ContextMember(T* service) : _service(service), _context(EngineContext::currentHandle()) {
        if (auto context = _context.lock()) context->add(typeid(T), service);
    }
    ~ContextMember() {
        if (auto context = _context.lock()) context->remove(typeid(T), _service);
    }
    ContextMember(const ContextMember&) = delete;
    ContextMember& operator=(const ContextMember&) = delete;

    // The newest instance of T in the current context.
    static T* current() {
        EngineContext* context = EngineContext::current();
        return context ? context->service<T>() : nullptr;
    }

private:
    T* _service;
    std::weak_ptr<EngineContext> _context;
};

}  // namespace engine
