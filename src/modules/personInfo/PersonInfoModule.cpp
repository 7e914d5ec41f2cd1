/*
 * Carries the commander screen's traffic both ways: view events become messages, and replies and
 * store events become calls on the view. initModule binds every handler once, and sets the view
 * first because the handlers use it without a check. A request record picks its message by a small
 * number, and an unknown or absent number sends nothing. Reply handlers act only on code 0, so a
 * refused request leaves the tabs as they were.
 */
#include "modules/personInfo/PersonInfoModule.h"

#include "framework/module/ReplyCode.h"
#include "framework/utils/Printf.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/RoleProxy.h"
#include "game/proxy/SkillProxy.h"
#include "modules/personInfo/event/PersonInfoEvent.h"
#include "modules/personInfo/view/PersonInfoView.h"

namespace game {

using engine::Callback;
using engine::Value;

namespace {

// The first four ids serve both for the request sent and for the reply listened to. The last,
// 20010, is only sent from here; initModule binds no reply for it.
constexpr int64_t RANK_CMD = 20001;
constexpr int64_t BOOM_CMD = 20003;
constexpr int64_t COMMAND_CMD = 20004;
constexpr int64_t PRESTIGE_CMD = 20005;
constexpr int64_t PRESTIGE_STATE_CMD = 20010;

// Only the fields the tab set go out.
Value fieldsOf(const Value& record, std::initializer_list<const char*> names) {
    // A missing field stays absent instead of going out as an empty value. With names {"type"},
    // the record {index: 2, type: 3} gives {type: 3}, and {index: 2} gives an empty map.
    Value fields = Value::map();
    for (const char* name : names)
        if (record.has(name)) fields.set(name, record[name]);
    return fields;
}

}  // namespace

PersonInfoModule::PersonInfoModule(const std::string& stateName)
    : BasicModule(stateName, "PersonInfoModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

PersonInfoView* PersonInfoModule::getPersonInfoView() const {
    // The static cast holds because initModule sets a PersonInfoView and nothing here replaces it.
    return static_cast<PersonInfoView*>(getView());
}

void PersonInfoModule::initModule() {
    BasicModule::initModule();
    // The view must exist before the lines below can put listeners on it.
    setView(framework::BasicView::create<PersonInfoView>(
        engine::RefPtr<engine::Node>(getRootNode())));
    framework::BasicView* view = getView();
    view->addEventListener(PersonInfoEvent::Item_Reward_Req,
                           Callback::of<&PersonInfoModule::onItemRewardReq>(this));
    view->addEventListener(PersonInfoEvent::Item_Skill_Req,
                           Callback::of<&PersonInfoModule::onItemSkillReq>(this));
    view->addEventListener(PersonInfoEvent::Build_Upgrate_Req,
                           Callback::of<&PersonInfoModule::onBuildUpgradeReq>(this));
    view->addEventListener(PersonInfoEvent::Build_Upgrate_Buy_Vip_Req,
                           Callback::of<&PersonInfoModule::onBuildBuyVipReq>(this));
    view->addEventListener(PersonInfoEvent::Energy_Buy_Req,
                           Callback::of<&PersonInfoModule::onEnergyReq>(this));
    view->addEventListener(PersonInfoEvent::Energy_Can_Buy_Req,
                           Callback::of<&PersonInfoModule::onEnergyReq>(this));

    addEventListener(Value(ROLE_MODULE), Value(RANK_CMD),
                     Callback::of<&PersonInfoModule::onRankResp>(this));
    addEventListener(Value(ROLE_MODULE), Value(BOOM_CMD),
                     Callback::of<&PersonInfoModule::onBoomResp>(this));
    addEventListener(Value(ROLE_MODULE), Value(COMMAND_CMD),
                     Callback::of<&PersonInfoModule::onCommandResp>(this));
    addEventListener(Value(ROLE_MODULE), Value(PRESTIGE_CMD),
                     Callback::of<&PersonInfoModule::onPrestigeResp>(this));

    // From here on the events come from the stores, not from the server's replies to this screen,
    // so they also arrive for changes made elsewhere in the game.
    addProxyEventListener(std::string(GameProxys::Building), std::string(AppEvent::PROXY_BUILDING_MULT_UPDATE),
                          Callback::of<&PersonInfoModule::onBuildingUpdate>(this));
    addProxyEventListener(std::string(GameProxys::Building), std::string(AppEvent::BUILDING_AUTO_UPGRATE),
                          Callback::of<&PersonInfoModule::onAutoUpgrateUpdate>(this));
    addProxyEventListener(std::string(GameProxys::Role),
                          std::string(AppEvent::PROXY_UPDATE_ROLE_INFO),
                          Callback::of<&PersonInfoModule::onRoleInfoUpdate>(this));
    addProxyEventListener(std::string(GameProxys::Item),
                          std::string(AppEvent::PROXY_ITEMINFO_UPDATE),
                          Callback::of<&PersonInfoModule::onItemInfoUpdate>(this));
    addProxyEventListener(std::string(GameProxys::Skill),
                          std::string(AppEvent::PROXY_SKILL_INFO_UPDATE),
                          Callback::of<&PersonInfoModule::onSkillInfoUpdate>(this));
    addProxyEventListener(std::string(GameProxys::Legion),
                          std::string(AppEvent::PROXY_LEGION_INFO_UPDATE),
                          Callback::of<&PersonInfoModule::onLegionInfoUpdate>(this));
}

void PersonInfoModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    // Called by hand so the tabs have the role's present values without waiting for a role event,
    // and before the first panel is shown.
    onRoleInfoUpdate();
    getPersonInfoView()->setFirstPanelShow();
    sendServerMessage(ROLE_MODULE, PRESTIGE_STATE_CMD, Value::map({{"state", 0}}));
}

void PersonInfoModule::onItemRewardReq(const Value& record) {
    // The -1 keeps a record without an index out of case 0, which would otherwise ask for the
    // rank.
    switch (record["index"].asInt(-1)) {
        case 0: sendServerMessage(ROLE_MODULE, RANK_CMD, Value::map()); break;
        case 1: sendServerMessage(ROLE_MODULE, BOOM_CMD, Value::map()); break;
        // The index only chooses the message and is not sent: {index: 2, type: 4} goes out as
        // {type: 4}.
        case 2: sendServerMessage(ROLE_MODULE, PRESTIGE_CMD, fieldsOf(record, {"type"})); break;
        case 3: sendServerMessage(ROLE_MODULE, COMMAND_CMD, fieldsOf(record, {"type"})); break;
        default: break;
    }
}

void PersonInfoModule::onItemSkillReq(const Value& record) {
    auto* skills = proxy<SkillProxy>();
    if (!skills) return;
    switch (record["index"].asInt(-1)) {
        case 0: {
            // The tab's "ID" is renamed to the "skillId" the request uses: {index: 0, ID: 5, type:
            // 1} becomes {skillId: 5, type: 1}.
            Value fields = Value::map({{"skillId", record["ID"]}});
            if (record.has("type")) fields.set("type", record["type"]);
            skills->onTriggerNet120001Req(fields);
            break;
        }
        case 1: skills->onTriggerNet120002Req(Value::map()); break;
        default: break;
    }
}

void PersonInfoModule::onBuildUpgradeReq(const Value& record) {
    auto* buildings = proxy<BuildingProxy>();
    if (!buildings) return;
    // The choice is keyed "inx" here because "index" already means the building's own index, which
    // is part of the message. A cancel {inx: 1, buildingType: 9, index: 2} reaches the store as
    // {buildingType: 9, index: 2}; its "order" is left out because the panel did not set it.
    switch (record["inx"].asInt(-1)) {
        case 0: buildings->onTriggerNet280001Req(fieldsOf(record, {"index", "type", "buildingType"})); break;
        case 1: buildings->onTriggerNet280003Req(fieldsOf(record, {"buildingType", "index", "order"})); break;
        case 2:
            buildings->onTriggerNet280004Req(
                fieldsOf(record, {"buildingType", "index", "useType", "order"}));
            break;
        default: break;
    }
}

void PersonInfoModule::onBuildingUpdate() { getPersonInfoView()->onBuildingUpdate(); }

// The number is passed on as it came; the buildings tab decides what to redraw from it.
void PersonInfoModule::onAutoUpgrateUpdate(const Value& n) { getPersonInfoView()->onAutoUpgrateUpdate(n.asInt()); }

void PersonInfoModule::onBuildBuyVipReq() {
    if (auto* buildings = proxy<BuildingProxy>()) buildings->buyVipBuilding();
}

// Energy is bought through the role store's own purchase, not through here.
void PersonInfoModule::onEnergyReq() {}

void PersonInfoModule::onRankResp(const Value& reply) {
    if (framework::replyCode(reply) == 0) getPersonInfoView()->onDetailsMRResp();
}

void PersonInfoModule::onBoomResp(const Value& reply) {
    if (framework::replyCode(reply) == 0) showSysMessage(getTextWord(BOOM_REFILLED_TEXT));
}

void PersonInfoModule::onCommandResp(const Value& reply) {
    if (framework::replyCode(reply) == 0) getPersonInfoView()->onDetailsCommandResp();
}

void PersonInfoModule::onPrestigeResp(const Value& reply) {
    if (framework::replyCode(reply) != 0) return;
    // Set before the view is told at the end of this method, so whatever it reads from the role
    // store already has the new state.
    if (auto* role = proxy<RoleProxy>()) role->setPrestigeState(1);
    // The amount shown comes from the config row picked by the reply's type, not from the reply.
    // Without such a row the message is skipped, but the view still gets the reply below.
    const ConfigRow row = services()->configData().getConfigById("PrestigeGiveConfig", reply["type"]);
    if (row) {
        showSysMessage(framework::formatPrintf(getTextWord(PRESTIGE_BOUGHT_TEXT),
                                               {Value(row.getInt("prestige"))})
                           .value_or(""));
    }
    getPersonInfoView()->onMRRewardResp(reply);
}

void PersonInfoModule::onRoleInfoUpdate() { getPersonInfoView()->onUpdateRoleInfo(); }

void PersonInfoModule::onItemInfoUpdate() { getPersonInfoView()->onItemInfoUpdate(); }

void PersonInfoModule::onSkillInfoUpdate(const Value& list) {
    getPersonInfoView()->onSkillInfoUpdate(list);
}

void PersonInfoModule::onLegionInfoUpdate() { getPersonInfoView()->onLegionInfoUpdate(); }

}  // namespace game
