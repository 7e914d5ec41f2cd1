/*
 * Registers the training screen's six panels and passes hero updates on to its tabs. A level-up
 * request sets _lvUpSent; the next hero update clears it and tells the level-up tab that this
 * update is the answer, while a failed reply clears it sooner. Each forwarding method tests the
 * panel for null before calling it.
 */
#include "modules/heroTrain/view/HeroTrainView.h"

#include <utility>

#include "framework/module/ReplyCode.h"
#include "modules/heroTrain/panel/HeroLvUpPanel.h"
#include "modules/heroTrain/panel/HeroStarUpPanel.h"
#include "modules/heroTrain/panel/HeroStrategicsCheckPanel.h"
#include "modules/heroTrain/panel/HeroStrategicsPanel.h"
#include "modules/heroTrain/panel/HeroStrategicsUpPanel.h"
#include "modules/heroTrain/panel/HeroTrainPanel.h"

namespace game {

using engine::Value;

void HeroTrainView::registerPanels() {
    registerPanel<HeroTrainPanel>();
    registerPanel<HeroLvUpPanel>();
    registerPanel<HeroStarUpPanel>();
    registerPanel<HeroStrategicsPanel>();
    registerPanel<HeroStrategicsUpPanel>();
    registerPanel<HeroStrategicsCheckPanel>();
}

void HeroTrainView::onShowView(const Value& data, std::optional<bool> isInit, bool) {
    // The tabs redraw themselves as the frame shows them; running the shown
    // panels' handlers again would draw them twice.
    BasicView::onShowView(data, isInit, false);
    // This runs the frame's own show handler, which goes to the level-up tab.
    if (HeroTrainPanel* frame = getHeroTrainPanel()) frame->show();
}

HeroTrainPanel* HeroTrainView::getHeroTrainPanel() {
    // The cast is unchecked, here and in the getters below: the panel found under a NAME must be
    // of the class that declares it, so the names have to stay distinct.
    return static_cast<HeroTrainPanel*>(getPanel(HeroTrainPanel::NAME));
}

HeroLvUpPanel* HeroTrainView::getHeroLvUpPanel() {
    return static_cast<HeroLvUpPanel*>(getPanel(HeroLvUpPanel::NAME));
}

HeroStarUpPanel* HeroTrainView::getHeroStarUpPanel() {
    return static_cast<HeroStarUpPanel*>(getPanel(HeroStarUpPanel::NAME));
}

HeroStrategicsPanel* HeroTrainView::getHeroStrategicsPanel() {
    return static_cast<HeroStrategicsPanel*>(getPanel(HeroStrategicsPanel::NAME));
}

void HeroTrainView::updateLvUpView(const Value& chosen) {
    if (HeroLvUpPanel* panel = getHeroLvUpPanel()) panel->updateLvUpView(chosen);
}

void HeroTrainView::lvUpSuccess() {
    // The flag is read and cleared before any tab runs. One request thus marks only one update as
    // its answer, and a request sent during the calls below keeps its own mark.
    const bool answersRequest = std::exchange(_lvUpSent, false);
    if (HeroLvUpPanel* panel = getHeroLvUpPanel()) panel->lvUpSuccess(answersRequest);
    if (HeroStarUpPanel* panel = getHeroStarUpPanel()) panel->starUpSuccess();
    if (HeroStrategicsPanel* panel = getHeroStrategicsPanel()) panel->onUpdateView();
}

void HeroTrainView::updateBfView() {
    if (HeroStrategicsPanel* panel = getHeroStrategicsPanel()) panel->closeInfoPanel();
}

void HeroTrainView::onUpHeroResp(const Value& reply) {
    // With the flag left set after a refusal, the next unrelated hero update would pass for the
    // answer. A success leaves it set, for lvUpSuccess to clear.
    if (!framework::replySucceeded(reply)) _lvUpSent = false;
}

}  // namespace game
