#pragma once
// The fight value of a role's best-fight line-up, as the development server
// keeps it for the role's highest fighting capacity (attribute 30): each
// owned type's soldier is worth what the troop screen reckons for it from
// its ArmKindsConfig attributes (the server knows no technology, hero or
// counsellor bonus), the soldiers of a type stand in stacks of at most the
// command (attribute 106), and the best stacks by fight take the open
// formation slots, one each.
#include <cstdint>
#include <map>

namespace testsupport {

class DevTables;

// The line-up's fight value, rounded to a whole number.
int64_t bestLineUpFight(DevTables& tables, const std::map<int, int64_t>& soldiers,
                        int64_t command, int openSlots);

}  // namespace testsupport
