#pragma once
// The legion help ("LegionHelp"): which of the player's own buildings have
// asked the legion for help in their current upgrade (`helpInfos`, kept by
// the city store from the 280017 reply) and the legion's open requests
// (`allhelpinfos`), the player's own among them. Both come with the role
// data; the requests are merged by `id` from the 220502 push, each stamped
// with the client clock when it arrived, and stay live while `time` seconds
// have not passed since. Nothing is raised: the city polls the count.
#include <cstdint>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/access/LegionHelpAccess.h"

namespace game {

class LegionHelpProxy : public framework::BasicProxy, public LegionHelpAccess {
public:
    static constexpr std::string_view NAME = GameProxys::LegionHelp;
    static constexpr int MODULE = 22;

    LegionHelpProxy();

    void initSyncData(const engine::Value& roleData) override;
    // Both lists outlive a logout; the next role data replaces them.

    // LegionHelpAccess
    void deleteAllOtherHelpInfos() override { _allHelpInfos = engine::Value::list(); }
    void addHelpInfos(int index, int buildingType) override;
    void deleteHelpInfos(int index, int buildingType) override;
    bool isBuildingHelped(int index, int buildingType) const override;
    void showHelp() override;
    int64_t isCanHelp() const override;
    void helpOthersBuildings() override;

    // helpNum of the legion level's LegionConfig row; 0 without one.
    int64_t getMaxHelp() const;
    void removinfo(int64_t id);
    const engine::Value& getHelpInfos() const { return _helpInfos; }
    const engine::Value& getAllHelpInfos() const { return _allHelpInfos; }

    void onTriggerNet220500Req() { syncNetReq(MODULE, 220500, engine::Value::map()); }
    void onTriggerNet220501Req(const engine::Value& record) { syncNetReq(MODULE, 220501, record); }
    void onTriggerNet220502Resp(const engine::Value& push);

private:
    int64_t now() const;
    bool isLive(const engine::Value& request, int64_t at) const;
    bool isOwn(const engine::Value& request) const;
    engine::Value stamped(const engine::Value& requests) const;

    engine::Value _helpInfos = engine::Value::list();
    engine::Value _allHelpInfos = engine::Value::list();
};

}  // namespace game
