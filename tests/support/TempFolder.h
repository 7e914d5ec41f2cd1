#pragma once
// A fresh folder, removed with everything in it when the object goes. Tests
// use it as the writable folder, whose store syncs every flushed value: the
// folder lies in memory (/dev/shm) where the machine has it, so those syncs
// never queue behind the rest of the machine's disk writes (a busy machine
// made a sync take seconds); else under the system's temporary folder.
#include <filesystem>
#include <string>

namespace testsupport {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    // The path of a name inside the folder, as text.
    std::string file(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

}  // namespace testsupport
