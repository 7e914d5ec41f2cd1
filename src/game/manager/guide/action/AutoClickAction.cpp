/*
 * Completes a step as soon as its target is found: the draw hook calls callback directly instead
 * of waiting for a tap.
 */
#include "game/manager/guide/action/AutoClickAction.h"

#include "game/manager/guide/action/AreaClickAction.h"

namespace game {

AutoClickAction::AutoClickAction(const GuideStepData& data, std::string kind)
    : DialogueAction(data, std::move(kind)) {
    moduleName = data.moduleName.value_or("");
    // The empty default keeps widgetName set, so the base polls for a widget and not merely for an
    // idle effect queue.
    widgetName = data.widgetName.value_or("");
    isShowArrow = data.isShowArrow.value_or(true);
}

void AutoClickAction::renderView(GuideOverlay&) { callback(engine::Value()); }

void AutoClickAction::callback(const engine::Value& arg) {
    if (_iscallback || isFinalize || !_guide) return;
    if (isTouchCall) pressTarget(_widget.get(), engine::Value());
    DialogueAction::callback(arg);
}

}  // namespace game
