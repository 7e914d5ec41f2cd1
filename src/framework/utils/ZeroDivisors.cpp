#include "framework/utils/ZeroDivisors.h"

#include <cmath>

#include "framework/log/Logger.h"

namespace framework {

double ZeroDivisors::divide(double num, double den, std::string_view what, double neutral) {
    if (den != 0 && !std::isnan(den)) return num / den;
    logOnce(what);
    return neutral;
}

bool ZeroDivisors::positive(double den, std::string_view what) {
    if (den > 0) return true;
    logOnce(what);
    return false;
}

void ZeroDivisors::logOnce(std::string_view what) {
    if (_logged.find(what) != _logged.end()) return;
    _logged.emplace(what);
    logger::warn("数值除数为0: %s", std::string(what));
}

}  // namespace framework
