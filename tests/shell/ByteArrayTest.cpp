/*
 * Exercises a byte buffer that appends on write and reads from a cursor of its own starting at
 * byte 0, so a test can fill it and read it back without a rewind. Numbers are checked most
 * significant byte first, four bytes for an int and two for a short. The later tests draw the line
 * between reading up to the last byte, which is fine, and asking for more than is left, which
 * marks the buffer as overrun.
 */
#include "game/net/ByteArray.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::ByteArray;

// Takes ints so that 0 and 0xFF can be listed plainly; a C string literal would end at the first
// zero byte when turned into a std::string.
std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

TEST(ByteArray, WritesBigEndian) {
    struct Case {
        const char* what;
        void (*write)(ByteArray&);
        std::string expected;
    };
    const Case cases[] = {
        {"writeInt 1", [](ByteArray& b) { b.writeInt(1); }, bytes({0, 0, 0, 1})},
        {"writeInt max", [](ByteArray& b) { b.writeInt(4294967295u); },
         bytes({0xFF, 0xFF, 0xFF, 0xFF})},
        {"writeInt mixed", [](ByteArray& b) { b.writeInt(0x01020304); }, bytes({1, 2, 3, 4})},
        {"writeShort 258", [](ByteArray& b) { b.writeShort(258); }, bytes({1, 2})},
        {"writeByte 255", [](ByteArray& b) { b.writeByte(255); }, bytes({0xFF})},
        {"a frame head",
         [](ByteArray& b) {
             // 3 goes out as 00 03 and 20000, which is 0x4E20, as 00 00 4E 20; "ab" follows raw,
             // with no length before it.
             b.writeShort(3);
             b.writeInt(20000);
             b.writeBytes("ab");
         },
         bytes({0, 3, 0, 0, 0x4E, 0x20, 'a', 'b'})},
    };
    for (const auto& c : cases) {
        ByteArray b;
        c.write(b);
        EXPECT_EQ(b.toString(), c.expected) << c.what;
        EXPECT_EQ(b.getLength(), c.expected.size()) << c.what;
    }
}

TEST(ByteArray, ReadsBackWhatWasWritten) {
    ByteArray out;
    out.writeInt(4294967295u);
    out.writeShort(65535);
    out.writeByte(7);
    ByteArray in;
    // Goes through the raw bytes into a second buffer, so the reads depend on nothing but the
    // content.
    in.writeBytes(out.toString());
    EXPECT_EQ(in.readInt(), 4294967295u);
    EXPECT_EQ(in.readShort(), 65535);
    EXPECT_EQ(in.readByte(), 7);
    EXPECT_EQ(in.bytesAvailable(), 0u);
    EXPECT_FALSE(in.overrun());
}

TEST(ByteArray, ReadsNumbersThenBytesFromTheStart) {
    ByteArray b;
    b.writeBytes(bytes({0, 0, 1, 2, 'x', 'y', 'a', 'b', 'c', 'd'}));
    EXPECT_EQ(b.bytesAvailable(), 10u);
    // 00 00 01 02 is 1 * 256 + 2 = 258. Four bytes here and two for "xy" put the cursor at 6.
    EXPECT_EQ(b.readInt(), 258u);
    EXPECT_EQ(b.readBytes(2), "xy");
    EXPECT_EQ(b.position(), 6u);
    EXPECT_EQ(b.readBytes(), "abcd");
    EXPECT_EQ(b.bytesAvailable(), 0u);
    EXPECT_FALSE(b.overrun());
}

TEST(ByteArray, ReadPastTheEndReturnsWhatIsThereAndMarksTheBuffer) {
    struct Case {
        const char* what;
        std::string content;
        unsigned (*read)(ByteArray&);
        unsigned expected;
    };
    // A number that lacks bytes reads as 0, not as the part that is there: one byte 9 gives 0 as a
    // short. readBytes(8) on "abc" does return the three bytes.
    const Case cases[] = {
        {"readByte on empty", "", [](ByteArray& b) -> unsigned { return b.readByte(); }, 0},
        {"readShort on one byte", bytes({9}),
         [](ByteArray& b) -> unsigned { return b.readShort(); }, 0},
        {"readInt on three bytes", bytes({1, 2, 3}),
         [](ByteArray& b) -> unsigned { return b.readInt(); }, 0},
        {"readBytes(8) on three bytes", "abc",
         [](ByteArray& b) -> unsigned { return static_cast<unsigned>(b.readBytes(8).size()); }, 3},
    };
    for (const auto& c : cases) {
        ByteArray b;
        b.writeBytes(c.content);
        EXPECT_EQ(c.read(b), c.expected) << c.what;
        EXPECT_TRUE(b.overrun()) << c.what;
        EXPECT_EQ(b.bytesAvailable(), 0u) << c.what;
        EXPECT_EQ(b.readByte(), 0u) << c.what;  // stays at the end
    }
}

TEST(ByteArray, ReadingExactlyToTheEndIsNoOverrun) {
    ByteArray exact;
    exact.writeBytes("abc");
    EXPECT_EQ(exact.readBytes(3), "abc");
    // Without a count readBytes takes the rest, and an empty rest is no overrun.
    EXPECT_EQ(exact.readBytes(), "");
    EXPECT_FALSE(exact.overrun());
}

TEST(ByteArray, EmptyBufferHasNoBytes) {
    ByteArray b;
    EXPECT_EQ(b.getLength(), 0u);
    EXPECT_EQ(b.toString(), "");
    EXPECT_EQ(b.readBytes(), "");
    EXPECT_FALSE(b.overrun());
}

}  // namespace
