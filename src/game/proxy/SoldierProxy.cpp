// The soldier records, the wounded list and module 4; the full role data's
// order of filling; the logout reset; the popup hand-off.
#include "game/proxy/SoldierProxy.h"

#include <algorithm>

#include "component/GameUiKit.h"
#include "component/IconPopups.h"
#include "component/UIWatchOrdnance.h"
#include "component/UIWatchOrdnancePiece.h"
#include "component/UiServices.h"
#include "component/hero/UIHeroInfoPanel.h"
#include "engine/ui/Widget.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"
#include "framework/module/GameInterface.h"
#include "framework/module/GameStateInterface.h"
#include "game/const/ModuleConfig.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/RedPointAccess.h"
#include "game/manager/access/RoleAccess.h"
#include "modules/soldier/view/UISoldierInfo.h"

namespace game {

using engine::Value;

namespace {

constexpr int NOTHING_FREE_TEXT = 710;

// The map is walked by key, so the list comes out by ascending type id. The list is new but holds
// the stored record handles, so editing a record in it edits the store.
Value listOf(const std::map<int64_t, Value>& records) {
    Value list = Value::list();
    for (const auto& [key, record] : records) list.push(record);
    return list;
}

}  // namespace

SoldierProxy::SoldierProxy() : BasicProxy("SoldierProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(40000);
    GC_NET_HANDLER(40001);
    GC_NET_HANDLER(40002);
    GC_NET_HANDLER(70001);
    GC_NET_HANDLER(80003);
    GC_NET_HANDLER(80004);
    GC_NET_HANDLER(80103);
    GC_NET_HANDLER(80104);
    GC_NET_HANDLER(80107);
    GC_NET_HANDLER(80108);
}

void SoldierProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    mergeSoldiers(roleData["soldierList"]);
    // resetAttr leaves the task teams in place, so they are emptied here, even when the login data
    // carries no "list" to refill them.
    _taskTeamInfoMap.clear();
    onBadSolidersListResp(Value::map({{"rs", 0}, {"soldiers", roleData["soldiers"]}}));
    // The three optional fields are handed on only when present; a login without "info", for
    // example, does not call the saved teams' handler at all.
    if (roleData.has("list")) onUpdateTaskTeamInfoResp(roleData["list"]);
    if (roleData.has("infos")) onTriggerNet80007Resp(roleData["infos"]);
    if (roleData.has("info")) onSetTeamResp1(Value::map({{"rs", 0}, {"info", roleData["info"]}}));
}

// Both record maps go together with what was derived from them, the unknown types and the fight
// values, so nothing computed for one player's soldiers is left for the next.
void SoldierProxy::resetAttr() {
    BasicProxy::resetAttr();
    _soldierTotalList.clear();
    _soldierRealList.clear();
    _unknownTypes.clear();
    _soldierFightAndWeight.clear();
    _badSoldierList.clear();
    _beAttactionData.clear();
    _teamInfo.clear();
    _checkProtectPos = Value::list();
    // The stale mark stays: every login marks the line-ups stale anyway.
}

// Adds or replaces by type; types the message leaves out stay as they were. With 50 of type 101
// and 20 of type 102 held, a message with just 102 at 0 keeps both in the total list and leaves
// 101 alone in the real list.
void SoldierProxy::mergeSoldiers(const Value& soldiers) {
    // A missing field ends here, without a rebuild or a notification.
    if (!soldiers.isList()) return;
    for (const Value& record : soldiers.items()) {
        if (!record["powerInfo"].empty())
            framework::logger::error("=====服务端不要发佣兵的powerList了==============");
        // A count below 0 would be placed, offered and divided as soldiers the player has.
        if (record["num"].asInt() < 0)
            framework::logger::warn("soldier %d: a count of %d is known but not owned",
                                    record["typeid"].asInt(), record["num"].asInt());
        _soldierTotalList[record["typeid"].asInt()] = record;
    }
    // Rebuilt from the total list instead of patched, because a merge can bring an owned type down
    // to 0 and it must then drop out.
    _soldierRealList.clear();
    _unknownTypes.clear();
    for (const auto& [type, record] : _soldierTotalList) {
        if (record["num"].asInt() <= 0) continue;
        _soldierRealList[type] = record;
        // Without a game armKind has no table to read and answers with an empty row for every
        // type, which would mark them all unknown; hence the check.
        if (getGame() && !armKind(type)) _unknownTypes.insert(type);
    }
    if (!_unknownTypes.empty())
        framework::logger::warn("=====%d soldier types without a row are left out of the teams=====",
                                static_cast<int64_t>(_unknownTypes.size()));
    sendNotification(AppEvent::PROXY_SOLIDER_MOFIDY);
}

void SoldierProxy::updateSoldiersList(const Value& soldiers) {
    mergeSoldiers(soldiers);
    // The mark has to come before the recomputation below, which does its work only on stale
    // line-ups. When none of the three screens is showing, the mark stays set and the cost is put
    // off.
    soldierMaxFightChange();
    for (std::string_view screen :
         {ModuleName::TeamModule, ModuleName::ArenaModule, ModuleName::WarlordsModule}) {
        if (isModuleShow(std::string(screen))) {
            // One recomputation serves all three screens, so the loop stops at the first one
            // showing.
            setMaxFighAndWeight();
            break;
        }
    }
    // Listeners that read the line-ups hear this second one.
    sendNotification(AppEvent::PROXY_SOLIDER_MOFIDY);
    setCheckExample();
}

Value SoldierProxy::getTotalSoldierList() const { return listOf(_soldierTotalList); }

Value SoldierProxy::getRealSoldierList() const { return listOf(_soldierRealList); }

Value SoldierProxy::getSoldier(int64_t typeId) const {
    auto it = _soldierTotalList.find(typeId);
    return it == _soldierTotalList.end() ? Value() : it->second;
}

int64_t SoldierProxy::getSoldierCountById(int64_t typeId) const {
    // Reads the total list, so a type known with a count of 0 or less reports that count.
    return getSoldier(typeId)["num"].asInt();
}

ConfigRow SoldierProxy::armKind(int64_t typeId) const {
    if (!getGame()) return ConfigRow();
    return getGame()->services().configData().getConfigById("ArmKindsConfig", Value(typeId));
}

int64_t SoldierProxy::getModelId(int64_t typeId) const {
    const ConfigRow kind = armKind(typeId);
    // Two lookups in a row: the arm kind's "model" picks the ModelGroConfig row that holds the
    // modelID. Without a game or an arm kind row the answer is 0.
    if (!kind || !getGame()) return 0;
    return getGame()
        ->services()
        .configData()
        .getConfigById("ModelGroConfig", kind.get("model"))
        .getInt("modelID");
}

// Lists the soldiers still free once the given members are placed. With 100 of type 101 owned and
// two members holding 30 and 20 of it, the entry shows 50.
Value SoldierProxy::onShowEveryPosCount(const Value& members) {
    // Both ways of having nothing to offer show the message and return an empty Value instead of
    // an empty list.
    auto nothingFree = [this] {
        showSysMessage(std::string(TextWords::getTextWord(NOTHING_FREE_TEXT).value_or("")));
        return Value();
    };
    if (_soldierRealList.empty()) return nothingFree();
    // New entries {typeid, num, sort}, what a slot chooser reads: a count
    // changed here is not the store's, and the fight values written onto
    // the records are not copied.
    std::map<int64_t, Value> copies;
    for (const auto& [type, record] : _soldierRealList)
        if (!_unknownTypes.count(type))
            copies[type] = Value::map({{"typeid", type}, {"num", record["num"]}});
    std::map<int64_t, int64_t> used;
    for (const Value& member : members.items()) {
        const int64_t num = member["num"].asInt();
        const int64_t type = member["typeid"].asInt();
        // Summed, because several slots may hold the same type; members without a type or a count
        // are skipped.
        if (num > 0 && type > 0) used[type] += num;
    }
    std::vector<Value> kept;
    for (auto& [type, copy] : copies) {
        auto it = used.find(type);
        if (it != used.end()) copy.set("num", copy["num"].asInt() - it->second);
        // With nothing placed every copy stays, its count being above 0 already; otherwise types
        // that are used up drop out.
        if (used.empty() || copy["num"].asInt() > 0) kept.push_back(copy);
    }
    if (kept.empty()) return nothingFree();
    std::vector<std::pair<int64_t, Value>> sorted;
    for (Value& copy : kept) {
        const int64_t sort = armKind(copy["typeid"].asInt()).getInt("sort");
        copy.set("sort", sort);
        sorted.emplace_back(sort, copy);
    }
    // Stable, so types with equal sort values stay in ascending type id order, as the map gave
    // them.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Value list = Value::list();
    for (auto& [sort, copy] : sorted) list.push(std::move(copy));
    return list;
}

// The popups are finalized and let go before the base class shuts down; the null checks cover
// popups that were never opened, and clearing the handles keeps a second call from finalizing them
// twice.
void SoldierProxy::finalize() {
    if (_soldierInfo) _soldierInfo->finalize();
    _soldierInfo = nullptr;
    if (_ordnancePopup) _ordnancePopup->finalize();
    _ordnancePopup = nullptr;
    BasicProxy::finalize();
}

void SoldierProxy::showSoldierInfo(framework::BasicPanel& host, int64_t typeId) {
    framework::GameStateInterface* state = host.getView().getState();
    // A missing state or a kit of another kind gives null, and the tap then opens nothing.
    auto* kit = state ? dynamic_cast<component::GameUiKit*>(&state->getUiKit()) : nullptr;
    engine::Node* layer = host.getLayer(std::string(ModuleLayer::UI_TOP_LAYER));
    if (!getGame() || !kit || !layer) return;
    engine::Widget* root = _soldierInfo ? _soldierInfo->getRoot() : nullptr;
    // The popup is reused while its root still hangs on this host's layer. If the root is gone or
    // sits on another layer, the old popup is finalized before a new one is made.
    if (!root || root->getParent() != layer) {
        if (_soldierInfo) _soldierInfo->finalize();
        _soldierInfo = engine::make<UISoldierInfo>(*getGame(), kit->services(), layer);
    }
    _soldierInfo->updateSoldierInfo(typeId, getSoldier(typeId));
}

void SoldierProxy::showHeroInfo(framework::BasicPanel& host, int64_t heroId) {
    framework::GameStateInterface* state = host.getView().getState();
    auto* kit = state ? dynamic_cast<component::GameUiKit*>(&state->getUiKit()) : nullptr;
    if (kit) component::UIHeroInfoPanel::create(kit->services(), host, heroId);
}

void SoldierProxy::watchOrdnance(framework::BasicPanel& host, const Value& record) {
    if (component::UiServices* services = popupServices(host))
        _ordnancePopup = engine::make<component::UIWatchOrdnance>(*services, host.getParent(), host, record);
}

void SoldierProxy::watchOrdnancePiece(framework::BasicPanel& host, const Value& record) {
    if (component::UiServices* services = popupServices(host))
        _ordnancePopup = engine::make<component::UIWatchOrdnancePiece>(*services, host.getParent(), host, record);
}

component::UiServices* SoldierProxy::popupServices(framework::BasicPanel& host) const {
    framework::GameStateInterface* state = host.getView().getState();
    auto* kit = state ? dynamic_cast<component::GameUiKit*>(&state->getUiKit()) : nullptr;
    // The parent is checked here because both callers build their popup on it without checking
    // again.
    return kit && host.getParent() ? &kit->services() : nullptr;
}

void SoldierProxy::onBadSolidersListResp(const Value& reply) {
    // Each reply is the complete list, not a change to it. The clear comes before the result
    // check, so a failed reply leaves the list empty and raises no notification.
    _badSoldierList.clear();
    if (reply["rs"].asInt() != 0) return;
    for (const Value& record : reply["soldiers"].items())
        _badSoldierList[record["typeid"].asInt()] = record;
    // The list is filled before the red point check and the notification, so both see the new
    // records.
    updateRedPoint();
    sendNotification(AppEvent::BAD_SOLDIER_LIST_UPDATE, Value::map());
}

Value SoldierProxy::getBadSoldiersList() const { return listOf(_badSoldierList); }

void SoldierProxy::updateRedPoint() {
    if (auto* redPoints = proxy<RedPointAccess>()) redPoints->checkTeamRedPoint();
}

void SoldierProxy::onTriggerNet40000Resp(const Value&) {
    // A 40000 message is logged as an error and its data ignored; the soldier records do not
    // change.
    framework::logger::error("========服务端不要再发40000了！！=============");
}

void SoldierProxy::onTriggerNet40001Resp(const Value& data) { onBadSolidersListResp(data); }

// The troop screen stores the repaired list itself; the store's own handler
// has nothing to add.
void SoldierProxy::onTriggerNet40002Resp(const Value&) {}

int64_t SoldierProxy::roleAttr(int id) const {
    // Without a role store each attribute reads as 0, so callers need no check of their own.
    const auto* role = proxy<RoleAccess>();
    return role ? role->getRoleAttrValue(id) : 0;
}

}  // namespace game
