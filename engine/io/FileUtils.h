#pragma once
// File access for the client: the resource search path list, name
// resolution through it, reading whole files, the writable folder and folder
// management. One instance lives in the engine services; nothing here is global.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    FileUtils() = default;

    // Search paths are folders, each kept with one trailing "/". A folder that
    // is already in the list is moved to the asked end rather than listed
    // twice, so putting the patch folder in front again after a reload leaves
    // it in front once. An empty folder name is ignored.
    void addSearchPath(const std::string& folder, bool front = false);
    void setSearchPaths(const std::vector<std::string>& folders);
    const std::vector<std::string>& searchPaths() const { return _searchPaths; }

    // The first search path under which the name exists, joined with it; an
    // absolute name stands for itself. "" when nothing is found.
    std::string fullPathForName(const std::string& name) const;
    // The same for a name that came from outside (server data, a package): ""
    // unless it is a plain relative name (no "..", not absolute; see
    // normalizeRelativePath), so it cannot reach past the search paths.
    std::string fullPathForOutsideName(const std::string& name) const;
    // True when the name resolves to a file or a folder.
    bool exists(const std::string& name) const;
    // The whole content of the resolved file; nothing when it is missing or unreadable.
    std::optional<std::string> readText(const std::string& name) const;
    std::optional<std::vector<std::uint8_t>> readBytes(const std::string& name) const;
    // The whole content of the resolved file when it holds at most `maxBytes`:
    // the size is checked before anything is read, and reading stops past the
    // cap should the file grow meanwhile. Nothing otherwise, with the reason in
    // `why`: "file not found", "larger than <maxBytes> bytes" or "cannot be read".
    std::optional<std::string> readText(const std::string& name, std::size_t maxBytes,
                                        std::string* why) const;
    // The same for a path already resolved; safe on worker threads.
    static std::optional<std::string> readPath(const std::string& path, std::size_t maxBytes,
                                               std::string* why = nullptr);

    // The folder the client writes its own files into, ending with "/". Unless
    // set, the per-user data folder: $XDG_DATA_HOME/gameclient/, else
    // $HOME/.local/share/gameclient/, else a folder under the temporary folder.
    // It is created when first asked for.
    const std::string& writablePath() const;
    void setWritablePath(const std::string& folder);

    // With its parents; true when the folder exists afterwards.
    bool createFolder(const std::string& path) const;
    // With everything in it; true when nothing is left at the path afterwards.
    bool deleteFolder(const std::string& path) const;
    bool isFolder(const std::string& path) const;

private:
    std::vector<std::string> _searchPaths;
    mutable std::string _writablePath;
};

}  // namespace engine
