#pragma once
// Divisions by a value read from a design table or a record, which a row may
// leave 0 or out: such a division gives its owner's neutral answer (0, an
// empty bar, no limit) instead of an infinity or a crash. The first zero
// divisor of each name is logged as a warning, the later ones are not, so a
// bad row that is read every frame leaves one line. Each owner keeps its own
// record of what it logged.
#include <set>
#include <string>
#include <string_view>

namespace framework {

class ZeroDivisors {
public:
    // num / den, or `neutral` when den is 0 or not a number.
    double divide(double num, double den, std::string_view what, double neutral = 0);
    // True when den is above 0; false (logged as above) when it is not.
    bool positive(double den, std::string_view what);

private:
    void logOnce(std::string_view what);

    std::set<std::string, std::less<>> _logged;
};

}  // namespace framework
