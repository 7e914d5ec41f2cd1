/*
 * Shows the sweep popup, a frame and a layout placed side by side on the host's parent, and lends
 * it to a SweepRun that conducts the sweep. The panel passes itself to the run as its form, so
 * texts, messages, drawing and requests go through the methods here. Sweep requests and purchases
 * of times leave by the TeamDetailAccess service; replies enter by updateData and the purchase
 * listener and are passed to the run. finalize must detach the service and listener before the
 * widgets go.
 */
#include "component/team/UITeamSleepPanel.h"

#include "component/UISecLvPanelBg.h"
#include "component/UISkin.h"
#include "component/shop/GoldCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/StringUtils.h"
#include "game/const/GlobalConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;
using engine::Widget;
using framework::BasicPanel;

namespace {

constexpr const char* BUTTON = "bgPanel/controlBtn";
constexpr const char* SILVER = "bgPanel/curMoney";

}  // namespace

UITeamSleepPanel::UITeamSleepPanel(component::UiServices& services, framework::BasicPanel& host)
    : Ref("UITeamSleepPanel"), _services(services), _host(host) {
    _skin = std::make_unique<component::UISkin>(services.layouts, LAYOUT);
    engine::Node* parent = host.getParent();
    // Leaves _run and _frame empty when there is no layout or parent. That is why startSend,
    // updateData, onBuyTimesResp and onClose test _run before using it.
    if (!_skin->getRootNode() || !parent) return;
    component::UISecLvPanelBg::Options options;
    options.closeBtnType = 1;
    options.callBack = engine::Callback::bind(this, [this] { onClose(); }, "sweep popup close");
    _frame = std::make_unique<component::UISecLvPanelBg>(services, parent, engine::Callback(), options);
    _frame->setContentHeight(FRAME_HEIGHT);
    _frame->setTitle(host.getTextWord(TITLE_TEXT));
    // Frame and layout are siblings under the same parent, so their z orders decide which is drawn
    // on top.
    _frame->setLocalZOrder(FRAME_Z);
    parent->addChild(_skin->root, LAYOUT_Z);
    // Created before the button is wired, because the button's handler uses _run without testing
    // it.
    _run = engine::make<SweepRun>(static_cast<SweepRun::Form&>(*this), services, BUTTON);
    if (Widget* button = getChildByName(BUTTON))
        services.utils.addTouchEventListener(
            button, engine::Callback::bind(this, [this] { _run->onButton(); }, "sweep popup button"));
    if (auto* dungeons = host.getProxy(std::string(GameProxys::Dungeon))) {
        // The callback is kept in a member because finalize has to hand the same one back to
        // remove it.
        _timesListener = engine::Callback::bind(
            this,
            [this](const Value& reply) {
                // Replies whose "rs" is not 0 are dropped here and do not reach the run.
                if (reply["rs"].asInt() == 0) onBuyTimesResp(reply);
            },
            "sweep popup times");
        dungeons->addEventListener(AppEvent::PROXY_DUNGEON_BUY_TIMES, _timesListener);
    }
    // Construction alone leaves the popup hidden; startSend brings it up.
    setShown(false);
}

UITeamSleepPanel::~UITeamSleepPanel() { finalize(); }

// The service's pointer to this panel and the event listener go first, so no reply arrives while
// the parts are taken down. The run and the icons follow, ahead of the skin whose widgets they
// use. Members are cleared as they go, so the destructor's call after an explicit one finds them
// empty.
void UITeamSleepPanel::finalize() {
    if (auto* service = fights()) service->setSleepPanel(nullptr);
    if (_timesListener) {
        if (auto* dungeons = _host.getProxy(std::string(GameProxys::Dungeon)))
            dungeons->removeEventListener(AppEvent::PROXY_DUNGEON_BUY_TIMES, _timesListener);
        _timesListener = engine::Callback();
    }
    if (_run) _run->finalize();
    _run = nullptr;
    _icons.finalize();
    if (_frame) _frame->finalize();
    _frame.reset();
    if (_skin) _skin->finalize();
    _skin.reset();
}

Widget* UITeamSleepPanel::getChildByName(const std::string& path) const {
    return _skin ? _skin->getChildByName(path) : nullptr;
}

bool UITeamSleepPanel::isVisible() const { return _skin && _skin->isVisible(); }

// Both parts are switched together, since hiding one sibling does not hide the other.
void UITeamSleepPanel::setShown(bool shown) {
    if (_skin) _skin->setVisible(shown);
    if (_frame) _frame->setVisible(shown);
}

TeamDetailAccess* UITeamSleepPanel::fights() const { return _host.proxy<TeamDetailAccess>(); }

// The popup is made visible before the run starts, so whatever the run draws or reports appears on
// an open panel.
void UITeamSleepPanel::startSend(int64_t dungeonType, int64_t eventId, const Value& members) {
    if (!_run) return;
    setShown(true);
    _run->startSend(dungeonType, eventId, members);
}

void UITeamSleepPanel::updateData(const Value& reply) {
    if (_run) _run->updateData(reply);
}

void UITeamSleepPanel::onBuyTimesResp(const Value& reply) {
    if (_run) _run->onBuyTimesResp(reply);
}

// The run is closed at once, but frame and layout stay visible until the timer fires. If finalize
// has run by then, setShown finds both empty and does nothing.
void UITeamSleepPanel::onClose() {
    if (_run) _run->close();
    _services.timers.addOnce(CLOSE_DELAY_MS,
                             engine::Callback::bind(this, [this] { setShown(false); },
                                                    "sweep popup hidden"),
                             this);
}

void UITeamSleepPanel::isShowRechargeUI(const Value& record) {
    GoldCheck::isShowRechargeUI(_host, record, _host.getParent());
}

std::string UITeamSleepPanel::runWord(int id) const { return _host.getTextWord(id); }

void UITeamSleepPanel::runToast(const std::string& text) { _host.showSysMessage(text); }

void UITeamSleepPanel::runBox(const std::string& text, const engine::Callback& onOk) {
    _host.showMessageBox(text, onOk);
}

SoldierAccess* UITeamSleepPanel::runSoldiers() const { return _host.proxy<SoldierAccess>(); }

void UITeamSleepPanel::onHiddenSend() { framework::logger::info(HIDDEN_SEND_LINE); }

// Without the service the request is dropped silently; buyTimes behaves the same way.
void UITeamSleepPanel::sendSweep(const Value& request) {
    if (auto* service = fights()) service->onTriggerNet60005Req(request);
}

void UITeamSleepPanel::buyTimes(int type) {
    if (auto* service = fights()) service->buyChallengeTimes(type);
}

void UITeamSleepPanel::buyEnergy() {
    // Passes this panel as the one asking, which is why it implements isShowRechargeUI.
    if (auto* role = _host.proxy<RoleProxy>()) role->getBuyEnergyBox(this);
}

void UITeamSleepPanel::drawReward(Widget* cell, const Value& reward) {
    // The cell's own name label is hidden because the icon is asked to show a name itself;
    // otherwise two names would appear.
    if (Widget* name = engine::findWidgetByPath(cell, "name")) name->setVisible(false);
    component::UIIconOptions options;
    options.panel = &_host;
    options.showName = true;
    component::UIIcon* icon = _icons.show(_services, cell, engine::findWidgetByPath(cell, "person"),
                                          reward, options);
    // The icon or its name may be null, in which case the font size is left alone.
    if (engine::Text* name = icon ? icon->getNameChild() : nullptr) name->setFontSize(NAME_FONT_SIZE);
}

// Fills one row of losses: the number comes from the reply, while name and picture are found
// through the soldier's typeid.
void UITeamSleepPanel::drawLost(Widget* row, const Value& soldier) {
    BasicPanel::setText(row, "count", std::to_string(soldier["num"].asInt()));
    BasicPanel::setText(row, "name",
            _services.configData.getConfigById("ArmKindsConfig", soldier["typeid"]).getText("name"));
    if (auto* picture = dynamic_cast<engine::ImageView*>(engine::findWidgetByPath(row, "person"))) {
        _services.textures.onUpdateSoldierImg(picture, soldier["typeid"].asInt32());
        picture->setScale(GlobalConfig::UITeamDetailSoldierScale);
    }
}

// Rereads the player's silver from the role once an answer is drawn, so the amount shown follows
// the role's current value and not a figure from the reply. It is left unchanged if the role or
// the label is missing.
void UITeamSleepPanel::onAnswerDrawn() {
    if (auto* role = _host.proxy<RoleProxy>())
        if (auto* silver = dynamic_cast<engine::Text*>(getChildByName(SILVER)))
            silver->setString(framework::StringUtils::formatNumberByK(
                Value(role->getRoleAttrValue(PlayerPowerDefine::POWER_tael))));
}

}  // namespace game
