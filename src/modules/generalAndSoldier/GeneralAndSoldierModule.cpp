/*
 * Creates the recruit screen's view and passes two server replies to it. Each reply is registered
 * under the activity module's number and its own message number, and goes to the view unchanged.
 */
#include "modules/generalAndSoldier/GeneralAndSoldierModule.h"

#include "modules/generalAndSoldier/view/GeneralAndSoldierView.h"

namespace game {

using engine::Callback;
using engine::Value;

GeneralAndSoldierModule::GeneralAndSoldierModule(const std::string& stateName)
    : BasicModule(stateName, "GeneralAndSoldierModule") {
    uiLayerName = std::string(ModuleLayer::UI_TOP_LAYER);
}

GeneralAndSoldierView* GeneralAndSoldierModule::getGeneralAndSoldierView() const {
    return static_cast<GeneralAndSoldierView*>(getView());
}

void GeneralAndSoldierModule::initModule() {
    BasicModule::initModule();
    // Set before the listeners are added, because both handlers call straight through the view
    // without testing for null.
    setView(framework::BasicView::create<GeneralAndSoldierView>(engine::RefPtr<engine::Node>(getRootNode())));
    addEventListener(Value(ACTIVITY_MODULE), Value(230024), Callback::of<&GeneralAndSoldierModule::onRecruitResp>(this));
    addEventListener(Value(ACTIVITY_MODULE), Value(230025), Callback::of<&GeneralAndSoldierModule::onTrainResp>(this));
}

void GeneralAndSoldierModule::onRecruitResp(const Value& reply) { getGeneralAndSoldierView()->getRecruitRsp(reply); }

void GeneralAndSoldierModule::onTrainResp(const Value& reply) { getGeneralAndSoldierView()->getTrainRsp(reply); }

}  // namespace game
