/*
 * Checks the compressor by feeding its output back through inflate, and by looking at the first
 * bytes of each wrapper format.
 */
#include "engine/codec/Deflate.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/codec/Inflate.h"

using engine::codec::deflate;
using engine::codec::DeflateWrapper;
using engine::codec::inflate;

namespace {

std::string randomBytes(std::size_t size) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

TEST(DeflateTest, RoundTripsThroughInflateInBothWrappers) {
    struct Case {
        const char* name;
        std::string plain;
    };
    const Case cases[] = {
        {"empty", ""},
        {"frame", "-----!!---!!-------------!XX"},
        {"1 MiB random", randomBytes(1 << 20)},
        {"1 MiB zeros", std::string(1 << 20, '\0')},
    };
    for (const Case& c : cases) {
        for (DeflateWrapper wrapper : {DeflateWrapper::Zlib, DeflateWrapper::Gzip}) {
            const std::string packed = deflate(c.plain, wrapper);
            // The cap is the exact plain size, so the round trip also shows that output which just
            // fits is accepted, down to a cap of 0 for the empty case.
            EXPECT_EQ(inflate(packed, c.plain.size()), c.plain) << c.name;
        }
    }
    EXPECT_LT(deflate(std::string(1 << 20, '\0')).size(), 2048u) << "zeros compress";
}

TEST(DeflateTest, TheWrapperIsTheOneAskedFor) {
    const std::string zlib = deflate("wrapped");
    const std::string gzip = deflate("wrapped", DeflateWrapper::Gzip);
    ASSERT_GE(zlib.size(), 2u);
    ASSERT_GE(gzip.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(zlib[0]), 0x78u);  // deflate, 32 KiB window
    // The two header bytes, read as one big-endian number, must be a multiple of 31. 0x78 * 256
    // leaves 30, so the second byte must leave 1, as 0x9c (156 = 5 * 31 + 1) does.
    EXPECT_EQ(
        (static_cast<unsigned char>(zlib[0]) * 256 + static_cast<unsigned char>(zlib[1])) % 31, 0)
        << "zlib header check bits";
    EXPECT_EQ(static_cast<unsigned char>(gzip[0]), 0x1fu);
    EXPECT_EQ(static_cast<unsigned char>(gzip[1]), 0x8bu);
}

}  // namespace
