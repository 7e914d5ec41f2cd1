/*
 * Reads the state number from a server record and shows it on a label, with one conversion serving
 * both the label and the login panel's checks.
 */
#include "modules/login/panel/ServerStateLabel.h"

#include <cstdlib>

#include "engine/ui/Text.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/ColorUtils.h"

namespace game {

namespace {

constexpr int SERVER_STATE_TEXT = 280;

}  // namespace

// Text that does not start with a number gives 0. State 3 selects text 283.
int serverStateOf(const engine::Value& record) {
    return static_cast<int>(std::strtol(record["state"].asText().c_str(), nullptr, 10));
}

void showServerState(engine::Text* label, const engine::Value& record,
                     const framework::BasicPanel& panel) {
    if (!label) return;
    const int state = serverStateOf(record);
    label->setString(panel.getTextWord(SERVER_STATE_TEXT + state));
    const engine::Color3B c = framework::ColorUtils::getColorByState(state);
    label->setTextColor({c.r, c.g, c.b, 255});
}

}  // namespace game
