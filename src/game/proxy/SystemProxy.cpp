#include "game/proxy/SystemProxy.h"

#include "framework/log/Logger.h"
#include "framework/module/GameInterface.h"
#include "game/const/ClientCacheType.h"
#include "game/events/AppEvent.h"
#include "game/manager/Services.h"

namespace game {

namespace {

std::string text(std::string_view s) { return std::string(s); }

}  // namespace

SystemProxy::SystemProxy() : BasicProxy("SystemProxy") {
    proxyName = "System";
    GC_NET_HANDLER(9999);
    GC_NET_HANDLER(10000);
    GC_NET_HANDLER(9998);
    GC_NET_HANDLER(8888);
    GC_NET_HANDLER(30102);
}

void SystemProxy::onTriggerNet9999Req(const engine::Value& record) {
    syncNetReq(AppEvent::NET_M1, AppEvent::NET_M1_C9999, record);
}

void SystemProxy::onTriggerNet30105Req(const engine::Value& record) {
    syncNetReq(AppEvent::NET_M3, AppEvent::NET_M3_C30105, record);
}

void SystemProxy::onTriggerNet9999Resp(const engine::Value& record) {
    sendNotification(text(AppEvent::PROXY_SYSTEM_LOGINGATE), record);
}

void SystemProxy::onTriggerNet10000Resp(const engine::Value& record) {
    sendNotification(text(AppEvent::PROXY_SYSTEM_LOGIN), record);
}

void SystemProxy::onTriggerNet9998Resp(const engine::Value& record) {
    sendNotification(text(AppEvent::PROXY_SYSTEM_OTHERLOGIN), record);
}

void SystemProxy::onTriggerNet30102Resp(const engine::Value& record) {
    sendNotification(text(AppEvent::PROXY_SYSTEM_CHARGESUCESS), record);
}

void SystemProxy::onTriggerNet8888Resp(const engine::Value& record) {
    if (framework::GameInterface* game = getGame()) {
        Services& services = game->services();
        services.gameConfig().lastHeartbeatTime = services.clock().wallSeconds();
        framework::logger::error("=======网络延迟：%f ms===============",
                                 (services.clock().processorTime() - _lastHeartbeatReq) * 1000);
    }
    sendNotification(text(AppEvent::PROXY_SYSTEM_HEARTBEAT), record);
}

void SystemProxy::initSyncData(const engine::Value& roleData) {
    BasicProxy::initSyncData(roleData);
    onClientCacheResp(roleData);
}

void SystemProxy::onClientCacheResp(const engine::Value& roleData) {
    _cacheInfoMap.clear();
    for (const engine::Value& entry : roleData["cacheInfos"].items()) {
        _cacheInfoMap[entry["msgType"].asInt()] = entry;
    }
    if (!getCacheProtoMsgByType(ClientCacheType::WORLD_COLLECTION)) {
        framework::logger::error("==========世界收藏数据解析失败！！===========");
    }
}

void SystemProxy::resetAttr() {
    BasicProxy::resetAttr();
    _cacheInfoMap.clear();
}

engine::Value SystemProxy::getCacheInfoByType(int64_t cacheType) const {
    auto it = _cacheInfoMap.find(cacheType);
    return it == _cacheInfoMap.end() ? engine::Value() : it->second;
}

std::optional<engine::Value> SystemProxy::getCacheProtoMsgByType(int64_t cacheType) const {
    framework::GameInterface* game = getGame();
    const std::string name = getMessageProtoName(cacheType);
    if (!game || name.empty()) return std::nullopt;
    engine::ProtoDecoded decoded = game->services().protoRegistry().decode(
        "M3." + name, getCacheInfoByType(cacheType)["msg"].asText());
    if (!decoded.ok) return std::nullopt;
    return decoded.value;
}

std::string SystemProxy::getMessageProtoName(int64_t cacheType) {
    return cacheType == ClientCacheType::WORLD_COLLECTION ? "WorldCollectionInfos" : "";
}

void SystemProxy::updateProtoGeneratedMessage(int64_t cacheType, const engine::Value& record) {
    framework::GameInterface* game = getGame();
    const std::string name = getMessageProtoName(cacheType);
    if (!game || name.empty()) return;
    engine::ProtoEncoded encoded = game->services().protoRegistry().encode("M3." + name, record);
    if (!encoded.ok) {
        framework::logger::error("M3.%s: %s", name, encoded.error);
        return;
    }
    updateCacheMsg(cacheType, encoded.bytes);
}

void SystemProxy::updateCacheMsg(int64_t cacheType, const std::string& bytes) {
    // A new record rather than the stored one changed in place: that one may
    // be shared with the role data other proxies keep.
    const engine::Value entry = engine::Value::map({{"msgType", cacheType}, {"msg", bytes}});
    _cacheInfoMap[cacheType] = entry;
    sendServerMessage(AppEvent::NET_M3, AppEvent::NET_M3_C30101,
                      engine::Value::map({{"cacheInfo", entry}}));
}

}  // namespace game
