/*
 * Shows the team set-up for one bandit camp and sends the chosen line-up to the bandit proxy.
 * onShowHandler keeps the camp, hides the map's other panels and builds the detail record from the
 * camp's config row; showSetUp passes that record to the set-up panel, and its fight callback
 * returns through onSetUpFight to onFightCallback. The camp kept at showing supplies the id for
 * the fight, so a fight always concerns the camp shown last.
 */
#include "modules/map/panel/BanditPanel.h"

#include "component/team/UITeamDetailPanel.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/BanditDungeonProxy.h"
#include "modules/map/panel/MapInfoPanel.h"
#include "modules/map/panel/MapTileActions.h"

namespace game {

using engine::Value;

BanditPanel::BanditPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(true), view.getLayer(std::string(ModuleLayer::UI_3_LAYER)), false,
                 "BanditPanel") {}

BanditPanel::~BanditPanel() = default;

void BanditPanel::finalize() {
    // The set-up was built on this panel, so it is released before the base class tears the panel
    // down.
    if (_setUp) _setUp->finalize();
    _setUp = nullptr;
    BasicPanel::finalize();
}

void BanditPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
}

void BanditPanel::onShowHandler(const Value& camp) {
    _camp = camp;
    // Done before the config lookup, so the map's panels give way even when the camp has no config
    // row; onHideHandler brings them back.
    setMapShown(false);
    Services* services = getView().services();
    const ConfigRow row = services ? services->configData().getConfigById("PanditMonsterConfig", camp["eventId"])
                                   : ConfigRow();
    if (!row) {
        _detailData = Value();
        return;
    }
    Value info = row.toValue();
    // Chapter 1: the set-up treats the fight as an explore, not a campaign level.
    info.set("chapter", 1);
    const std::string target =
        framework::formatPrintf(getTextWord(TARGET_TEXT), {row.get("lv"), row.get("name")}).value_or("");
    // _info holds the camp's config row, while extra carries display switches and the target's
    // name, made from its level and name. The same record is returned by getDetailData.
    _detailData = Value::map({{"_info", info},
                              {"star", 1},
                              {"extra", Value::map({{"isShowLost", true},
                                                    {"isShowSleep", false},
                                                    {"isShowStar", false},
                                                    {"targetName", target}})}});
    showSetUp();
}

// The set-up is built for the first camp and reused after that, with new data passed in for each
// later one. It depends on _detailData being filled beforehand.
void BanditPanel::showSetUp() {
    GC_PANEL_GUARD();
    if (_setUp) {
        _setUp->onUpdateData(_detailData);
        return;
    }
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _setUp = engine::make<UITeamDetailPanel>(
        game->uiServices(), *this, _detailData, SET_UP_TYPE,
        engine::Callback::bind(this, [this] { onSetUpFight(); }, "bandit camp fight"));
    storeWidget("fightBtn", _setUp->getFightBtn());
    storeWidget("maxFightBtn", _setUp->getMaxFightBtn());
}

UITeamDetailPanel* BanditPanel::getSetUp() {
    GC_PANEL_GUARD(nullptr);
    return _setUp.get();
}

void BanditPanel::onSetUpFight() {
    GC_PANEL_GUARD();
    if (!_setUp) return;
    const Value infos = _setUp->getFightElementInfos();
    // A null line-up means there is nothing to send, so the tap ends here without a request.
    if (infos.isNull()) return;
    onFightCallback(Value::map({{"infos", infos}, {"saveTraffic", _setUp->getSaveTrafficState()}}));
}

void BanditPanel::onHideHandler() { setMapShown(true); }

void BanditPanel::onClosePanelHandler() { hide(); }

// Called with false on showing and true on hiding. The toolbar is switched as a module through the
// view, the two map panels one by one through their own show and hide.
void BanditPanel::setMapShown(bool shown) {
    GC_PANEL_GUARD();
    getView().setModuleVisible(std::string(ModuleName::ToolbarModule), shown);
    for (const char* name : {MapTileActions::PANEL_NAME, MapInfoPanel::NAME}) {
        // Only what the map has put up comes back; nothing is built here.
        framework::BasicPanel* panel = getPanel(name);
        if (!panel || !panel->isInitUI()) continue;
        if (shown) {
            panel->show();
        } else {
            panel->hide();
        }
    }
}

Value BanditPanel::getDetailData() {
    GC_PANEL_GUARD(Value());
    return _detailData;
}

// Joins the two sources of a fight request: the id from the stored camp, the troops and the
// traffic setting from the line-up. Without the proxy nothing is sent.
void BanditPanel::onFightCallback(const Value& lineUp) {
    GC_PANEL_GUARD();
    if (auto* bandits = proxy<BanditDungeonProxy>())
        bandits->onTriggerNet340001Req(
            Value::map({{"id", _camp["id"]}, {"infos", lineUp["infos"]}, {"saveTraffic", lineUp["saveTraffic"]}}));
}

}  // namespace game
