/*
 * Holds the last accepted version record and works out each answer from it at call time, so a new
 * load changes all later answers at once. Loading must come first for real values; until then the
 * getters fall back to their defaults. The package check also compares the record with a count
 * file on disk.
 */
#include "game/manager/VersionManager.h"

#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "framework/utils/TableLiteral.h"

namespace game {
namespace {

// A text that is one whole decimal integer, blanks and line breaks around it allowed.
std::optional<int64_t> wholeNumber(std::string_view text) {
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    std::size_t last = text.find_last_not_of(blanks);
    std::string_view digits = text.substr(first, last - first + 1);
    int64_t n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The number must end where the trimmed text ends: " 12\n" gives 12, while "12a", "1 2" and a
    // value too large for 64 bits give nothing.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return n;
}

}  // namespace

engine::Value VersionManager::loadServerVersion(std::string_view text) {
    engine::Value record = framework::TableLiteral::read(text);
    // Returns before any member is touched, so the earlier record and its modules stay in force.
    if (record.isNull()) return record;
    // "{}" reads as an empty list; any other list is no version record.
    if (record.isList()) {
        if (!record.empty()) {
            engine::logError("version file refused: a list, not a record");
            return {};
        }
        record = engine::Value::map();
    }
    _versionInfo = record;
    engine::Value modules = record.get("moduleMap");
    // A record without a moduleMap gets an empty one, so modules of an earlier record don't
    // linger.
    _moduleMap = modules.isMap() ? modules : engine::Value::map();
    return record;
}

int64_t VersionManager::getMainVersion() const {
    return _versionInfo.get("mainVersion").asInt(1);
}

int64_t VersionManager::getSubVersion() const { return _versionInfo.get("subVersion").asInt(0); }

std::string VersionManager::getVersionStr() const {
    return "1.0." + std::to_string(getMainVersion() - 1) + "." + std::to_string(getSubVersion());
}

std::string VersionManager::getServerSrcVersion() const {
    return std::to_string(getMainVersion()) + "." + std::to_string(getSubVersion());
}

engine::Value VersionManager::getPackageInfo(const std::string& name) const {
    // The main version is part of the key, so for version 3 the name "res" is looked up as
    // "3-res".
    return _versionInfo.get("packageMap").get(std::to_string(getMainVersion()) + "-" + name);
}

engine::Value VersionManager::getModuleVersionInfo(const std::string& key) const {
    return _moduleMap.get(key);
}

bool VersionManager::checkDownloadFile(const std::string& name) const {
    std::optional<std::string> text =
        _files.readText(std::to_string(getMainVersion()) + "-" + name + ".txt");
    if (!text) return false;
    std::optional<int64_t> count = wholeNumber(*text);
    engine::Value fileNum = getPackageInfo(name).get("fileNum");
    // Requires a real integer in the record, so a package without fileNum fails even when its
    // count file holds 0.
    return count && fileNum.isInteger() && *count == fileNum.asInt();
}

bool VersionManager::isShown(std::string_view field) const {
    // A switch absent from the record counts as on; the record has to turn it off explicitly.
    return _versionInfo.get(field).asBool(true);
}

}  // namespace game
