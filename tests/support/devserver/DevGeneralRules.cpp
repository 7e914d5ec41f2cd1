/*
 * Answers the commands that place, feed and strengthen a role's generals, with levels, costs and
 * point totals read from the config tables. Each handler takes a general from DevGenerals, checks
 * the request, and stores the changed general with setGeneral. It returns 0 or a refusal code,
 * which answer wraps in the reply after calling tell on the generals. The potential field is
 * derived: freePoints computes it from the level and the points spent on souls, so a handler that
 * changes either has to store it again.
 */
#include "support/devserver/DevGeneralRules.h"

#include "support/devserver/DevGenerals.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr int GOLD = 206;

}  // namespace

std::optional<Value> DevGeneralRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    DevRole& role = *call.role;
    DevGenerals& generals = role.state<DevGenerals>();
    int rs = 0;
    int64_t left = 0;
    switch (call.cmdId) {
        case 290001: rs = lead(call.fields, generals); break;
        case 290003: rs = feed(call.fields, role); break;
        case 290004: rs = raiseSoul(call.fields, generals, left); break;
        case 290005: rs = reset(call.fields, role); break;
        default: return std::nullopt;
    }
    generals.tell(role);
    Value reply = Value::map({{"rs", rs}});
    // left is filled by raiseSoul alone, and just on success, so num is sent in that case and no
    // other.
    if (call.cmdId == 290004 && rs == 0) reply.set("num", left);
    return reply;
}

int DevGeneralRules::lead(const Value& request, DevGenerals& generals) {
    Value general = generals.general(request["generalId"].asInt());
    const int64_t position = request["position"].asInt();
    // Position 0 means not placed. A general who already holds a position is refused, so he can't
    // be moved straight from one to another.
    if (general.isNull() || general["position"].asInt() != 0 || position < 1 ||
        position > DevGenerals::POSITIONS)
        return BAD_REQUEST;
    // Whoever holds the wanted position is set back to 0 first, so two generals don't share it.
    // The loop must end right after setGeneral, as the collection it walks has just been written
    // to.
    for (const auto& [id, other] : generals.generals()) {
        if (other["position"].asInt() != position) continue;
        Value leaving = other.clone();
        leaving.set("position", 0);
        generals.setGeneral(leaving);
        break;
    }
    general.set("position", position);
    generals.setGeneral(general);
    return 0;
}

int DevGeneralRules::feed(const Value& request, DevRole& role) {
    DevGenerals& generals = role.state<DevGenerals>();
    Value general = generals.general(request["id"].asInt());
    const int64_t pill = request["useId"].asInt();
    if (general.isNull() || pill < FIRST_PILL || pill > LAST_PILL) return BAD_REQUEST;
    if (role.item(static_cast<int>(pill)) <= 0) return TOO_FEW;
    int64_t level = general["generalLevel"].asInt();
    Value row = _tables.byId("GeneralsExpConfig", level);
    // The top level is the one without a following row. This is tested before the pill is taken,
    // so a refused feeding costs nothing.
    if (_tables.byId("GeneralsExpConfig", level + 1).isNull()) return TOP_LEVEL;
    role.setItem(static_cast<int>(pill), role.item(static_cast<int>(pill)) - 1);
    int64_t exp = general["exp"].asInt() +
                  DevTables::json(_tables.byId("ItemConfig", pill)["effect"])[0][0].asInt();
    // One pill can raise several levels. If level 3 needs 100 and level 4 needs 150, then 270 exp
    // at level 3 leads to level 5 with 20 left, provided that level 5 needs more than 20.
    while (!_tables.byId("GeneralsExpConfig", level + 1).isNull() && exp >= row["expneed"].asInt()) {
        exp -= row["expneed"].asInt();
        row = _tables.byId("GeneralsExpConfig", ++level);
    }
    const bool top = _tables.byId("GeneralsExpConfig", level + 1).isNull();
    general.set("generalLevel", level);
    // Exp beyond the top level is dropped, not saved up.
    general.set("exp", top ? 0 : exp);
    // Must follow the new generalLevel, from which freePoints reads the total.
    general.set("potential", freePoints(general));
    generals.setGeneral(general);
    return 0;
}

int DevGeneralRules::raiseSoul(const Value& request, DevGenerals& generals, int64_t& left) {
    Value general = generals.general(request["id"].asInt());
    const Value soulRow = _tables.byId("GeneralsSoulConfig", request["soulid"].asInt());
    // The client has to name the exact price of one step, so a request raises a soul by one level.
    if (general.isNull() || soulRow.isNull() ||
        request["soulnum"].asInt() != soulRow["pointneed"].asInt())
        return BAD_REQUEST;
    Value souls = general["generalSoul"];
    for (std::size_t i = 0; i < souls.size(); ++i) {
        Value soul = souls.at(i);
        if (soul["id"].asInt() != request["soulid"].asInt()) continue;
        if (freePoints(general) < soulRow["pointneed"].asInt()) return TOO_FEW;
        soul.set("generallevel", soul["generallevel"].asInt() + 1);
        soul.set("num", soul["num"].asInt() + soulRow["pointneed"].asInt());
        // Counted again after num has grown, so the reply tells what remains after this step.
        left = freePoints(general);
        general.set("potential", left);
        generals.setGeneral(general);
        return 0;
    }
    return BAD_REQUEST;
}

int DevGeneralRules::reset(const Value& request, DevRole& role) {
    DevGenerals& generals = role.state<DevGenerals>();
    Value general = generals.general(request["id"].asInt());
    if (general.isNull()) return BAD_REQUEST;
    // Tested before anything is changed, so a role short of gold keeps both its gold and its
    // souls.
    if (role.attr(GOLD) < RESET_PRICE) return GOLD_SHORT;
    role.setAttr(GOLD, role.attr(GOLD) - RESET_PRICE);
    Value souls = general["generalSoul"];
    for (std::size_t i = 0; i < souls.size(); ++i) {
        Value soul = souls.at(i);
        soul.set("generallevel", 0);
        soul.set("num", 0);
    }
    general.set("potential", freePoints(general));
    generals.setGeneral(general);
    return 0;
}

// The table gives the total a level grants, not the gain over the level before, and the souls' num
// is what has been spent of it. A total of 30 with souls at 10 and 5 leaves 15.
int64_t DevGeneralRules::freePoints(const Value& general) {
    int64_t points =
        _tables.byId("GeneralsExpConfig", general["generalLevel"].asInt())["potentialpoint"].asInt();
    for (const Value& soul : general["generalSoul"].items()) points -= soul["num"].asInt();
    return points;
}

}  // namespace testsupport
