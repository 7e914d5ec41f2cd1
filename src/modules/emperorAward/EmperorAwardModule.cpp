/*
 * Carries a claim from the view to the server and its answer back. The view's record goes out just
 * as the panel built it, and an accepted answer is first written to the proxy and only then drawn,
 * because the panel reads the claimed tiers from the proxy and not from the reply.
 */
#include "modules/emperorAward/EmperorAwardModule.h"

#include "game/proxy/EmperorAwardProxy.h"
#include "modules/emperorAward/event/EmperorAwardEvent.h"
#include "modules/emperorAward/view/EmperorAwardView.h"

namespace game {

using engine::Callback;
using engine::Value;

EmperorAwardModule::EmperorAwardModule(const std::string& stateName) : BasicModule(stateName, "EmperorAwardModule") {}

EmperorAwardView* EmperorAwardModule::getEmperorAwardView() const { return static_cast<EmperorAwardView*>(getView()); }

void EmperorAwardModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<EmperorAwardView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(EmperorAwardEvent::GET_EVNET, Callback::of<&EmperorAwardModule::onClaimReq>(this));
    addEventListener(Value(ACTIVITY_MODULE), Value(230023), Callback::of<&EmperorAwardModule::onClaimResp>(this));
}

void EmperorAwardModule::onClaimReq(const Value& record) { sendServerMessage(ACTIVITY_MODULE, 230023, record); }

void EmperorAwardModule::onClaimResp(const Value& reply) {
    // A refused claim leaves the proxy and the panel as they were.
    if (reply["rs"].asInt() != 0) return;
    if (auto* award = proxy<EmperorAwardProxy>()) award->setHasgetIds(reply["id"], reply["choiceIds"]);
    getEmperorAwardView()->updatePanel();
}

}  // namespace game
