/*
 * Collects entries in memory and lets libzip turn them into an archive when bytes() is called. The
 * adders just append to `_entries` and return the builder for chaining; names and link targets are
 * not checked here. bytes() changes nothing in the builder, so it can be called again after more
 * entries are added. damageData() and declareSize() patch a finished archive without changing its
 * length, so the offsets inside it stay right and one can be applied to the other's result.
 */
#include "support/ZipBuilder.h"

#include <sys/stat.h>
#include <zip.h>

#include <stdexcept>

namespace testsupport {

ZipBuilder& ZipBuilder::file(std::string name, std::string data) {
    _entries.push_back({Entry::Kind::File, std::move(name), std::move(data)});
    return *this;
}

ZipBuilder& ZipBuilder::storedFile(std::string name, std::string data) {
    _entries.push_back({Entry::Kind::StoredFile, std::move(name), std::move(data)});
    return *this;
}

ZipBuilder& ZipBuilder::unflaggedFile(std::string rawName, std::string data) {
    _entries.push_back({Entry::Kind::UnflaggedFile, std::move(rawName), std::move(data)});
    return *this;
}

ZipBuilder& ZipBuilder::folder(std::string name) {
    _entries.push_back({Entry::Kind::Folder, std::move(name), ""});
    return *this;
}

ZipBuilder& ZipBuilder::link(std::string name, std::string target) {
    _entries.push_back({Entry::Kind::Link, std::move(name), std::move(target)});
    return *this;
}

namespace {
constexpr time_t FIXED_MTIME = 1577836800;  // 2020-01-01
}  // namespace

std::string ZipBuilder::bytes() const {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = target ? zip_open_from_source(target, ZIP_TRUNCATE, &error) : nullptr;
    if (!archive) {
        throw std::runtime_error("cannot create a zip archive");
    }
    // zip_close() releases the source that the archive was opened from. This extra reference keeps
    // the written bytes readable afterwards, and the zip_source_free() at the end drops it.
    zip_source_keep(target);
    for (const Entry& e : _entries) {
        zip_int64_t index;
        if (e.kind == Entry::Kind::Folder) {
            index = zip_dir_add(archive, e.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // With 0 as the last argument libzip neither copies nor frees the bytes, so `_entries`
            // must stay unchanged until zip_close() has read them.
            zip_source_t* data = zip_source_buffer(archive, e.data.data(), e.data.size(), 0);
            zip_flags_t encoding =
                e.kind == Entry::Kind::UnflaggedFile ? ZIP_FL_ENC_CP437 : ZIP_FL_ENC_UTF_8;
            // A repeated name replaces the earlier entry and keeps its index. zip_dir_add() has no
            // such flag, so adding the same folder twice ends in the exception below.
            index = zip_file_add(archive, e.name.c_str(), data, encoding | ZIP_FL_OVERWRITE);
        }
        if (index < 0) {
            throw std::runtime_error("cannot add " + e.name + ": " + zip_strerror(archive));
        }
        auto at = static_cast<zip_uint64_t>(index);
        // libzip stamps entries with the current time, so two builds of one
        // package a second apart would differ in their digest.
        zip_file_set_mtime(archive, at, FIXED_MTIME, 0);
        if (e.kind == Entry::Kind::StoredFile) {
            zip_set_file_compression(archive, at, ZIP_CM_STORE, 0);
        }
        if (e.kind == Entry::Kind::Link) {
            // Unix archives keep the file mode in the upper 16 bits: S_IFLNK | 0777 is 0xA1FF,
            // stored as 0xA1FF0000. The entry's data is the link target.
            zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    }
    // Compression and writing happen here, so errors from the entry data can surface this late. A
    // failed close leaves the archive open, which is why zip_strerror() can still read it.
    if (zip_close(archive) != 0) {
        throw std::runtime_error(std::string("cannot write the archive: ") + zip_strerror(archive));
    }
    std::string out;
    zip_stat_t st;
    if (zip_source_stat(target, &st) == 0 && zip_source_open(target) == 0) {
        out.resize(st.size);
        zip_source_read(target, out.data(), st.size);
        zip_source_close(target);
    }
    zip_source_free(target);
    return out;
}

std::string damageData(std::string archive, const std::string& data) {
    std::size_t at = archive.find(data);
    if (at == std::string::npos) {
        throw std::runtime_error("data not found in the archive");
    }
    // The XOR always changes the byte: in "hello" index 2 turns from 'l' into 'L'. Entry names
    // precede contents, so `data` must not also occur in a name.
    archive[at + data.size() / 2] ^= 0x20;
    return archive;
}

std::string declareSize(std::string archive, const std::string& name, std::uint32_t size) {
    auto put32 = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) archive[at + i] = static_cast<char>(value >> (8 * i));
    };
    // The casts to unsigned char keep a byte of 0x80 or more from being sign-extended into the
    // upper bits.
    auto get16 = [&](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(archive[at])) |
               static_cast<std::size_t>(static_cast<unsigned char>(archive[at + 1])) << 8;
    };
    // Local header: size at 22, name length at 26, name at 30. Central
    // header: size at 24, name length at 28, name at 46.
    const struct {
        const char* signature;
        std::size_t sizeAt, nameLengthAt, nameAt;
    } headers[] = {{"PK\x03\x04", 22, 26, 30}, {"PK\x01\x02", 24, 28, 46}};
    for (const auto& h : headers) {
        bool found = false;
        for (std::size_t at = archive.find(h.signature); at != std::string::npos;
             at = archive.find(h.signature, at + 4)) {
            // Signature bytes can also turn up inside file contents, so the name and its length
            // must match too. The bounds test comes first because get16() reads without checking.
            if (at + h.nameAt + name.size() <= archive.size() &&
                get16(at + h.nameLengthAt) == name.size() &&
                archive.compare(at + h.nameAt, name.size(), name) == 0) {
                put32(at + h.sizeAt, size);
                found = true;
            }
        }
        if (!found) {
            throw std::runtime_error("no header for " + name);
        }
    }
    return archive;
}

}  // namespace testsupport
