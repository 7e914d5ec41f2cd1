#include "modules/pullBarActivity/view/PullBarActivityView.h"

#include "modules/pullBarActivity/event/PullBarActivityEvent.h"
#include "modules/pullBarActivity/panel/PullBarActivityPanel.h"
#include "modules/pullBarActivity/panel/PullBarInfo.h"
#include "modules/pullBarActivity/panel/PullBarRewardPanel.h"

namespace game {

void PullBarActivityView::registerPanels() {
    registerPanel<PullBarActivityPanel>();
    registerPanel<PullBarInfo>();
    registerPanel<PullBarRewardPanel>();
}

PullBarActivityPanel* PullBarActivityView::getPullBarActivityPanel() {
    return static_cast<PullBarActivityPanel*>(getPanel(PullBarActivityPanel::NAME));
}

void PullBarActivityView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool) {
    BasicView::onShowView(data, isInit, false);
    getPullBarActivityPanel()->show();
}

void PullBarActivityView::updateLabaInfo(const engine::Value& played) {
    PullBarActivityPanel* panel = getPullBarActivityPanel();
    if (panel->isVisible()) panel->updateInfo(played);
}

void PullBarActivityView::hideModuleHandler() {
    dispatchEvent(PullBarActivityEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
