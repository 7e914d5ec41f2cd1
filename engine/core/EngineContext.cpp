/*
 * Keeps the open contexts in a list whose last entry is the current one. Closing the last makes
 * the one before it current; closing an earlier one leaves the current one as it is.
 */
#include "engine/core/EngineContext.h"

#include <algorithm>

namespace engine {

namespace {

// The contexts of the live directors, oldest first: the one global of the engine.
std::vector<std::shared_ptr<EngineContext>>& liveContexts() {
    static std::vector<std::shared_ptr<EngineContext>> contexts;
    return contexts;
}

}  // namespace

EngineContext* EngineContext::current() {
    auto& live = liveContexts();
    return live.empty() ? nullptr : live.back().get();
}

// Weak, so a holder does not keep the context alive and finds out through lock() that it is gone.
std::weak_ptr<EngineContext> EngineContext::currentHandle() {
    auto& live = liveContexts();
    return live.empty() ? std::weak_ptr<EngineContext>() : live.back();
}

std::vector<EngineContext*> EngineContext::live() {
    std::vector<EngineContext*> contexts;
    for (const auto& c : liveContexts()) contexts.push_back(c.get());
    return contexts;
}

std::shared_ptr<EngineContext> EngineContext::open(Director* director) {
    auto context = std::make_shared<EngineContext>(director);
    liveContexts().push_back(context);
    return context;
}

void EngineContext::close(const EngineContext* context) {
    std::erase_if(liveContexts(), [context](const auto& c) { return c.get() == context; });
}

void EngineContext::remove(std::type_index kind, void* service) {
    auto it = _services.find(kind);
    if (it == _services.end()) return;
    // Erased by address, not popped from the end, so services may leave in any order.
    std::erase(it->second, service);
}

}  // namespace engine
