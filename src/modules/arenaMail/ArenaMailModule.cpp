/*
 * Connects the report view with the arena proxy in both directions. View events become the proxy's
 * numbered net requests, and the proxy's read and list-update events are passed back to the view.
 * initModule must run first, as it creates the view that the other handlers use. No report data is
 * held here.
 */
#include "modules/arenaMail/ArenaMailModule.h"

#include "game/events/AppEvent.h"
#include "game/proxy/ArenaProxy.h"
#include "modules/arenaMail/event/ArenaMailEvent.h"
#include "modules/arenaMail/view/ArenaMailView.h"

namespace game {

using engine::Callback;
using engine::Value;

ArenaMailModule::ArenaMailModule(const std::string& stateName)
    : BasicModule(stateName, "ArenaMailModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
}

ArenaMailView* ArenaMailModule::getArenaMailView() const {
    return static_cast<ArenaMailView*>(getView());
}

void ArenaMailModule::initModule() {
    BasicModule::initModule();
    // The view has to be set before getView can supply it for the listeners below.
    setView(framework::BasicView::create<ArenaMailView>(engine::RefPtr<engine::Node>(getRootNode())));
    framework::BasicView* view = getView();
    view->addEventListener(ArenaMailEvent::READ_MAIL_REQ, Callback::of<&ArenaMailModule::onReadMailReq>(this));
    view->addEventListener(ArenaMailEvent::DELETE_MAILS_REQ,
                           Callback::of<&ArenaMailModule::onDeleteMailsReq>(this));
    view->addEventListener(ArenaMailEvent::FIGHT_AGAIN_REQ,
                           Callback::of<&ArenaMailModule::onFightAgainReq>(this));
    const std::string arena(GameProxys::Arena);
    addProxyEventListener(arena, std::string(AppEvent::PROXY_ARENA_READMAIL),
                          Callback::of<&ArenaMailModule::onReadMailResp>(this));
    addProxyEventListener(arena, std::string(AppEvent::PROXY_ARENA_PERMAILS_UPDATE),
                          Callback::of<&ArenaMailModule::onPerMailsUpdate>(this));
}

void ArenaMailModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    // A shares opening draws the detail carried in info and sends no request from here; any other
    // type, or none, opens the lists and asks for newer reports.
    if (data["type"].asText() == "shares") {
        getArenaMailView()->onShareFun(data["info"]);
    } else {
        getArenaMailView()->setOpenModule();
        if (auto* arena = proxy<ArenaProxy>()) arena->onTriggerNet200105Req();
    }
}

void ArenaMailModule::onReadMailReq(const Value& record) {
    if (auto* arena = proxy<ArenaProxy>()) arena->onTriggerNet200101Req(record);
}

void ArenaMailModule::onDeleteMailsReq(const Value& record) {
    if (auto* arena = proxy<ArenaProxy>()) arena->onTriggerNet200102Req(record);
}

// A replay goes through the proxy's 160005 request, while reading and deleting use 200101 and
// 200102.
void ArenaMailModule::onFightAgainReq(const Value& record) {
    if (auto* arena = proxy<ArenaProxy>()) arena->onTriggerNet160005Req(record);
}

void ArenaMailModule::onReadMailResp(const Value& detail) { getArenaMailView()->onReadMailResp(detail); }

// The event's data is not passed on; the view is only told that the list changed.
void ArenaMailModule::onPerMailsUpdate() { getArenaMailView()->onPerMailsUpdate(); }

}  // namespace game
