/*
 * Keeps values as text in a key-value store and moves protocol records to and from files. Reads
 * and writes of the store build their key through the same function, so a value is found again
 * only under the scope it was written with. Failures are logged or returned as nothing; none of
 * the methods throws on its own account.
 */
#include "game/manager/LocalDBManager.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "framework/utils/PlainText.h"
#include "framework/utils/StringUtils.h"

namespace game {

namespace {

// Null becomes "", so storing null reads back as a missing key. Lists, maps and other kinds are
// stored as their descriptive text.
std::string valueText(const engine::Value& value) {
    if (value.isText()) return value.asText();
    if (value.isBool()) return value.asBool() ? "true" : "false";
    if (value.isNumber()) return framework::plainNumberText(value);
    if (value.isNull()) return "";
    return value.describe();
}

}  // namespace

// With server "1", actor text "23_4" and key "k" the result is "L123_4k"; globally it is "Lk", and
// `byAccount` then has no effect. Changing this format would orphan the values already stored.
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
    // A failed flush is logged but not reported to the caller.
    if (!_store.flush()) engine::logError("LocalDBManager: the store did not reach the disk");
}

std::optional<std::string> LocalDBManager::getValueForKey(const std::string& key, bool global,
                                                          bool byAccount) const {
    std::string text = _store.getString(storedKey(key, global, byAccount));
    if (text.empty()) return std::nullopt;
    return text;
}

std::optional<std::string> LocalDBManager::writeProtobuf(
    const std::string& path, const std::string& messageName, const engine::Value& record,
    const engine::ProtoRegistry& registry) const {
    // Encoding comes before the file is opened, because opening truncates it: a record that does
    // not encode leaves an existing file untouched.
    engine::ProtoEncoded encoded = registry.encode(messageName, record);
    if (!encoded.ok) {
        engine::logError("LocalDBManager:writeProtobuf " + messageName + ": " + encoded.error);
        return std::nullopt;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(encoded.bytes.data(), static_cast<std::streamsize>(encoded.bytes.size()));
    // The stream keeps its failed state, so this one test covers both a failed open and a failed
    // write.
    if (!out) {
        engine::logError("LocalDBManager:writeProtobuf cannot write " + path);
        return std::nullopt;
    }
    return encoded.bytes;
}

std::optional<engine::Value> LocalDBManager::readProtobuf(
    const std::string& path, const std::string& messageName,
    const engine::ProtoRegistry& registry) const {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened returns nothing without a log line, unlike one that does not
    // decode.
    if (!in) return std::nullopt;
    std::stringstream bytes;
    // Copies the whole file; an empty one yields an empty string, which is still passed to the
    // decoder.
    bytes << in.rdbuf();
    engine::ProtoDecoded decoded = registry.decode(messageName, bytes.str());
    if (!decoded.ok) {
        engine::logError("LocalDBManager:readProtobuf " + messageName + ": " + decoded.error);
        return std::nullopt;
    }
    return decoded.value;
}

}  // namespace game
