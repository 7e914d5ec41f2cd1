#pragma once
// The folder the client writes its own files into, decided once per run, and
// the patch folder of the current script version in front of the search
// paths. On Android the writable folder is "gameClient" on external storage
// when the host reports that it exists (the client never creates it); else,
// and everywhere else, the engine's writable folder.
#include <optional>
#include <string>

#include "engine/host/Host.h"
#include "engine/io/FileUtils.h"
#include "framework/platform/android/AndroidFileUtils.h"

namespace framework {

class AppFileUtils {
public:
    AppFileUtils(engine::Host& host, engine::FileUtils& files, int scriptVersion)
        : _host(host), _files(files), _android(host), _scriptVersion(scriptVersion) {}

    // Ends with "/"; decided at the first call and kept for the run.
    const std::string& getWritablePath();
    // The host's answer on Android; false elsewhere.
    bool isFolderExists(const std::string& path);
    bool deleteFolder(const std::string& path);
    // Puts the patch folder ("tmpdir" and the script version) in front of the
    // search paths, then its "res" and "src" behind it; nothing when the folder
    // does not exist and the host cannot create download folders.
    void addTempSearchPath();
    // Puts a download folder, its "/src" and its "/res" in front of the search
    // paths, each only when it is not on them yet: the order of start-up holds.
    void addDownloadSearchPath(const std::string& folder);

private:
    engine::Host& _host;
    engine::FileUtils& _files;
    AndroidFileUtils _android;
    int _scriptVersion;
    std::optional<std::string> _writablePath;
};

}  // namespace framework
