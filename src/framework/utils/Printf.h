#pragma once
// printf-style formatting for formats that come from data (display texts such
// as "数量:%d", log calls). Each conversion is checked against its argument and
// then formatted alone with snprintf, so a format that does not fit its
// arguments gives an error instead of undefined behaviour.
//
//   std::string why;
//   std::optional<std::string> s = formatPrintf("数量:%d", {Value(5)}, &why);
//   // s == "数量:5"; on a mismatch s is empty and `why` tells what went wrong,
//   // e.g. "bad argument #1 to 'format' (number expected, got text)".
//
// Conversions: d i u o x X c (integers: an integer value, or a real with no
// fraction), e E f F g G a A (any number), s (any value: text as it is, numbers
// as plain number text, true/false, nil; lists and maps by their description),
// and %%. Flags "-+ #0", a width and a precision of at most two digits each,
// and C length modifiers (ignored) are accepted. Extra arguments are ignored;
// missing ones are an error.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace framework {

std::optional<std::string> formatPrintf(std::string_view fmt,
                                        const std::vector<engine::Value>& args,
                                        std::string* why = nullptr);

}  // namespace framework
