#pragma once
// Property lists in the common XML form (frame lists, particle files) read
// into a Value: dict -> map, array -> list, string/date -> text, integer,
// real, true/false -> bool, data -> its text. Never throws. An integer that
// does not parse whole (or does not fit 64 bits) makes the list unreadable.
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

// Null with `why` set when the text is not a property list.
Value parsePlist(std::string_view xml, std::string* why = nullptr);

}  // namespace engine
