#pragma once
// The per-object dispatcher that views derive from: listeners by event name,
// called in registration order. A dispatch works on the list as it was when
// the dispatch began, so listeners added during it wait for the next one and
// listeners removed during it are still called in it.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace framework {

class EventDispatcher : public engine::Ref {
public:
    // Drops every listener; the dispatcher is not used afterwards.
    virtual void finalize();

    // False (and a warning) when an equal listener is registered for the name.
    bool addEventListener(const std::string& eventName, const engine::Callback& listener);
    // Removes the first equal listener; false when there is none.
    bool removeEventListener(const std::string& eventName, const engine::Callback& listener);
    void dispatchEvent(const std::string& eventName, const engine::Value& data = engine::Value());

protected:
    // `kind` names the derived class for the live-object count.
    explicit EventDispatcher(std::string kind = "EventDispatcher") : Ref(std::move(kind)) {}
    ~EventDispatcher() override = default;

private:
    std::unordered_map<std::string, std::vector<engine::Callback>> _listeners;
};

}  // namespace framework
