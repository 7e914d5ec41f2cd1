// The unpacker over whole archives: whatever it is fed, it returns, and
// nothing lands outside the folder it unpacks into, neither a file nor a link
// that leads out of it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/ZipUnpacker.h"

namespace fs = std::filesystem;

namespace {

// One scratch folder for the whole run, removed at exit. The target sits a
// few folders down, so a name climbing out of it lands where it is seen.
struct Scratch {
    fs::path root;
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "fuzz-zip-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

const fs::path& scratch() {
    static const Scratch s;
    return s.root;
}

bool inside(const fs::path& path, const fs::path& folder) {
    const std::string p = path.lexically_normal().string();
    const std::string f = folder.lexically_normal().string() + "/";
    return p.rfind(f, 0) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const fs::path root = scratch();
    const fs::path archive = root / "package.zip";
    const fs::path target = root / "a" / "b" / "c" / "target";
    fs::remove_all(target);
    fs::create_directories(target);
    std::ofstream(archive, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::UnpackLimits limits;
    limits.maxEntries = 64;
    limits.maxInflatedBytes = 1 << 20;
    engine::unpackZip(archive.string(), target.string(), limits);

    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& p = entry.path();
        if (p == archive || p == target || inside(p, target)) continue;
        if (!inside(target, p)) std::abort();  // only the folders leading down to it
    }
    for (const auto& entry : fs::recursive_directory_iterator(target)) {
        if (!entry.is_symlink()) continue;
        const fs::path link = fs::read_symlink(entry.path());
        if (link.is_absolute() || !inside(entry.path().parent_path() / link, target)) std::abort();
    }
    return 0;
}
