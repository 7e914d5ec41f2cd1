#pragma once
// The stacks of the running battle by slot. A later stack on a slot already
// held replaces the earlier one, which is released. finalize releases every
// stack and empties the map; the factory stays usable.
#include <map>
#include <vector>

#include "modules/battle/core/Puppet.h"

namespace battleCore {

class PuppetFactory {
public:
    PuppetFactory() = default;
    ~PuppetFactory() { finalize(); }
    PuppetFactory(const PuppetFactory&) = delete;
    PuppetFactory& operator=(const PuppetFactory&) = delete;

    Puppet* create(Battle& battle, const PuppetRecord& attr, engine::Node* anchor);
    Puppet* getEntity(int index) const;
    const std::map<int, engine::RefPtr<Puppet>>& getEntitys() const { return _entities; }
    std::vector<Puppet*> getEntitysByCamp(int camp) const;
    void finalize();

private:
    std::map<int, engine::RefPtr<Puppet>> _entities;
};

}  // namespace battleCore
