#include "engine/io/ZipUnpacker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/io/SafePath.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr std::int64_t MAX_LINK_TARGET_BYTES = 4096;

enum class Kind { File, Folder, Link };

struct Entry {
    zip_uint64_t index;
    std::string name;
    std::string path;
    Kind kind;
};

struct Archive {
    zip_t* handle = nullptr;
    ~Archive() {
        if (handle) {
            zip_discard(handle);
        }
    }
};

struct EntryFile {
    zip_file_t* handle = nullptr;
    ~EntryFile() {
        if (handle) {
            zip_fclose(handle);
        }
    }
};

struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

UnpackResult refused(std::string why) {
    UnpackResult result;
    result.error = std::move(why);
    return result;
}

// Unix file types from the external attributes; archives made elsewhere carry
// none and count as files or, with a trailing "/", folders.
std::optional<Kind> kindOf(zip_t* archive, zip_uint64_t index, const std::string& name) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX) {
        unsigned type = (attributes >> 16) & S_IFMT;
        if (type == S_IFLNK) {
            return Kind::Link;
        }
        if (type == S_IFDIR) {
            return Kind::Folder;
        }
        if (type != 0 && type != S_IFREG) {
            return std::nullopt;
        }
    }
    return !name.empty() && name.back() == '/' ? Kind::Folder : Kind::File;
}

class Unpacker {
public:
    Unpacker(zip_t* archive, const std::string& folder, const UnpackLimits& limits)
        : _archive(archive), _folder(folder), _limits(limits) {}

    // Reads an entry in pieces into `sink`, counting against the inflated total.
    template <class Sink>
    std::string read(const Entry& e, std::int64_t cap, Sink&& sink) {
        EntryFile file{zip_fopen_index(_archive, e.index, 0)};
        if (!file.handle) {
            return "cannot read " + e.name + ": " + zip_strerror(_archive);
        }
        char buffer[65536];
        std::int64_t size = 0;
        for (;;) {
            // The CRC is checked at the read after the last byte: read until it reports the end.
            zip_int64_t got = zip_fread(file.handle, buffer, sizeof buffer);
            if (got < 0) {
                return "damaged entry " + e.name + ": " + zip_file_strerror(file.handle);
            }
            if (got == 0) {
                return "";
            }
            size += got;
            _inflated += got;
            if (_inflated > _limits.maxInflatedBytes) {
                return "more than " + std::to_string(_limits.maxInflatedBytes) + " inflated bytes";
            }
            if (size > cap) {
                return "entry " + e.name + " is too large";
            }
            if (!sink(buffer, static_cast<std::size_t>(got))) {
                return "cannot write " + e.path;
            }
        }
    }

    // Makes room for a file or link: whatever non-folder stands there goes.
    std::string clear(const fs::path& target, const Entry& e) {
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        if (!fs::is_directory(target.parent_path(), ec)) {
            return "cannot create the folder of " + e.path;
        }
        fs::file_status status = fs::symlink_status(target, ec);
        if (fs::is_directory(status)) {
            return "a folder stands where " + e.path + " goes";
        }
        if (fs::exists(status) && !fs::remove(target, ec)) {
            return "cannot replace " + e.path;
        }
        return "";
    }

    std::string unpack(const Entry& e) {
        const fs::path target = fs::path(_folder) / e.path;
        std::error_code ec;
        if (e.kind == Kind::Folder) {
            fs::create_directories(target, ec);
            return fs::is_directory(target, ec) ? "" : "cannot create the folder " + e.path;
        }
        if (std::string why = clear(target, e); !why.empty()) {
            return why;
        }
        if (e.kind == Kind::Link) {
            std::string linkTarget;
            std::string why = read(e, MAX_LINK_TARGET_BYTES, [&](const char* data, std::size_t n) {
                linkTarget.append(data, n);
                return true;
            });
            if (!why.empty()) {
                return why;
            }
            // A plain relative target can only reach below the link's own folder.
            if (!normalizeRelativePath(linkTarget)) {
                return "link " + e.name + " leads outside: " + linkTarget;
            }
            fs::create_symlink(linkTarget, target, ec);
            return ec ? "cannot create the link " + e.path : "";
        }
        Descriptor out{
            ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)};
        if (out.fd < 0) {
            return "cannot write " + e.path;
        }
        return read(e, _limits.maxInflatedBytes, [&](const char* data, std::size_t n) {
            while (n > 0) {
                ssize_t written = ::write(out.fd, data, n);
                if (written <= 0) {
                    return false;
                }
                data += written;
                n -= static_cast<std::size_t>(written);
            }
            return true;
        });
    }

private:
    zip_t* _archive;
    const std::string& _folder;
    const UnpackLimits& _limits;
    std::int64_t _inflated = 0;
};

}  // namespace

UnpackResult unpackZip(const std::string& zipPath, const std::string& folder,
                       const UnpackLimits& limits) {
    int error = 0;
    Archive archive{zip_open(zipPath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error)};
    if (!archive.handle) {
        zip_error_t z;
        zip_error_init_with_code(&z, error);
        std::string why = std::string("not a readable zip archive: ") + zip_error_strerror(&z);
        zip_error_fini(&z);
        return refused(why);
    }
    zip_int64_t count = zip_get_num_entries(archive.handle, 0);
    if (count < 0 || count > limits.maxEntries) {
        return refused("more than " + std::to_string(limits.maxEntries) + " entries");
    }

    std::vector<Entry> entries;
    std::int64_t declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_uint64_t index = static_cast<zip_uint64_t>(i);
        if (zip_stat_index(archive.handle, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            return refused("unreadable entry " + std::to_string(i));
        }
        std::string name = st.name;
        std::optional<std::string> path = normalizeRelativePath(name);
        if (!path) {
            return refused("entry name leads outside: " + name);
        }
        std::optional<Kind> kind = kindOf(archive.handle, index, name);
        if (!kind) {
            return refused("entry " + name + " is not a file, folder or link");
        }
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            return refused("entry " + name + " is encrypted");
        }
        if (st.valid & ZIP_STAT_SIZE) {
            const auto room = static_cast<zip_uint64_t>(limits.maxInflatedBytes - declared);
            if (st.size > room) {
                return refused("more than " + std::to_string(limits.maxInflatedBytes) +
                               " inflated bytes");
            }
            declared += static_cast<std::int64_t>(st.size);
        }
        entries.push_back({index, name, *path, *kind});
    }

    Unpacker unpacker(archive.handle, folder, limits);
    UnpackResult result;
    for (const Entry& e : entries) {
        if (std::string why = unpacker.unpack(e); !why.empty()) {
            return refused(why);
        }
        result.files += e.kind == Kind::Folder ? 0 : 1;
    }
    result.ok = true;
    return result;
}

}  // namespace engine
