/*
 * Keeps a widget alive by a reference to itself until release, which its root's cleanup event can
 * bring about through the close callback.
 */
#include "component/SelfHold.h"

namespace component {

void SelfHold::closeWithTree(engine::Node* root, const engine::Callback& close) {
    if (!root || !_widget) return;
    _root = root;
    root->setSceneEventHandler(engine::Callback::bind(
        _widget.get(),
        [close](const engine::Value& event) {
            if (event.asText() == "cleanup") close();
        },
        "SelfHold cleanup"));
}

void SelfHold::release() {
    if (engine::Node* root = _root.get()) root->setSceneEventHandler({});
    _root = {};
    // Comes last, since dropping this reference may free the widget and whatever it owns.
    _widget = nullptr;
}

}  // namespace component
