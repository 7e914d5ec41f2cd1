/*
 * Connects the dialog's view to the server. Events from the view leave as item proxy calls or as a
 * direct world request; answers return as proxy events or server messages and then close the
 * screen, show a text or go on to the view. The view has to exist before listeners are hung on it,
 * so initModule creates it first, and the later handlers use it without a null check.
 */
#include "modules/especialGoodsUse/EspecialGoodsUseModule.h"

#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "game/proxy/ItemProxy.h"
#include "modules/especialGoodsUse/event/EspecialGoodsUseEvent.h"
#include "modules/especialGoodsUse/view/EspecialGoodsUseView.h"

namespace game {

using engine::Value;

namespace {

constexpr int ROLE_MODULE = 2;
constexpr int64_t RECENT_CONTACTS_CMD = 20400;
constexpr int WORLD_MODULE = 8;
constexpr int64_t LOCATE_PLAYER_CMD = 80006;

}  // namespace

EspecialGoodsUseModule::EspecialGoodsUseModule(const std::string& stateName)
    : BasicModule(stateName, "EspecialGoodsUseModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_TOP_LAYER);
    isFullScreen = false;
}

EspecialGoodsUseView* EspecialGoodsUseModule::getEspecialGoodsUseView() const {
    return static_cast<EspecialGoodsUseView*>(getView());
}

void EspecialGoodsUseModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<EspecialGoodsUseView>(
        engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(
        EspecialGoodsUseEvent::ESPECIALGOODSUSE_REQ,
        engine::Callback::of<&EspecialGoodsUseModule::onEspecialGoodsUseReq>(this));
    getView()->addEventListener(
        EspecialGoodsUseEvent::USESENDNOTICE_REQ,
        engine::Callback::of<&EspecialGoodsUseModule::onUseSendNoticeReq>(this));
    getView()->addEventListener(
        EspecialGoodsUseEvent::CHECKPLAYERPOINTREQ,
        engine::Callback::of<&EspecialGoodsUseModule::onCheckPlayerPointReq>(this));
    addProxyEventListener(std::string(GameProxys::Item),
                          std::string(AppEvent::PROXY_BAG_ESPECIALUSE),
                          engine::Callback::of<&EspecialGoodsUseModule::onEspecialUseResp>(this));
    addProxyEventListener(std::string(GameProxys::Chat),
                          std::string(AppEvent::PROXY_GET_CHATPERSON_INFO),
                          engine::Callback::of<&EspecialGoodsUseModule::onPlayerInfoResp>(this));
    addEventListener(Value(int64_t{WORLD_MODULE}), Value(LOCATE_PLAYER_CMD),
                     engine::Callback::of<&EspecialGoodsUseModule::onCheckPlayerPointResp>(this));
    addEventListener(Value(int64_t{ROLE_MODULE}), Value(RECENT_CONTACTS_CMD),
                     engine::Callback::of<&EspecialGoodsUseModule::onLaterPersonResp>(this));
}

void EspecialGoodsUseModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    // The contacts are only requested here. The dialog opens without waiting for them, and they
    // reach the view later through onLaterPersonResp.
    sendServerMessage(ROLE_MODULE, RECENT_CONTACTS_CMD, Value::map());
    getEspecialGoodsUseView()->showExtraMsg(data);
}

void EspecialGoodsUseModule::onShowOtherHandler(const Value& record) {
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
                     record);
}

// Without an item proxy the request is dropped silently and the dialog stays open.
void EspecialGoodsUseModule::onEspecialGoodsUseReq(const Value& record) {
    if (auto* items = proxy<ItemProxy>()) items->onTriggerNet90004Req(record);
}

void EspecialGoodsUseModule::onUseSendNoticeReq(const Value& record) {
    if (auto* items = proxy<ItemProxy>()) items->onTriggerNet90006Req(record);
}

void EspecialGoodsUseModule::onCheckPlayerPointReq(const Value& record) {
    sendServerMessage(WORLD_MODULE, LOCATE_PLAYER_CMD, record);
}

// Codes other than 0 and NOT_FOUND change nothing here: the dialog stays open and no text is
// shown.
void EspecialGoodsUseModule::onEspecialUseResp(const Value& reply) {
    const int64_t rs = framework::replyCode(reply);
    if (rs == 0) {
        onHideSelfHandler();
    } else if (rs == NOT_FOUND) {
        showSysMessage(getTextWord(NOT_FOUND_TEXT));
    }
}

void EspecialGoodsUseModule::onCheckPlayerPointResp(const Value& reply) {
    const int64_t rs = framework::replyCode(reply);
    if (rs == NOT_FOUND) {
        showSysMessage(getTextWord(NOT_FOUND_TEXT));
        // Returning here skips the hide at the end, so the typed name stays in the box for another
        // try.
        return;
    }
    if (rs == 0) {
        const Value tile = Value::map({{"tileX", reply["x"]}, {"tileY", reply["y"]}});
        sendNotification(std::string(AppEvent::M2M_MAIN_EVENT),
                         std::string(AppEvent::WATCH_WORLD_TILE), tile);
        // The world map is told the tile first and opened second. The open data carries its own
        // clone of the tile, so the two receivers do not share one map.
        onShowOtherHandler(Value::map(
            {{"moduleName", std::string(ModuleName::MapModule)}, {"extraMsg", tile.clone()}}));
    } else if (rs == NOT_ON_MAP) {
        showSysMessage(getTextWord(NOT_ON_MAP_TEXT));
    }
    // Reached on success, on NOT_ON_MAP and on unlisted codes; a reply of 3, for example, closes
    // the screen without a text.
    onHideSelfHandler();
}

void EspecialGoodsUseModule::onLaterPersonResp(const Value& reply) {
    getEspecialGoodsUseView()->onLaterPersonResp(reply);
}

// A failed reply is dropped here, so the view handles only successful ones.
void EspecialGoodsUseModule::onPlayerInfoResp(const Value& reply) {
    if (framework::replySucceeded(reply)) getEspecialGoodsUseView()->onPlayerInfoResp(reply);
}

}  // namespace game
