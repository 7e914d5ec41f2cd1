#pragma once
// The commander's twelve skills ("Skill"): the levels the server sends, the
// skill the skill screen is upgrading, and the upgrade and reset requests.
// Each reply raises PROXY_SKILL_INFO_UPDATE with the one command that caused
// it, so listeners can tell a new list, an upgrade and a reset apart.
//
// Logout empties the skill list and the upgrade result; the rows of
// SkillConfig and the selected skill stay.
#include <cstdint>
#include <vector>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/ConfigTable.h"

namespace game {

class SkillProxy : public framework::BasicProxy {
public:
    static constexpr std::string_view NAME = GameProxys::Skill;

    struct SkillUp {
        engine::Value info;
        ConfigRow row;
    };

    SkillProxy();

    void initSyncData(const engine::Value& roleData) override;
    void resetAttr() override;

    void onTriggerNet120000Req(const engine::Value& record);
    void onTriggerNet120001Req(const engine::Value& record);
    void onTriggerNet120002Req(const engine::Value& record);
    void onTriggerNet120000Resp(const engine::Value& data);
    void onTriggerNet120001Resp(const engine::Value& data);
    void onTriggerNet120002Resp(const engine::Value& data);

    // SkillConfig rows by ID ascending (a skill's position is its id), read on first use.
    const std::vector<ConfigRow>& getSkillConfData();
    const engine::Value& getSkillListData() const { return _skillInfos; }
    const SkillUp& getSkillUpData() const { return _skillUp; }
    void setSelectedSkillID(int64_t id) { _selectedSkillID = id; }
    int64_t getSelectedSkillID() const { return _selectedSkillID; }
    void setSkillListData(const engine::Value& list) { _skillInfos = list; }
    void setSkillUpData(const engine::Value& info, ConfigRow row) { _skillUp = {info, row}; }

private:
    void raise(int64_t cmd);

    std::vector<ConfigRow> _skillConf;
    engine::Value _skillInfos = engine::Value::list();
    SkillUp _skillUp;
    int64_t _selectedSkillID = 0;
};

}  // namespace game
