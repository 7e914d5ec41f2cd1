#pragma once
// The development server's answers to the counsellor commands (module 26) of
// a logged-in role; the counsellors are the role's DevCounsellors.
// 260000 lists every counsellor held. 260005 {type, num} draws 1 or 5
// counsellors of quality 1 to 3: type 1 for gold at the price list's
// price, type 2 for tael; the reply carries the types drawn and the next
// prices. 260001 {quilty, typeIds} advances six free copies of exactly that
// quality (1 to 4) into a base counsellor of the next quality for the
// CounsellorAdcostConfig stones, each stone short bought for STONE_GOLD
// gold; 260006 {quilty} does so for every six free copies at once, the
// lowest types first, and names each counsellor won. 260002 {typeId}
// raises one free copy along its CounsellorLvConfig step for the step's
// items, those short bought for gold at ITEM_GOLD where the step allows it.
// 260003 {typeids, type} resolves every free copy of the types (type 0) or
// one copy of the one type (type 1) into the type's `resolve` items.
// Counsellors reach the role as 20007 `adviserInfos`, items as 20007 and
// gold or tael as 20002. Refusals change nothing: -1 a bad request, -2 too
// little gold or tael, -3 too few copies, -5 too few items.
#include <cstdint>
#include <map>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"

namespace testsupport {

class DevCounsellors;
class DevTables;

class DevConsigliereRules : public DevModuleRules {
public:
    static constexpr int BAD_REQUEST = -1, PAY_SHORT = -2, TOO_FEW_COPIES = -3, TOO_FEW_ITEMS = -5;
    static constexpr int64_t STONE = 4023, STONE_GOLD = 15, ADVANCE_COPIES = 6;
    // Gold of one item short on an upgrade step that allows buying.
    static const std::map<int64_t, int64_t> ITEM_GOLD;

    explicit DevConsigliereRules(DevTables& tables) : _tables(tables) {}

    std::vector<uint32_t> commands() const override {
        return {260000, 260001, 260002, 260003, 260005, 260006};
    }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

private:
    engine::Value recruit(const engine::Value& request, DevRole& role);
    int advance(const engine::Value& request, DevRole& role, int64_t& won);
    int oneKey(const engine::Value& request, DevRole& role, engine::Value& won);
    int upgrade(const engine::Value& request, DevRole& role);
    int resolve(const engine::Value& request, DevRole& role);
    // Stones for `advances` advances of the quality, those short paid in gold.
    int payStones(int64_t quality, int64_t advances, DevRole& role);
    // A base counsellor (grade 1) of the quality, picked by the role's generator.
    int64_t pick(int64_t quality, DevCounsellors& counsellors);

    DevTables& _tables;
};

}  // namespace testsupport
