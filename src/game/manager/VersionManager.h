#pragma once
// The version file of the hot update, read as data, and every answer about
// it: the server's main and patch versions, the version texts shown on the
// entry screens, the patch packages and their count files, the sub-package
// versions and three display switches. Before any file has been read the
// main version is 1, the patch 0, every switch true, and there are no
// packages or sub-packages. A text that is refused leaves the kept record.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/io/FileUtils.h"

namespace game {

class VersionManager {
public:
    explicit VersionManager(const engine::FileUtils& files) : _files(files) {}

    // The record read from the text (kept, with its moduleMap); null when refused.
    engine::Value loadServerVersion(std::string_view text);

    int64_t getMainVersion() const;
    int64_t getSubVersion() const;
    // "1.0.", main version − 1, ".", patch: what the entry screens show.
    std::string getVersionStr() const;
    // Main version, ".", patch.
    std::string getServerSrcVersion() const;
    // packageMap's entry under main version, "-" and the name; null when none.
    engine::Value getPackageInfo(const std::string& name) const;
    // moduleMap's entry under the key; null when none. The sub-package
    // download writes into the record it gets.
    engine::Value getModuleVersionInfo(const std::string& key) const;
    // True when the package's count file (main version, "-", name, ".txt",
    // found through the search paths) holds exactly its fileNum.
    bool checkDownloadFile(const std::string& name) const;

    bool isShowFloatIcon() const { return isShown("isShowFloatIcon"); }
    bool isShowRank() const { return isShown("isShowRank"); }
    bool isShowCDKey() const { return isShown("isShowCDKey"); }

private:
    bool isShown(std::string_view field) const;

    const engine::FileUtils& _files;
    engine::Value _versionInfo;  // null until a file has been read
    engine::Value _moduleMap = engine::Value::map();
};

}  // namespace game
