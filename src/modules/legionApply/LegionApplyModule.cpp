/*
 * Carries requests from the view to the server and replies back to the view. Each panel event has
 * a handler that forwards its data unchanged under one command, and each reply handler drops a
 * failed reply before reading it. Joining at once and creating leave this path and end in
 * enterLegion, which changes the role, opens the legion base and closes the window.
 */
#include "modules/legionApply/LegionApplyModule.h"

#include "framework/module/ReplyCode.h"
#include "framework/utils/StringUtils.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/proxy/RoleProxy.h"
#include "modules/legionApply/event/LegionApplyEvent.h"
#include "modules/legionApply/view/LegionApplyView.h"

namespace game {

using engine::Value;

LegionApplyModule::LegionApplyModule(const std::string& stateName)
    : BasicModule(stateName, "LegionApplyModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

LegionApplyView* LegionApplyModule::getLegionApplyView() const {
    return static_cast<LegionApplyView*>(getView());
}

void LegionApplyModule::initModule() {
    BasicModule::initModule();
    // Must come first: the listeners below are added to this view, and the reply handlers use it
    // without a null check.
    setView(framework::BasicView::create<LegionApplyView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(LegionApplyEvent::LEGION_DETAIL_REQ,
                                engine::Callback::of<&LegionApplyModule::onDetailReq>(this));
    getView()->addEventListener(LegionApplyEvent::LEGION_SEARCH_REQ,
                                engine::Callback::of<&LegionApplyModule::onSearchReq>(this));
    getView()->addEventListener(LegionApplyEvent::LEGION_APPLY_REQ,
                                engine::Callback::of<&LegionApplyModule::onApplyReq>(this));
    getView()->addEventListener(LegionApplyEvent::LEGION_CREATE_REQ,
                                engine::Callback::of<&LegionApplyModule::onCreateReq>(this));
    // Replies are told apart by module and command. A request and its reply share the command
    // number, so LIST_CMD is both sent in onOpenModule and listened for here.
    addEventListener(Value(LEGION_MODULE), Value(LIST_CMD),
                     engine::Callback::of<&LegionApplyModule::onListResp>(this));
    addEventListener(Value(LEGION_MODULE), Value(DETAIL_CMD),
                     engine::Callback::of<&LegionApplyModule::onDetailResp>(this));
    addEventListener(Value(LEGION_MODULE), Value(APPLY_CMD),
                     engine::Callback::of<&LegionApplyModule::onApplyResp>(this));
    addEventListener(Value(LEGION_MODULE), Value(CREATE_CMD),
                     engine::Callback::of<&LegionApplyModule::onCreateResp>(this));
    addEventListener(Value(LEGION_MODULE), Value(SEARCH_CMD),
                     engine::Callback::of<&LegionApplyModule::onSearchResp>(this));
}

void LegionApplyModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    sendServerMessage(LEGION_MODULE, LIST_CMD, Value::map());
}

void LegionApplyModule::onDetailReq(const Value& request) {
    sendServerMessage(LEGION_MODULE, DETAIL_CMD, request);
}

void LegionApplyModule::onSearchReq(const Value& request) {
    sendServerMessage(LEGION_MODULE, SEARCH_CMD, request);
}

// The info panel sends the legion's id and a type, 1 to apply or 2 to withdraw.
void LegionApplyModule::onApplyReq(const Value& request) {
    sendServerMessage(LEGION_MODULE, APPLY_CMD, request);
}

void LegionApplyModule::onCreateReq(const Value& request) {
    sendServerMessage(LEGION_MODULE, CREATE_CMD, request);
}

void LegionApplyModule::onListResp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // A good reply without shortInfos counts as an empty list, so the view is updated in that case
    // too.
    getLegionApplyView()->updateLegionList(reply.has("shortInfos") ? reply["shortInfos"] : Value::list());
}

void LegionApplyModule::onDetailResp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    getLegionApplyView()->onGetLegionInfo(reply["detailInfo"]);
}

void LegionApplyModule::onApplyResp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // The reply's type is the outcome, not the request's type: 3 means member at once, 1 an
    // application now pending, and anything else is announced as withdrawn. A request of type 1
    // can thus come back as 1 or 3.
    const int64_t type = reply["type"].asInt();
    if (type == JOINED) {
        enterLegion(reply["id"], JOINED_TEXT);
        return;
    }
    showSysMessage(getTextWord(type == APPLIED ? APPLIED_TEXT : WITHDRAWN_TEXT));
    getLegionApplyView()->onApplyResultInfo(reply["id"], type);
}

void LegionApplyModule::onCreateResp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // The id is under legionId here, but under id in the apply reply.
    enterLegion(reply["legionId"], CREATED_TEXT);
}

void LegionApplyModule::onSearchResp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    const Value infos = reply["infos"];
    // With no match the view is not called, so a failed search gives only the message.
    if (infos.size() == 0) {
        showSysMessage(getTextWord(NOT_FOUND_TEXT));
        return;
    }
    getLegionApplyView()->onSearchLegionInfos(infos);
    showSysMessage(getTextWord(FOUND_TEXT));
}

// The order matters: the role's attribute is set before anything is told of it or opened. Without
// a role proxy that part is skipped, but the request, the message and the change of window still
// follow.
void LegionApplyModule::enterLegion(const Value& legionId, int toastText) {
    // Joining at once sets the legion attribute as a creation does: left at 0,
    // the legion base would take the next role update for a lost legion and
    // close itself.
    if (auto* role = proxy<RoleProxy>()) {
        // The id is split into two halves and only the low one is stored: halves of 1 and 5 give
        // the attribute 5. Ids that differ only in the high half therefore look the same in this
        // attribute.
        const auto halves = framework::StringUtils::fined64ToAtom(legionId.asText());
        role->setRoleAttrValue(PlayerPowerDefine::POWER_LegionId, static_cast<int64_t>(halves.low));
        // Sent after the attribute is set, so that listeners reading the role find the new value.
        // The second notification lists which attribute changed.
        role->sendNotification(AppEvent::PROXY_LEGION_MAINSCENE_BUILDING_UPDATE, Value::map());
        role->sendNotification(AppEvent::PROXY_UPDATE_ROLE_INFO,
                               Value::list({Value(static_cast<int64_t>(PlayerPowerDefine::POWER_LegionId))}));
    }
    sendServerMessage(LEGION_MODULE, WELFARE_CMD, Value::map());
    showSysMessage(getTextWord(toastText));
    onShowOtherHandler(Value(std::string(ModuleName::LegionSceneModule)));
    onHideSelfHandler();
}

}  // namespace game
