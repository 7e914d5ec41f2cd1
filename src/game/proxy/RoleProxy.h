#pragma once
// The player's own role for the whole run ("Role"): the attribute map keyed
// by PlayerPowerDefine ids, the actor record of the role data and the fields
// taken from it, the regeneration countdowns of energy, prosperity and
// crusade energy with their purchases, the hand-over of the reward push's
// lists, the remaining role replies and pushes, and the open-server gift.
//
// Attribute values are stored as the server sends them (new values, never
// increments); the client adds only the regeneration steps it confirms. An id
// never sent reads 0, and every getter answers its default before the role
// data arrives. Other proxies are reached by key through the interfaces of
// game/manager; while one is absent its calls are skipped.
//
// resetAttr (logout) empties the attribute map and the gift record and
// leaves the countdowns for the next role data to replace.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "engine/scene/Node.h"
#include "framework/module/BasicProxy.h"
#include "game/manager/RechargeAsker.h"
#include "game/manager/access/RoleAccess.h"
#include "game/manager/access/ToolbarAccess.h"

namespace component {
class UIGetProp;
struct UiServices;
}  // namespace component

namespace game {

class RoleProxy : public framework::BasicProxy, public RoleAccess {
public:
    static constexpr int64_t GUIDE_REWARD_TYPE = 58;
    // The NewFunctionOpenConfig type of the entries the player's level opens.
    static constexpr int64_t PLAYER_LEVEL_UNLOCK = 1;
    static constexpr int64_t MAX_ENERGY = 20;
    static constexpr int64_t MAX_CRUSADE_ENERGY = 10;
    static constexpr int64_t ENERGY_STEP_SECONDS = 1800;
    static constexpr int64_t CRUSADE_ENERGY_STEP_SECONDS = 3600;
    static constexpr int64_t BOOM_STEP_SECONDS = 60;
    static constexpr int64_t BOOM_DANGER_STEP_SECONDS = 90;
    static constexpr int64_t DEFAULT_PRICE = 5;
    static constexpr int64_t DANGER_CAP = 600;
    // A regeneration countdown's key is this followed by the attribute id.
    static constexpr const char* TIME_KEY_PREFIX = "key_role_";
    static constexpr const char* GOLD_SHORT_TEXT = "元宝不足！";

    struct ResourcePair {
        int amountId;
        int capacityId;
    };
    // What a reward push shows.
    struct Presentation {
        bool flies = false;
        bool popup = false;
        bool bagFly = false;
        bool guidePanel = false;
    };
    struct BoomState {
        bool inDanger = false;
        int64_t threshold = 0;
    };

    RoleProxy();
    ~RoleProxy() override;

    void resetAttr() override;
    void initSyncData(const engine::Value& roleData) override;
    void resetCountSyncData() override;

    // RoleAccess
    int64_t getRoleAttrValue(int attributeId) const override;
    void showSysMessage(std::string_view text) override;

    // Stores without raising anything.
    void setRoleAttrValue(int attributeId, int64_t value);
    // Replaces the map with the pairs {typeid, value}.
    void setRoleAttrInfos(const engine::Value& attrInfos);
    // The amount owned of a reward kind's type id (GamePowerConfig kinds).
    int64_t getRolePowerValue(int64_t power, int64_t typeId) const;

    void onTriggerNet20002Resp(const engine::Value& data);

    bool isInitInfo() const override { return _isInitInfo; }
    engine::Value getActorInfo() const override { return _actorInfo; }
    const engine::Value& getM20000() const { return _m20000; }
    std::string getRoleName() const { return _name; }
    // The 8 raw bytes of the player id, or -1 before the role data.
    engine::Value getPlayerId() const;
    int64_t getHeadId() const { return _iconId.value_or(1); }
    void setHeadId(int64_t id) { _iconId = id; }
    int64_t getPendantId() const { return _pendantId.value_or(1); }
    void setPendantId(int64_t id) { _pendantId = id; }
    int64_t getSexByHeadId() const;
    std::string getLegionName() const override { return _legionName; }
    int64_t getLegionLevel() const { return _legionLevel; }
    bool hasLegion() const override;
    std::pair<int64_t, int64_t> getWorldTilePos() const override {
        return {_worldTileX, _worldTileY};
    }
    std::pair<int64_t, int64_t> getLegionLeaderWorldTilePos() const {
        return {_legionLeaderX, _legionLeaderY};
    }
    void setLegionLeaderWorldTilePos(int64_t x, int64_t y);
    bool hasNewGift() const { return _newGift == 0; }
    // Marks the newcomer gift taken.
    void getNewGift() { _newGift = 1; }
    int64_t getlimitExp() const { return _fightCount == 0 && _backCount == 0 ? 0 : 1; }
    int64_t getFreeTime();
    // Amount, capacity and fill percent (under the resource id followed by its
    // position) of the five resources, and the pairs themselves.
    std::pair<engine::Value, std::vector<ResourcePair>> getResDataAndConf() const;

    // Regeneration
    static std::string getTimeKey(int attributeId);
    void setEnergyRemainTime(int64_t seconds);
    void setBoomRemainTime(int64_t seconds);
    void setCrusadeEnergyRemainTime(int64_t seconds);
    void updateRemainTime(int attributeId, int64_t seconds, int64_t cmd);
    int64_t getRemainTimeByPower(int attributeId) const;
    void updateRoleRemainTime(int attributeId, int64_t value);
    void onTriggerNet20500Req(const engine::Value& record);
    void onTriggerNet20501Req(const engine::Value& record);
    void onTriggerNet20502Req(const engine::Value& record);
    void onTriggerNet20500Resp(const engine::Value& data);
    void onTriggerNet20501Resp(const engine::Value& data);
    void onTriggerNet20502Resp(const engine::Value& data);
    void onTriggerNet20011Resp(const engine::Value& data);
    void onTriggerNet20018Resp(const engine::Value& data);
    void onTriggerNet20013Resp(const engine::Value& data);
    void CompleteCall20500(const engine::Value& list);
    void CompleteCall20501(const engine::Value& list);
    void CompleteCall20502(const engine::Value& list);
    BoomState getBoomState() const;
    int64_t getBoomRemainTime(int mode = 1) const;
    int64_t getEnergyNeedMoney();
    int64_t getCrusadeEnergyNeedMoney();
    void setEnergyNeedMoney(int64_t price) { _energyNeedMoney = price; }
    void setCrusadeEnergyNeedMoney(int64_t price) { _crusadeEnergyNeedMoney = price; }
    // With too little gold the asking screen shows its recharge prompt; without
    // one, a toast tells it. Nothing is sent then.
    void getBuyEnergyBox(RechargeAsker* screen = nullptr);
    void getBuyCrusadeEnergyBox(RechargeAsker* screen = nullptr);

    // The reward push
    void onTriggerNet20007Resp(const engine::Value& data);
    // By the reason's ControlshowConfig row, or else by the module on top.
    Presentation getPresentation(int64_t gettype);
    // {power, num, typeid} of the push's goods that FlyGoodsConfig lists, num
    // the gain over what is owned now (1 or 0 for things counted one by one).
    engine::Value getPresentationList(const engine::Value& push, bool withDiffs) const;
    // Gains only, one record per (typeid, power) with the amounts summed.
    static engine::Value mergeRewards(const engine::Value& records);
    // The new-player gift's popup on the top layer, flying to the registered
    // toolbar's bag button; it shows the gift's fixed items, not the push's.
    void showGuideRewardPanel();
    // The toolbar stores its bag button's position, then registers itself, once
    // its buttons are wired; it must stay registered while it lives.
    void setBtnItem5Pos(double x, double y) { _bagItemPos = {x, y}; }
    void setToolbarPanel(ToolbarAccess* panel) { _toolbarPanel = panel; }
    ToolbarAccess* getToolbarPanel() const { return _toolbarPanel; }
    // UI components that take an owner panel open their tips on the pop layer.
    engine::Node* getLayer(const std::string& layerName) const;
    engine::Node* getParent() const;

    // Role requests and gifts
    void onTriggerNet20008Resp(const engine::Value& data);
    void onTriggerNet20009Resp(const engine::Value& data);
    void onTriggerNet20010Resp(const engine::Value& data);
    void onTriggerNet20012Resp(const engine::Value& data);
    void onTriggerNet20014Resp(const engine::Value& data);
    void onTriggerNet20015Resp(const engine::Value& data);
    void onTriggerNet20016Resp(const engine::Value& data);
    void onTriggerNet20017Resp(const engine::Value& data);
    void onTriggerNet20201Resp(const engine::Value& data);
    void onTriggerNet20700Resp(const engine::Value& data);
    void onTriggerNet140008Resp(const engine::Value& data);
    void onTriggerNet20015Req(const engine::Value& record);
    void onTriggerNet20016Req(const engine::Value& record);
    // Absent until the login data or a 20010 reply has told it.
    std::optional<int64_t> getPrestigeState() const { return _prestigeState; }
    void setPrestigeState(int64_t state) { _prestigeState = state; }
    // Read once: the announced rank, then 0.
    int64_t getPreid();
    const engine::Value& getOpenServerData() const { return _openServerData; }
    const engine::Value& getOpenServerList() const { return _openServerList; }
    void initOpenServerData(const engine::Value& giftRecord);
    void setTigerMachinePoint();

private:
    void applyDiffs(const engine::Value& diffs);
    void onLevelUp(int64_t level);
    void openUnlockModule(const engine::Value& unlock);
    void handOverLists(const engine::Value& push);
    void onBagFreshFly(const engine::Value& records);
    void playGainFly(const engine::Value& fly);
    void openHeroGetModule(const engine::Value& heroIds);
    void showRewardPanel(const engine::Value& records, const Presentation& shown);
    // The kit's services while a state with a pop layer runs; null otherwise.
    component::UiServices* uiServices() const;
    // The reward popup's container on the pop layer, made at the first use.
    engine::Node* rewardContainer();
    void buyBox(RechargeAsker* screen, int64_t price, int negativeText, int confirmText,
                int64_t cmd);
    std::size_t giftDays();
    void checkGiftRedPoint();
    void showNextNotice();
    void scrollNotice(const engine::Value& notice);

    std::map<int, int64_t> _attrInfoMap;
    bool _isInitInfo = false;
    engine::Value _m20000;
    engine::Value _actorInfo;
    std::string _name;
    engine::Value _playerId;
    std::optional<int64_t> _iconId;
    std::optional<int64_t> _pendantId;
    int64_t _worldTileX = 0;
    int64_t _worldTileY = 0;
    int64_t _legionLeaderX = 0;
    int64_t _legionLeaderY = 0;
    engine::Value _legionId;
    std::string _legionName;
    int64_t _legionLevel = 0;
    int64_t _newGift = 0;
    int64_t _fightCount = 0;
    int64_t _backCount = 0;
    std::vector<ResourcePair> _powerDef;

    std::optional<int64_t> _energyNeedMoney;
    std::optional<int64_t> _crusadeEnergyNeedMoney;

    std::optional<int64_t> _prestigeState;
    int64_t _preid = 0;
    engine::Value _openServerData;
    engine::Value _openServerList = engine::Value::list();
    engine::RefPtr<engine::Node> _node;
    engine::RefPtr<component::UIGetProp> _uiGetProp;
    ToolbarAccess* _toolbarPanel = nullptr;
    engine::Vec2 _bagItemPos;
    std::deque<engine::Value> _infoQueue;
    bool _isShowNotice = false;
};

}  // namespace game
