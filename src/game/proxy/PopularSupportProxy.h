#pragma once
// Popular support ("PopularSupport"): the three reward cards the server
// offers and the day's refresh count, from the role data (supportReward,
// actorInfo.supportRefresh). The store sends the refresh (20600) and the
// claim (20601) and keeps no reply handler: the screen hears the replies and
// applies them here. The daily reset starts the refresh count again and
// tops the support points up to their daily cap.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"

namespace game {

class PopularSupportProxy : public framework::BasicProxy {
public:
    static constexpr std::string_view NAME = GameProxys::PopularSupport;
    static constexpr int MODULE = 2;
    static constexpr int DESCRIPTION_TEXT = 70101;

    struct RefreshTimes {
        int64_t left = 0;   // free refreshes left; below 0 once paid ones were made
        int64_t price = 0;  // the step of the paid refresh's price
        std::string description;
    };

    PopularSupportProxy() : BasicProxy("PopularSupportProxy") { proxyName = std::string(NAME); }

    void initSyncData(const engine::Value& roleData) override;
    void resetCountSyncData() override;
    void resetAttr() override;

    // From the PopularsupportConfig row of the player's military rank.
    RefreshTimes getRefreshTimes() const;
    const engine::Value& getInfos() const { return _supportReward; }
    int64_t getRefreshCount() const { return _refreshTimes; }
    void addRefreshTimes() { ++_refreshTimes; }
    void updateSupportReward(const engine::Value& cards);
    // The card with that id is replaced in its place, which is remembered.
    void updateSupportGetReward(const engine::Value& card, const engine::Value& id);
    // The remembered place, 1 to 3; 0 before any claim.
    int64_t getIndex() const { return _index; }

    void onTriggerNet20600Req() { syncNetReq(MODULE, 20600, engine::Value::map()); }
    void onTriggerNet20601Req(const engine::Value& id) {
        syncNetReq(MODULE, 20601, engine::Value::map({{"id", id}}));
    }

private:
    engine::Value _supportReward = engine::Value::list();
    int64_t _refreshTimes = 0;
    int64_t _index = 0;
};

}  // namespace game
