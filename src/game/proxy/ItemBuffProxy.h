#pragma once
// The timed bonuses that used items grant ("ItemBuff"), each counted down
// until the server is asked whether it has ended (command 90002).
//
// A buff is keyed by its kind and attribute ("key_buff_" followed by `type`,
// "_" and `powerId`; without the separator kind 1 on attribute 11 and kind 11
// on attribute 1 would share a key): two items granting the same bonus share one entry and one
// countdown, and a later grant replaces the earlier record. A record without
// `type` or `powerId` has no key and is ignored. A new role data and logout
// empty the map first, so no stale buff reads as ended.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"

namespace game {

class ItemBuffProxy : public framework::BasicProxy {
public:
    static constexpr std::string_view NAME = GameProxys::ItemBuff;

    static constexpr const char* KEY_PREFIX = "key_buff_";
    enum Mode { REPLACE = 1, REMAIN_TIME = 2 };

    ItemBuffProxy();

    void initSyncData(const engine::Value& roleData) override;
    void resetAttr() override;

    static std::optional<std::string> getKey(const engine::Value& itemId, const engine::Value& type,
                                             const engine::Value& powerId);
    engine::Value getBuffsByItem(const engine::Value& record) const;
    // `value`: a buff record, a number of seconds, or null.
    void updateItemBuffInfo(int mode, const engine::Value& named, const engine::Value& value);
    void updateItemBuffTime(const engine::Value& type, const engine::Value& powerId,
                            const std::optional<std::string>& key, int64_t seconds);
    void remainTimeCompleteCall(const engine::Value& list);
    void onTriggerNet90002Req(const engine::Value& record);
    void onTriggerNet90002Resp(const engine::Value& data);
    void onTriggerNet90003Resp(const engine::Value& data);
    // Buff key -> buff record.
    const std::map<std::string, engine::Value>& getItemBuffInfos() const { return _itemBuffMap; }
    std::optional<std::string> getTimeKeyByMore(const engine::Value& itemId, const engine::Value& type,
                                                const engine::Value& powerId) const;
    int64_t getBuffRemainTimeByMore(const engine::Value& itemId, const engine::Value& type,
                                    const engine::Value& powerId) const;

private:
    void removeBuff(const engine::Value& named);

    std::map<std::string, engine::Value> _itemBuffMap;
};

}  // namespace game
