/*
 * Creates a uniquely named folder and deletes it with its owner, preferring memory over disk.
 */
#include "support/TempFolder.h"

#include <stdlib.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

namespace testsupport {

namespace {

std::filesystem::path parentFolder() {
    const std::filesystem::path memory = "/dev/shm";
    std::error_code ec;
    // Creating entries in a folder needs both write and search permission.
    if (std::filesystem::is_directory(memory, ec) && access(memory.c_str(), W_OK | X_OK) == 0)
        return memory;
    return std::filesystem::temp_directory_path();
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = (parentFolder() / "gc-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    // mkdtemp has replaced the X's in place, so pattern now holds the real name.
    _path = pattern;
}

TempFolder::~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace testsupport
