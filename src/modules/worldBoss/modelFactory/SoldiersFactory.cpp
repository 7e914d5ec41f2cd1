/*
 * Builds and drives a group of figures that act as one. create looks up the group, sets one figure
 * on each place of its formation and works out the mean x; runAction then plays the same animation
 * on all of them. The queue holds the figures until destory, which create also calls first, so a
 * second create replaces the troop instead of adding to it.
 */
#include "modules/worldBoss/modelFactory/SoldiersFactory.h"

#include <algorithm>

#include "component/UiServices.h"
#include "game/manager/ConfigDataManager.h"

namespace game {

namespace {

constexpr double FACING_RIGHT = -1;

}  // namespace

void SoldiersFactory::create(engine::Node* parent, int groupId) {
    destory();
    const ConfigRow group = _services.configData.getConfigById("ModelGroConfig", engine::Value(groupId));
    if (!group) return;
    const int64_t count = group["num"].asInt();
    const int64_t formation = group["formationID"].asInt();
    double sumX = 0;
    for (int64_t eye = 1; eye <= count; ++eye) {
        // Places are numbered from 1. A place missing from the formation puts its figure at (0,
        // 0), and that figure still counts in the mean.
        const ConfigRow place =
            _services.configData.getInfoFindByTwoKey("ZhenfaConfig", "type", engine::Value(formation), "eye",
                                                     engine::Value(eye));
        const double x = place ? place["x"].asReal() : 0;
        const double y = place ? place["y"].asReal() : 0;
        auto figure = engine::make<component::SpineModel>(_services.spineModels, groupId, parent);
        figure->setDirection(FACING_RIGHT);
        figure->setPosition(x, y);
        sumX += x;
        _modelQueue.push_back(figure);
    }
    // Figures at x 0, 30 and 90 give a centre of 40. With no figures the division is skipped and
    // the 0 set by destory stays.
    if (!_modelQueue.empty()) _center = sumX / static_cast<double>(_modelQueue.size());
}

void SoldiersFactory::runAction(const std::string& name, bool loop, const engine::Callback& onComplete) {
    bool first = true;
    for (const auto& figure : _modelQueue) {
        // Only the first figure carries the callback; otherwise a troop of five would report
        // completion five times.
        figure->playAnimation(name, loop, first ? onComplete : engine::Callback());
        first = false;
    }
}

double SoldiersFactory::getMaxHeight() const {
    if (_modelQueue.empty()) return 0;
    double top = 0;
    for (const auto& figure : _modelQueue) top = std::max(top, figure->getPosition().y);
    // Figures at y 20 and 50 with a first figure 100 high give 150.
    return top + _modelQueue.front()->getContentSize().height;
}

double SoldiersFactory::getMinHeight() const {
    double bottom = 0;
    for (const auto& figure : _modelQueue) bottom = std::min(bottom, figure->getPosition().y);
    return bottom;
}

void SoldiersFactory::destory() {
    // Figures are finalized while the queue still holds them, and the references are dropped only
    // afterwards.
    for (const auto& figure : _modelQueue) {
        figure->finalize();
        // A figure whose model could not be read keeps its root: take it off too.
        if (engine::Node* root = figure->getRootNode()) root->removeFromParent();
    }
    _modelQueue.clear();
    _center = 0;
}

}  // namespace game
