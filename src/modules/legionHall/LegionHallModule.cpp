/*
 * Sets up the hall's view and passes it the server's accepted replies. Two commands are heard: one
 * answers both the request for the hall's record and the level-up, the other answers a
 * contribution. A refused reply stops here, so the view is only told of successes.
 */
#include "modules/legionHall/LegionHallModule.h"

#include "framework/module/ReplyCode.h"
#include "modules/legionHall/view/LegionHallView.h"

namespace game {

using engine::Value;

LegionHallModule::LegionHallModule(const std::string& stateName) : BasicModule(stateName, "LegionHallModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

LegionHallView* LegionHallModule::getLegionHallView() const { return static_cast<LegionHallView*>(getView()); }

// The view is set before the listeners are added, because both handlers use it without a null
// check.
void LegionHallModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<LegionHallView>(engine::RefPtr<engine::Node>(getRootNode())));
    addEventListener(Value(LEGION_MODULE), Value(HALL_CMD), engine::Callback::of<&LegionHallModule::onHallResp>(this));
    addEventListener(Value(LEGION_MODULE), Value(CONTRIBUTE_CMD),
                     engine::Callback::of<&LegionHallModule::onContributeResp>(this));
}

// The panel sends this command with opt 0 to fetch and opt 1 to level up; both replies arrive here
// and are handled alike.
void LegionHallModule::onHallResp(const Value& reply) {
    if (framework::replySucceeded(reply)) getLegionHallView()->onHallUpgrateResp(reply);
}

// Dropping a failed reply also keeps the panel from announcing a contribution that was not
// accepted.
void LegionHallModule::onContributeResp(const Value& reply) {
    if (framework::replySucceeded(reply)) getLegionHallView()->onHallContributeResp(reply);
}

}  // namespace game
