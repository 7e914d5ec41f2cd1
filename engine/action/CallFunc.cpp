#include "engine/action/CallFunc.h"

#include "engine/core/ErrorBoundary.h"
#include "engine/scene/Node.h"

namespace engine {

RefPtr<CallFunc> CallFunc::create(Callback callback) {
    return RefPtr<CallFunc>(new CallFunc(std::move(callback)));
}

RefPtr<Action> CallFunc::clone() const { return create(_callback); }

void CallFunc::update(double) {
    if (_callback.empty()) return;
    RefPtr<Node> keep(_target);  // the callback may remove the target from the tree
    Value target(static_cast<const Ref*>(_target));
    guarded("CallFunc", [&] { _callback(target); });
}

}  // namespace engine
