#include "engine/host/Host.h"

#include <utility>

#include "engine/core/ErrorBoundary.h"

namespace engine {

const char* platformName(Platform p) {
    switch (p) {
        case Platform::Desktop: return "desktop";
        case Platform::Android: return "android";
        case Platform::Ios: return "ios";
    }
    return "desktop";
}

void Host::setNativeHandler(NativeEvent event, Callback handler) {
    _handlers[static_cast<std::size_t>(event)] = std::move(handler);
}

void Host::raise(NativeEvent event, const Value& data) {
    // A copy, so that a handler replacing itself does not destroy what runs.
    Callback handler = _handlers[static_cast<std::size_t>(event)];
    if (handler.empty()) return;
    guarded("native callback", [&] { handler(data); });
}

}  // namespace engine
