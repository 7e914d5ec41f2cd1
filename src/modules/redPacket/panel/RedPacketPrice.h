#pragma once
// The red packet's price rules: what the balance leaves to pay now, and the
// discount badge's tenths of the full price.
#include <cstdint>
#include <string>

namespace game::RedPacketPrice {

// price - balance, or the gold share the balance may not pay when that is more.
int64_t amountToPay(int64_t price, int64_t discount, int64_t balance);
// (100 - discount) / 10 without trailing zeros: "1", "1.5".
std::string badgeOf(int64_t discount);

}  // namespace game::RedPacketPrice
