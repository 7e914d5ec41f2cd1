/*
 * Passes the module's progress and size calls on to its single panel, which registerPanels must
 * have registered under LoaderPanel::NAME before initView or a setter looks it up and uses it
 * unchecked.
 */
#include "modules/loader/view/LoaderView.h"

#include "modules/loader/panel/LoaderPanel.h"

namespace game {

void LoaderView::registerPanels() { registerPanel<LoaderPanel>(); }

void LoaderView::initView() { getLoaderPanel()->show(); }

LoaderPanel* LoaderView::getLoaderPanel() { return static_cast<LoaderPanel*>(getPanel(LoaderPanel::NAME)); }

void LoaderView::setProgress(double percent, bool noAction, double delay) {
    getLoaderPanel()->setProgress(percent, noAction, delay);
}

void LoaderView::setUpdateFileSize(const engine::Value& bytes, double percent) {
    getLoaderPanel()->setUpdateFileSize(bytes, percent);
}

}  // namespace game
