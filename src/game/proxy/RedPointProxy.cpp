/*
 * Derives one badge count for each toolbar slot by reading other proxies. Each check method
 * computes its total afresh and hands it to updateRedPointInfo, the one place where a count is
 * changed and listeners are told. The checks share no intermediate results, so one can run alone
 * when its source changes, or all can run through setToolbarRedPonintInfo. Slot numbers start at
 * 1, while the array behind them starts at 0.
 */
#include "game/proxy/RedPointProxy.h"

#include "game/events/AppEvent.h"
#include "game/manager/access/ActivityAccess.h"
#include "game/manager/access/DungeonAccess.h"
#include "game/manager/access/FriendAccess.h"
#include "game/manager/access/HeroAccess.h"
#include "game/manager/access/LimitExpAccess.h"
#include "game/manager/access/LotteryAccess.h"
#include "game/manager/access/MailAccess.h"
#include "game/manager/access/PartsAccess.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/manager/access/TaskAccess.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;

namespace {

// Teams of this type are left out of the team count in slot 2.
constexpr int64_t FOREIGN_TROOPS = 6;
constexpr int64_t LEGION_GIFT_ACTIVITY = 15;
// The state value of a gift day that adds to slot 12.
constexpr int64_t CLAIMABLE_DAY = 2;

// Entries of a list whose field holds the value.
int64_t countWhere(const Value& list, std::string_view field, int64_t value) {
    int64_t n = 0;
    // The fallback value + 1 can never equal the value looked for, so an entry without the field
    // is not counted. This matters most when looking for 0, as the mail check does.
    for (const Value& entry : list.items()) n += entry[field].asInt(value + 1) == value ? 1 : 0;
    return n;
}

int64_t sumOf(const Value& list, std::string_view field) {
    int64_t n = 0;
    for (const Value& entry : list.items()) n += entry[field].asInt();
    return n;
}

}  // namespace

RedPointProxy::RedPointProxy() : BasicProxy("RedPointProxy") {
    proxyName = std::string(NAME);
    // Gives the slots their type numbers; before this call they are all 0.
    resetAttr();
}

void RedPointProxy::resetAttr() {
    // Counts are cleared without a notification, and _init is left alone, so an exploits tab
    // already opened stays marked as opened.
    for (int slot = 1; slot <= SLOTS; ++slot) _RedPointInfo[slot - 1] = {0, slot};
}

// Each check notifies for itself, so one call can raise up to fourteen updates, or none if no
// count changed.
void RedPointProxy::setToolbarRedPonintInfo() {
    checkDungeonRedPoint();
    checkTeamRedPoint();
    checkTaskRedPoint();
    checkMailRedPoint();
    checkBagRedPoint();
    checkFriendRedPoint();
    lotteryEquipRedPoint();
    checkEquiipRedPoint();
    checkFreeFindBoxRedPoint();
    checkOrdmamceRedPoint();
    checkActivityRedPoint();
    checkThirtyRedPoint();
    checkActivityLimitRedPoint();
    checkArmyBigRewardRedPoint();
}

void RedPointProxy::updateRedPointInfo(int slot, int64_t count) {
    // Slots outside 1 to 14 are ignored, which keeps the index within the array. Leaving on an
    // equal count lets callers recheck as often as they like without waking listeners.
    if (slot < 1 || slot > SLOTS || _RedPointInfo[slot - 1].num == count) return;
    _RedPointInfo[slot - 1].num = count;
    sendNotification(AppEvent::PROXY_REDPOINT_UPDATE, Value::map());
}

void RedPointProxy::checkDungeonRedPoint() {
    int64_t count = 0;
    if (auto* dungeons = proxy<DungeonAccess>()) {
        // Each dungeon is clamped to 0 before adding, so a negative count cannot eat into the
        // other's: -1 and 3 give 3, not 2.
        for (int64_t id : {1, 2}) count += std::max<int64_t>(dungeons->getTimesById(id).asInt(), 0);
    }
    // The expedition proxy's own record takes precedence. Only while that is null, or the proxy
    // absent, are the counts from the role's login data used.
    const Value expedition = [&] {
        auto* limitExp = proxy<LimitExpAccess>();
        return limitExp ? limitExp->getExinfos() : Value();
    }();
    if (!expedition.isNull()) {
        // The expedition adds at most 1, however high its two counts are.
        count += expedition["fightCount"].asInt() != 0 || expedition["backCount"].asInt() != 0 ? 1 : 0;
    } else if (auto* role = proxy<RoleProxy>()) {
        count += role->getlimitExp();
    }
    updateRedPointInfo(1, count);
}

void RedPointProxy::checkTeamRedPoint() {
    int64_t count = 0;
    if (auto* soldiers = proxy<SoldierAccess>()) {
        // Teams and the entries of the bad soldiers list go into one total: three teams, one of
        // them of type 6, plus two list entries give 4.
        for (const Value& team : soldiers->getTaskTeamInfo().items())
            count += team["type"].asInt() != FOREIGN_TROOPS ? 1 : 0;
        count += static_cast<int64_t>(soldiers->getBadSoldiersList().size());
    }
    updateRedPointInfo(2, count);
}

void RedPointProxy::checkTaskRedPoint() {
    int64_t count = 0;
    int64_t exploits = 0;
    if (auto* tasks = proxy<TaskAccess>()) {
        count = countWhere(tasks->getMainTaskList(), "state", 1);
        exploits = tasks->getCont2();
    }
    // Until the exploits tab has been opened once, it draws the player there.
    if (exploits == 0 && !_init) exploits = 1;
    // Two tasks in state 1, no exploits and a tab not yet opened give 3; once setTaskInit(true)
    // has been called, the next check gives 2.
    updateRedPointInfo(3, count + exploits);
}

void RedPointProxy::checkMailRedPoint() {
    auto* mail = proxy<MailAccess>();
    updateRedPointInfo(4, mail ? countWhere(mail->getAllShortData(), "state", 0) : 0);
}

void RedPointProxy::checkBagRedPoint() {
    int64_t count = 0;
    if (auto* items = proxy<ItemProxy>()) {
        // Counts item entries, not quantities: a usable stack of 50 adds 1.
        for (const Value& item : items->getAllItemList().items())
            count += items->isCanUse(item["typeid"].asInt()) ? 1 : 0;
    }
    updateRedPointInfo(5, count);
}

void RedPointProxy::checkFriendRedPoint() {
    int64_t count = 0;
    if (auto* friends = proxy<FriendAccess>()) {
        // The friend proxy works out the state of each record, so the rule for what counts as 0
        // stays there.
        for (const Value& bless : friends->getBlessInfos().items())
            count += friends->getState(bless) == 0 ? 1 : 0;
    }
    updateRedPointInfo(6, count);
}

void RedPointProxy::lotteryEquipRedPoint() {
    auto* lottery = proxy<LotteryAccess>();
    updateRedPointInfo(7, lottery ? sumOf(lottery->getNetInfos(), "freeTimes") : 0);
}

void RedPointProxy::checkEquiipRedPoint() {
    auto* hero = proxy<HeroAccess>();
    // Limited by both sides: five heroes not yet placed with room for two give 2, and free room
    // without heroes gives 0.
    const int64_t count =
        hero ? std::min<int64_t>(static_cast<int64_t>(hero->getUnAddHero().size()), hero->getCanAddCount()) : 0;
    updateRedPointInfo(8, count);
}

void RedPointProxy::checkFreeFindBoxRedPoint() {
    auto* lottery = proxy<LotteryAccess>();
    // Adds up the free tries themselves, so two entries with 1 and 2 times give 3.
    updateRedPointInfo(9, lottery ? sumOf(lottery->getisFreeTanbao(), "times") : 0);
}

void RedPointProxy::checkOrdmamceRedPoint() {
    auto* parts = proxy<PartsAccess>();
    updateRedPointInfo(10, parts ? static_cast<int64_t>(parts->getOrdnanceUnEquipInfos().size()) : 0);
}

void RedPointProxy::checkActivityRedPoint() {
    int64_t count = 0;
    if (auto* activities = proxy<ActivityAccess>()) {
        for (const Value& activity : activities->getActivityInfo().items()) {
            count += countWhere(activity["effectInfos"], "iscanget", 1);
            // Activities with uitype 2 count only through their effectInfos; for the others,
            // buttons of type 2 are added on top.
            if (activity["uitype"].asInt() != 2) count += countWhere(activity["buttons"], "type", 2);
        }
    }
    updateRedPointInfo(11, count);
}

void RedPointProxy::checkThirtyRedPoint() {
    int64_t count = 0;
    auto* role = proxy<RoleProxy>();
    // Without a gift record there is nothing to claim and no free draw.
    if (role && role->getOpenServerData().isMap()) {
        count = countWhere(role->getOpenServerList(), "state", CLAIMABLE_DAY);
        // The free draw adds one to the claimable days: three days in state 2 with allDay at 0
        // give 4.
        if (role->getOpenServerData()["allDay"].asInt() == 0) ++count;
    }
    updateRedPointInfo(12, count);
}

void RedPointProxy::checkActivityLimitRedPoint() {
    int64_t count = 0;
    if (auto* activities = proxy<ActivityAccess>()) {
        count = static_cast<int64_t>(activities->getReturnInfo().size()) +
                countWhere(activities->getLabaXinxi(), "free", 1);
        // The map's values are themselves counts, so they are summed; the return entries add one
        // each, and the laba entries one each where free is 1.
        for (const auto& entry : activities->getAllRedPint().entries()) count += entry.second.asInt();
    }
    updateRedPointInfo(13, count);
}

void RedPointProxy::checkArmyBigRewardRedPoint() {
    int64_t count = 0;
    if (auto* activities = proxy<ActivityAccess>()) {
        const Value gift = activities->getDataById(LEGION_GIFT_ACTIVITY);
        // A null gift record leaves the count at 0, which also clears a badge set earlier.
        if (!gift.isNull()) count = countWhere(gift["buttons"], "type", 2);
    }
    updateRedPointInfo(14, count);
}

}  // namespace game
