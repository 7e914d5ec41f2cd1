/*
 * Checks MD5 digests of strings against known values, and the digest of a file against that of the
 * same bytes in memory.
 */
#include "engine/codec/Md5.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempFolder.h"

using engine::codec::md5Hex;
using engine::codec::md5HexOfFile;

namespace {

TEST(Md5Test, KnownDigestsInLowercaseHex) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(md5Hex(std::string("\0\xff", 2)), "d07d34efac6328007ad67c7e0a985e00");
}

TEST(Md5Test, FileDigestMatchesTextDigest) {
    testsupport::TempFolder folder;
    std::string content(200000, 'x');
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // file is read back.
    std::ofstream(folder.file("package.zip"), std::ios::binary) << content;
    EXPECT_EQ(md5HexOfFile(folder.file("package.zip")), md5Hex(content));
    EXPECT_FALSE(md5HexOfFile(folder.file("missing.zip")).has_value());
}

}  // namespace
