/*
 * Connects the settings view with the server and the player's record. A head choice travels from
 * the view as HEAD_SET_REQ, goes out as a server message, and comes back through the Role proxy's
 * update event. RoleProxy is written only in that last step, so until then the rest of the game
 * keeps the old head.
 */
#include "modules/setting/SettingModule.h"

#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "game/proxy/RoleProxy.h"
#include "modules/setting/event/SettingEvent.h"
#include "modules/setting/view/SettingView.h"

namespace game {

using engine::Callback;
using engine::Value;

namespace {
constexpr int64_t HEAD_CMD = 20012;
}

SettingModule::SettingModule(const std::string& stateName) : BasicModule(stateName, "SettingModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

SettingView* SettingModule::getSettingView() const { return static_cast<SettingView*>(getView()); }

void SettingModule::initModule() {
    BasicModule::initModule();
    // The view has to be set before the next line, which attaches the head listener to it through
    // getView().
    setView(framework::BasicView::create<SettingView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(SettingEvent::HEAD_SET_REQ, Callback::of<&SettingModule::onHeadSetReq>(this));
    addProxyEventListener(std::string(GameProxys::Role), std::string(AppEvent::PROXY_UPDATE_ROLE_HEAD),
                          Callback::of<&SettingModule::onRoleHeadUpdate>(this));
}

void SettingModule::onHeadSetReq(const Value& record) {
    sendServerMessage(ROLE_MODULE, HEAD_CMD,
                      Value::map({{"iconId", record["iconId"]}, {"pendantId", record["pendantId"]}}));
}

void SettingModule::onRoleHeadUpdate(const Value& reply) {
    // A non-zero code ends here, so neither the success message nor the stored head and pendant
    // change.
    if (framework::replyCode(reply) != 0) return;
    showSysMessage(getTextWord(HEAD_SET_TEXT));
    if (auto* role = proxy<RoleProxy>()) {
        role->setHeadId(reply["iconId"].asInt());
        role->setPendantId(reply["pendantId"].asInt());
    }
}

}  // namespace game
