/*
 * Delivers queued socket events as one batch, with a separate guarded call for each event that is
 * still current and has a handler.
 */
#include "engine/net/SocketEvents.h"

#include "engine/core/ErrorBoundary.h"

namespace engine {

void deliverSocketEvents(std::vector<SocketEvent>& events, const uint64_t& generation,
                         SocketEventHandlers h, std::string_view what) {
    if (events.empty()) return;
    std::vector<SocketEvent> batch;
    // Swapping empties `events` before the first handler runs, so anything a handler raises waits
    // for the next delivery instead of growing the vector being iterated.
    batch.swap(events);
    const std::string name(what);
    for (SocketEvent& e : batch) {
        // A handler may have connected anew: what is left of the old socket is dropped.
        if (e.generation != generation) continue;
        // An unset handler drops its event.
        switch (e.kind) {
            case SocketEvent::Kind::Open:
                if (h.onOpen) guarded(name + " open", h.onOpen);
                break;
            case SocketEvent::Kind::Message:
                if (h.onMessage) guarded(name + " message", [&] { h.onMessage(e.data); });
                break;
            case SocketEvent::Kind::Close:
                if (h.onClose) guarded(name + " close", h.onClose);
                break;
            case SocketEvent::Kind::Error:
                if (h.onError) guarded(name + " error", [&] { h.onError(e.data); });
                break;
        }
    }
}

}  // namespace engine
