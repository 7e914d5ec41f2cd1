#pragma once
// The player's generals and the equipment items they wear ("Equip"), filled
// by the full role data and kept current by the change push (items by id,
// typeid 0 removing one; generals by generalId, a general new to the player
// joining the list). Each of the six troop positions has six slots, one per
// attribute; its six attributes are the cached equipment part (at most one
// item per attribute, plus a complete suit's bonus) and the general's own
// properties, added at query time. Soul bonuses are kept per general in
// percent for the soul screen and the gallery; the six attributes do not
// include them. The shown values are for display: the server decides.
//
// A full role data replaces the held items and generals: an item missing
// from it is gone. Every item change recounts the equipment red dot and has
// the soldiers' best line-up recomputed.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/ConfigTable.h"
#include "game/manager/access/EquipAccess.h"

namespace game {

class EquipProxy : public framework::BasicProxy, public EquipAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Equip;
    // The six attributes in slot order: attack, hit, crit, life, dodge, anti-crit.
    static constexpr std::array<int, 6> ATTRIBUTES = {12, 4, 6, 11, 5, 7};
    static constexpr int POSITIONS = 6;
    static constexpr int FIRST_EXP_PILL = 3401, EXP_PILLS = 5;

    EquipProxy();

    void initSyncData(const engine::Value& roleData) override;
    void afterInitSyncData() override { onUpdateFightByEquip(); }
    void resetAttr() override;

    void updateAllEquips(const engine::Value& equips) override;
    void updateAllGenerals(const engine::Value& generals) override;

    // Items: records {id, typeid, position, upproperty, quality, level, type, exp},
    // held by their id's eight bytes.
    const std::map<std::string, engine::Value>& getAllEquip() const { return _allGoods; }
    // Stored items by type, then quality and level, higher first.
    engine::Value getEquipAllHome() const override;
    engine::Value getWearEquips() const;
    engine::Value getSoldiersByPos(int position) const;
    engine::Value getSoldierById(const engine::Value& id) const;
    // Items of the attribute not worn on the position: those worn elsewhere
    // first (nearer position 1 first), then the stored ones, each group by
    // quality and then level, higher first.
    engine::Value getSoldierByAttr(int attribute, int position) const;
    // {"1", "2", "3": items of each suit worn there, "max": the largest}.
    engine::Value getTaozhuang(int position) const;

    void onSetSixAttrByPos(int position);
    // Attribute id -> fraction (0.01 is 1 %): the equipment part and the general's properties.
    std::map<int, double> onGetSixAttrByPos(int position) const;
    void onUpdateFightByEquip();
    // Whether every one of the six types is the typeid of some item of the list.
    static bool onCompare(const engine::Value& items, const engine::Value& types);

    // Generals: records {generalId, generalLevel, exp, command, position,
    // potential, generalSoul [{id, generallevel, num}]}.
    const engine::Value& getGeneralinfo() const { return _generalinfo; }
    // The first general on the position, or null.
    engine::Value getGeneralinfoByPos(int position) const;
    engine::Value getInfoById(int64_t generalId) const;
    // Reserve generals by level, then id, higher first, in rows of three.
    engine::Value getGeneralInfoByStoreHouse() const;
    // The general's name and level, "无武将" and 0 for an empty position.
    std::pair<std::string, int64_t> getNameAndLvByPos(int position) const;
    // Held counts of the five experience pills.
    std::array<int64_t, EXP_PILLS> getExpDan() const;

    void setCurrentPos(int position) { _currentPos = position; }
    // The generalId of the general on the remembered position.
    int64_t getCurrentPos() const;
    void setPlusById(int64_t generalId, int64_t soulId, double bonus);
    // Attribute id -> soul bonus in percent; null when none is kept.
    const std::map<int, double>* getPlusById(int64_t generalId) const;
    void updateData(int64_t soulId, int64_t generalId, const engine::Value& value, int64_t points);
    void updateRedPoint();

    void onTriggerNet290004Req(const engine::Value& record);
    void onTriggerNet290005Req(const engine::Value& record);
    void onTriggerNet290004Resp(const engine::Value& reply);
    void onTriggerNet290005Resp(const engine::Value& reply);

private:
    // Stores each soul bonus of one general from its record and its potential.
    void setPlusOf(const engine::Value& general);
    ConfigRow generalRow(int64_t generalId) const;

    std::map<std::string, engine::Value> _allGoods;
    engine::Value _generalinfo = engine::Value::list();
    std::array<std::map<int, double>, POSITIONS + 1> _sixAttrOfOnePos;  // by position 1-6
    std::map<int64_t, std::map<int, double>> _generalPlus;
    int _currentPos = 0;
};

}  // namespace game
