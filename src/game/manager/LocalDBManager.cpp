#include "game/manager/LocalDBManager.h"

#include "engine/core/Log.h"
#include "framework/utils/PlainText.h"
#include "framework/utils/StringUtils.h"

namespace game {

namespace {

std::string valueText(const engine::Value& value) {
    if (value.isText()) return value.textRef();
    if (value.isBool()) return value.asBool() ? "true" : "false";
    if (value.isNumber()) return framework::plainNumberText(value);
    if (value.isNull()) return "";
    return value.describe();
}

}  // namespace

std::string LocalDBManager::storedKey(const std::string& key, bool global, bool byAccount) const {
    std::string scope;
    if (!global) {
        scope = _config.serverId +
                (byAccount ? _config.accountName
                           : framework::StringUtils::fixed64ToNormalStr(_config.actorid));
    }
    return "L" + scope + key;
}

void LocalDBManager::setValueForKey(const std::string& key, const engine::Value& value,
                                    bool global) {
    _store.setString(storedKey(key, global, false), valueText(value));
    if (!_store.flush()) engine::logError("LocalDBManager: the store did not reach the disk");
}

std::optional<std::string> LocalDBManager::getValueForKey(const std::string& key, bool global,
                                                          bool byAccount) const {
    std::string text = _store.getString(storedKey(key, global, byAccount));
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace game
