#pragma once
// The base of the city's fixtures over a real Game: the shipped tables and
// layouts with the real role and building proxies. login() runs the building
// store's login sync on the records given and attrs() sets the role's
// attributes. The records come from CityRecords.h.
#include <map>
#include <string>
#include <vector>

#include "CityRecords.h"
#include "EntryFixture.h"
#include "framework/module/BasicProxy.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/RoleProxy.h"
#include "support/TestPaths.h"

namespace entrytest {

using engine::Value;

class BuildingStoreFixture : public EntryFixture {
public:
    BuildingStoreFixture() {
        addProxy<game::RoleProxy>("Role");
        addProxy<game::BuildingProxy>("Building");
    }
    // A fixture's stand-ins may point into its members: the game ends first.
    ~BuildingStoreFixture() override {
        if (game) endGame();
    }

    void login(const std::vector<Value>& records) {
        buildings().syncNetRecv(20000, buildingSync(records));
        buildings().afterInitSyncData();
    }
    void attrs(const std::map<int, int64_t>& values) {
        role().setRoleAttrInfos(attributeList(values));
    }

    template <class P>
    P& proxy(const char* key) {
        return *dynamic_cast<P*>(game->getProxy(key));
    }
    game::RoleProxy& role() { return proxy<game::RoleProxy>("Role"); }
    game::BuildingProxy& buildings() { return proxy<game::BuildingProxy>("Building"); }

protected:
    // The stand-in screens' layouts live among the tests' own.
    void withTestLayouts() {
        files.setSearchPaths({testsupport::binaryDir() + "/generated-res",
                              testsupport::sourceDir() + "/res",
                              testsupport::sourceDir() + "/tests/data/ui"});
    }
    template <class P>
    void addProxy(const char* key) {
        setup.proxies[key] = [] {
            return engine::RefPtr<framework::BasicProxy>(engine::make<P>());
        };
    }
};

}  // namespace entrytest
