#pragma once
// The Android side of the writable folder: the game's own folder on external
// storage and folder checks, through static methods of the host's Java bridge
// class. A failed call prints the bridge's error code to the console and
// gives nothing or false.
#include <optional>
#include <string>

#include "engine/host/Host.h"

namespace framework {

class AndroidFileUtils {
public:
    static constexpr const char* GAME_FOLDER = "gameClient";

    explicit AndroidFileUtils(engine::Host& host) : _host(host) {}

    // The storage root followed by "/gameClient/", when that folder exists.
    std::optional<std::string> getSDPath();
    bool isFolderExists(const std::string& path);
    bool deleteFolder(const std::string& path);

private:
    bool callBoolean(const char* method, const std::string& path);

    engine::Host& _host;
};

}  // namespace framework
