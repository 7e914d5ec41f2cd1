/*
 * Holds the part record for the three pages and decides which of them may open. updatePanelInfo
 * stores the record and then selects a tab, while updateData replaces the record and leaves the
 * tab alone. The pages fetch the record through getData when they are shown, so it must be set
 * before a page is opened.
 */
#include "modules/partsStrengthen/panel/PartsStrengthenPanel.h"

#include "game/GameOf.h"
#include "modules/partsStrengthen/panel/PartsEvolvePanel.h"
#include "modules/partsStrengthen/panel/PartsIntensifyPanel.h"
#include "modules/partsStrengthen/panel/PartsRemouldPanel.h"
#include "modules/partsStrengthen/view/PartsStrengthenView.h"

namespace game {

using engine::Value;

namespace {

// The order is shared with TAB_TEXTS and with the opening index, which is one higher than the
// place here.
constexpr const char* PAGES[] = {PartsIntensifyPanel::NAME, PartsRemouldPanel::NAME, PartsEvolvePanel::NAME};

}  // namespace

void PartsStrengthenPanel::finalize() {
    _tabs = nullptr;
    BasicPanel::finalize();
}

void PartsStrengthenPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    // Without a game there are no tabs, which is why _tabs is tested before use and getTabs may
    // return null.
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(
        game->uiServices(), *this,
        [](framework::BasicPanel& main, const std::string& panelName, const std::optional<std::string>&) {
            return Value(static_cast<PartsStrengthenPanel&>(main).onTabItemClicked(panelName));
        });
    for (int i = 0; i < 3; ++i) _tabs->addTabPanel(PAGES[i], getTextWord(TAB_TEXTS[i]));
}

void PartsStrengthenPanel::onClosePanelHandler() { static_cast<PartsStrengthenView&>(getView()).hideModuleHandler(); }

void PartsStrengthenPanel::updatePanelInfo(const Value& opening) {
    GC_PANEL_GUARD();
    _data = opening["data"];
    const int64_t index = opening["index"].asInt();
    // _data is set above because the switch condition reads it. Index 2 selects PAGES[1]; 0 or 7
    // falls back to PAGES[0].
    if (_tabs) _tabs->setTabSelectByName(PAGES[index >= 1 && index <= 3 ? index - 1 : 0]);
}

void PartsStrengthenPanel::updateData(const Value& record) {
    GC_PANEL_GUARD();
    _data = record;
}

Value PartsStrengthenPanel::getData() {
    GC_PANEL_GUARD(Value());
    return _data;
}

bool PartsStrengthenPanel::onTabItemClicked(const std::string& panelName) {
    GC_PANEL_GUARD(false);
    // With no record there is nothing to judge, so even the evolve tab is let through.
    if (_data.isNull() || panelName != PartsEvolvePanel::NAME) return true;
    const Value part = _data["parts"];
    // All three conditions must hold: quality 4 with remould level 3 is refused, and so is quality
    // 5 at any remould level.
    if (_data["configData"]["isadvance"].asInt() != 0 && part["quality"].asInt() == EVOLVING_QUALITY &&
        part["remoulv"].asInt() >= EVOLVING_REMOULD)
        return true;
    showSysMessage(getTextWord(EVOLVE_REFUSED_TEXT));
    return false;
}

component::UITabControl* PartsStrengthenPanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

}  // namespace game
