#pragma once
// The pacing of one chat channel's sends, decided before anything is sent:
// a line within GAP seconds of the last one that passed is refused, and so
// is the same text again (to the same recipient, where a channel has
// recipients); a refused repeat does not count for the pacing, so a new
// text may follow it at once.
#include <cstdint>
#include <optional>
#include <string>

namespace game {

class ChatPacing {
public:
    static constexpr int64_t GAP = 5;

    enum class Verdict { Sent, TooSoon, Repeat };

    // `now` in whole seconds; a Sent verdict is the new mark.
    Verdict check(int64_t now, const std::string& text, const std::string& recipient = "") {
        if (_last && now - *_last < GAP) return Verdict::TooSoon;
        _last = now;
        if (text == _text && recipient == _recipient) {
            _last.reset();
            return Verdict::Repeat;
        }
        _text = text;
        _recipient = recipient;
        return Verdict::Sent;
    }

private:
    // None before the first send and after a refused repeat.
    std::optional<int64_t> _last;
    std::string _text;
    std::string _recipient;
};

}  // namespace game
