/*
 * Writes a quest's progress into two labels, for both the quest rows and the reward tip.
 */
#include "modules/task/panel/TaskRowLook.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"

namespace game {

void TaskRowLook::showProgress(framework::BasicPanel& panel, engine::Node* count,
                               engine::Node* rest, int64_t num, int64_t target, int64_t kind) {
    auto* countLabel = dynamic_cast<engine::Text*>(count);
    auto* restLabel = dynamic_cast<engine::Text*>(rest);
    if (!countLabel) return;
    // A target of 0 counts as reached at once.
    const bool reached = num >= target;
    const engine::Color3B colour =
        reached ? framework::ColorUtils::wordColorDark03 : framework::ColorUtils::wordColorDark04;
    countLabel->setTextColor(engine::Color4B(colour, 255));
    if (kind == THREE_STAR_KIND) {
        countLabel->setString(panel.getTextWord(reached ? STARS_DONE_TEXT : STARS_NOT_YET_TEXT));
        // Emptied because the label may still hold an earlier quest's target.
        if (restLabel) restLabel->setString("");
        return;
    }
    // With a target of 5, a count of 7 reads 5/5 and a count of 3 reads 3/5.
    countLabel->setString(std::to_string(std::min(num, target)));
    if (!restLabel) return;
    restLabel->setString("/" + std::to_string(target));
    // Comes last, since the place of the second label depends on the width of the first one's
    // text.
    framework::NodeUtils::fixTwoNodePos(countLabel, restLabel);
}

}  // namespace game
