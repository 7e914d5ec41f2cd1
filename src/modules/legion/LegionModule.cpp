/*
 * Connects the legion window to the server and the proxies: requests raised by the view go out as
 * messages, and answers and proxy updates are handed to the view's methods. initModule() builds
 * the view and then registers the handlers; after that each handler works alone, with no state
 * kept in this class between calls. Most answer handlers drop a failed reply, show a short message
 * where the outcome has one and pass the data on. The window is closed here through
 * onHideSelfHandler(), after an edit, on leaving the legion and when the role has no legion id.
 */
#include "modules/legion/LegionModule.h"

#include "framework/log/Logger.h"
#include "framework/module/ReplyCode.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/proxy/RoleProxy.h"
#include "modules/legion/event/LegionEvent.h"
#include "modules/legion/view/LegionView.h"

namespace game {

using engine::Callback;
using engine::Value;

namespace {

// The type field of a reply is numbered per command: 2 means hand over in a member operation,
// refuse in an approval and take away in a job change, so each constant belongs to one handler.
constexpr int64_t HAND_OVER_TYPE = 2;
constexpr int64_t ACCEPT_TYPE = 1;
constexpr int64_t REFUSE_TYPE = 2;
constexpr int64_t GIVE_JOB_TYPE = 1;
constexpr int64_t TAKE_JOB_TYPE = 2;

}  // namespace

LegionModule::LegionModule(const std::string& stateName) : BasicModule(stateName, "LegionModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

LegionView* LegionModule::getLegionView() const { return static_cast<LegionView*>(getView()); }

void LegionModule::initModule() {
    BasicModule::initModule();
    // Set before the next lines, which attach the listeners for the panels' requests to getView().
    setView(framework::BasicView::create<LegionView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(LegionEvent::LEGION_SEARCH_REQ,
                                Callback::of<&LegionModule::onSearchReq>(this));
    getView()->addEventListener(LegionEvent::LEGION_RECRUIT_REQ,
                                Callback::of<&LegionModule::onRecruitReq>(this));

    // Answers are matched by module number and command. 220200 and 220400, which this module
    // sends, have no listener in this list; changes to the legion arrive through the proxy events
    // further down.
    addEventListener(Value(LEGION_MODULE), Value(LIST_CMD),
                     Callback::of<&LegionModule::onListResp>(this));
    addEventListener(Value(LEGION_MODULE), Value(DETAIL_CMD),
                     Callback::of<&LegionModule::onDetailResp>(this));
    addEventListener(Value(LEGION_MODULE), Value(SEARCH_CMD),
                     Callback::of<&LegionModule::onSearchResp>(this));
    addEventListener(Value(LEGION_MODULE), Value(MEMBER_OPT_CMD),
                     Callback::of<&LegionModule::onMemberOptResp>(this));
    addEventListener(Value(LEGION_MODULE), Value(APPLY_LIST_CMD),
                     Callback::of<&LegionModule::onApplyListResp>(this));
    addEventListener(Value(LEGION_MODULE), Value(APPROVE_OPT_CMD),
                     Callback::of<&LegionModule::onApproveOptResp>(this));
    addEventListener(Value(LEGION_MODULE), Value(CLEAR_APPLY_CMD),
                     Callback::of<&LegionModule::onClearApplyResp>(this));
    addEventListener(Value(LEGION_MODULE), Value(EDIT_CMD),
                     Callback::of<&LegionModule::onEditResp>(this));
    addEventListener(Value(LEGION_MODULE), Value(NOTICE_CMD),
                     Callback::of<&LegionModule::onNoticeResp>(this));
    addEventListener(Value(LEGION_MODULE), Value(JOB_NAMES_CMD),
                     Callback::of<&LegionModule::onJobNamesResp>(this));
    addEventListener(Value(LEGION_MODULE), Value(SET_JOB_CMD),
                     Callback::of<&LegionModule::onSetJobResp>(this));

    const std::string legion(GameProxys::Legion);
    addProxyEventListener(legion, std::string(AppEvent::PROXY_LEGION_INFO_UPDATE),
                          Callback::of<&LegionModule::onLegionInfoUpdate>(this));
    addProxyEventListener(legion, std::string(AppEvent::PROXY_LEGION_MEMBER_UPDATE),
                          Callback::of<&LegionModule::onLegionMemberUpdate>(this));
    addProxyEventListener(legion, std::string(AppEvent::PROXY_LEGION_APPROVE_POINT_UPDATE),
                          Callback::of<&LegionModule::onLegionApprovePointUpdate>(this));
    addProxyEventListener(legion, std::string(AppEvent::PROXY_LEGION_EXIT_INFO),
                          Callback::of<&LegionModule::onLegionExit>(this));
    addProxyEventListener(std::string(GameProxys::Role),
                          std::string(AppEvent::PROXY_UPDATE_ROLE_INFO),
                          Callback::of<&LegionModule::onRoleInfoUpdate>(this));
    addProxyEventListener(std::string(GameProxys::Chat),
                          std::string(AppEvent::PROXY_GET_CHATPERSON_INFO),
                          Callback::of<&LegionModule::onChatPersonInfo>(this));
}

void LegionModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    // The opening tab is selected before the request goes out, so it does not depend on an answer.
    getLegionView()->setFirstPanelShow();
    sendServerMessage(LEGION_MODULE, 220200, Value::map());
}

void LegionModule::onSearchReq(const Value& request) {
    sendServerMessage(LEGION_MODULE, SEARCH_CMD, request);
}

void LegionModule::onRecruitReq() { sendServerMessage(LEGION_MODULE, RECRUIT_CMD, Value::map()); }

void LegionModule::onListResp(const Value& reply) {
    if (framework::replySucceeded(reply)) getLegionView()->onLegionAllListResp(reply["shortInfos"]);
}

void LegionModule::onDetailResp(const Value& reply) {
    if (framework::replySucceeded(reply)) getLegionView()->updateDetailInfoPanel(reply["detailInfo"]);
}

void LegionModule::onSearchResp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // A search that succeeds with no hits leaves the rows on screen as they were and just tells
    // the player.
    if (reply["infos"].size() == 0) {
        showSysMessage(getTextWord(NOT_FOUND_TEXT));
        return;
    }
    getLegionView()->onSearchLegionInfos(reply["infos"]);
    showSysMessage(getTextWord(FOUND_TEXT));
}

void LegionModule::onMemberOptResp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // Other operation types get no message here, but the view is told of them too.
    if (reply["type"].asInt() == HAND_OVER_TYPE) showSysMessage(getTextWord(HANDED_OVER_TEXT));
    getLegionView()->onMemberOptResp(reply);
}

// Drawn whatever the answer's result: a refused answer carries no list and
// empties the rows.
void LegionModule::onApplyListResp(const Value& reply) {
    getLegionView()->onUpdateApplyInfos(reply["applyInfos"]);
}

void LegionModule::onApproveOptResp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    const int64_t type = reply["type"].asInt();
    if (type == ACCEPT_TYPE) {
        showSysMessage(getTextWord(ACCEPTED_TEXT));
        // Accepting sends the role update through the Role proxy, an event this module listens to
        // itself: onRoleInfoUpdate() leaves the window open as long as the player's legion id is
        // above 0.
        if (auto* role = proxy<RoleProxy>())
            role->sendNotification(AppEvent::PROXY_UPDATE_ROLE_INFO, Value::map());
    } else if (type == REFUSE_TYPE) {
        showSysMessage(getTextWord(HANDLED_TEXT));
    }
    // Reached for each successful reply, also when the type is neither accept nor refuse.
    getLegionView()->onLegionApproveOptResp();
}

void LegionModule::onClearApplyResp(const Value& reply) {
    if (framework::replySucceeded(reply)) showSysMessage(getTextWord(HANDLED_TEXT));
}

void LegionModule::onEditResp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // The view takes in the edit first; the window is hidden after that.
    getLegionView()->onLegionEditResp();
    onHideSelfHandler();
}

void LegionModule::onNoticeResp(const Value& reply) {
    if (framework::replySucceeded(reply)) showSysMessage(getTextWord(NOTICE_SAVED_TEXT));
}

void LegionModule::onJobNamesResp(const Value& reply) {
    if (framework::replySucceeded(reply)) showSysMessage(getTextWord(JOB_NAMES_SAVED_TEXT));
}

void LegionModule::onSetJobResp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    const int64_t type = reply["type"].asInt();
    // Type 1 says the job was given and 2 that it was taken; another number shows no message, yet
    // the view still receives the whole reply.
    if (type == GIVE_JOB_TYPE)
        showSysMessage(getTextWord(JOB_GIVEN_TEXT));
    else if (type == TAKE_JOB_TYPE)
        showSysMessage(getTextWord(JOB_TAKEN_TEXT));
    getLegionView()->onSetJobResp(reply);
}

void LegionModule::onLegionInfoUpdate() { getLegionView()->onLegionInfoUpdate(); }

void LegionModule::onLegionMemberUpdate() { getLegionView()->onLegionMemberUpdate(); }

void LegionModule::onLegionApprovePointUpdate() { getLegionView()->onLegionApprovePointUpdate(); }

// Closes the window on the exit event alone, without looking at the role's legion id as
// onRoleInfoUpdate() does.
void LegionModule::onLegionExit() {
    framework::logger::info("···退出军团 legion");
    onHideSelfHandler();
}

void LegionModule::onRoleInfoUpdate() {
    auto* role = proxy<RoleProxy>();
    // A role update with a legion id above 0 changes nothing here. An id of 0 closes the window,
    // and so does a missing role proxy, since the test then fails.
    if (role && role->getRoleAttrValue(PlayerPowerDefine::POWER_LegionId) > 0) return;
    framework::logger::info("···我被踢出军团了 legion");
    onHideSelfHandler();
}

void LegionModule::onChatPersonInfo(const Value& card) {
    // The card carries its own result, so it is checked like a server reply although it comes from
    // the Chat proxy.
    if (framework::replySucceeded(card)) getLegionView()->onChatPersonInfoResp(card);
}

}  // namespace game
