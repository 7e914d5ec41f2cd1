#pragma once
// The city over the real troops' store (instead of the city's stand-in),
// with a hero stand-in whose formations a test sets. own() merges soldier
// records as a reward push would; tapSoldier() taps a soldier as the map's
// tap test does.
#include <filesystem>
#include <fstream>

#include "CityFixture.h"
#include "game/proxy/SoldierProxy.h"

namespace entrytest {

struct SoldierCityFixture : CityFixture {
    SoldierCityFixture() {
        setup.proxies["Soldier"] = [] {
            return engine::RefPtr<framework::BasicProxy>(engine::make<game::SoldierProxy>());
        };
        setup.proxies["Hero"] = [this] {
            auto proxy = engine::make<modulestest::FakeHero>(calls);
            heroPtr = proxy.get();
            return engine::RefPtr<framework::BasicProxy>(proxy);
        };
    }
    game::SoldierProxy& soldiers() {
        return *dynamic_cast<game::SoldierProxy*>(game->getProxy("Soldier"));
    }
    void own(std::initializer_list<std::pair<int64_t, int64_t>> counts) {
        Value list = Value::list();
        for (auto [type, num] : counts) list.push(Value::map({{"typeid", type}, {"num", num}}));
        soldiers().updateSoldiersList(list);
    }
    // A soldier tapped on the city map: the map's tap test hands the node over.
    void tapSoldier(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        auto* area = dynamic_cast<engine::Widget*>(node->getChildByName("touchPanel"));
        ASSERT_NE(area, nullptr);
        engine::Callback tapped = panel().getSceneMap()->getTouchCallback(area);
        ASSERT_TRUE(tapped) << "the soldier is not on the map's tap test";
        tapped(Value::list({Value(static_cast<const engine::Ref*>(node))}));
        step(0.1);
    }
    // One formation for archers of the first grade, hit points +40, attack +2,
    // in front of the shipped formation rows.
    void shipArcherFormation() {
        const auto overlay = temp.path() / "formations";
        std::filesystem::create_directories(overlay / "excelConfig");
        std::ofstream(overlay / "excelConfig" / "FormationLvConfig.json")
            << R"({"columns": ["ID", "FormationID", "lv", "ArmKinds", "ArmGrada", "property"],
                  "rows": [[1, 1, 101, 1, 4, "[1]", "[[1,40],[3,2]]"]]})";
        files.addSearchPath(overlay.string(), true);
        heroPtr->formations = Value::map({{"101", 1}});
    }
    modulestest::FakeHero* heroPtr = nullptr;
};

}  // namespace entrytest
