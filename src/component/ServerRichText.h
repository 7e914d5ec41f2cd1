#pragma once
// Rich text as the server writes it for activity descriptions and notices:
// lines split at "@", every "'" dropped, a line's runs split at ";" and a
// run's fields at ",": its text, font size and colour ("#" and six hex
// digits). Empty pieces are dropped. The text comes from outside, so it is
// bounded before anything is drawn: a text of MAX_TEXT bytes or more gives
// no lines; at most MAX_LINES lines are drawn, a run's "<br/>" counting as a
// line of its own, and at most MAX_RUNS runs a line; font sizes outside
// MIN_FONT..MAX_FONT are brought inside, and a missing or malformed size or
// colour becomes DEFAULT_FONT or DEFAULT_COLOUR.
#include <cstddef>
#include <string_view>

#include "engine/core/Value.h"

namespace component {

struct ServerRichText {
    static constexpr std::size_t MAX_TEXT = 8192;
    static constexpr std::size_t MAX_LINES = 30;
    static constexpr std::size_t MAX_RUNS = 20;
    static constexpr int DEFAULT_FONT = 24, MIN_FONT = 12, MAX_FONT = 40;
    static constexpr const char* DEFAULT_COLOUR = "#ffffff";

    // A list of lines, each a list of runs [text, size, colour]: the positional
    // form TipLineLabel's mode 2 draws.
    static engine::Value parse(std::string_view text);
};

}  // namespace component
