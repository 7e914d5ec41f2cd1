/*
 * Passes the drawing operations of the guide steps to the view's one panel, which holds all the
 * drawing state; the view keeps none of its own. The panel is registered first and shown by
 * initView, so it must exist before a step draws through getGuidePanel. Opening the module sets
 * the skip button, and closing it resets the highlight.
 */
#include "modules/guide/view/GuideView.h"

#include "game/Game.h"
#include "game/GameOf.h"
#include "game/manager/guide/GuideManager.h"
#include "framework/module/GameStateInterface.h"
#include "modules/guide/panel/GuidePanel.h"

namespace game {

GuideView::GuideView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "GuideView") {}

void GuideView::registerPanels() { registerPanel<GuidePanel>(); }

void GuideView::initView() {
    if (framework::BasicPanel* panel = getPanel(GuidePanel::NAME)) panel->show();
}

GuidePanel* GuideView::getGuidePanel() { return static_cast<GuidePanel*>(getPanel(GuidePanel::NAME)); }

void GuideView::updateDialogueInfo(const std::string& text, const std::optional<std::string>& iconName,
                                   const engine::Callback& completion) {
    getGuidePanel()->updateDialogueInfo(text, iconName, completion);
}

// The unnamed flag is dropped, since the panel's own call takes no such parameter.
void GuideView::updateAreaClick(engine::Node* target, const engine::Callback& completion,
                                const std::string& tip, bool, const std::optional<double>& arrowDir) {
    getGuidePanel()->updateAreaClick(target, completion, tip, arrowDir);
}

void GuideView::resetView(bool keepArrow) { getGuidePanel()->resetPanel(keepArrow); }

void GuideView::moveAreaClick() { getGuidePanel()->moveAreaClick(); }

void GuideView::onEnterScene() { getGuidePanel()->onEnterScene(); }

// Without a game or a GuideManager the comparison is false, so the button stays hidden.
void GuideView::onShow() {
    Game* game = gameOf(getState());
    auto* guides = game ? dynamic_cast<GuideManager*>(game->guides()) : nullptr;
    getGuidePanel()->seteSkipBtnVisible(guides && guides->getCurGuideId() == GuideManager::EndGuideId);
}

void GuideView::onHide() { getGuidePanel()->resetGuide(); }

}  // namespace game
