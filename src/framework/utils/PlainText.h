#pragma once
// How values read when they are joined to text. A whole number is its digits
// with no decimal point (-5, 1000), any other number has up to 14 significant
// digits and no trailing zeros (12.5, 0.33333333333333).
#include <optional>
#include <string>

#include "engine/core/Value.h"

namespace framework {

std::string plainNumberText(double n);
// Integers keep all 64 bits; reals go through plainNumberText(double).
std::string plainNumberText(const engine::Value& n);

// Text as it is, numbers as above, true/false, nil for null; records and
// functions by their description.
std::string plainText(const engine::Value& v);

// A number, or a text that reads whole as a decimal number (" 12.5" does not);
// nothing otherwise.
std::optional<double> readNumber(const engine::Value& v);

}  // namespace framework
