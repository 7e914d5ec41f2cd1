/*
 * Runs one troop set-up component from the first show to finalize and turns its garrison button
 * into a request. A show clears _sendData and refills the component; a march-time reply repeats
 * that show step and then stores itself in _sendData. A press passes the energy and target checks,
 * keeps its line-up in _members and asks for confirmation, and onStationReq then joins both fields
 * into the dispatched event.
 */
#include "modules/station/panel/StationPanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/RoleProxy.h"
#include "modules/station/event/StationEvent.h"
#include "modules/station/view/StationView.h"

namespace game {

using engine::Value;

void StationPanel::finalize() {
    if (_uITeamMiPanel) _uITeamMiPanel->finalize();
    _uITeamMiPanel = nullptr;
    BasicPanel::finalize();
}

void StationPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    setBgType(ModulePanelBgType::NONE);
}

void StationPanel::onShowHandler(const Value& data) {
    // A new opening waits for its own march time: the last opening's target is not this one's.
    _sendData = Value();
    if (_uITeamMiPanel) {
        _uITeamMiPanel->onUpdateData(data, UITeamMiPanel::GARRISON);
        return;
    }
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _uITeamMiPanel = engine::make<UITeamMiPanel>(game->uiServices(), *this, data, UITeamMiPanel::GARRISON,
                                                 engine::Callback(), topAdaptivePanel());
}

void StationPanel::onClosePanelHandler() { static_cast<StationView&>(getView()).hideModuleHandler(); }

void StationPanel::setSolidertime(const Value& reply) {
    GC_PANEL_GUARD();
    if (_uITeamMiPanel) {
        // This call clears _sendData, so the reply may be stored only after it. With the two
        // swapped, the garrison button would find no target and do nothing.
        onShowHandler(reply);
        _uITeamMiPanel->setSolidertime(Value(reply["time"].asInt(0)));
    }
    _sendData = reply;
}

void StationPanel::onTouchProtectBtnHandle(const Value& data) {
    GC_PANEL_GUARD();
    // The garrison check reads the player's energy (102), not the crusade
    // energy attacks spend; kept as it stands, since the server decides anyway.
    auto* role = proxy<RoleProxy>();
    if (!role || role->getRoleAttrValue(PlayerPowerDefine::POWER_energy) <= 0) {
        showSysMessage(getTextWord(NO_ENERGY_TEXT));
        return;
    }
    if (_sendData.isNull()) return;
    // The confirm callback takes no arguments, so the line-up has to wait in a field until the
    // player agrees.
    _members = data["info"]["members"];
    showMessageBox(getTextWord(CONFIRM_TEXT), take<&StationPanel::onStationReq>());
}

void StationPanel::onStationReq() {
    GC_PANEL_GUARD();
    dispatchEvent(StationEvent::STATION_REQ,
                  Value::map({{"team", _members}, {"x", _sendData["x"]}, {"y", _sendData["y"]}}));
}

}  // namespace game
