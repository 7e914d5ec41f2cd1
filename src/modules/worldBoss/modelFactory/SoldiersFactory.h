#pragma once
// One troop of soldier figures for a run of the world boss stage: the
// figures of a model group (ModelGroConfig: `num` figures of the group's own
// model, placed by its formation's places in ZhenfaConfig, the first row in
// key order of each place), mirrored to face right. It measures itself for
// the name and mark that float over it, and hands its figures back to the
// model pool when released. A group with no ModelGroConfig row makes no
// figure: the troop is empty and measures 0.
#include <vector>

#include "component/SpineModel.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace component {
struct UiServices;
}

namespace game {

class SoldiersFactory {
public:
    explicit SoldiersFactory(component::UiServices& services) : _services(services) {}
    ~SoldiersFactory() { destory(); }
    SoldiersFactory(const SoldiersFactory&) = delete;
    SoldiersFactory& operator=(const SoldiersFactory&) = delete;

    void create(engine::Node* parent, int groupId);
    // On every figure; the completion runs once, for the first figure.
    void runAction(const std::string& name, bool loop, const engine::Callback& onComplete = {});
    // The higher of 0 and the highest figure's y, plus the first figure's height.
    double getMaxHeight() const;
    // The lower of 0 and the lowest figure's y.
    double getMinHeight() const;
    // The mean x of the figures.
    double getPosX() const { return _center; }
    void destory();
    const std::vector<engine::RefPtr<component::SpineModel>>& figures() const { return _modelQueue; }

private:
    component::UiServices& _services;
    std::vector<engine::RefPtr<component::SpineModel>> _modelQueue;
    double _center = 0;
};

}  // namespace game
