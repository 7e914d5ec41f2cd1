/*
 * Fills a popup with one exploit quest: its text, a coloured progress label and its icon.
 * updateInfos keeps the quest row, and the confirm button later reads its jump target from that
 * same row, so the popup must be filled before a jump can lead anywhere. Confirming hides the
 * popup and then closes the whole screen through the view; the frame's close button stops at the
 * popup.
 */
#include "modules/task/panel/TaskShowInfoPanel.h"

#include <string>

#include "component/ComponentUtils.h"
#include "component/UiServices.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "game/GameOf.h"
#include "game/manager/ModuleJumpManager.h"
#include "modules/task/view/TaskView.h"

namespace game {

using engine::Value;
using framework::ColorUtils;

namespace {

constexpr double LINE_GAP = 6;

Value segment(const std::string& text, std::string_view colour) {
    return Value::map({{"content", text}, {"foneSize", TaskShowInfoPanel::FONT_SIZE}, {"color", std::string(colour)}});
}

}  // namespace

// Dropping the label here means a later updateInfos would build a new one rather than write to the
// old.
void TaskShowInfoPanel::finalize() {
    _icons.finalize();
    _progress = nullptr;
    BasicPanel::finalize();
}

void TaskShowInfoPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE);
    if (auto* sure = child("mainPanel/sureBtn"))
        addTouchEventListener(sure, take<&TaskShowInfoPanel::onSureBtnTouch>());
}

// Returns before anything is stored when the game or the description label is absent, so the
// previous quest then stays the jump target.
void TaskShowInfoPanel::updateInfos(const Value& quest, int64_t count, const Value& iconRecord) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* description = child<engine::Text>("mainPanel/taskDiscribLab");
    if (!game || !description) return;
    _quest = quest;
    description->setString(quest["info"].asText());
    // Made on the first filling and reused afterwards, so repeated openings don't stack labels on
    // the description.
    if (!_progress) {
        _progress = component::ComponentUtils::createRichLabel("", FONT_SIZE);
        description->addChild(_progress);
    }
    _progress->setPosition(0, -LINE_GAP);
    // With a target of 5, a count of 3 shows a red 3 and then a white /5; a count of 5 or more
    // turns green.
    const int64_t target = quest["finishcond2"].asInt();
    _progress->setString(Value::list({Value::list(
        {segment(getTextWord(PROGRESS_TEXT), ColorUtils::wordColorDark1601),
         segment(std::to_string(count), count >= target ? ColorUtils::wordGreenColor16 : ColorUtils::wordRedColor16),
         segment("/" + std::to_string(target), ColorUtils::wordWhiteColor16)})}));
    component::UIIconOptions options;
    options.showCount = false;
    _icons.show(game->uiServices(), child("mainPanel/iconImg"), child("mainPanel/iconImg"), iconRecord, options);
}

void TaskShowInfoPanel::onSureBtnTouch() {
    GC_PANEL_GUARD();
    if (Game* game = gameOf(getView().getState())) {
        std::optional<std::string> panel;
        // An absent target panel stays an empty optional, which differs from passing an empty
        // name.
        if (!_quest["reaches"].isNull()) panel = _quest["reaches"].asText();
        game->moduleJumpManager().jump(_quest["jumpmodule"].asText(), panel);
    }
    hide();
    static_cast<TaskView&>(getView()).hideModuleHandler();
}

void TaskShowInfoPanel::onClosePanelHandler() { hide(); }

}  // namespace game
