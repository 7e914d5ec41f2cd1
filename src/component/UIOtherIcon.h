#pragma once
// A prize of the pull-bar activity from the activity's own picture folder,
// drawn straight into its container, which every update clears first.
// Record: {typeid (picture number), color (quality), num (optional count)}.
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/scene/Node.h"

namespace component {

struct UiServices;

class UIOtherIcon : public engine::Ref {
public:
    UIOtherIcon(UiServices& services, engine::Node* container, const engine::Value& record);

    void updateData(const engine::Value& record);
    void updateIconNum(int64_t count, int quality);

private:
    UiServices& _services;
    engine::WeakRef<engine::Node> _container;
};

}  // namespace component
