/*
 * Answers the ordnance commands: making parts from pieces, breaking down pieces and parts,
 * wearing, taking off, strengthening, remoulding and evolving. answer() picks a handler by command
 * id; the handler checks the request, changes the role and its DevOrdnance state and returns 0 or
 * a refusal code, which goes back as rs. Costs and yields come from the config tables as lists of
 * {kind, id, amount} triples, which the helpers check, spend and grant. Handlers check before they
 * spend, since spending itself tests nothing. After the handler, the pending changes to parts and
 * pieces are pushed.
 */
#include "support/devserver/DevOrdnanceRules.h"

#include <algorithm>
#include <vector>

#include "support/devserver/DevOrdnance.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace testsupport {
namespace {

using engine::Value;

// The first number of a triple: it selects whether the id is looked up among the role's items, its
// attributes or the ordnance pieces.
constexpr int ITEM = 401, RESOURCE = 407, PIECE = 404;
constexpr int LEVEL = 110, SILVER = 201;
// UNIVERSAL is a piece kind that stands in for missing pieces in compound(). METAL and PAPER are
// items: metals raise the strengthening rate, and PAPERS_KEPT papers preserve the strengthen level
// during a remould.
constexpr int64_t UNIVERSAL = 301, METAL = 4019, PAPER = 4020, PAPERS_KEPT = 5;
constexpr int64_t TOP_STRENGTHEN = 80, TOP_REMOULD = 10, STRENGTHEN_LOSS = 3;
// The quality and the least remould level a part needs to evolve, and the number of unworn parts
// at which takeOff() refuses.
constexpr int64_t EVOLVING_QUALITY = 4, EVOLVE_REMOULD = 4, WAREHOUSE = 107;

// An unknown kind counts as none held, so a cost naming one with a positive amount cannot be paid,
// while add() ignores such a kind.
int64_t held(DevRole& role, const DevOrdnance& ordnance, const Value& triple) {
    const int id = triple[1].asInt32();
    switch (triple[0].asInt()) {
        case ITEM: return role.item(id);
        case RESOURCE: return role.attr(id);
        case PIECE: return ordnance.pieces(id);
        default: return 0;
    }
}

// Takes a negative amount to spend. Items and attributes are not held at zero here, so affords()
// has to come before spend().
void add(DevRole& role, DevOrdnance& ordnance, const Value& triple, int64_t amount) {
    const int id = triple[1].asInt32();
    switch (triple[0].asInt()) {
        case ITEM: role.setItem(id, role.item(id) + amount); break;
        case RESOURCE: role.setAttr(id, role.attr(id) + amount); break;
        case PIECE: ordnance.setPieces(id, ordnance.pieces(id) + amount); break;
        default: break;
    }
}

// An empty list passes, which is why strengthen() and remould() test for an empty cost themselves.
bool affords(DevRole& role, const DevOrdnance& ordnance, const Value& triples) {
    return std::all_of(triples.items().begin(), triples.items().end(), [&](const Value& t) {
        return held(role, ordnance, t) >= t[2].asInt();
    });
}

void spend(DevRole& role, DevOrdnance& ordnance, const Value& triples) {
    for (const Value& t : triples.items()) add(role, ordnance, t, -t[2].asInt());
}

void gain(DevRole& role, DevOrdnance& ordnance, const Value& triples) {
    for (const Value& t : triples.items()) add(role, ordnance, t, t[2].asInt());
}

// Counts the parts at position 0, the unworn ones; the comparison adds 1 or 0.
int64_t stored(const DevOrdnance& ordnance) {
    int64_t count = 0;
    for (const auto& [id, part] : ordnance.parts()) count += part["position"].asInt() == 0;
    return count;
}

// Lets a request name one entry or several. Anything that is not a list, a null included, becomes
// a list of one, so the callers' empty() test catches just an empty list and the checks of the
// entries must refuse the rest.
std::vector<Value> listOf(const Value& field) { return field.isList() ? field.items() : std::vector<Value>{field}; }

}  // namespace

// Has to run before answer(), which fetches this state from the role.
void DevOrdnanceRules::newRole(DevRole& role, double /*now*/) {
    role.states().add<DevOrdnance>(_tables, DevRole::newRoleData());
}

std::optional<Value> DevOrdnanceRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    DevRole& role = *call.role;
    DevOrdnance& ordnance = role.state<DevOrdnance>();
    int rs = 0;
    switch (call.cmdId) {
        case 130102: rs = compound(call.fields, ordnance); break;
        case 130103: rs = resolvePieces(call.fields, role, ordnance); break;
        case 130104: rs = wear(call.fields, role, ordnance); break;
        case 130105: rs = takeOff(call.fields, ordnance); break;
        case 130106: rs = resolveParts(call.fields, role, ordnance); break;
        case 130107: rs = strengthen(call.fields, role, ordnance); break;
        case 130108: rs = remould(call.fields, role, ordnance); break;
        case 130109: rs = evolve(call.fields, role, ordnance); break;
        default: return std::nullopt;
    }
    // The client redraws a changed part with the amounts it holds by then, so
    // the silver and items the change cost are told before the part.
    for (const DevJournal::Push& push : role.journal().take(role)) role.journal().push(push.moduleId, push.cmdId, push.record);
    // Runs after refusals too: a failed strengthening returns a code but has already spent its
    // cost.
    ordnance.tell(role);
    return Value::map({{"rs", rs}});
}

// Uses the kind's own pieces first and fills the gap with universal ones. With 30 needed, 20 own
// and 15 universal, it takes 20 and 10, leaving 0 and 5; with 40 own it takes 30 and no universal
// ones. The universal kind itself cannot be compounded.
int DevOrdnanceRules::compound(const Value& request, DevOrdnance& ordnance) {
    const int64_t kind = request["typeid"].asInt();
    const Value row = _tables.byId("OrdnancePieceConfig", kind);
    if (row.isNull() || row["type"].asInt() != 1 || kind == UNIVERSAL) return BAD_REQUEST;
    const int64_t need = row["num"].asInt(), own = ordnance.pieces(kind);
    if (own + ordnance.pieces(UNIVERSAL) < need) return TOO_FEW;
    const int64_t ownUsed = std::min(own, need);
    ordnance.setPieces(kind, own - ownUsed);
    ordnance.setPieces(UNIVERSAL, ordnance.pieces(UNIVERSAL) - (need - ownUsed));
    // The new part starts unworn with both levels at 0, the defaults of addPart.
    ordnance.addPart(row["compound"].asInt());
    return 0;
}

// Type 1 breaks down one piece of each named kind, type 2 the whole stock of it: 3 pieces worth 5
// each give 5 or 15.
int DevOrdnanceRules::resolvePieces(const Value& request, DevRole& role, DevOrdnance& ordnance) {
    const int64_t type = request["type"].asInt();
    const std::vector<Value> kinds = listOf(request["typeid"]);
    if ((type != 1 && type != 2) || kinds.empty()) return BAD_REQUEST;
    // Checks all kinds before the first change, so a refusal leaves the stock as it was.
    for (const Value& kind : kinds) {
        if (ordnance.pieces(kind.asInt()) <= 0 || _tables.byId("OrdnancePieceConfig", kind.asInt()).isNull())
            return BAD_REQUEST;
    }
    int64_t gained = 0;
    for (const Value& kind : kinds) {
        const int64_t count = type == 1 ? 1 : ordnance.pieces(kind.asInt());
        gained += count * _tables.byId("OrdnancePieceConfig", kind.asInt())["remouldItemFour"].asInt();
        ordnance.setPieces(kind.asInt(), ordnance.pieces(kind.asInt()) - count);
    }
    role.setItem(4018, role.item(4018) + gained);
    return 0;
}

// Wearing swaps: the part worn in the same slot for the same type comes off first. No warehouse
// check is needed, as the number of unworn parts stays the same or drops by one.
int DevOrdnanceRules::wear(const Value& request, DevRole& role, DevOrdnance& ordnance) {
    Value part = ordnance.part(request["id"]);
    if (part.isNull() || part["position"].asInt() != 0) return BAD_REQUEST;
    if (role.attr(LEVEL) < _tables.byId("OrdnancePartConfig", part["part"].asInt())["openlv"].asInt())
        return SLOT_LOCKED;
    for (const auto& [id, other] : ordnance.parts()) {
        if (other["position"].asInt() == 0 || other["type"] != part["type"] || other["part"] != part["part"])
            continue;
        Value off = other.clone();
        off.set("position", 0);
        // Replaces the record under an id already in the map being walked, which leaves the loop's
        // iterators valid. The break relies on at most one part being worn per type and slot.
        ordnance.setPart(off);
        break;
    }
    part.set("position", 1);
    ordnance.setPart(part);
    return 0;
}

int DevOrdnanceRules::takeOff(const Value& request, DevOrdnance& ordnance) {
    Value part = ordnance.part(request["id"]);
    if (part.isNull() || part["position"].asInt() == 0) return BAD_REQUEST;
    // With 106 unworn parts this still passes and brings them to 107; from then on it refuses.
    if (stored(ordnance) >= WAREHOUSE) return WAREHOUSE_FULL;
    part.set("position", 0);
    ordnance.setPart(part);
    return 0;
}

// Accepts unworn parts only, and checks the whole list before anything is paid out or removed.
int DevOrdnanceRules::resolveParts(const Value& request, DevRole& role, DevOrdnance& ordnance) {
    const std::vector<Value> ids = listOf(request["id"]);
    if (ids.empty()) return BAD_REQUEST;
    for (const Value& id : ids) {
        const Value part = ordnance.part(id);
        if (part.isNull() || part["position"].asInt() != 0) return BAD_REQUEST;
    }
    for (const Value& id : ids) {
        const Value part = ordnance.part(id);
        // The yield has two halves, one by strengthen level and one by remould level, both read
        // from the part's record before it is removed.
        const Value level = _tables.find("OrdnanceStrConfig", {{"level", part["strgthlv"]}, {"quality", part["quality"]}});
        // Slots 1 to 4 and slots from 5 up have separate columns; strengthen() splits its costs
        // the same way.
        const char* column = part["part"].asInt() < 5 ? "onetofourresolve" : "fivetoreightresolve";
        gain(role, ordnance, DevTables::json(level[column]));
        const Value remould = _tables.find(
            "OrdnanceRemConfig",
            {{"remouldLv", part["remoulv"]}, {"quality", part["quality"]}, {"part", part["part"]}});
        gain(role, ordnance, DevTables::json(remould["remould"]));
        ordnance.removePart(id);
    }
    return 0;
}

// The cost and the metals are gone whether or not the roll succeeds; a failure leaves the part's
// level unchanged.
int DevOrdnanceRules::strengthen(const Value& request, DevRole& role, DevOrdnance& ordnance) {
    Value part = ordnance.part(request["id"]);
    const int64_t metals = request["num"].asInt();
    if (part.isNull() || metals < 0 || metals > role.item(METAL)) return BAD_REQUEST;
    if (part["strgthlv"].asInt() >= TOP_STRENGTHEN) return TOP_LEVEL;
    const Value level = _tables.find("OrdnanceStrConfig", {{"level", part["strgthlv"]}, {"quality", part["quality"]}});
    const Value cost = DevTables::json(level[part["part"].asInt() < 5 ? "onetofourneed" : "fivetoreightneed"]);
    // No row, or a row without a cost, means there is no further step for this quality, even below
    // TOP_STRENGTHEN.
    if (level.isNull() || cost.empty()) return TOP_LEVEL;
    if (!affords(role, ordnance, cost)) return SILVER_SHORT;
    spend(role, ordnance, cost);
    role.setItem(METAL, role.item(METAL) - metals);
    // The table holds tenths of a percent. A rate of 500 gives a base of 50; 3 metals add 15 and a
    // VIP bonus of 20 adds a fifth of the base, 10, for 75 percent in all.
    const double base = level["rate"].asReal() / 10;
    const double rate = base + 5.0 * static_cast<double>(metals) +
                        base * static_cast<double>(role.vip("StrengBaseRate")) / 100;
    // The roll lies between 0 and 100, so a rate of 0 fails and one above 100 succeeds without
    // fail.
    if (std::uniform_real_distribution<double>(0, 100)(_rolls) >= rate) return STRENGTHEN_FAILED;
    part.set("strgthlv", part["strgthlv"].asInt() + 1);
    ordnance.setPart(part);
    return 0;
}

// Has no roll: once paid, the remould level rises by one. Request type 1 also spends papers to
// keep the strengthen level; otherwise that level drops.
int DevOrdnanceRules::remould(const Value& request, DevRole& role, DevOrdnance& ordnance) {
    Value part = ordnance.part(request["id"]);
    if (part.isNull()) return BAD_REQUEST;
    if (part["remoulv"].asInt() >= TOP_REMOULD) return TOP_LEVEL;
    const Value level = _tables.find(
        "OrdnanceRemConfig", {{"remouldLv", part["remoulv"]}, {"quality", part["quality"]}, {"part", part["part"]}});
    const Value cost = DevTables::json(level["need"]);
    if (level.isNull() || cost.empty()) return TOP_LEVEL;
    const bool keep = request["type"].asInt() == 1;
    // Tests the papers together with the cost, before either is spent, so a refusal takes nothing.
    if (!affords(role, ordnance, cost) || (keep && role.item(PAPER) < PAPERS_KEPT)) return TOO_FEW;
    spend(role, ordnance, cost);
    if (keep) {
        role.setItem(PAPER, role.item(PAPER) - PAPERS_KEPT);
    } else {
        // Loses at most the levels there are: 10 becomes 7, and 2 becomes 0.
        part.set("strgthlv", part["strgthlv"].asInt() - std::min(STRENGTHEN_LOSS, part["strgthlv"].asInt()));
    }
    part.set("remoulv", part["remoulv"].asInt() + 1);
    ordnance.setPart(part);
    return 0;
}

// Turns the part into its row's target under the same id, so its position and strengthen level
// carry over.
int DevOrdnanceRules::evolve(const Value& request, DevRole& role, DevOrdnance& ordnance) {
    Value part = ordnance.part(request["id"]);
    if (part.isNull()) return BAD_REQUEST;
    const Value row = _tables.byId("OrdnanceConfig", part["typeid"].asInt());
    if (row["isadvance"].asInt() != 1 || part["quality"].asInt() != EVOLVING_QUALITY ||
        part["remoulv"].asInt() < EVOLVE_REMOULD)
        return BAD_REQUEST;
    const Value cost = DevTables::json(row["advanceitem"]);
    if (!affords(role, ordnance, cost)) return TOO_FEW;
    spend(role, ordnance, cost);
    // Looks up the refund for the remould levels about to be lost, so it must come before the
    // part's fields change.
    const Value back = _tables.find(
        "AdvanceRemouldConfig", {{"quality", part["quality"]}, {"part", part["part"]}, {"remouldLv", part["remoulv"]}});
    gain(role, ordnance, DevTables::json(back["reback"]));
    // Changing typeid is enough: setPart takes type, slot and quality from the new row and
    // recomputes the strength.
    part.set("typeid", row["advancetarget"].asInt());
    part.set("remoulv", 0);
    ordnance.setPart(part);
    return 0;
}

}  // namespace testsupport
