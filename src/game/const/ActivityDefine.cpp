/*
 * Maps an activity id to its screen module through a constant table searched from the top.
 */
#include "game/const/ActivityDefine.h"

#include <array>
#include <utility>

namespace game::ActivityDefine {

std::optional<std::string_view> getModuleName(int activityId) {
    // The size must match the rows: a removed row with 11 left standing would add a pair of 0 and
    // an empty name, and id 0 would then match.
    static constexpr std::array<std::pair<int, std::string_view>, 11> MODULES = {{
        {LIMIT_ACTION_LABA_ID, "PullBarActivityModule"},
        {LIMIT_ACTION_LEGIONSHARE_ID, "ChargeShareModule"},
        {LIMIT_ACTION_GIFTGOLD_ID, "RedPacketModule"},
        {LIMIT_ACTION_VIPBOX_ID, "VipBoxModule"},
        {LIMIT_ACTION_ORDNANCEFORGING_ID, "PartsGodModule"},
        {ACTIVITY_CONDITION_VIP_GO_TYPE, "VipRebateModule"},
        {LIMIT_ACTION_ERERYDAY_ZHUANPAN_ID, "DayTurntableModule"},
        {LIMIT_ACTION_EMPEROR_AWARD_ID, "EmperorAwardModule"},
        {LIMIT_JIANG_BING_ID, "GeneralAndSoldierModule"},
        {SERVER_ACTION_WORLD_BOSS, "WorldBossModule"},
        {SERVER_ACTION_LEGION_WAR, "WarlordsModule"},
    }};
    // Id 105 stops at the fifth row with "PartsGodModule"; 110 matches none and falls through to
    // nullopt.
    for (const auto& [id, module] : MODULES) {
        if (id == activityId) return module;
    }
    return std::nullopt;
}

}  // namespace game::ActivityDefine
