#pragma once
// The development server's answers to the world map's own requests (module
// 8) on the world DevWorldMap generates: 80000 {x, y} the tiles around a tile
// (the window the map asks for), 80015 {x, y} the cities and resource points
// near it, 80012 {x, y} the march time from the role's city, 80002 {x, y,
// type} the spy price of a city or a resource point (type 1: SPY_GOLD_PER_LEVEL
// gold a level) and the report bought for it (type 2: the gold is spent and
// the report is a mail id; the mailbox comes later), and 80005 {x, y} moving
// the city: refused on a tile that is not free, it spends an item 3311 when
// held or else MOVE_GOLD gold, calls every team home and pushes 20014 and
// the bandit camps around the new tile (340002). The
// teams' commands (80001, 80004, 80013) are DevMarches'. When a city appears
// on or leaves a tile, every other role whose last 80000 window holds the
// tile hears 80016.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"

namespace testsupport {

class DevWorldRules : public DevModuleRules {
public:
    static constexpr int SEARCH_RADIUS = 15;
    static constexpr std::size_t SEARCH_LIMIT = 30;
    static constexpr int64_t SPY_GOLD_PER_LEVEL = 2;
    static constexpr int64_t MOVE_GOLD = 200;
    static constexpr int MOVE_ITEM = 3311;
    static constexpr int NOTHING_THERE = 1, NOT_FREE = 1, NO_GOLD = 4;

    explicit DevWorldRules(const DevServices& services);

    std::vector<uint32_t> commands() const override {
        return {80000, 80001, 80002, 80004, 80005, 80012, 80013, 80015};
    }
    std::optional<engine::Value> answer(const DevCall& call) override;
    // Tells the roles that look at the tile, all but `except`, that it changed.
    void tileChanged(std::pair<int64_t, int64_t> tile, const std::string& except);

private:
    engine::Value tiles(const engine::Value& request, DevRole& role);
    engine::Value spy(const engine::Value& request, DevRole& role);
    engine::Value move(const engine::Value& request, DevRole& role, double now);

    DevServices _services;
    // The centre of each account's last 80000.
    std::map<std::string, std::pair<int64_t, int64_t>> _views;
    uint64_t _lastMailId = 0;
};

}  // namespace testsupport
