/*
 * Runs the base show with the refresh of marked panels forced off, then shows the main panel
 * whatever panel the data named.
 */
#include "framework/module/MainPanelView.h"

#include "framework/module/BasicPanel.h"

namespace framework {

void MainPanelView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool) {
    BasicView::onShowView(data, isInit, false);
    if (BasicPanel* panel = getPanel(_mainPanel)) panel->show();
}

void MainPanelView::hideModuleHandler() { dispatchEvent(HIDE_SELF_EVENT, engine::Value::map()); }

}  // namespace framework
