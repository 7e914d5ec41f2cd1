/*
 * Joins the equip view to the server, the stores and the other modules. Requests start as view
 * events and leave through forward; replies and store changes come back through listeners that
 * each call one view method. The view never talks to the server by itself, and this module keeps
 * no equip data. initModule wires all of it once, after the view exists, while onOpenModule runs
 * at each opening and lets the view choose what to show.
 */
#include "modules/equip/EquipModule.h"

#include "framework/log/Logger.h"
#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "game/proxy/EquipProxy.h"
#include "modules/equip/event/EquipEvent.h"
#include "modules/equip/view/EquipView.h"

namespace game {

using engine::Value;

EquipModule::EquipModule(const std::string& stateName) : BasicModule(stateName, "EquipModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

EquipView* EquipModule::getEquipView() const { return static_cast<EquipView*>(getView()); }

// Ties one view event to one server command. Name, module and command are fixed at wiring time;
// the ids are captured by value because the callback runs long after this call has returned.
void EquipModule::forward(const char* eventName, int moduleId, int64_t cmdId) {
    getView()->addEventListener(
        eventName, engine::Callback::bind(
                       this,
                       [this, moduleId, cmdId](const Value& record) {
                           // An event without a map still sends its command, with an empty map as
                           // the record.
                           sendServerMessage(moduleId, cmdId,
                                             record.isMap() ? record : Value::map());
                       },
                       "EquipModule request"));
}

void EquipModule::initModule() {
    BasicModule::initModule();
    // Must come before the forward calls and the view listeners below, which all attach to
    // getView().
    setView(framework::BasicView::create<EquipView>(engine::RefPtr<engine::Node>(getRootNode())));
    forward(EquipEvent::POS_EXCHANGE_REQ, EQUIP_MODULE, POS_EXCHANGE_CMD);
    forward(EquipEvent::WEAR_EQUIP_REQ, EQUIP_MODULE, WEAR_EQUIP_CMD);
    forward(EquipEvent::PUTOFF_EQUIP_REQ, EQUIP_MODULE, PUTOFF_EQUIP_CMD);
    forward(EquipEvent::UP_EQUIP_REQ, EQUIP_MODULE, UP_EQUIP_CMD);
    forward(EquipEvent::BIG_HOUSE_REQ, EQUIP_MODULE, BIG_HOUSE_CMD);
    forward(EquipEvent::EQUIP_SALE_REQ, EQUIP_MODULE, EQUIP_SALE_CMD);
    // These two are raised by the equip view but belong to the general module, so they go out
    // under its id; no listener for their replies is set here.
    forward(EquipEvent::CHANGGE_HERO, GENERAL_MODULE, CHANGE_HERO_CMD);
    forward(EquipEvent::LV_UP_HERO, GENERAL_MODULE, LV_UP_HERO_CMD);
    framework::BasicView* view = getView();
    view->addEventListener(EquipEvent::GOTO_INSTANCE,
                           engine::Callback::of<&EquipModule::onGotoInstance>(this));
    view->addEventListener(EquipEvent::GOTO_LOTTERY_MODULE,
                           engine::Callback::of<&EquipModule::onGotoLottery>(this));
    view->addEventListener(EquipEvent::GENGXIN_RAD_COUNT,
                           engine::Callback::of<&EquipModule::onRadCountUpdate>(this));

    // Replies are told apart by module and command together, so each listener needs the same pair
    // its request was sent with.
    addEventListener(Value(EQUIP_MODULE), Value(UP_EQUIP_CMD),
                     engine::Callback::of<&EquipModule::onUpEquipResp>(this));
    addEventListener(Value(EQUIP_MODULE), Value(BIG_HOUSE_CMD),
                     engine::Callback::of<&EquipModule::onBigHouseResp>(this));
    // The positions' swap shows nothing of its own either, but its answer
    // frees the cards it locked.
    addEventListener(Value(EQUIP_MODULE), Value(POS_EXCHANGE_CMD),
                     engine::Callback::bind(
                         this, [this] { getEquipView()->onPosExchangeResp(); },
                         "EquipModule swap reply"));
    addEventListener(std::string(AppEvent::NET_EVENT), std::string(AppEvent::NET_SUCCESS_RECONNECT),
                     engine::Callback::bind(
                         this, [this] { getEquipView()->onReconnect(); }, "EquipModule reconnect"));
    // Wear, take-off and sale show nothing of their own: the change push does.
    for (const int64_t cmd : {WEAR_EQUIP_CMD, PUTOFF_EQUIP_CMD, EQUIP_SALE_CMD}) {
        // The loop value is copied into each listener, so every reply logs its own command.
        addEventListener(Value(EQUIP_MODULE), Value(cmd),
                         engine::Callback::bind(
                             this,
                             [cmd](const Value& reply) {
                                 framework::logger::info("equip reply %d rs=%d", cmd,
                                                         framework::replyCode(reply));
                             },
                             "EquipModule reply"));
    }

    const std::string store(GameProxys::Equip);
    // Store events say only that something changed; the handlers pass no data on.
    addProxyEventListener(store, std::string(AppEvent::PROXY_UPDATE_All_EQUIPS),
                          engine::Callback::of<&EquipModule::onAllEquipsUpdate>(this));
    addProxyEventListener(store, std::string(AppEvent::PROXY_UPDATE_ALL_HERO),
                          engine::Callback::bind(
                              this, [this] { getEquipView()->onAllHeroUpdate(); },
                              "EquipModule generals"));
    addProxyEventListener(store, std::string(AppEvent::PROXY_UPDATE_EQUIP_MAINVIEW),
                          engine::Callback::bind(
                              this, [this] { getEquipView()->onMainViewUpdate(); },
                              "EquipModule six values"));
    addProxyEventListener(store, std::string(AppEvent::PROXY_UPDATE_TOUCH_STATE),
                          engine::Callback::bind(
                              this, [this] { getEquipView()->onTouchStateUpdate(); },
                              "EquipModule swipe"));
    for (const std::string_view roleEvent :
         {AppEvent::PROXY_GET_ROLE_INFO, AppEvent::PROXY_UPDATE_ROLE_INFO}) {
        addProxyEventListener(std::string(GameProxys::Role), std::string(roleEvent),
                              engine::Callback::bind(this, [] {}, "EquipModule role"));
    }
}

// The base handles the opening first, then the view shows its entry panel, so a reopened screen
// starts there again.
void EquipModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    getEquipView()->showEntryPanel();
}

// A refused upgrade leaves the view alone and shows nothing from here. On success the view reacts
// before the message appears.
void EquipModule::onUpEquipResp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    getEquipView()->onUpEquipSuccess();
    showSysMessage(getTextWord(UP_EQUIP_SUCCESS_TEXT));
}

// The reply is passed along here, unlike for an upgrade, where the view is told only that it
// succeeded.
void EquipModule::onBigHouseResp(const Value& reply) {
    if (framework::replySucceeded(reply)) getEquipView()->onBigHouseSuccess(reply);
}

// The view is updated first and the proxy's own follow-up runs after it; without the proxy only
// the view is updated.
void EquipModule::onAllEquipsUpdate() {
    getEquipView()->onAllEquipsUpdate();
    if (auto* equips = proxy<EquipProxy>()) equips->onUpdateFightByEquip();
}

// Modules are closed and opened by name through a notification, so this module needs no pointer to
// the other one.
void EquipModule::closeModule(std::string_view moduleName) {
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_CLOSE_EVENT),
                     Value::map({{"moduleName", std::string(moduleName)}}));
}

void EquipModule::openModule(std::string_view moduleName, const Value& extraMsg) {
    Value record = Value::map({{"moduleName", std::string(moduleName)}});
    // The key is set only when there is something to say: the way to the lottery sends just
    // moduleName, the way to the instance adds INSTANCE_EXTRA_MSG.
    if (!extraMsg.isNull()) record.set("extraMsg", extraMsg);
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
                     record);
}

// This screen hides first, then the team module is closed, and only then is the instance opened,
// so neither is left to be closed once it is up.
void EquipModule::onGotoInstance() {
    onHideSelfHandler();
    closeModule(ModuleName::TeamModule);
    openModule(ModuleName::InstanceModule, Value(INSTANCE_EXTRA_MSG));
}

// Hides only this screen; the team module is not closed on this way.
void EquipModule::onGotoLottery() {
    onHideSelfHandler();
    openModule(ModuleName::LotteryEquipModule);
}

// Turns the view's event into an application-wide notification without data, so listeners have to
// fetch the count themselves.
void EquipModule::onRadCountUpdate() {
    sendNotification(std::string(AppEvent::UPDATE_RAD), std::string(AppEvent::UP_RAD_COUNT));
}

}  // namespace game
