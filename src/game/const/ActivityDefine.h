#pragma once
// Kinds of timed activities: from 101 the `uitype` of a limited activity, from
// 201 the `activityType` of a battle activity; each opens its own screen module.
#include <optional>
#include <string_view>

namespace game::ActivityDefine {

inline constexpr int LIMIT_ACTION_LABA_ID = 101;
inline constexpr int LIMIT_ACTION_LEGIONSHARE_ID = 102;
inline constexpr int LIMIT_ACTION_GIFTGOLD_ID = 103;
inline constexpr int LIMIT_ACTION_VIPBOX_ID = 104;
inline constexpr int LIMIT_ACTION_ORDNANCEFORGING_ID = 105;
inline constexpr int ACTIVITY_CONDITION_VIP_GO_TYPE = 106;
inline constexpr int LIMIT_ACTION_ERERYDAY_ZHUANPAN_ID = 107;
inline constexpr int LIMIT_ACTION_EMPEROR_AWARD_ID = 108;
inline constexpr int LIMIT_JIANG_BING_ID = 109;
inline constexpr int SERVER_ACTION_WORLD_BOSS = 201;
inline constexpr int SERVER_ACTION_LEGION_WAR = 202;

// The screen module shown for an activity id; nothing for an id without one.
std::optional<std::string_view> getModuleName(int activityId);

}  // namespace game::ActivityDefine
