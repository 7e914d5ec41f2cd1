// Demolition, build-queue purchase, legion help and resource items of BuildingProxy.
#include "framework/module/GameInterface.h"
#include "framework/module/ReplyCode.h"
#include "game/const/BuildingDefine.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/const/VipDefine.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/access/LegionHelpAccess.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/VipProxy.h"

namespace game {

using engine::Value;
namespace P = PlayerPowerDefine;

namespace {

constexpr int ITEM_MODULE = 9;
constexpr int SHOP_MODULE = 10;
constexpr int OWNED_ITEM = 0;

}  // namespace

void BuildingProxy::onTriggerNet280005Req(const Value& record) {
    syncNetReq(CITY_MODULE, 280005, record);
}

// A null record is sent as an empty map, so callers may pass nothing.
void BuildingProxy::onTriggerNet280011Req(const Value& record) {
    syncNetReq(CITY_MODULE, 280011, record.isNull() ? Value::map() : record);
}

void BuildingProxy::onTriggerNet280017Req(int buildingType, int index) {
    syncNetReq(CITY_MODULE, 280017, Value::map({{"index", index}, {"buildingType", buildingType}}));
}

// Answers with a code or a price: 1 when the queue has reached what the highest VIP level gives, 2
// when the present VIP level allows no further slot or the data is not at hand, and otherwise the
// price of the next slot. Callers have to test for the codes before using the result as a price.
int64_t BuildingProxy::askBuyBuildSize() const {
    auto* vip = proxy<VipProxy>();
    ConfigDataManager* config = configData();
    if (!vip || !config) return 2;
    const int64_t current = vip->getVipNum(VipDefine::VIP_BULIDQUEUE).asInt();
    const int64_t extra = current - BuildingDefine::MIN_BUILD_SIZE;
    const int64_t size = roleValue(P::POWER_buildsize);
    // The price grows by one MIN_BUY_BUILD_GOlD with each slot above the minimum: at the minimum
    // size the next slot costs one unit, two slots above it costs three.
    const int64_t price =
        (size - BuildingDefine::MIN_BUILD_SIZE + 1) * BuildingDefine::MIN_BUY_BUILD_GOlD;
    const int64_t top =
        config->getInfoFindByOneKey("VipDataConfig", "level", Value(vip->getMaxVIPLv()))
            .getInt(VipDefine::VIP_BULIDQUEUE);
    if (extra <= 0) return 2;
    if (top <= size) return 1;
    // With a top of 7, a size of 5 and a VIP allowance of 5 the answer is 2; an allowance of 6
    // gets past this line to the price.
    if (current <= size && current < top) return 2;
    return price;
}

// Type 0 uses up an item the player holds, named by itemID and num; other types go to the shop,
// which is sent the id alone.
void BuildingProxy::buyResourceReq(const Value& record) {
    if (record["type"].asInt() == OWNED_ITEM) {
        syncNetReq(ITEM_MODULE, 90001,
                   Value::map({{"typeId", record["itemID"]}, {"num", record["num"]}}));
    } else {
        syncNetReq(SHOP_MODULE, 100007, Value::map({{"id", record["id"]}}));
    }
}

void BuildingProxy::onTriggerNet280005Resp(const Value& data) {
    if (!framework::replySucceeded(data)) return;
    const int index = data["index"].asInt32();
    Value field = getFieldBuildingInfo(index);
    if (field.isNull()) return;
    // The plot goes back to type 0, and the record returned for it replaces the old one, so the
    // resets below land on the plot.
    field = changeBuildingType(field["buildingType"].asInt32(), index, 0);
    field.set("level", 0);
    field.set("levelTime", 0);
    updateBuildingInfo(field, false);
    // Has to follow the update: the auto-upgrade picks its candidates from the stored records, and
    // the removed building must no longer be among them.
    triggerAutoBuild();
    sendNotification(AppEvent::PROXY_BUILDING_MULT_UPDATE, Value::map());
}

void BuildingProxy::onTriggerNet280011Resp(const Value& data) {
    if (!framework::replySucceeded(data)) return;
    // With `false`, a reply whose state is not "on" leaves the running auto-upgrade countdown
    // alone.
    applyAutoUpgradeTime(data, false);
    showSysMessage(std::string(TextWords::getTextWord(541).value_or("")));
    sendNotification(AppEvent::BUILDING_SUCCESS_UPDATE, Value(1));
}

void BuildingProxy::onTriggerNet280017Resp(const Value& data) {
    if (!framework::replySucceeded(data)) return;
    // LegionHelpAccess takes the index first and the type second, the reverse of most calls here.
    if (auto* help = proxy<LegionHelpAccess>())
        help->addHelpInfos(data["index"].asInt32(), data["buildingType"].asInt32());
}

}  // namespace game
