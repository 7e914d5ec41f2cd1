#pragma once
// Builds zip archives in tests, including the hostile kinds an unpacker must
// refuse: any entry name as given, links to any target, a damaged CRC.
#include <string>
#include <vector>

namespace testsupport {

class ZipBuilder {
public:
    ZipBuilder& file(std::string name, std::string data);
    // Stored without compression, so damageData() can find its bytes.
    ZipBuilder& storedFile(std::string name, std::string data);
    ZipBuilder& folder(std::string name);  // the name ends with "/"
    ZipBuilder& link(std::string name, std::string target);

    // The archive's bytes.
    std::string bytes() const;

private:
    struct Entry {
        enum class Kind { File, StoredFile, Folder, Link } kind;
        std::string name;
        std::string data;
    };
    std::vector<Entry> _entries;
};

// Flips one byte inside the first occurrence of `data` in the archive (a
// stored entry's content), so that entry fails its CRC check.
std::string damageData(std::string archive, const std::string& data);

}  // namespace testsupport
