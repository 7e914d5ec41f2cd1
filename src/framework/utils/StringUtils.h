#pragma once
// Text operations of the whole client: 64-bit id texts, abbreviations of
// large numbers, measuring, splitting, wrapping and shortening of text that
// mixes ASCII with three-byte UTF-8 characters (each of which is as wide as
// two ASCII characters), markup helpers and the hex text of stored records.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

namespace engine {
class ProtoRegistry;
}

namespace game {
class ConfigDataManager;
class TimerManager;
}  // namespace game

namespace framework {

class StringUtils {
public:
    using Value = engine::Value;

    // 64-bit ids: eight bytes, least significant first, as the protocol
    // delivers them. The text is the high and low unsigned halves joined by
    // "_" (id 2^32 + 5 is "1_5"). Missing bytes read as 0.
    struct Fixed64Atom {
        uint32_t high = 0;
        uint32_t low = 0;
    };
    static Fixed64Atom fined64ToAtom(std::string_view id);
    static std::string fixed64ToNormalStr(std::string_view id);
    // Both halves 0: a system sender.
    static bool isFixed64Zero(std::string_view id);
    // All bits set: a notice of the game's operators.
    static bool isGmNotice(std::string_view id);
    // The most significant byte is 255.
    static bool isFixed64Minus(std::string_view id);
    // The id whose low half is n and high half 0, in the readers' byte order.
    static std::string int32ToFixed64(uint32_t n);

    // Number texts; null gives "". The kind argument of the callers has no effect.
    static std::string formatNumberByK(const Value& n);   // 1.2K, -1.5K, 999
    static std::string formatNumberByK3(const Value& n);  // 1.23K, 100K, -1500
    static std::string getWFormat(double n);              // 2.3W above 1000
    // v rounded as "%.<d>f" prints it, read back as a number; a value that is
    // not a number comes back unchanged.
    static Value getPreciseDecimal(const Value& v, double d = 0);

    // Measuring. units counts a three-byte character once and every other
    // byte once; ascii counts the bytes up to 0x7F.
    struct StringSize {
        int units = 0;
        int ascii = 0;
    };
    static StringSize getStringSize(std::string_view text);
    static bool checkStringSize(std::string_view text, int min, int max);
    static bool checkStringValid(std::string_view text);
    static double getStringWidth(std::string_view text, double fontSize);
    static engine::Size calcStringDimension(std::string_view text, double fontSize, double width);
    static double getHeightFromString(std::string_view text, double fontSize, double maxWidth);
    static int utfstrlen(std::string_view text);
    static int asciiLen(std::string_view text);
    static int utf8Len(std::string_view text);
    static int coutStrWidth(std::string_view text);
    static bool isUtf8Word(std::string_view ch);

    // Splitting.
    // Cuts at every occurrence of sep, empty fields kept; an empty sep gives nothing.
    static std::optional<std::vector<std::string>> split(
        std::string_view text, std::string_view sep,
        const std::function<std::string(std::string)>& fn = {});
    // Runs of bytes that are none of the bytes of sep; empty fields dropped.
    static std::vector<std::string> splitString(std::string_view text, std::string_view sep = "\t");
    // By characters: with "" every character and one empty entry after the
    // last; with a one-character sep the fields between, empty ones kept.
    static std::vector<std::string> splitUtf8String(std::string_view text, std::string_view sep);
    // "k1,v1&k2,v2" into a map from each first field to its second.
    static Value customSplit(std::string_view text);
    static std::string getStringOutline(std::string_view text);  // ab -> a&b&

    // Wrapping and shortening.
    static std::string getStringAddBackEnter(std::string_view text, int perLine = 20);
    // The wrapped text and its number of lines.
    static std::pair<std::string, int> getStringAddBackEnterAndLine(std::string_view text,
                                                                    int perLine = 20);
    static std::pair<std::string, int> getVerticalString(std::string_view text);
    // Pads the lines of a text with ideographic spaces so that each ends at
    // the line width; gives the text and the x where it ends.
    static std::pair<std::string, double> getFullSpaceToRichElement(std::string_view text,
                                                                    double fontSize,
                                                                    double lineWidth,
                                                                    double startX);
    static std::string getFullName(std::string_view name);
    static std::string formatShortContent(std::string_view text, double n);

    // Markup and placeholders.
    static std::string getHtmlByLines(const Value& lines);
    // Every "#<number>#" becomes the number times factor (攻击+#10#% with 3: 攻击+30%).
    static std::string getSymmetricStr(std::string_view text, double factor);
    struct Parsed {
        std::string output;
        int asciiCount = 0;
        int blankTotal = 0;
        std::vector<std::string> names;  // segment texts, in order
        std::vector<int> offsets;        // output bytes in front of each segment's blanks
    };
    // Cuts "[...]" segments out of a text and leaves blanks in their place:
    // one per character, two for one marked by a "#" before it.
    static Parsed stringParse(std::string_view text);

    // Chat emoticon codes ("#笑"), the rows of ChatFaceConfig in ascending ID.
    // Every code becomes <img src="bg/face/face_<iconID>.png" />.
    static std::string formatMsgForEmotion(game::ConfigDataManager& config, std::string_view msg);
    // Whether a code occurs, and "images/faceIcon/face_<iconID>.png" of the
    // highest ID that does; (false, "") when none.
    static std::pair<bool, std::string> getEmotionUrl(game::ConfigDataManager& config,
                                                      std::string_view msg);
    static int getEmotionCount(game::ConfigDataManager& config, std::string_view msg);

    // A text holding "emotions": every "emotions" removed, the rest read as a
    // number n; found when 0 < n <= max. Without "emotions": not found, no n.
    struct EmotionNumber {
        bool found = false;
        std::optional<double> n;
    };
    static EmotionNumber isEmotion(std::string_view text, double max);

    // The decoded value of a JSON text, frozen and shared with every other
    // caller (through the current JsonMemo); null when the text is not JSON.
    // A caller that changes it takes a clone().
    static Value jsonDecode(std::string_view text);

    // Counts a label up (or down) from start to target: the first of `steps`
    // steps of floor((target - start) / steps) shows at once, each next one
    // `intervalMs` later, then the target itself, on one repeating timer
    // whose phase carries over frames longer than the interval (at 60 frames
    // a second ten 20 ms steps still take 200 ms). `setText` receives the
    // text (the number as plain number text and the suffix). The ticks have
    // an owner of their own that lives as long as the count, so a setter
    // without an owner reaches the target; a setter whose owner (the label)
    // goes away shows nothing more, and the count's timer ends on schedule.
    static void rollToTargetNum(game::TimerManager& timers, const engine::Callback& setText,
                                double target, double start = 0, int steps = 10,
                                int64_t intervalMs = 20, std::string suffix = "");

    // Debugging aid: logs each index of a non-empty list followed by
    // "======================"; anything else logs nothing.
    static void printKey(const Value& t);

    // Hex record text: each byte as two uppercase digits and a blank.
    static std::string bin2hex(std::string_view bytes);
    static std::string hex2bin(std::string_view text);
    // A record as the hex record text of the named message ("" when it cannot
    // be encoded), and back (null unless the bytes decode as that message).
    // Chat keeps recent messages in local storage in this form.
    static std::string protoEncode(const engine::ProtoRegistry& registry,
                                   std::string_view messageName, const Value& record);
    static Value protoDecode(const engine::ProtoRegistry& registry, std::string_view messageName,
                             std::string_view hexText);
};

}  // namespace framework
