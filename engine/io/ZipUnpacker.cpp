/*
 * Checks a zip archive's entries in one pass and writes them to a folder in a second. unpackZip
 * turns every entry into an Entry with a UTF-8 name, a normalized path, a kind and a compressed
 * size; one that fails a check ends the call before anything is written. An Unpacker then takes
 * the list in archive order: unpack clears the place, and read inflates the data into a sink that
 * collects a link target or writes a file. The inflated total lives in the Unpacker, so one
 * instance must serve the whole archive.
 */
#include "engine/io/ZipUnpacker.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/io/SafePath.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Inclusive: a link target of 4096 bytes is accepted, one of 4097 ends in "too large".
constexpr std::int64_t MAX_LINK_TARGET_BYTES = 4096;
// Real content rarely packs tighter than this; a bomb packs thousands of times.
constexpr std::int64_t RATIO_CHECKED_FROM_BYTES = 1 << 20;
constexpr std::int64_t MAX_RATIO = 200;

enum class Kind { File, Folder, Link };

// `name` is the decoded name, used in messages and for the trailing "/" test; `path` is its
// normalized form and the one that is joined to the folder.
struct Entry {
    zip_uint64_t index;
    std::string name;
    std::string path;
    Kind kind;
    std::int64_t compressed;  // as declared, at most the archive's own size
};

// Discarding closes the archive without writing anything back. It has to outlive the Unpacker,
// which keeps the bare handle.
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

UnpackResult refused(std::string why, bool writeFailed = false) {
    UnpackResult result;
    result.error = std::move(why);
    result.writeFailed = writeFailed;
    return result;
}

// Strict conversion: a byte sequence that is not GBK, or one cut off at the end, gives nullopt
// instead of a partly converted name.
std::optional<std::string> fromGbk(const std::string& raw) {
    iconv_t cd = iconv_open("UTF-8", "GBK");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    // A two-byte GBK character takes at most three bytes in UTF-8, so twice the input is room
    // enough. Five such characters are 10 bytes raw and get a 24-byte buffer; 15 are used, outLeft
    // ends at 9, and the resize below cuts to 24 - 9 = 15.
    std::string out(raw.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(raw.data());
    std::size_t inLeft = raw.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    std::size_t done = iconv(cd, &in, &inLeft, &to, &outLeft);
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1) || inLeft != 0) {
        return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return out;
}

// The entry's name in UTF-8. Read strictly, an unflagged name comes back
// converted from CP437, so it differs from the raw bytes exactly when it is
// unflagged and not plain ASCII; such a name is GBK, or UTF-8 when libzip's
// guess leaves its bytes as they are. Anything else is refused: the CP437
// reading would turn control bytes into printable signs.
std::optional<std::string> nameOf(zip_t* archive, zip_uint64_t index) {
    const char* raw = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
    const char* strict = zip_get_name(archive, index, ZIP_FL_ENC_STRICT);
    if (!raw || !strict) {
        return std::nullopt;
    }
    if (std::string_view(raw) == strict) {
        return std::string(raw);
    }
    // GBK is tried before the guess, so an unflagged UTF-8 name whose bytes also happen to be
    // valid GBK is read as GBK.
    if (std::optional<std::string> gbk = fromGbk(raw)) {
        return gbk;
    }
    const char* guessed = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
    if (guessed && std::string_view(raw) == guessed) {
        return std::string(raw);
    }
    return std::nullopt;
}

// Unix file types from the external attributes; archives made elsewhere carry
// none and count as files or, with a trailing "/", folders.
std::optional<Kind> kindOf(zip_t* archive, zip_uint64_t index, const std::string& name) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX) {
        // The upper 16 bits hold the Unix mode. With attributes 0xA1FF0000 the shift gives 0xA1FF,
        // and the mask leaves 0xA000, which is S_IFLNK.
        unsigned type = (attributes >> 16) & S_IFMT;
        if (type == S_IFLNK) {
            return Kind::Link;
        }
        if (type == S_IFDIR) {
            return Kind::Folder;
        }
        // Devices, pipes and sockets end here. A type of 0 or a regular file falls through to the
        // name, so a trailing "/" still makes a folder of it.
        if (type != 0 && type != S_IFREG) {
            return std::nullopt;
        }
    }
    return !name.empty() && name.back() == '/' ? Kind::Folder : Kind::File;
}

// Writes the entries of one archive, adding up their inflated bytes. It keeps references to the
// folder and the limits, so both must outlive it.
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
            // The checks come before the sink, so the piece that breaks a limit is never written,
            // though earlier pieces of the entry already are. The total is tested with >= because
            // its limit is exclusive, the cap with > because it is inclusive.
            if (_inflated >= _limits.maxInflatedBytes) {
                return "inflates to " + std::to_string(_limits.maxInflatedBytes) + " bytes or more";
            }
            if (size > cap) {
                return "entry " + e.name + " is too large";
            }
            // Dividing the size avoids multiplying a compressed size that may be as large as
            // INT64_MAX. The division rounds down: with 10,000 compressed bytes, 2,000,199
            // inflated give 10,000 and pass, while 2,000,200 give 10,001 and are refused.
            if (size > RATIO_CHECKED_FROM_BYTES && size / MAX_RATIO > e.compressed) {
                return "entry " + e.name + " inflates to more than " + std::to_string(MAX_RATIO) +
                       " times its size";
            }
            if (!sink(buffer, static_cast<std::size_t>(got))) {
                _writeFailed = true;
                return "cannot write " + e.path;
            }
        }
    }

    // Makes room for a file or link: whatever non-folder stands there goes.
    std::string clear(const fs::path& target, const Entry& e) {
        std::error_code ec;
        // The error code is not looked at, since the test that follows decides by the result: a
        // parent that exists already is as good as a new one.
        fs::create_directories(target.parent_path(), ec);
        if (!fs::is_directory(target.parent_path(), ec)) {
            return "cannot create the folder of " + e.path;
        }
        // symlink_status looks at the link itself, so a link to a folder is removed like a file,
        // while a real folder is refused and its content stays.
        fs::file_status status = fs::symlink_status(target, ec);
        if (fs::is_directory(status)) {
            return "a folder stands where " + e.path + " goes";
        }
        if (fs::exists(status) && !fs::remove(target, ec)) {
            return "cannot replace " + e.path;
        }
        return "";
    }

    // Returns an empty string on success, otherwise the reason. When two entries share a path, the
    // later one replaces the earlier through clear, and both are counted as files.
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
            // The target is collected whole and checked before the link is made, so a refused link
            // never appears in the folder.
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
        // clear has just emptied the place, so O_EXCL fails if anything stands there again, a link
        // included, instead of writing through it. The mode is fixed at 0644; permission bits from
        // the archive are not carried over.
        Descriptor out{
            ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)};
        if (out.fd < 0) {
            _writeFailed = true;
            return "cannot write " + e.path;
        }
        std::string why = read(e, _limits.maxInflatedBytes, [&](const char* data, std::size_t n) {
            while (n > 0) {
                // write may take less than it was given, so the loop goes on from where it
                // stopped. Returning false makes read set _writeFailed and end the entry.
                ssize_t written = ::write(out.fd, data, n);
                if (written <= 0) {
                    return false;
                }
                data += written;
                n -= static_cast<std::size_t>(written);
            }
            return true;
        });
        // A full disk may only show when the data is flushed.
        if (why.empty() && ::fsync(out.fd) != 0) {
            _writeFailed = true;
            return "cannot write " + e.path;
        }
        return why;
    }

    bool writeFailed() const { return _writeFailed; }

private:
    zip_t* _archive;
    const std::string& _folder;
    const UnpackLimits& _limits;
    std::int64_t _inflated = 0;
    bool _writeFailed = false;
};

// Free bytes the folder's file system gives an unprivileged writer.
std::optional<std::int64_t> freeBytes(const std::string& folder) {
    struct statvfs fs;
    if (::statvfs(folder.c_str(), &fs) != 0) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(fs.f_bavail) * static_cast<std::int64_t>(fs.f_frsize);
}

}  // namespace

UnpackResult unpackZip(const std::string& zipPath, const std::string& folder,
                       const UnpackLimits& limits, const std::function<bool()>& stop) {
    int error = 0;
    Archive archive{zip_open(zipPath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error)};
    if (!archive.handle) {
        // zip_open has no handle to ask for an error text, so its code is wrapped in a zip_error_t
        // to get one.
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

    std::error_code ec;
    std::int64_t archiveBytes = static_cast<std::int64_t>(fs::file_size(zipPath, ec));
    if (ec) {
        // With the file size unknown, the largest value keeps the bound on compressed sizes below
        // from cutting any of them.
        archiveBytes = INT64_MAX;
    }
    std::vector<Entry> entries;
    std::int64_t declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_uint64_t index = static_cast<zip_uint64_t>(i);
        std::optional<std::string> utf8 = nameOf(archive.handle, index);
        if (zip_stat_index(archive.handle, index, 0, &st) != 0 || !utf8) {
            return refused("unreadable entry " + std::to_string(i));
        }
        std::string name = *utf8;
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
            // Comparing with the room left, rather than adding first, keeps a huge declared size
            // from overflowing the sum. With a limit of 100 and 60 declared, the room is 40: a
            // size of 40 is refused, 39 brings `declared` to 99. So `declared` stays below a
            // positive limit. An entry without a declared size adds nothing here and is counted in
            // read.
            const auto room = static_cast<zip_uint64_t>(limits.maxInflatedBytes - declared);
            if (st.size >= room) {
                return refused("inflates to " + std::to_string(limits.maxInflatedBytes) +
                               " bytes or more");
            }
            declared += static_cast<std::int64_t>(st.size);
        }
        // A declared compressed size counts only up to the archive's own size, as a larger figure
        // would loosen the ratio check. In an archive of 50,000 bytes, an entry claiming 1,000,000
        // is held to 50,000.
        std::int64_t compressed = archiveBytes;
        if ((st.valid & ZIP_STAT_COMP_SIZE) &&
            st.comp_size < static_cast<zip_uint64_t>(archiveBytes)) {
            compressed = static_cast<std::int64_t>(st.comp_size);
        }
        entries.push_back({index, name, *path, *kind, compressed});
    }
    // Marked as a write failure, so a caller can tell a lack of space from a bad archive.
    if (std::optional<std::int64_t> free = freeBytes(folder); free && *free < declared) {
        return refused("not enough free space in " + folder + ": " + std::to_string(declared) +
                           " bytes needed, " + std::to_string(*free) + " free",
                       true);
    }

    Unpacker unpacker(archive.handle, folder, limits);
    UnpackResult result;
    for (const Entry& e : entries) {
        // Asked between entries, so an entry under way is finished first, and what was written
        // before the stop remains.
        if (stop && stop()) {
            return refused("stopped");
        }
        if (std::string why = unpacker.unpack(e); !why.empty()) {
            // The first failure ends the loop, so writeFailed() speaks of this very entry.
            return refused(why, unpacker.writeFailed());
        }
        result.files += e.kind == Kind::Folder ? 0 : 1;
    }
    result.ok = true;
    return result;
}

}  // namespace engine
