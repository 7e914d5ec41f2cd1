#pragma once
// Base of the input listeners. A listener is attached to a node: it hears
// events only while the node is in the running scene, and it is removed when
// the node is cleaned up or freed. A listener added with a fixed priority has
// no node: it hears events until it is removed. Handlers run through the
// error boundary.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    void setEnabled(bool on) { _enabled = on; }
    bool isEnabled() const { return _enabled; }
    // The node it is attached to, or null once that is gone.
    Node* getNode() const { return _node.get(); }

protected:
    explicit EventListener(std::string kind) : Ref(std::move(kind)) {}

private:
    friend class TouchDispatcher;
    WeakRef<Node> _node;
    const Node* _indexedUnder = nullptr;  // the dispatcher's key for `_node`
    std::size_t _slot = 0;                // where the dispatcher holds it
    bool _enabled = true;
    bool _registered = false;
    uint64_t _seq = 0;
    int _fixedPriority = 0;  // 0: ordered by its node in the scene graph
};

}  // namespace engine
