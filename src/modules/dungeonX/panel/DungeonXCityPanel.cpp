/*
 * Adds flags to the event that turn off losses, sleep and stars, then shows the set-up.
 */
#include "modules/dungeonX/panel/DungeonXCityPanel.h"

namespace game {

using engine::Value;

void DungeonXCityPanel::onShowHandler(const Value& event) {
    Value entry = event;
    entry.set("extra", Value::map({{"isShowLost", false}, {"isShowSleep", false}, {"isShowStar", false}}));
    showSetUp(entry);
}

}  // namespace game
