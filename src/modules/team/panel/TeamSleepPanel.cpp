/*
 * Wraps a SweepRun in a panel: the run holds the sweep's logic, and PanelForm gives it the
 * widgets, boxes, events and drawing it asks for. Calls from outside are forwarded to the run, and
 * its requests come back through the form as dispatched events. The run exists only if the game
 * was available in initPanel, hence the check before each forward. Reward icons belong to the
 * panel and are dropped when the run clears its entries.
 */
#include "modules/team/panel/TeamSleepPanel.h"

#include "component/BarrackLook.h"
#include "component/shop/GoldCheck.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/utils/StringUtils.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/RoleProxy.h"
#include "modules/team/event/TeamEvent.h"

namespace game {

namespace {

using engine::Value;
using engine::Widget;
using framework::StringUtils;

// Used twice: the run is given this path, and initPanel puts the touch listener on the same
// widget.
constexpr const char* BUTTON = "bgPanel/stopBtn";
constexpr const char* SILVER = "bgPanel/Label_4_0";

// The run's side of the panel: the troop screen's events carry its
// requests, the panel's own box and toast speak for it.
class PanelForm final : public SweepRun::Form {
public:
    // Only a reference is kept; the panel owns the form, so it is there for as long as the form
    // is.
    explicit PanelForm(TeamSleepPanel& panel) : _panel(panel) {}
    bool isRunShown() const override { return _panel.isVisible(); }
    Widget* runWidget(const std::string& path) const override { return _panel.child(path); }
    std::string runWord(int id) const override { return _panel.getTextWord(id); }
    void runToast(const std::string& text) override { _panel.showSysMessage(text); }
    void runBox(const std::string& text, const engine::Callback& onOk) override {
        _panel.showMessageBox(text, onOk);
    }
    SoldierAccess* runSoldiers() const override { return _panel.proxy<SoldierAccess>(); }
    void sendSweep(const Value& request) override {
        _panel.dispatchEvent(TeamEvent::SLEEP_REQ, request);
    }
    // The type travels as the bare event value, not inside a map as the sweep request may.
    void buyTimes(int type) override { _panel.dispatchEvent(TeamEvent::BUYTIMES_REQ, Value(type)); }
    void buyEnergy() override {
        // Without a role proxy no purchase box opens, and the run stays as it is.
        if (auto* role = _panel.proxy<RoleProxy>()) role->getBuyEnergyBox(&_panel);
    }
    void drawReward(Widget* cell, const Value& reward) override { _panel.drawReward(cell, reward); }
    void drawLost(Widget* row, const Value& soldier) override { _panel.drawLost(row, soldier); }
    void onEntriesCleared() override { _panel.dropRewardIcons(); }

private:
    TeamSleepPanel& _panel;
};

}  // namespace

void TeamSleepPanel::finalize() {
    // The run goes before the icons and the base, since its form reaches back into this panel for
    // widgets and icons. The form itself is left in place, because the run was built on a
    // reference to it.
    if (_run) _run->finalize();
    _run = nullptr;
    _icons.finalize();
    BasicPanel::finalize();
}

void TeamSleepPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    setLocalZOrder(Z_ORDER);
    if (Game* game = gameOf(getView().getState())) {
        // The form must exist first, as the run is constructed with a reference to it.
        _form = std::make_unique<PanelForm>(*this);
        _run = engine::make<SweepRun>(*_form, game->uiServices(), BUTTON);
    }
    addTouchEventListener(child(BUTTON), take<&TeamSleepPanel::onStopTouch>());
}

void TeamSleepPanel::onShowHandler(const Value& /*data*/) {
    // Showing the panel gives up a reply still awaited from an earlier showing, so the button can
    // send again.
    unlockSend();
    updateCurrJewel();
}

void TeamSleepPanel::update(int /*ms*/) {
    // The run is asked on every update and decides itself whether there is something to scroll;
    // the elapsed time is not used.
    if (_run) _run->scrollWhileRunning();
}

void TeamSleepPanel::startSend(int64_t dungeonType, int64_t eventId, const Value& members) {
    GC_PANEL_GUARD();
    if (_run) _run->startSend(dungeonType, eventId, members);
}

void TeamSleepPanel::updateData(const Value& reply) {
    GC_PANEL_GUARD();
    if (_run) _run->updateData(reply);
}

void TeamSleepPanel::unlockSend() {
    GC_PANEL_GUARD();
    if (_run) _run->unlockSend();
}

void TeamSleepPanel::onStopTouch() {
    GC_PANEL_GUARD();
    // What a tap means depends on the run's state, so the decision is left to the run.
    if (_run) _run->onButton();
}

void TeamSleepPanel::onBuyTimesResp(const Value& reply) {
    GC_PANEL_GUARD();
    // Both reply types go to the run, which asks and confirms through the form's runBox and
    // buyTimes.
    if (_run) _run->onBuyTimesResp(reply);
}

void TeamSleepPanel::updaeEnergyNeedMoney() {
    GC_PANEL_GUARD();
    if (_run) _run->resume();
}

void TeamSleepPanel::updateCurrJewel() {
    GC_PANEL_GUARD();
    // Without a role proxy the label keeps its last text.
    if (auto* role = proxy<RoleProxy>())
        setText(SILVER, StringUtils::formatNumberByK(
                            Value(role->getRoleAttrValue(PlayerPowerDefine::POWER_tael))));
}

void TeamSleepPanel::isShowRechargeUI(const Value& record) {
    GC_PANEL_GUARD();
    GoldCheck::isShowRechargeUI(*this, record, getParent());
}

void TeamSleepPanel::dropRewardIcons() {
    GC_PANEL_GUARD();
    // Called through the form when the run clears its entries, so icons do not outlast the cells
    // they were shown in.
    _icons.finalize();
}

void TeamSleepPanel::drawReward(Widget* cell, const Value& reward) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    component::UIIconOptions options;
    options.panel = this;
    // Name and quality are read from the icon, so it has to be made before the label is filled. If
    // none is made, the cell's label is left untouched.
    if (component::UIIcon* icon =
            _icons.show(game->uiServices(), cell, child(cell, "person"), reward, options)) {
        setText(cell, "name", icon->getName());
        barrack::setColour(child<engine::Text>(cell, "name"),
                           barrack::qualityColour(icon->getQuality()));
    }
}

void TeamSleepPanel::drawLost(Widget* row, const Value& soldier) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!services || !game) return;
    // The stored number is the loss as a positive count, so 12 is shown as -12.
    setText(row, "count", "-" + std::to_string(soldier["num"].asInt()));
    setText(row, "name",
            services->configData().getConfigById("ArmKindsConfig", soldier["typeid"]).getText("name"));
    if (auto* picture = child<engine::ImageView>(row, "person")) {
        // The picture is set before the scale, which fits it to this smaller row.
        game->uiServices().textures.onUpdateSoldierImg(picture, soldier["typeid"].asInt32());
        picture->setScale(SOLDIER_SCALE);
    }
}

}  // namespace game
