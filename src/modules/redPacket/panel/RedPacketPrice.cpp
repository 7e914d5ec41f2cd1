#include "modules/redPacket/panel/RedPacketPrice.h"

#include <algorithm>
#include <cstdio>

namespace game::RedPacketPrice {

int64_t amountToPay(int64_t price, int64_t discount, int64_t balance) {
    // In hundredths, so that a price not divisible by 100 stays exact.
    const int64_t goldShare = price * (100 - discount);
    return std::max(price * 100 - balance * 100, goldShare) / 100;
}

std::string badgeOf(int64_t discount) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(100 - discount) / 10.0);
    return text;
}

}  // namespace game::RedPacketPrice
