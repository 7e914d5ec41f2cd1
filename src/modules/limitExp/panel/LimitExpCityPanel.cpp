/*
 * Switches off the three optional displays in the stage entry, then passes it to the shared
 * set-up.
 */
#include "modules/limitExp/panel/LimitExpCityPanel.h"

namespace game {

using engine::Value;

void LimitExpCityPanel::onShowHandler(const Value& stage) {
    Value entry = stage;
    entry.set("extra", Value::map({{"isShowLost", false}, {"isShowSleep", false}, {"isShowStar", false}}));
    showSetUp(entry);
}

}  // namespace game
