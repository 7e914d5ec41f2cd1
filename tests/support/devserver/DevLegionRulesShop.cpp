// The development server's legion shop (220002): what it offers a member,
// the day's exchanges and an exchange paid with the contribution.
#include <algorithm>
#include <numeric>

#include "support/devserver/DevHeroes.h"
#include "support/devserver/DevLegionRules.h"
#include "support/devserver/DevLocalDay.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace testsupport {
namespace {

using engine::Value;

// FIXED and TREASURE are the request's shop type; ITEM and HERO are values of a goods row's type
// column.
constexpr int64_t FIXED = 0, TREASURE = 1;
constexpr int ITEM = 401, HERO = 409;

const char* tableOf(int64_t type) {
    return type == FIXED ? "LegionFixShopConfig" : "LegionRandShopConfig";
}
// The daily limit has a different column name in each of the two tables.
const char* limitOf(int64_t type) { return type == FIXED ? "exchangemax" : "legexchamax"; }

}  // namespace

// The draw depends only on the legion, the day and the table, so it is not stored: listing and
// exchanging compute the same offer again. The empty table returns early, before the remainders by
// n.
std::vector<int64_t> DevLegionRules::treasureOffer(uint64_t legionId, int64_t day) {
    const std::vector<Value>& rows = _services.tables.rows(tableOf(TREASURE));
    std::vector<int64_t> ids;
    const std::size_t n = rows.size();
    if (n == 0) return ids;
    // A stride prime to the table's size meets every row once before repeating.
    std::size_t stride = 7;
    while (std::gcd(stride, n) != 1) ++stride;
    std::size_t at = static_cast<std::size_t>((legionId * 31 + static_cast<uint64_t>(day)) % n);
    // With 10 rows the stride stays 7, and a start at row 3 offers rows 3, 0, 7, 4, 1 and 8. A
    // table of 4 rows offers its 4 once each.
    for (std::size_t i = 0; i < std::min(TREASURE_OFFER, n); ++i, at = (at + stride) % n)
        ids.push_back(rows[at]["ID"].asInt());
    return ids;
}

Value DevLegionRules::shop(const DevCall& call, DevLegions::Legion& legion) {
    DevRole& role = *call.role;
    const Value& request = call.fields;
    const int64_t type = request["type"].asInt(), opt = request["opt"].asInt();
    if ((type != FIXED && type != TREASURE) || (opt != 0 && opt != 1))
        return Value::map({{"rs", BAD_REQUEST}});

    DevLegionShopDay& shop = role.state<DevLegionShopDay>();
    const int64_t today = localDay(call.serverTime);
    // The shop day is reset here, before any count is read, since startDay does not touch it.
    if (today != shop.day) {
        shop.day = today;
        shop.exchanged.clear();
    }
    std::vector<int64_t> offered;
    if (type == TREASURE) {
        offered = treasureOffer(legion.id, today);
    } else {
        for (const Value& row : _services.tables.rows(tableOf(FIXED)))
            if (row["legionlv"].asInt() <= legion.level) offered.push_back(row["ID"].asInt());
    }
    // A reference into the role's state, so the payment below is kept and the reply shows the new
    // balance.
    int64_t& contribute = role.state<DevLegionDay>().contribute;

    if (opt == 1) {
        const int64_t id = request["id"].asInt();
        const Value row = _services.tables.byId(tableOf(type), id);
        if (row.isNull()) return Value::map({{"rs", BAD_REQUEST}});
        // The row exists but is not on offer. For treasure this happens when the client still
        // shows the offer of a day that has passed; for fixed goods the legion's level is too low.
        if (std::find(offered.begin(), offered.end(), id) == offered.end())
            return Value::map({{"rs", type == TREASURE ? TREASURE_REDRAWN : NOT_ALLOWED}});
        int64_t& count = shop.exchanged[{type, id}];
        const int64_t price = row["contributeneed"].asInt();
        if (count >= row[limitOf(type)].asInt() || contribute < price)
            return Value::map({{"rs", FULL_OR_SHORT}});
        const int power = row["type"].asInt32();
        DevHeroes* heroes = role.states().find<DevHeroes>();
        // Goods that cannot be handed out are refused before the price is taken, including a hero
        // for a role without hero state.
        if (power != ITEM && !(power == HERO && heroes)) return Value::map({{"rs", BAD_REQUEST}});
        contribute -= price;
        ++count;
        if (power == ITEM) {
            const int item = row["typeID"].asInt32();
            role.setItem(item, role.item(item) + row["num"].asInt());
        } else {
            for (int64_t i = 0; i < row["num"].asInt(); ++i) heroes->addHero(row["typeID"].asInt());
            // Called once after the loop, not per hero.
            heroes->tell();
        }
    }

    Value canGet = Value::list();
    for (int64_t id : offered) {
        // Uses find so that listing adds no entries for goods never exchanged.
        auto count = shop.exchanged.find({type, id});
        canGet.push(Value::map(
            {{"canGetId", id}, {"num", count == shop.exchanged.end() ? 0 : count->second}}));
    }
    return Value::map({{"rs", 0},
                       {"type", type},
                       {"legionlv", legion.level},
                       {"myContribute", contribute},
                       {"canGet", canGet}});
}

}  // namespace testsupport
