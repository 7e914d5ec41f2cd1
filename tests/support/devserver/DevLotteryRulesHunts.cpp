// The development server's treasure hunts and hero hunt (150002 to 150008).
#include <vector>

#include "support/devserver/DevLotteryRules.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevTreasure.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr int GOLD = 206, ITEM = 401;
constexpr int HERO_TICKET = 4043;

// The items each hunt may find: the special hunt's are the rarer ones.
const std::vector<int64_t> NORMAL_FINDS = {1001, 1003, 1005, 1006, 1010, 3031, 3041, 3051};
const std::vector<int64_t> SPECIAL_FINDS = {1012, 1014, 1015, 3111, 3131, 3141, 4001, 4002};
const std::vector<int64_t> HERO_FINDS = {3131, 3132, 3133, 3134, 3135, 3136, 3137, 3141, 3142, 3143};

Value refused(int rs) { return Value::map({{"rs", rs}}); }

}  // namespace

// The ticket's item id is the first element of the JSON array in the row's consume column.
int DevLotteryRules::ticketOf(DevTables& tables, int64_t kind) {
    return static_cast<int>(DevTables::json(tables.byId("TreasureGetConfig", kind)["consume"])[0].asInt());
}

// Each entry of the pool is equally likely, in a number from 1 to 3. Both picks advance the
// treasure's generator, the item first and the number second, so swapping them changes what a
// given seed brings.
Value DevLotteryRules::find(const std::vector<int64_t>& pool, DevTreasure& treasure) {
    const int64_t typeId = pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(treasure.finds())];
    const int64_t num = std::uniform_int_distribution<int64_t>(1, 3)(treasure.finds());
    return Value::map({{"power", ITEM}, {"typeid", typeId}, {"num", num}});
}

// Adds to what the bag already holds, notes the item in the role's journal and enters the find in
// the world's history under the role's name. The hunt number selects the history: 1 or 2 for the
// treasure hunts, HERO for the hero hunt.
void DevLotteryRules::giveFind(DevRole& role, const Value& reward, int hunt) {
    const int typeId = reward["typeid"].asInt32();
    role.setItem(typeId, role.item(typeId) + reward["num"].asInt());
    role.journal().made(DevJournal::Ledger::Item, typeId);
    _world.states().get<DevTreasureHistories>().add(hunt, role.name, reward);
}

Value DevLotteryRules::hunt(const DevCall& call, DevRole& role) {
    const int64_t kind = call.fields["type"].asInt();
    const int64_t num = call.fields["num"].asInt();
    if ((kind != 1 && kind != 2) || (num != 1 && num != 10)) return refused(BAD_REQUEST);
    DevTreasure& treasure = role.state<DevTreasure>();
    const int ticket = ticketOf(_tables, kind);
    // Only a single hunt can be free. A hunt of ten goes straight to the ticket branch and needs
    // all ten tickets, leaving a free hunt unused.
    if (num == 1 && treasure.freeTimes(static_cast<int>(kind)) > 0) {
        treasure.useFree(static_cast<int>(kind), call.now);
    } else if (role.item(ticket) >= num) {
        role.setItem(ticket, role.item(ticket) - num);
    } else {
        return refused(TOKENS_SHORT);
    }
    const auto& pool = kind == 1 ? NORMAL_FINDS : SPECIAL_FINDS;
    Value found = Value::list();
    for (int64_t i = 0; i < num; ++i) {
        const Value reward = find(pool, treasure);
        giveFind(role, reward, static_cast<int>(kind));
        found.push(reward);
    }
    Value spots = Value::list();
    // The first spot shows the first find. The others are drawn for display: they are not given to
    // the role or entered in the history, but they do advance the generator and so shape later
    // finds.
    for (int64_t i = 0; i < DevTreasure::CARDS; ++i) spots.push(i == 0 ? found.at(0) : find(pool, treasure));
    return Value::map({{"rs", 0},
                       {"type", kind},
                       {"tanbaoNum", role.item(ticket)},
                       {"getid", found},
                       {"idlist", spots}});
}

Value DevLotteryRules::buy(const DevCall& call, DevRole& role) {
    const int64_t kind = call.fields["type"].asInt();
    const int64_t num = call.fields["num"].asInt();
    if ((kind != 1 && kind != 2) || num < 1 || num > 10) return refused(BAD_REQUEST);
    // The price grows with the number: at a goldprice of 30, four tickets cost 120. The range
    // check above keeps the number between 1 and 10.
    const int64_t price = _tables.byId("TreasureGetConfig", kind)["goldprice"].asInt() * num;
    if (role.attr(GOLD) < price) return refused(GOLD_SHORT);
    role.setAttr(GOLD, role.attr(GOLD) - price);
    const int ticket = ticketOf(_tables, kind);
    role.setItem(ticket, role.item(ticket) + num);
    Value reply = Value::map({{"rs", 0},
                              {"type", kind},
                              {"tanbaoNum", role.item(ticket)},
                              {"taobaos", role.state<DevTreasure>().taobaos()}});
    // The reply carries this field only when the request sent 10 in it.
    if (call.fields["autoTenBuy"].asInt() == 10) reply.set("autoTenBuy", 10);
    return reply;
}

// Deals a full set of cards without giving any of them; a card reaches the bag once it is opened.
Value DevLotteryRules::nineCards(DevTreasure& treasure) {
    Value cards = Value::list();
    for (int64_t i = 0; i < DevTreasure::CARDS; ++i) cards.push(find(HERO_FINDS, treasure));
    return cards;
}

// Refusals return straight from their case, while a successful case breaks out to the shared reply
// below, which therefore shows the hunt's state after the change.
Value DevLotteryRules::hero(const DevCall& call, DevRole& role) {
    DevTreasure& treasure = role.state<DevTreasure>();
    const Value config = _tables.byId("HeroGetConfig", 1);
    const int64_t startPrice = config["goldprice"].asInt();
    switch (call.cmdId) {
        case 150004: break;
        case 150005: {
            if (treasure.heroOpen()) return refused(HUNT_OPEN);
            // The first hunt ever is free; later ones take a ticket, or gold without one.
            if (treasure.heroStarts() > 0) {
                // One means of payment covers the whole price. A ticket is spent first even when
                // the role has the gold, and the hunt starts only after the payment went through.
                if (role.item(HERO_TICKET) > 0) {
                    role.setItem(HERO_TICKET, role.item(HERO_TICKET) - 1);
                } else if (role.attr(GOLD) >= startPrice) {
                    role.setAttr(GOLD, role.attr(GOLD) - startPrice);
                } else {
                    return refused(GOLD_SHORT);
                }
            }
            treasure.startHero(nineCards(treasure), call.now);
            break;
        }
        case 150006:
            if (!treasure.heroOpen()) return refused(NO_HUNT);
            // Opening a card fixes the deal; before that, the cards can be replaced until the
            // refreshes reach MAX_REFRESHES.
            if (treasure.heroOpened() > 0 || treasure.heroRefreshes() >= DevTreasure::MAX_REFRESHES)
                return refused(BAD_REQUEST);
            treasure.dealAgain(nineCards(treasure));
            break;
        case 150007: {
            if (!treasure.heroOpen()) return refused(NO_HUNT);
            const int64_t index = call.fields["index"].asInt();
            // Cards count from 1. These checks also bound n below, which picks the row of getneed,
            // to at most MAX_OPENED.
            if (index < 1 || index > DevTreasure::CARDS || treasure.heroCardOpened(index) ||
                treasure.heroOpened() >= DevTreasure::MAX_OPENED)
                return refused(BAD_REQUEST);
            const int64_t n = treasure.heroOpened() + 1;
            // The ticket price is the third element of getneed's entry for the n-th card, the
            // entries counting from 0.
            const int64_t tickets = DevTables::json(config["getneed"])[static_cast<int>(n - 1)][2].asInt();
            // Each further card doubles the gold: with a startPrice of 50 the second costs 100,
            // the third 200 and the fourth 400.
            const int64_t gold = startPrice << (n - 1);
            // The first card is free; a later one takes its tickets, or gold without them.
            if (n > 1) {
                // Tickets and gold are not mixed: a role holding one ticket where two are needed
                // keeps it and pays the full gold price.
                if (role.item(HERO_TICKET) >= tickets) {
                    role.setItem(HERO_TICKET, role.item(HERO_TICKET) - tickets);
                } else if (role.attr(GOLD) >= gold) {
                    role.setAttr(GOLD, role.attr(GOLD) - gold);
                } else {
                    return refused(GOLD_SHORT);
                }
            }
            // Reached only once the card is paid for or free, so a refusal leaves the card closed
            // and the bag and history as they were.
            giveFind(role, treasure.openCard(index), DevTreasureHistories::HERO);
            break;
        }
        case 150008: treasure.closeHero(); break;
        default: return refused(BAD_REQUEST);
    }
    Value reply = Value::map({{"rs", 0}, {"info", treasure.heroInfo(call.now)}});
    // The reply to closing leaves out the ticket count, and the history goes out only with the
    // state request.
    if (call.cmdId != 150008) reply.set("itemCount", role.item(HERO_TICKET));
    if (call.cmdId == 150004)
        reply.set("histories", _world.states().get<DevTreasureHistories>().list(DevTreasureHistories::HERO));
    return reply;
}

}  // namespace testsupport
