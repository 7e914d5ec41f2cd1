/*
 * Builds the part record and hands it to the main panel and to whichever pages are on screen.
 * onShowView serves an opening and updateData a changed part; both add the part's attributes as
 * configData and meet in updatePanelInfo. Pages not on screen are passed over there and read the
 * main panel's record when they are next shown.
 */
#include "modules/partsStrengthen/view/PartsStrengthenView.h"

#include "game/const/GamePowerConfig.h"
#include "game/proxy/PartsProxy.h"
#include "modules/partsStrengthen/event/PartsStrengthenEvent.h"
#include "modules/partsStrengthen/panel/PartsEvolvePanel.h"
#include "modules/partsStrengthen/panel/PartsIntensifyPanel.h"
#include "modules/partsStrengthen/panel/PartsRemouldPanel.h"
#include "modules/partsStrengthen/panel/PartsStrengthenPanel.h"

namespace game {

using engine::Value;

void PartsStrengthenView::registerPanels() {
    registerPanel<PartsStrengthenPanel>();
    registerPanel<PartsIntensifyPanel>();
    registerPanel<PartsRemouldPanel>();
    registerPanel<PartsEvolvePanel>();
}

void PartsStrengthenView::initView() { getPanel(PartsStrengthenPanel::NAME)->show(); }

// The cast relies on registerPanels having registered that class under its own NAME.
PartsStrengthenPanel* PartsStrengthenView::getMainPanel() {
    return static_cast<PartsStrengthenPanel*>(getPanel(PartsStrengthenPanel::NAME));
}

template <class Page>
Page* PartsStrengthenView::shownPage() {
    // Registration and shown state are tested by name before the panel is fetched; visibility is
    // then asked of the panel itself. Null tells the caller to skip the page.
    if (!isPanelRegister(Page::NAME) || !isPanelShown(Page::NAME)) return nullptr;
    auto* page = static_cast<Page*>(getPanel(Page::NAME));
    return page && page->isVisible() ? page : nullptr;
}

void PartsStrengthenView::onShowView(const Value& data, std::optional<bool> isInit, bool refreshShown) {
    BasicView::onShowView(data, isInit, refreshShown);
    // The opener's record stays as it was; the pages read this copy.
    Value record = data["data"].clone();
    if (auto* store = proxy<PartsProxy>()) record.set("configData", store->getDataFromOrdnanceConfig(record["parts"]));
    // The main panel comes first because it selects the tab and the pages take their record from
    // it; the call after it redraws pages already on screen.
    getMainPanel()->updatePanelInfo(Value::map({{"data", record}, {"index", data["index"]}}));
    updatePanelInfo(record);
}

void PartsStrengthenView::updateData(const Value& part) {
    // A null part asks for a redraw of what is held, and the strengthen page is the one that
    // answers it.
    if (part.isNull()) return updatePanelInfo(Value());
    auto* store = proxy<PartsProxy>();
    // Given the same keys the pages read from an opening record, since they make no difference
    // between the two.
    updatePanelInfo(Value::map({{"parts", part},
                                {"configData", store ? store->getDataFromOrdnanceConfig(part) : Value()},
                                {"num", 1},
                                {"power", GamePowerConfig::Ordnance},
                                {"typeid", part["typeid"]}}));
}

void PartsStrengthenView::updatePanelInfo(const Value& record) {
    // This goes before the null test because the strengthen page takes null as a redraw; the
    // remould page and the main panel would store the null as their record.
    if (auto* intensify = shownPage<PartsIntensifyPanel>()) intensify->updatePanelInfo(record);
    if (record.isNull()) return;
    if (auto* main = shownPage<PartsStrengthenPanel>()) main->updateData(record);
    if (auto* remould = shownPage<PartsRemouldPanel>()) remould->updatePanelInfo(record);
    if (auto* evolve = shownPage<PartsEvolvePanel>()) evolve->updatePanelInfo(record);
}

void PartsStrengthenView::updateRoleInfoHandler() {
    if (auto* intensify = shownPage<PartsIntensifyPanel>()) intensify->updateRoleInfoHandler();
}

void PartsStrengthenView::hideModuleHandler() { dispatchEvent(PartsStrengthenEvent::HIDE_SELF_EVENT, Value::map()); }

}  // namespace game
