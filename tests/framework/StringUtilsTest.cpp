/*
 * Feeds literal inputs to the string helpers and compares exact results, mostly through tables
 * local to a test that set each input beside its expected values. The id tests build their input
 * with idBytes, and the protocol test registers the descriptor set that testDescriptors reads
 * before it encodes a record. Where log output matters, a LogCapture is created ahead of the call,
 * because the assertions read what it collected. The tests share no state, so their order does not
 * matter. Failure messages stream the case's text or number, which tells the failing row of a
 * table apart.
 */
#include "framework/utils/StringUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/proto/ProtoRegistry.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

using engine::Value;
using framework::StringUtils;
using Strings = std::vector<std::string>;

// The eight bytes of a 64-bit id as the protocol delivers them.
std::string idBytes(uint64_t id) {
    // Eight zero bytes with an explicit length, so a small id still has its full width.
    std::string s(8, '\0');
    // Lowest byte first by shifting, so the host's byte order plays no part: (1 << 32) + 5 becomes
    // 05 00 00 00 01 00 00 00.
    for (int i = 0; i < 8; ++i)
        s[static_cast<std::size_t>(i)] = static_cast<char>((id >> (8 * i)) & 0xFF);
    return s;
}

// The text form is the high 32 bits, an underscore and the low 32 bits, both as unsigned decimals.
TEST(StringUtils, WritesIdsAsHighAndLowHalves) {
    struct Case {
        uint64_t id;
        const char* text;
        bool zero;
        bool gm;
        bool minus;
    };
    // The last three rows separate the predicates. A top byte of 0xFF counts as minus even when
    // the rest is zero, while 0x80 and 0xFE do not, so the sign bit alone is not the criterion.
    // The notice flag is set for the id with all bits set but not for 0xFF in the top byte alone.
    const Case cases[] = {
        {0, "0_0", true, false, false},
        {1, "0_1", false, false, false},
        {(uint64_t{1} << 32) + 5, "1_5", false, false, false},
        {~uint64_t{0}, "4294967295_4294967295", false, true, true},
        {uint64_t{0xFF} << 56, "4278190080_0", false, false, true},
        {uint64_t{0x80} << 56, "2147483648_0", false, false, false},
        {uint64_t{0xFE} << 56 | 7, "4261412864_7", false, false, false},
    };
    for (const auto& c : cases) {
        std::string id = idBytes(c.id);
        EXPECT_EQ(StringUtils::fixed64ToNormalStr(id), c.text);
        EXPECT_EQ(StringUtils::isFixed64Zero(id), c.zero) << c.text;
        EXPECT_EQ(StringUtils::isGmNotice(id), c.gm) << c.text;
        EXPECT_EQ(StringUtils::isFixed64Minus(id), c.minus) << c.text;
    }
    // Different values in the two halves, so swapping them would fail.
    StringUtils::Fixed64Atom atom = StringUtils::fined64ToAtom(idBytes((uint64_t{3} << 32) + 9));
    EXPECT_EQ(atom.high, 3u);
    EXPECT_EQ(atom.low, 9u);
}

TEST(StringUtils, Int32ToFixed64RoundTripsThroughTheReaders) {
    // 70001 needs three bytes, and 4294967295 has its top bit set: it must come out as
    // "0_4294967295", with no sign carried into the high half.
    for (uint32_t n : {0u, 1u, 70001u, 4294967295u}) {
        std::string id = StringUtils::int32ToFixed64(n);
        EXPECT_EQ(id, idBytes(n));
        EXPECT_EQ(StringUtils::fixed64ToNormalStr(id), "0_" + std::to_string(n));
    }
}

// A lone byte is the lowest one. "\xFF" therefore reads as 255 with a zero top byte, and that is
// not minus.
TEST(StringUtils, ShortIdsReadMissingBytesAsZero) {
    EXPECT_EQ(StringUtils::fixed64ToNormalStr(std::string("\x05", 1)), "0_5");
    EXPECT_EQ(StringUtils::fixed64ToNormalStr(""), "0_0");
    EXPECT_FALSE(StringUtils::isFixed64Minus("\xFF"));
}

TEST(StringUtils, AbbreviatesNumbers) {
    struct Case {
        double n;
        const char* byK;
        const char* byK3;
        const char* w;
    };
    // The unit is picked from the value before rounding, which is why 999999 gives "1000.0K" and
    // not "1.0M". The W form divides by 10000 and starts above 1000: 1000 stays as it is, 1001
    // becomes "0.1W". Of the three, only formatNumberByK shortens the negative thousands; the
    // other two print -1500 unchanged.
    const Case cases[] = {
        {999, "999", "999", "999"},
        {999.9, "1.0K", "1.00K", "999.9"},
        {1000, "1.0K", "1.00K", "1000"},
        {1001, "1.0K", "1.00K", "0.1W"},
        {1050, "1.1K", "1.05K", "0.1W"},
        {5000, "5.0K", "5.00K", "0.5W"},
        {9999, "10.0K", "10.0K", "1.0W"},
        {23456, "23.5K", "23.5K", "2.3W"},
        {99999, "100.0K", "100K", "10.0W"},
        {999999, "1000.0K", "1000K", "100.0W"},
        {1000000, "1.0M", "1.00M", "100.0W"},
        {1234567, "1.2M", "1.23M", "123.5W"},
        {1234567890, "1.2G", "1.23G", "123456.8W"},
        {-1500, "-1.5K", "-1500", "-1500"},
        {-5000, "-5.0K", "-5000", "-5000"},
        {-0.5, "-0", "-0.5", "-0.5"},
        {12.5, "12", "12.5", "12.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::formatNumberByK(c.n), c.byK) << c.n;
        EXPECT_EQ(StringUtils::formatNumberByK3(c.n), c.byK3) << c.n;
        EXPECT_EQ(StringUtils::getWFormat(c.n), c.w) << c.n;
    }
    // A null value gives an empty text, numeric text is read as a number, and the last value does
    // not fit in 32 bits.
    EXPECT_EQ(StringUtils::formatNumberByK(Value()), "");
    EXPECT_EQ(StringUtils::formatNumberByK3(Value()), "");
    EXPECT_EQ(StringUtils::formatNumberByK(Value("2500")), "2.5K");
    EXPECT_EQ(StringUtils::formatNumberByK(Value(int64_t{5000000000})), "5.0G");
}

// Rounding works on the stored binary value. 1.05 is held slightly above itself and goes up to
// 1.1, 0.155 slightly below and goes down to 0.15, and 2.5 is an exact tie that goes to the even
// 2. A digit count of 1.9 acts as 1, since two digits would leave 1.26. Text that is no number
// comes back unchanged.
TEST(StringUtils, RoundsDecimalsAsPrintfDoes) {
    EXPECT_EQ(StringUtils::getPreciseDecimal(1.5, 2), Value(1.5));
    EXPECT_EQ(StringUtils::getPreciseDecimal(1.05, 1), Value(1.1));
    EXPECT_EQ(StringUtils::getPreciseDecimal(0.155, 2), Value(0.15));
    EXPECT_EQ(StringUtils::getPreciseDecimal(2.5), Value(2));
    EXPECT_EQ(StringUtils::getPreciseDecimal(1.26, 1.9), Value(1.3));
    EXPECT_EQ(StringUtils::getPreciseDecimal(Value("x"), 2), Value("x"));
}

TEST(StringUtils, MeasuresWideCharactersAsTwoAscii) {
    struct Case {
        const char* text;
        int units;
        int ascii;
        bool roleName;  // checkStringSize 4..12
    };
    // The last column agrees with a width of 2 * units - ascii held to 4..12, both ends included:
    // six wide characters make 12 and pass, seven make 14 and fail, one makes 2 and fails.
    const Case cases[] = {
        {"", 0, 0, false},
        {"abc", 3, 3, false},
        {"abcd", 4, 4, true},
        {"一", 1, 0, false},
        {"一二", 2, 0, true},
        {"一二三四五六", 6, 0, true},
        {"一二三四五六七", 7, 0, false},
        {"abcdefghijkl", 12, 12, true},
        {"abcdefghijklm", 13, 13, false},
        {"\xC3\xA9", 2, 0, true},          // a two-byte character: 4 wide
        {"\xF0\x9F\x98\x80", 2, 0, true},  // a four-byte character: 4 wide
    };
    for (const auto& c : cases) {
        StringUtils::StringSize s = StringUtils::getStringSize(c.text);
        EXPECT_EQ(s.units, c.units) << c.text;
        EXPECT_EQ(s.ascii, c.ascii) << c.text;
        EXPECT_EQ(StringUtils::checkStringSize(c.text, 4, 12), c.roleName) << c.text;
    }
    // Two ASCII characters at half of 20 and one wide at 20 make 40.
    EXPECT_EQ(StringUtils::getStringWidth("ab一", 20), 40);
    EXPECT_EQ(StringUtils::calcStringDimension("一二三ab", 20, 40).height,
              40);  // 8 half-widths, 4 per line
    // The two counters differ: utfstrlen gives one per character, whereas utf8Len gives 3 for the
    // four characters of "abc一". One cannot stand in for the other.
    EXPECT_EQ(StringUtils::utfstrlen("a一\xC3\xA9"), 3);
    EXPECT_EQ(StringUtils::utf8Len("abc一"), 3);
    EXPECT_EQ(StringUtils::coutStrWidth("a一"), 41);
    EXPECT_TRUE(StringUtils::isUtf8Word("一"));
    EXPECT_FALSE(StringUtils::isUtf8Word("a"));
    // A blank, '#' and '&' each reject the text on their own.
    EXPECT_FALSE(StringUtils::checkStringValid("a b"));
    EXPECT_FALSE(StringUtils::checkStringValid("a#b"));
    EXPECT_FALSE(StringUtils::checkStringValid("a&b"));
    EXPECT_TRUE(StringUtils::checkStringValid("名字ab"));
}

// The height is lines * size * 1.2, so two lines of 20 make 48 and three make 72.
TEST(StringUtils, MeasuresHeightByWrappedLines) {
    // Wide characters of 20 in a width of 100: the sixth does not fit, starts
    // the second line at x = 20, and four more fit beside it; the eleventh
    // starts a third line.
    EXPECT_DOUBLE_EQ(StringUtils::getHeightFromString("一二三四五六七八九十", 20, 100),
                     2 * 20 * 1.2);
    EXPECT_DOUBLE_EQ(StringUtils::getHeightFromString("一二三四五六七八九十一", 20, 100),
                     3 * 20 * 1.2);
    // Forty units would fit on one line of 100; the line break alone makes the second.
    EXPECT_DOUBLE_EQ(StringUtils::getHeightFromString("ab\ncd", 20, 100), 2 * 20 * 1.2);
}

TEST(StringUtils, SplitsText) {
    // Empty fields are kept, at the end too, so n separators give n + 1 entries. An empty
    // separator has no result at all, which differs from an empty list.
    EXPECT_EQ(StringUtils::split("a,,b", ","), (Strings{"a", "", "b"}));
    EXPECT_EQ(StringUtils::split("", ","), (Strings{""}));
    EXPECT_EQ(StringUtils::split("a,", ","), (Strings{"a", ""}));
    EXPECT_EQ(StringUtils::split("a--b", "--"), (Strings{"a", "b"}));
    EXPECT_EQ(StringUtils::split("a.b", "."), (Strings{"a", "b"}));  // plain text, not a pattern
    EXPECT_EQ(StringUtils::split("a", ""), std::nullopt);
    EXPECT_EQ(StringUtils::split("x,y", ",", [](std::string f) { return f + "!"; }),
              (Strings{"x!", "y!"}));

    // Here empty pieces are dropped, and the second argument is a set of characters: "-_" cuts at
    // either one. Without it a tab cuts and a blank does not.
    EXPECT_EQ(StringUtils::splitString("a,,b", ","), (Strings{"a", "b"}));
    EXPECT_EQ(StringUtils::splitString("", ","), Strings{});
    EXPECT_EQ(StringUtils::splitString("a\tb c"), (Strings{"a", "b c"}));
    EXPECT_EQ(StringUtils::splitString("1-2_3", "-_"), (Strings{"1", "2", "3"}));

    // With an empty separator each character becomes an entry and an empty one follows the last,
    // except that empty input gives an empty list. Cuts fall between characters, not bytes.
    EXPECT_EQ(StringUtils::splitUtf8String("ab", ""), (Strings{"a", "b", ""}));
    EXPECT_EQ(StringUtils::splitUtf8String("", ""), Strings{});
    EXPECT_EQ(StringUtils::splitUtf8String("赵a云", ""), (Strings{"赵", "a", "云", ""}));
    // With a real separator empty entries stay, and the separator may itself be several bytes
    // long.
    EXPECT_EQ(StringUtils::splitUtf8String(",a,,b", ","), (Strings{"", "a", "", "b"}));
    EXPECT_EQ(StringUtils::splitUtf8String("a,", ","), (Strings{"a", ""}));
    EXPECT_EQ(StringUtils::splitUtf8String("甲，乙", "，"), (Strings{"甲", "乙"}));
    EXPECT_EQ(StringUtils::splitUtf8String("\xF0\x9F\x98\x80x", ""),
              (Strings{"\xF0\x9F\x98\x80", "x", ""}));
    // A character cut short at the end stays one entry.
    EXPECT_EQ(StringUtils::splitUtf8String("a\xE4\xB8", ""), (Strings{"a", "\xE4\xB8", ""}));

    EXPECT_EQ(StringUtils::getStringOutline("ab"), "a&b&");
    // '&' parts the entries and ',' parts key from value. The empty entry and the "3" without a
    // comma are left out of the result.
    Value kv = StringUtils::customSplit("1,one&2,two&&3");
    EXPECT_EQ(kv.toJson(), R"({"1":"one","2":"two"})");
}

TEST(StringUtils, WrapsByCountingWideCharactersAndAsciiPairs) {
    struct Case {
        const char* text;
        int perLine;
        const char* wrapped;
        int lines;
    };
    // The line count is the number of breaks in the result plus one. A line that fills up gets its
    // break at once, so "赵云" at one per line ends in a break and counts 3. A break already
    // standing behind a full line is not doubled, as "一二\n\n三" shows.
    const Case cases[] = {
        {"abc", 2, "abc\n", 2},
        {"abcd", 2, "abcd\n", 2},
        {"一二三四五", 2, "一二\n三四\n五", 3},
        {"一二\n\n三", 2, "一二\n\n三", 3},
        {"赵云", 1, "赵\n云\n", 3},
        {"", 2, "", 1},
        {"一二三", 20, "一二三", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::getStringAddBackEnter(c.text, c.perLine), c.wrapped) << c.text;
        auto [text, lines] = StringUtils::getStringAddBackEnterAndLine(c.text, c.perLine);
        EXPECT_EQ(text, c.wrapped) << c.text;
        EXPECT_EQ(lines, c.lines) << c.text;
    }
    // Vertical text matches wrapping at one wide character per line, trailing break included.
    EXPECT_EQ(StringUtils::getVerticalString("赵云"), (std::pair<std::string, int>{"赵\n云\n", 3}));
}

TEST(StringUtils, ShortensNamesAndContent) {
    struct Case {
        const char* name;
        const char* full;
    };
    // The limit is eight wide characters or sixteen ASCII ones. A name exactly at the limit stays
    // whole; one character more is cut off and replaced by "...".
    const Case cases[] = {
        {"一二三四五六七八", "一二三四五六七八"}, {"一二三四五六七八九", "一二三四五六七八..."},
        {"abcdefghijklmnop", "abcdefghijklmnop"}, {"abcdefghijklmnopq", "abcdefghijklmnop..."},
        {"abcde一二三四", "abcde一二三四"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::getFullName(c.name), c.full) << c.name;
    // The limit counts wide characters, with an ASCII pair as one: "ab" uses up one of the two and
    // "一" the other. No dots are added.
    EXPECT_EQ(StringUtils::formatShortContent("一二三四", 2), "一二");
    EXPECT_EQ(StringUtils::formatShortContent("ab一二", 2), "ab一");
    EXPECT_EQ(StringUtils::formatShortContent("ab", 14), "ab");
}

TEST(StringUtils, PadsRichTextLinesToTheLineWidth) {
    const std::string space = "\xE3\x80\x80";
    // "ab" is 20 wide of 100: three more spaces of 20 fit (x 40, 60, 80), the
    // fourth reaches 100 exactly and still fits.
    auto [text, x] = StringUtils::getFullSpaceToRichElement("ab\n一", 20, 100, 0);
    EXPECT_EQ(text, "ab" + space + space + space + space + "一");
    // The four spaces replace the break and reach 100, and "一" adds 20, so x is 120 before the
    // width is taken off.
    EXPECT_EQ(x, 120 - 100);
    // A single line is not padded; x wraps modulo the width, 0 becoming the width.
    auto [single, end] = StringUtils::getFullSpaceToRichElement("一二三四五六七八九十", 20, 100, 0);
    EXPECT_EQ(single, "一二三四五六七八九十");
    // Ten characters of 20 make 200, and 200 modulo 100 is 0, which is reported as 100.
    EXPECT_EQ(end, 100);
    // x carries over from the start.
    EXPECT_EQ(StringUtils::getFullSpaceToRichElement("a", 20, 100, 50).second, 60);
}

TEST(StringUtils, BuildsMarkupAndFillsPlaceholders) {
    // The outer list holds lines, each a list of parts. The first part sets neither size nor color
    // and so shows the defaults 22 and "#ffffff". The key "foneSize" must keep this spelling,
    // because the size 18 is read from it. The line's break lands inside the font tag of its last
    // part.
    Value lines = Value::list({
        Value::list({Value::map({{"content", "甲"}}),
                     Value::map({{"content", "乙"}, {"foneSize", 18}, {"color", "#ff0000"}})}),
    });
    EXPECT_EQ(StringUtils::getHtmlByLines(lines),
              "<font face=\"fn22\" color = \"#ffffff\">甲</font><font face=\"fn18\" color = "
              "\"#ff0000\">乙<br/></font>");
    // A number between two '#' is multiplied by the second argument, and the marks vanish: 10 * 3
    // gives 30, and 1.5 * 2 prints as 3. Marks around anything else stay.
    EXPECT_EQ(StringUtils::getSymmetricStr("攻击+#10#%", 3), "攻击+30%");
    EXPECT_EQ(StringUtils::getSymmetricStr("#2#与#2#和#1.5#", 2), "4与4和3");
    EXPECT_EQ(StringUtils::getSymmetricStr("#x#", 2), "#x#");
}

TEST(StringUtils, ParsesBracketedSegments) {
    // Each bracketed part leaves a run of blanks, here three and one, which add up to blankTotal.
    // The offsets are where the runs start in the output: 2 after "ab", and 6 after two letters,
    // three blanks and "e". The '#' is dropped from the name, and asciiCount covers a, b and e.
    StringUtils::Parsed p = StringUtils::stringParse("ab[c#d]e[一]");
    EXPECT_EQ(p.output, "ab   e ");
    EXPECT_EQ(p.asciiCount, 3);
    EXPECT_EQ(p.blankTotal, 4);
    EXPECT_EQ(p.names, (Strings{"cd", "一"}));
    EXPECT_EQ(p.offsets, (std::vector<int>{2, 6}));
    // A bracket that is not closed swallows the rest of the text.
    EXPECT_EQ(StringUtils::stringParse("x[open").output, "x");
}

TEST(StringUtils, WritesAndReadsHexRecordText) {
    EXPECT_EQ(StringUtils::bin2hex("\x08\xA1"), "08 A1 ");
    EXPECT_EQ(StringUtils::hex2bin("08 A1 "), "\x08\xA1");
    // All 256 byte values, zero included, have to survive the round trip.
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(StringUtils::hex2bin(StringUtils::bin2hex(all)), all);
    EXPECT_EQ(StringUtils::hex2bin("0a ZZ"), "0a ZZ");  // lowercase is not record text
}

}  // namespace

namespace {

// The descriptor file lies in generated-res under testsupport::binaryDir(), so it has to be
// generated before this test runs. A failed read gives an empty string.
std::string testDescriptors() {
    auto bytes = engine::FileUtils().readText(testsupport::binaryDir() +
                                              "/generated-res/proto/TestMessages.pb");
    return bytes ? *bytes : std::string();
}

TEST(StringUtils, ReadsEmotionNumbers) {
    struct Case {
        const char* text;
        bool found;
        std::optional<double> n;
    };
    // The number and the verdict are separate. With a limit of 10, "emotions12" still reports 12
    // but is not found, 10 itself is found and 0 is not. Without digits there is no number.
    const Case cases[] = {
        {"emotions3", true, 3},
        {"emotions10", true, 10},
        {"emotions12", false, 12},
        {"emotions0", false, 0},
        {"emotionsx", false, std::nullopt},
        {"hello", false, std::nullopt},
        {"emotions", false, std::nullopt},
    };
    for (const auto& c : cases) {
        StringUtils::EmotionNumber e = StringUtils::isEmotion(c.text, 10);
        EXPECT_EQ(e.found, c.found) << c.text;
        EXPECT_EQ(e.n, c.n) << c.text;
    }
}

TEST(StringUtils, PrintsTheIndexesOfAList) {
    testsupport::LogCapture log;
    // Neither a map nor an empty list may log anything. This is checked before the filled list is
    // printed, because the capture spans the whole test.
    StringUtils::printKey(Value::map({{"a", 1}}));
    StringUtils::printKey(Value::list());
    EXPECT_TRUE(log.lines().empty());
    StringUtils::printKey(Value::list({"x", "y"}));
    EXPECT_EQ(log.at(engine::LogLevel::Debug),
              (std::vector<std::string>{"0======================", "1======================"}));
}

TEST(StringUtils, KeepsProtocolRecordsAsHexText) {
    engine::ProtoRegistry registry;
    ASSERT_TRUE(registry.registerDescriptorSet(testDescriptors()));
    testsupport::LogCapture log;
    // On the wire 08 is the tag of field 1 and 10 that of field 2. 161 takes two varint bytes, A1
    // 01: the low seven bits, 33, plus the continuation bit 128, then 1.
    Value item = Value::map({{"id", 8}, {"count", 161}});
    std::string hex = StringUtils::protoEncode(registry, "T1.Item", item);
    EXPECT_EQ(hex, "08 08 10 A1 01 ");
    EXPECT_TRUE(log.contains(engine::LogLevel::Debug, "key============\t08 08 10 A1 01 "));
    EXPECT_EQ(StringUtils::protoDecode(registry, "T1.Item", hex), item);

    // An unknown message name encodes to an empty text. FF FF decodes to null, since both bytes
    // announce a following one that is not there.
    EXPECT_EQ(StringUtils::protoEncode(registry, "T1.Missing", item), "");
    EXPECT_TRUE(StringUtils::protoDecode(registry, "T1.Item", "FF FF ").isNull());
}

}  // namespace
