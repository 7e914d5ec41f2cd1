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
//
// The treasure hunts (DevTreasure, the histories shared in the world): 150000
// and 150001 without a type answer the normal and the special hunt's history
// with the tickets held. 150002 {type, num} hunts once, free while the kind
// has a free hunt and else for a ticket, or ten times for ten tickets; the
// finds go into the bag (20007) and the history. 150003 {type, num} buys
// tickets at the kind's `goldprice` (20002). The hero hunt: 150004 its state,
// 150005 starts it (the first ever free, then a ticket or `goldprice` gold),
// 150006 deals anew (4 times, before any card is opened), 150007 {index}
// opens a card (the first free, the n-th for `getneed`'s tickets or
// goldprice * 2^(n-1) gold, 5 at most), 150008 saves and closes it. Refusals:
// -3 too few tickets, -5 a hero hunt already open, -6 none open.
#include <cstdint>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"

namespace testsupport {

class DevLottery;
class DevTables;
class DevTreasure;
class DevWorld;

class DevLotteryRules : public DevModuleRules {
public:
    static constexpr int BAD_REQUEST = -1, GOLD_SHORT = -2, TOKENS_SHORT = -3, STORAGE_FULL = -4, HUNT_OPEN = -5,
                         NO_HUNT = -6;
    static constexpr int64_t MULTI_DRAW = 4, MULTI_COUNT = 9;

    DevLotteryRules(DevTables& tables, DevWorld& world);

    std::vector<uint32_t> commands() const override {
        return {150000, 150001, 150002, 150003, 150004, 150005, 150006, 150007, 150008};
    }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

private:
    engine::Value draw(const DevCall& call, DevRole& role);
    // One equipment type of the kind; `sure` brings a top quality one.
    int64_t drawOne(int kind, bool sure, DevLottery& lottery);
    engine::Value hunt(const DevCall& call, DevRole& role);
    engine::Value buy(const DevCall& call, DevRole& role);
    engine::Value hero(const DevCall& call, DevRole& role);
    static engine::Value find(const std::vector<int64_t>& pool, DevTreasure& treasure);
    static engine::Value nineCards(DevTreasure& treasure);
    // The ticket item of a treasure hunt kind.
    static int ticketOf(DevTables& tables, int64_t kind);
    // Into the bag and the hunt's history.
    void giveFind(DevRole& role, const engine::Value& reward, int hunt);

    DevTables& _tables;
    DevWorld& _world;
};

}  // namespace testsupport
