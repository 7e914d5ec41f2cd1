#pragma once
// What a panel that opens the ordnance pop-ups does with their buttons. Each
// handler gets the record the pop-up was opened with; a host overrides the
// actions it offers, and a pop-up over a panel that is no host offers none.
#include "engine/core/Value.h"

namespace component {

class WatchOrdnanceHost {
public:
    virtual ~WatchOrdnanceHost() = default;
    // The part pop-up: resolve, strengthen, remould, take off, wear, evolve.
    virtual void onPartTouchHandler(const engine::Value& /*record*/) {}
    virtual void onStrengthTouchHandler(const engine::Value& /*record*/) {}
    virtual void onReformTouchHandler(const engine::Value& /*record*/) {}
    virtual void onWearTouchHandler(const engine::Value& /*record*/) {}
    virtual void onEquipTouchHandler(const engine::Value& /*record*/) {}
    virtual void onEvolveTouchHandler(const engine::Value& /*record*/) {}
    // The piece pop-up: resolve, compound, get more.
    virtual void onResolveTouchHandler(const engine::Value& /*record*/) {}
    virtual void onCompoundTouchHandler(const engine::Value& /*record*/) {}
    virtual void onGetTouchHandler(const engine::Value& /*record*/) {}
};

}  // namespace component
