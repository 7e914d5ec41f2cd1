/*
 * Turns one string of server text into nested lists that a label can draw, within fixed limits.
 * parse refuses an oversized text, strips the quotes, then splits by line, run and field. The
 * helpers turn each raw field into a usable size or colour, so bad input falls back to a default
 * and does not fail the whole text. One running count of drawn lines is shared by the line loop
 * and the break count of each run.
 */
#include "component/ServerRichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "framework/log/Logger.h"
#include "framework/utils/StringUtils.h"

namespace component {

using engine::Value;

namespace {

// TipLineLabel turns this same tag into a line feed, so the two spellings must agree or breaksIn
// would miss lines that are drawn.
constexpr std::string_view LINE_BREAK = "<br/>";

// The whole field must be a number: "100" gives 40 and "8" gives 12, but "24px" gives the default.
// A number too large for int is an error too, so it gives 24 and not 40.
int fontSizeOf(const std::string& field) {
    int size = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), size);
    if (error != std::errc() || end != field.data() + field.size()) return ServerRichText::DEFAULT_FONT;
    return std::clamp(size, ServerRichText::MIN_FONT, ServerRichText::MAX_FONT);
}

std::string colourOf(const std::string& field) {
    // The length is tested first, so field[0] is read only when it exists. The lambda takes
    // unsigned char because isxdigit is undefined for negative values, which bytes of non-ASCII
    // text can be.
    const bool wellFormed = field.size() == 7 && field[0] == '#' &&
                            std::all_of(field.begin() + 1, field.end(), [](unsigned char c) { return std::isxdigit(c); });
    return wellFormed ? field : ServerRichText::DEFAULT_COLOUR;
}

std::size_t breaksIn(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = text.find(LINE_BREAK); at != std::string_view::npos; at = text.find(LINE_BREAK, at + 1)) ++count;
    return count;
}

}  // namespace

Value ServerRichText::parse(std::string_view text) {
    Value lines = Value::list();
    // Measured before the quotes are dropped, so they count towards the limit.
    if (text.size() >= MAX_TEXT) {
        framework::logger::error("server rich text of %zu bytes refused", text.size());
        return lines;
    }
    std::string plain(text);
    plain.erase(std::remove(plain.begin(), plain.end(), '\''), plain.end());
    std::size_t drawnLines = 0;
    for (const std::string& line : framework::StringUtils::splitString(plain, "@")) {
        if (drawnLines >= MAX_LINES) break;
        ++drawnLines;
        Value runs = Value::list();
        for (const std::string& run : framework::StringUtils::splitString(line, ";")) {
            if (runs.size() >= MAX_RUNS) break;
            const std::vector<std::string> fields = framework::StringUtils::splitString(run, ",");
            if (fields.empty()) continue;
            const std::size_t breaks = breaksIn(fields[0]);
            // Refuses a run that would pass the limit, along with the rest of its line. With 29
            // lines counted, a run with two breaks would make 31, so it is dropped, yet the next
            // line can still be drawn as the 30th.
            if (drawnLines + breaks > MAX_LINES) break;
            drawnLines += breaks;
            runs.push(Value::list({Value(fields[0]), Value(fields.size() > 1 ? fontSizeOf(fields[1]) : DEFAULT_FONT),
                                   Value(fields.size() > 2 ? colourOf(fields[2]) : std::string(DEFAULT_COLOUR))}));
        }
        lines.push(runs);
    }
    return lines;
}

}  // namespace component
