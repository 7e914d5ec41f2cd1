/*
 * Connects the welfare view with the server: events from the view become messages of module 22,
 * and the replies are handed back to the view. initModule makes the view and sets up both
 * directions. Each opening then requests the record, and the reply fills the window.
 */
#include "modules/legionWelfare/LegionWelfareModule.h"

#include "framework/module/ReplyCode.h"
#include "modules/legionWelfare/event/LegionWelfareEvent.h"
#include "modules/legionWelfare/view/LegionWelfareView.h"

namespace game {

using engine::Callback;
using engine::Value;

LegionWelfareModule::LegionWelfareModule(const std::string& stateName)
    : BasicModule(stateName, "LegionWelfareModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::Animation;
}

// The cast holds because initModule sets a LegionWelfareView; before that there is no view to
// return.
LegionWelfareView* LegionWelfareModule::getLegionWelfareView() const {
    return static_cast<LegionWelfareView*>(getView());
}

void LegionWelfareModule::initModule() {
    BasicModule::initModule();
    // The view must be set before the listeners below, which are attached to it through getView().
    setView(framework::BasicView::create<LegionWelfareView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(LegionWelfareEvent::WELFARE_INFO_REQ,
                                Callback::of<&LegionWelfareModule::onWelfareInfoReq>(this));
    getView()->addEventListener(LegionWelfareEvent::WELFARE_UP_REQ,
                                Callback::of<&LegionWelfareModule::onWelfareUpReq>(this));
    getView()->addEventListener(LegionWelfareEvent::GET_WELFARE_REQ,
                                Callback::of<&LegionWelfareModule::onGetWelfareReq>(this));
    getView()->addEventListener(LegionWelfareEvent::GET_RESOURCE_REQ,
                                Callback::of<&LegionWelfareModule::onGetResourceReq>(this));

    // Replies are matched by module and command. A level-up and a daily claim share command 220013
    // and therefore one handler.
    addEventListener(Value(LEGION_MODULE), Value(WELFARE_INFO_CMD),
                     Callback::of<&LegionWelfareModule::onWelfareInfoResp>(this));
    addEventListener(Value(LEGION_MODULE), Value(WELFARE_CMD),
                     Callback::of<&LegionWelfareModule::onWelfareUpResp>(this));
    addEventListener(Value(LEGION_MODULE), Value(RESOURCE_CMD),
                     Callback::of<&LegionWelfareModule::onResourceGetResp>(this));
}

void LegionWelfareModule::onOpenModule(const Value& data) {
    // The base class opens the module before the request goes out.
    BasicModule::onOpenModule(data);
    onWelfareInfoReq();
}

void LegionWelfareModule::onWelfareInfoReq() {
    sendServerMessage(LEGION_MODULE, WELFARE_INFO_CMD, Value::map());
}

void LegionWelfareModule::onWelfareUpReq() {
    sendServerMessage(LEGION_MODULE, WELFARE_CMD, Value::map({{"type", UPGRADE_TYPE}}));
}

void LegionWelfareModule::onGetWelfareReq(const Value& request) {
    // The panel's data is sent unchanged, so the panel must supply the type and whatever else the
    // claim needs.
    sendServerMessage(LEGION_MODULE, WELFARE_CMD, request);
}

void LegionWelfareModule::onGetResourceReq() {
    sendServerMessage(LEGION_MODULE, RESOURCE_CMD, Value::map());
}

// The welfare record's result is not read: the record is the answer.
void LegionWelfareModule::onWelfareInfoResp(const Value& reply) {
    // A reply without the record leaves the window as it was, including the claim state and the
    // members.
    if (!reply.has("panelInfo")) return;
    LegionWelfareView* view = getLegionWelfareView();
    view->updateWelfareDailyInfo(reply["panelInfo"]);
    view->onWelfareGetResp(reply["iscangetWelf"]);
    // Of the three replies, only this one passes on the members' activity.
    view->updateMenberActivity(reply["menberInfo"]);
}

void LegionWelfareModule::onWelfareUpResp(const Value& reply) {
    // A refused request stops here, before the success message and the redraw.
    if (!framework::replySucceeded(reply)) return;
    // The type in the reply tells the two actions apart: 2 shows text 3413 for the level-up, any
    // other type shows 3414 for the claim.
    showSysMessage(getTextWord(reply["type"].asInt() == UPGRADE_TYPE ? UPGRADED_TEXT : CLAIMED_TEXT));
    LegionWelfareView* view = getLegionWelfareView();
    view->updateWelfareDailyInfo(reply["panelInfo"]);
    view->onWelfareGetResp(reply["iscangetWelf"]);
}

void LegionWelfareModule::onResourceGetResp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    showSysMessage(getTextWord(CLAIMED_TEXT));
    // No amounts are taken from the reply; the view is only told that the claim was accepted.
    getLegionWelfareView()->onResourceGetResp();
}

}  // namespace game
