/*
 * Connects the lottery and role stores to the equipment draw screen. initModule builds the view
 * and subscribes to the stores; from then on their events arrive here and leave as calls on the
 * view, which passes them to its panel. The view must therefore exist before a handler runs. The
 * only state kept here is whether the screen has been opened before.
 */
#include "modules/lotteryEquip/LotteryEquipModule.h"

#include "framework/module/ReplyCode.h"
#include "framework/utils/StringUtils.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/proxy/RoleProxy.h"
#include "modules/lotteryEquip/event/LotteryEquipEvent.h"
#include "modules/lotteryEquip/view/LotteryEquipView.h"

namespace game {

LotteryEquipModule::LotteryEquipModule(const std::string& stateName)
    : BasicModule(stateName, "LotteryEquipModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

// The cast is unchecked: it holds because initModule sets a LotteryEquipView.
LotteryEquipView* LotteryEquipModule::getLotteryEquipView() const {
    return static_cast<LotteryEquipView*>(getView());
}

void LotteryEquipModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<LotteryEquipView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(LotteryEquipEvent::OPEN_EQUIP_MODULE,
                                engine::Callback::of<&LotteryEquipModule::onOpenEquipModule>(this));
    const std::string lottery(GameProxys::Lottery);
    addProxyEventListener(lottery, std::string(AppEvent::PROXY_LOTTERY_INFOS_CHANGE),
                          engine::Callback::of<&LotteryEquipModule::onLotteryInfosChange>(this));
    addProxyEventListener(lottery, std::string(AppEvent::PROXY_BUY_LOTTERY),
                          engine::Callback::of<&LotteryEquipModule::onBuyLottery>(this));
    const std::string role(GameProxys::Role);
    // Both role events lead to one handler that reads the gold afresh, so neither event's data is
    // needed.
    for (std::string_view event : {AppEvent::PROXY_GET_ROLE_INFO, AppEvent::PROXY_UPDATE_ROLE_INFO})
        addProxyEventListener(role, std::string(event),
                              engine::Callback::of<&LotteryEquipModule::onRoleInfoUpdate>(this));
}

void LotteryEquipModule::onOpenModule(const engine::Value& data) {
    BasicModule::onOpenModule(data);
    // _opened is still false on the first open, so the view gets true just once; the flag must be
    // set after this call. Store changes pass false and leave the carousel where it stands.
    getLotteryEquipView()->onGetLotteryInfoResp(!_opened);
    _opened = true;
    onRoleInfoUpdate();
}

void LotteryEquipModule::onLotteryInfosChange() { getLotteryEquipView()->onGetLotteryInfoResp(false); }

void LotteryEquipModule::onBuyLottery(const engine::Value& result) {
    if (framework::replyCode(result) == 0) getLotteryEquipView()->onChooseResp(result);
}

void LotteryEquipModule::onRoleInfoUpdate() {
    const RoleProxy* role = proxy<RoleProxy>();
    // Without a role store the gold shows as 0.
    const int64_t gold = role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_gold) : 0;
    getLotteryEquipView()->onUpdateGold(framework::StringUtils::formatNumberByK(engine::Value(gold)));
}

void LotteryEquipModule::onOpenEquipModule() { onShowOtherHandler(engine::Value(ModuleName::EquipModule)); }

}  // namespace game
