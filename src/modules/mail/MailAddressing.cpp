/*
 * Helpers that work on mail data alone: one turns the composer's typed names into a list, the
 * other picks the id in a mail detail that identifies the other party.
 */
#include "modules/mail/MailAddressing.h"

#include <algorithm>

namespace game {

using engine::Value;

namespace {

constexpr int64_t FROM_PLAYER = 1;

bool zeroId(const Value& id) {
    if (!id.isText()) return true;
    const std::string bytes = id.asText();
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return byte == 0; });
}

}  // namespace

Value splitMailNames(const std::string& text) {
    Value names = Value::list();
    std::size_t from = 0;
    // The bound includes text.size(), so the pass ends once from goes beyond it: "A;;B" yields A
    // at 0, skips the empty piece at 2 and yields B at 3.
    while (from <= text.size()) {
        const std::size_t at = std::min(text.find(';', from), text.size());
        if (at > from) names.push(text.substr(from, at - from));
        from = at + 1;
    }
    return names;
}

Value mailContactId(const Value& detail) {
    const bool fromPlayer = detail["senderType"].asInt() == FROM_PLAYER;
    const char* first = fromPlayer ? "friendId" : "playerId";
    const char* second = fromPlayer ? "playerId" : "friendId";
    if (!zeroId(detail[first])) return detail[first];
    if (!zeroId(detail[second])) return detail[second];
    return Value();
}

}  // namespace game
