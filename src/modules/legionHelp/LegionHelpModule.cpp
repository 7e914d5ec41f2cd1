/*
 * Connects the server's help replies to the view. Opening sends the list request and returns; the
 * rows come later through onListResp, which passes on just the "infos" part of the reply.
 */
#include "modules/legionHelp/LegionHelpModule.h"

#include "framework/module/ReplyCode.h"
#include "game/proxy/LegionHelpProxy.h"
#include "modules/legionHelp/view/LegionHelpView.h"

namespace game {

using engine::Value;

LegionHelpModule::LegionHelpModule(const std::string& stateName) : BasicModule(stateName, "LegionHelpModule") {}

LegionHelpView* LegionHelpModule::getLegionHelpView() const { return static_cast<LegionHelpView*>(getView()); }

void LegionHelpModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<LegionHelpView>(engine::RefPtr<engine::Node>(getRootNode())));
    // The view is set before the listeners are added, because both handlers use
    // getLegionHelpView() without a null check.
    addEventListener(Value(LEGION_MODULE), Value(LIST_CMD), engine::Callback::of<&LegionHelpModule::onListResp>(this));
    addEventListener(Value(LEGION_MODULE), Value(HELP_CMD), engine::Callback::of<&LegionHelpModule::onHelpResp>(this));
}

void LegionHelpModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    if (auto* help = proxy<LegionHelpProxy>()) help->onTriggerNet220500Req();
}

void LegionHelpModule::onListResp(const Value& reply) {
    if (framework::replySucceeded(reply)) getLegionHelpView()->updateBuildHelpInfos(reply["infos"]);
}

void LegionHelpModule::onHelpResp(const Value& reply) {
    // A refused help ends here: no toast appears, and the view is not told, so the panel's rows
    // stay as they are.
    if (!framework::replySucceeded(reply)) return;
    showSysMessage(HELPED_TOAST);
    getLegionHelpView()->onHelpResp();
}

}  // namespace game
