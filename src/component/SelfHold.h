#pragma once
// The hold an open widget keeps on itself, so that the screen that opened it
// needs no reference to it. The hold ends when the widget closes, or when the
// tree its root stands in is cleaned up for good (its scene ends with the
// state, its layer is emptied): a widget left open then closes and goes with
// its scene instead of outliving it.
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace component {

class SelfHold {
public:
    void hold(engine::Ref* widget) { _widget = widget; }
    // While held, a cleanup of `root` runs `close`, which ends the hold. The
    // root is the widget's own, so its scene-event handler is free.
    void closeWithTree(engine::Node* root, const engine::Callback& close);
    // Lets the widget go (freed once nothing else holds it); its root stops
    // watching, so a removal that cleans it up does not close it again.
    void release();
    bool held() const { return _widget != nullptr; }

private:
    engine::RefPtr<engine::Ref> _widget;
    engine::WeakRef<engine::Node> _root;
};

}  // namespace component
