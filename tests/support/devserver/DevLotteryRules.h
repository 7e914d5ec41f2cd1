#pragma once
// The development server's answers to the draws (module 15) of a logged-in
// role; the lottery is the role's DevLottery and the items drawn go into its
// DevGenerals storage. 150000 answers the lottery's kinds (and, until the
// treasure hunts are answered, an empty history). 150001 {type} draws: 1 to 3
// once from that kind, free while it has a free draw and else at its price in
// gold, 4 nine times from kind 3 at nine times its price (never free). A draw
// of kind 1 brings quality 1 or 2, of kind 2 quality 2 or 3, of kind 3
// quality 3 to 5, and every SURE_AFTER-th draw of kind 3 without a top
// quality item brings one. The reply carries {type, equips (WarriorsConfig
// ids), equipLotterInfos}; the items reach the role as 20007 `equipinfos`,
// the gold as 20002. 150001 without a type is the special hunt's history,
// empty. Refusals change nothing: -1 an unknown type, -2 too little gold, -4
// a storage without room for the draw.
#include <cstdint>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"

namespace testsupport {

class DevLottery;
class DevTables;

class DevLotteryRules : public DevModuleRules {
public:
    static constexpr int BAD_REQUEST = -1, GOLD_SHORT = -2, STORAGE_FULL = -4;
    static constexpr int64_t MULTI_DRAW = 4, MULTI_COUNT = 9;

    explicit DevLotteryRules(DevTables& tables) : _tables(tables) {}

    std::vector<uint32_t> commands() const override { return {150000, 150001}; }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

private:
    engine::Value draw(const DevCall& call, DevRole& role);
    // One equipment type of the kind; `sure` brings a top quality one.
    int64_t drawOne(int kind, bool sure, DevLottery& lottery);

    DevTables& _tables;
};

}  // namespace testsupport
