#pragma once
// Builds zip archives in tests, including the hostile kinds an unpacker must
// refuse: any entry name as given, links to any target, a damaged CRC.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class ZipBuilder {
public:
    ZipBuilder& file(std::string name, std::string data);
    // Stored without compression, so damageData() can find its bytes.
    ZipBuilder& storedFile(std::string name, std::string data);
    ZipBuilder& folder(std::string name);  // the name ends with "/"
    // The name's bytes are stored as given, without the UTF-8 flag, as
    // archivers on systems with another encoding write them.
    ZipBuilder& unflaggedFile(std::string rawName, std::string data);
    ZipBuilder& link(std::string name, std::string target);

    // The archive's bytes.
    std::string bytes() const;

private:
    struct Entry {
        enum class Kind { File, StoredFile, UnflaggedFile, Folder, Link } kind;
        std::string name;
        std::string data;
    };
    std::vector<Entry> _entries;
};

// Flips one byte inside the first occurrence of `data` in the archive (a
// stored entry's content), so that entry fails its CRC check.
std::string damageData(std::string archive, const std::string& data);

// Rewrites the inflated size that the archive declares for the entry, in its
// local and its central header alike, so the archive lies consistently.
std::string declareSize(std::string archive, const std::string& name, std::uint32_t size);

}  // namespace testsupport
