/*
 * Checks that inflate returns the plain text for an intact zlib or gzip stream within the cap, and
 * no value for anything else. The streams come from deflate, then get cut, extended or altered.
 */
#include "engine/codec/Inflate.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/codec/Deflate.h"

using engine::codec::deflate;
using engine::codec::DeflateWrapper;
using engine::codec::inflate;

namespace {

std::string deflated(const std::string& plain) { return deflate(plain); }
std::string gzipped(const std::string& plain) { return deflate(plain, DeflateWrapper::Gzip); }

TEST(InflateTest, GzipStreamsInflateUnderTheSameCap) {
    const std::string plain = "a texture carried inside a particle file";
    const std::string gz = gzipped(plain);
    EXPECT_EQ(inflate(gz, plain.size()), plain);
    // One byte under the real size refuses the whole result; no shortened text comes back.
    EXPECT_FALSE(inflate(gz, plain.size() - 1).has_value());
    EXPECT_FALSE(inflate(gz.substr(0, gz.size() - 1), 1 << 20).has_value()) << "truncated";
    EXPECT_FALSE(inflate(gzipped(std::string(10 << 20, '\0')), 1 << 20).has_value());
}

TEST(InflateTest, RoundTripsFrameAndEmptyText) {
    const std::string frame = "-----!!---!!-------------!XX";
    EXPECT_EQ(inflate(deflated(frame), 1024), frame);
    // A cap of 0 still admits a stream whose output is empty.
    EXPECT_EQ(inflate(deflated(""), 0), "");
    std::string large(200000, 'a');
    // Breaks up the run of equal bytes. The cast keeps the low 8 bits of i, and steps of 7 run
    // through all 256 byte values.
    for (std::size_t i = 0; i < large.size(); i += 7) {
        large[i] = static_cast<char>(i);
    }
    EXPECT_EQ(inflate(deflated(large), large.size()), large);
}

TEST(InflateTest, OutputOverTheCapIsRefused) {
    const std::string bomb = deflated(std::string(10 << 20, '\0'));  // ~10 KB in, 10 MB out
    EXPECT_FALSE(inflate(bomb, 1 << 20).has_value());
    EXPECT_FALSE(inflate(deflated("12345"), 4).has_value());
    EXPECT_EQ(inflate(deflated("12345"), 5), "12345");
}

TEST(InflateTest, DamagedStreamsGiveNothing) {
    const std::string good = deflated("a frame of the game protocol, compressed");
    std::string flipped = good;
    // A zlib stream ends with a checksum of the plain text, so this leaves the compressed data
    // intact and only the final comparison can fail.
    flipped[good.size() - 1] ^= 1;  // the checksum
    const std::string cases[] = {
        "",
        "not zlib at all",
        good.substr(0, good.size() - 1),  // truncated
        good.substr(0, 2),                // header only
        good + "x",                       // trailing bytes
        flipped,
    };
    // The cap is far above the plain size, so a refusal here comes from the damage and not from
    // the limit.
    for (const std::string& c : cases) {
        EXPECT_FALSE(inflate(c, 1 << 20).has_value()) << c.size();
    }
}

}  // namespace
