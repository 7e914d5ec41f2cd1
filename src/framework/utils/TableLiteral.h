#pragma once
// Reads a table literal as data: the notice texts the game server writes into
// chat messages and the version file of the hot update. Nothing in the text is
// ever run; anything outside the grammar below refuses the whole text.
//
//   text   := ["return"] table
//   table  := "{" [entry {sep entry} [sep]] "}"        sep := "," | ";"
//   entry  := name "=" value | "[" key "]" "=" value | value
//   key    := quoted text | integer
//   value  := quoted text | number | "true" | "false" | table
//
// Names are letters, digits and underscores, not starting with a digit.
// Quoted texts take double or single quotes with the escapes \" \' \\ \n \r
// \t and a backslash before a line break. Numbers are decimal, with an
// optional minus sign and an optional fraction. Blanks and line breaks may
// stand between any two tokens.
//
// A table whose entries are all positional reads as a list (as does "{}"),
// one with a name or key on every entry as a map (keys as text, a later
// duplicate replaces the earlier value); a mix is refused. A text over
// kMaxBytes, or tables nested deeper than kMaxDepth, is refused before it
// can cost memory or stack.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace framework {

class TableLiteral {
public:
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    static constexpr int kMaxDepth = 32;

    // The table, or null when refused; the reason goes to `why` when given
    // and to the log as one ERROR line.
    static engine::Value read(std::string_view text, std::string* why = nullptr);
};

}  // namespace framework
