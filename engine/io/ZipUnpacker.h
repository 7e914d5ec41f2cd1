#pragma once
// Unpacks a zip archive from outside (a downloaded patch) into a folder,
// refusing anything that could write outside it or exhaust the disk: names
// that normalizeRelativePath refuses, links whose target is not a plain relative path
// below the link's own folder, entries that are neither files, folders nor
// links, more entries or more inflated bytes than the limits, an entry over
// 1 MiB inflating to more than 200 times its compressed size, and entries
// whose data fails its CRC. Sizes an archive declares are only a first check:
// the bytes actually inflated are counted as they come. The archive is
// checked as a whole, and the folder's free space against the declared
// sizes, before the first byte is written; a failure later (a bad CRC, the
// real inflated total) may leave part of it written, so callers unpack into a
// staging folder. Each file written is synced to the disk.
//
// Names are UTF-8 when the entry says so; names without that flag are read
// as GBK, the encoding of the systems patches are made on.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct UnpackLimits {
    std::int64_t maxEntries = 20000;
    // Exclusive: an archive inflating to this many bytes is refused.
    std::int64_t maxInflatedBytes = std::int64_t(512) << 20;
};

struct UnpackResult {
    bool ok = false;
    std::string error;         // why it was refused
    bool writeFailed = false;  // refused because the folder could not take it (a full disk)
    std::int64_t files = 0;    // files and links written
};

// Unpacks over what the folder holds: an existing file or link at an entry's
// path is replaced (unlinked first, so hard links elsewhere stay untouched).
// `stop`, when given, is asked before each entry: true ends the unpacking
// there, refused as "stopped".
UnpackResult unpackZip(const std::string& zipPath, const std::string& folder,
                       const UnpackLimits& limits, const std::function<bool()>& stop = {});

}  // namespace engine
