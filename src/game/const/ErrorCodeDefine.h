/*
 * Expands one macro list twice, first into a named constant for each code and then into ALL, a
 * table of the same names and values, so the two cannot drift apart.
 */
#pragma once
// Named result codes: M<command>_<n> is -n, the n-th failure of that server
// command. The upgrade and production pre-checks of the city report theirs
// under the commands 280001 and 280006, through the same error-text lookup.
#include <array>
#include <string_view>

namespace game::ErrorCodeDefine {

// Add a code as one row here. Names must be unique, but values repeat across commands: M100001_1
// and M100003_1 are both -1, so a value means nothing without its command. The value is typed by
// hand and has to agree with the suffix.
#define GC_ERROR_CODES(X) \
    X(M100001_1, -1)      \
    X(M100001_2, -2)      \
    X(M100001_3, -3)      \
    X(M100001_4, -4)      \
    X(M100001_5, -5)      \
    X(M100001_6, -6)      \
    X(M100001_7, -7)      \
    X(M100001_8, -8)      \
    X(M100001_9, -9)      \
    X(M100001_10, -10)    \
    X(M100001_11, -11)    \
    X(M100003_1, -1)      \
    X(M100003_2, -2)      \
    X(M100003_3, -3)      \
    X(M100004_1, -1)      \
    X(M100004_2, -2)      \
    X(M100004_3, -3)      \
    X(M100004_4, -4)      \
    X(M100004_8, -8)      \
    X(M100005_1, -1)      \
    X(M100005_2, -2)      \
    X(M100006_1, -1)      \
    X(M100006_2, -2)      \
    X(M100006_3, -3)      \
    X(M100006_4, -4)      \
    X(M100006_5, -5)      \
    X(M100006_6, -6)      \
    X(M100006_7, -7)      \
    X(M100006_8, -8)      \
    X(M100006_9, -9)      \
    X(M100006_10, -10)    \
    X(M100006_11, -11)    \
    X(M100006_12, -12)    \
    X(M100006_13, -13)    \
    X(M100006_14, -14)    \
    X(M100006_15, -15)    \
    X(M100006_16, -16)    \
    X(M100006_17, -17)    \
    X(M100006_18, -18)    \
    X(M100006_19, -19)    \
    X(M100006_20, -20)    \
    X(M100006_21, -21)    \
    X(M100006_22, -22)    \
    X(M100006_23, -23)    \
    X(M100006_24, -24)    \
    X(M100006_25, -25)    \
    X(M100006_26, -26)    \
    X(M100006_27, -27)    \
    X(M100006_28, -28)    \
    X(M100011_1, -1)      \
    X(M100012_1, -1)      \
    X(M340000_2, -2)

#define GC_ERROR_CODE_VALUE(name, code) inline constexpr int name = code;
// The row X(M100004_8, -8) becomes "inline constexpr int M100004_8 = -8;".
GC_ERROR_CODES(GC_ERROR_CODE_VALUE)
#undef GC_ERROR_CODE_VALUE

struct Entry {
    // Views a string literal made by #name, so it stays valid for the whole run.
    std::string_view name;
    int code;
};
#define GC_ERROR_CODE_ENTRY(name, code) Entry{#name, code},
// The array's length is deduced from the rows, so a new code needs no count changed.
inline constexpr std::array ALL = {GC_ERROR_CODES(GC_ERROR_CODE_ENTRY)};
#undef GC_ERROR_CODE_ENTRY
#undef GC_ERROR_CODES

}  // namespace game::ErrorCodeDefine
