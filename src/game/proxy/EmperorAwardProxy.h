#pragma once
// The emperor award ("EmperorAward"): per award activity the tiers claimed
// today and the candidates picked for each claimed choice tier, from the
// role data's kindreward list, and the picks the player has made but not
// yet claimed, by tier. The screen sends the claim (230023) itself and hands
// a successful reply to setHasgetIds. The daily reset empties claims, picks
// and today's recharge. The current activity is a copy of the one the
// activity centre opened last.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"

namespace game {

class EmperorAwardProxy : public framework::BasicProxy {
public:
    static constexpr std::string_view NAME = GameProxys::EmperorAward;

    EmperorAwardProxy() : BasicProxy("EmperorAwardProxy") { proxyName = std::string(NAME); }

    void initSyncData(const engine::Value& roleData) override;
    void resetCountSyncData() override;
    void resetAttr() override;

    void updateCurActivityData();
    const engine::Value& getCurActivityData() const { return _curActivityData; }
    int64_t getEffectId() const { return _curActivityData["effectId"].asInt(); }
    int64_t getActivityId() const { return _activityId; }
    std::string getAwardTime() const;
    int64_t getChargeValue() const;
    int64_t getVipLevel() const;

    // The current activity's claimed tiers; an empty list without its record.
    engine::Value getHasgetIds() const;
    // Records a claim. An activity the login data did not name gets a record,
    // so that its claim shows until the next login too.
    void setHasgetIds(const engine::Value& id, const engine::Value& choiceIds);
    // The picks recorded with the claim of tier `id`; null when it has none.
    engine::Value getChoiceIdsByid(const engine::Value& id) const;
    // An empty list is not stored.
    void setChooseGetIDs(const engine::Value& ids, int64_t id);
    // The stored picks of tier `id`; null when none.
    engine::Value getChooseGetIDs(int64_t id) const;

    const engine::Value& getKindrewards() const { return _kindrewards; }

private:
    engine::Value currentRecord() const;

    engine::Value _kindrewards = engine::Value::list();
    std::map<int64_t, engine::Value> _chooseGetIDs;
    engine::Value _curActivityData;
    int64_t _activityId = 0;
};

}  // namespace game
