#include "support/devserver/DevTroops.h"

namespace testsupport {

using engine::Value;

Value DevTroops::woundedList() const {
    Value list = Value::list();
    for (const auto& [type, num] : wounded) {
        list.push(Value::map({{"typeid", type},
                              {"num", num},
                              {"repairCrys", repairCrys(num)},
                              {"repairMoney", repairMoney(num)}}));
    }
    return list;
}

Value DevTroops::teamList() const {
    Value list = Value::list();
    for (const auto& [type, members] : teams)
        list.push(Value::map({{"type", type}, {"members", members}}));
    return list;
}

}  // namespace testsupport
