#include "game/proxy/FriendProxy.h"

#include "game/const/ClientCacheType.h"
#include "game/proxy/SystemProxy.h"

namespace game {

using engine::Value;

FriendProxy::FriendProxy() : BasicProxy("FriendProxy") { proxyName = std::string(NAME); }

void FriendProxy::resetAttr() {
    BasicProxy::resetAttr();
    _worldCollections.clear();
}

Value FriendProxy::getBlessInfos() const { return Value::list(); }

int64_t FriendProxy::getState(const Value& blessing) const { return blessing["getState"].asInt(); }

Value FriendProxy::getFriendInfos() const { return Value::list(); }

void FriendProxy::initWorldCollectionInfos(const Value& decoded) {
    _worldCollections.clear();
    for (const Value& info : decoded["infos"].items())
        _worldCollections[info["name"].asText()] = info;
}

Value FriendProxy::getWorldCollectionsByIsPerson(int64_t isPerson) const {
    Value kept = Value::list();
    for (const auto& [name, info] : _worldCollections) {
        if (info["isPerson"].asInt() == isPerson) kept.push(info);
    }
    return kept;
}

void FriendProxy::updateWorldCollectionInfo(const Value& record, bool save) {
    _worldCollections[record["name"].asText()] = record;
    if (save) synWorldCollectionInfo();
}

void FriendProxy::synWorldCollectionInfo() {
    if (auto* system = proxy<SystemProxy>()) {
        system->updateProtoGeneratedMessage(ClientCacheType::WORLD_COLLECTION,
                                            Value::map({{"infos", getWorldCollectionInfos()}}));
    }
}

Value FriendProxy::getWorldCollectionInfos() const {
    Value all = Value::list();
    for (const auto& [name, info] : _worldCollections) all.push(info);
    return all;
}

}  // namespace game
