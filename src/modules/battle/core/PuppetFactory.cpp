/*
 * Keeps at most one stack per slot number and hands out plain pointers; the map's own reference to
 * a stack goes when its slot is created again or finalize runs.
 */
#include "modules/battle/core/PuppetFactory.h"

namespace battleCore {

Puppet* PuppetFactory::create(Battle& battle, const PuppetRecord& attr, engine::Node* anchor) {
    engine::RefPtr<Puppet>& held = _entities[attr.index];
    if (held) held->finalize();
    held = engine::make<Puppet>(battle, attr, anchor);
    return held.get();
}

Puppet* PuppetFactory::getEntity(int index) const {
    auto found = _entities.find(index);
    return found == _entities.end() ? nullptr : found->second.get();
}

std::vector<Puppet*> PuppetFactory::getEntitysByCamp(int camp) const {
    std::vector<Puppet*> stacks;
    for (const auto& [index, puppet] : _entities) {
        if (puppet->getCamp() == camp) stacks.push_back(puppet.get());
    }
    return stacks;
}

void PuppetFactory::finalize() {
    // Swapped out first, so that the map is already empty while the stacks' finalize calls run,
    // and a create made from inside one cannot disturb the loop.
    std::map<int, engine::RefPtr<Puppet>> released;
    released.swap(_entities);
    for (auto& [index, puppet] : released) puppet->finalize();
}

}  // namespace battleCore
