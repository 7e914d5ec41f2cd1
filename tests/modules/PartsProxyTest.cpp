// The ordnance store: the merge of parts and pieces, the attribute values and
// lines of a part, the soldier bonus of the worn parts, the part and piece
// orders, and the requests, whose replies finish only once the push carrying
// their change has been merged, whichever of the two comes first.
#include "game/proxy/PartsProxy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "FakeNeighbours.h"
#include "support/LogCapture.h"
#include "PlayerDataFixture.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/proxy/RedPointProxy.h"

namespace {

using engine::Value;
using game::AppEvent;
using game::PartsProxy;

// A part id as the protocol carries it: eight bytes, least significant first.
Value idOf(int64_t id) {
    // Only the first byte is filled, so usable ids run from 0 to 255, and any negative id becomes
    // eight 0xff bytes, which is -1. The string is built with its length because the ids contain
    // zero bytes.
    std::string bytes(8, id < 0 ? '\xff' : '\0');
    if (id >= 0) bytes[0] = static_cast<char>(id);
    return Value(bytes);
}

// A part of row (quality - 1) * 1000 + kind * 100 + slot.
Value part(int64_t id, int quality, int kind, int slot, int position = 0, int strengthen = 0,
           int remould = 0, int strength = 100) {
    // The position is 0 by default, which means the part lies in the warehouse; 1 means worn.
    // part(9, 3, 2, 4) gets the typeid 2 * 1000 + 200 + 4 = 2204.
    return Value::map({{"id", idOf(id)},
                       {"typeid", (quality - 1) * 1000 + kind * 100 + slot},
                       {"type", kind},
                       {"part", slot},
                       {"quality", quality},
                       {"strgthlv", strengthen},
                       {"remoulv", remould},
                       {"strength", strength},
                       {"position", position}});
}

// Pieces have no id of their own: the typeid identifies the pile and num is how many are held.
Value piece(int64_t typeId, int64_t num) { return Value::map({{"typeid", typeId}, {"num", num}}); }

class PartsProxyTest : public modulestest::PlayerDataFixture {
protected:
    PartsProxyTest() {
        add(engine::make<modulestest::FakeSoldier>(calls));
        // The journal records only the events named here, so any other event the store sends does
        // not show in the expected lists.
        listen({PartsProxy::UPDATE_WHPIECE, PartsProxy::UPDATE_WHNUM, PartsProxy::UPDATE_PARTSENABLE,
                PartsProxy::UPDATE_WHPARTS, PartsProxy::EQUIP_PARTS, PartsProxy::STREN_FAILED});
    }
    // Loads a fresh state and then empties the three records, so a test sees only what happens
    // afterwards. The new lists replace what was held before, which lets the loops call this once
    // per case.
    void login(Value parts, Value pieces = Value::list()) {
        parts_.initSyncData(Value::map({{"rs", 0}, {"odInfos", parts}, {"odpInfos", pieces}}));
        journal.clear();
        calls.clear();
        game.state.calls.clear();
    }
    // The ids' low bytes, in list order.
    static std::vector<int> ids(const Value& list) {
        std::vector<int> out;
        // The byte is read as unsigned, so an id above 127 does not come out negative.
        for (const Value& p : list.items()) out.push_back(static_cast<unsigned char>(p["id"].asText()[0]));
        return out;
    }
    static std::vector<int64_t> kinds(const Value& list) {
        std::vector<int64_t> out;
        for (const Value& p : list.items()) out.push_back(p["typeid"].asInt());
        return out;
    }
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        // The prefix "showSysMessage " is 15 characters long, so cutting there leaves the toast's
        // text alone.
        for (const std::string& call : game.state.calls)
            if (call.rfind("showSysMessage ", 0) == 0) out.push_back(call.substr(15));
        return out;
    }
    // RED_POINT_SLOT counts from 1 and the list from 0, hence the step back by one.
    int64_t redDot() const { return redPoints.getRedPointInfos()[PartsProxy::RED_POINT_SLOT - 1].num; }
    // Counts how often the store told the soldier store that its fighting values may have changed.
    std::size_t staleMarks() const { return std::count(calls.begin(), calls.end(), "Soldier.soldierMaxFightChange"); }
    static std::string equipEvent(const Value& record) {
        // An event with a payload is journaled as name, colon and the described record, and one
        // without a payload as the bare name. The two forms are different expectations in the
        // tests below.
        return std::string(PartsProxy::EQUIP_PARTS) + ":" + record.describe();
    }
    static std::string text(int id) { return std::string(game::TextWords::getTextWord(id).value_or("?")); }

    // Members are built in the order they are declared and before the constructor's body, so the
    // red point store exists before the parts store, and the soldier store joins last.
    std::vector<std::string> calls;
    game::RedPointProxy& redPoints = add(engine::make<game::RedPointProxy>());
    PartsProxy& parts_ = add(engine::make<PartsProxy>());
};

TEST_F(PartsProxyTest, AMergeReplacesInPlaceRemovesOnZeroAndAddsOnlyLivingRecords) {
    struct Case {
        const char* what;
        Value update;
        std::vector<int> parts;
        std::vector<int64_t> typeIds;
    };
    const Case cases[] = {
        {"a held part with typeid 5 is replaced where it stands",
         Value::list({Value::map({{"id", idOf(2)}, {"typeid", 5}})}), {1, 2, 3}, {4101, 5, 4103}},
        {"a held part with typeid 0 goes and the later ones close up",
         Value::list({Value::map({{"id", idOf(2)}, {"typeid", 0}})}), {1, 3}, {4101, 4103}},
        {"a new part is appended", Value::list({part(9, 3, 2, 4)}), {1, 2, 3, 9}, {4101, 4102, 4103, 2204}},
        {"a part of id -1 is not added", Value::list({part(-1, 3, 2, 4)}), {1, 2, 3}, {4101, 4102, 4103}},
        {"a part not held with typeid 0 is not added",
         Value::list({Value::map({{"id", idOf(7)}, {"typeid", 0}})}), {1, 2, 3}, {4101, 4102, 4103}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same three parts, so the outcome of one merge does not leak
        // into the next.
        login(Value::list({part(1, 5, 1, 1), part(2, 5, 1, 2), part(3, 5, 1, 3)}));
        parts_.updateOrdnanceInfos(c.update);
        // Ids and typeids are both compared in list order: the ids show which part stands where,
        // and the typeids show whether its record was really exchanged.
        EXPECT_EQ(ids(parts_.getAllData()), c.parts);
        EXPECT_EQ(kinds(parts_.getAllData()), c.typeIds);
    }

    login(Value::list(), Value::list({piece(131, 2), piece(135, 4)}));
    // A pushed number replaces the held one and is not added to it: 135 goes from 4 to 6, not to
    // 10. A type pushed with 0 reads as 0 whether it was held before or not.
    parts_.updatePieceInfos(Value::list({piece(131, 0), piece(235, 0), piece(135, 6), piece(301, 1)}));
    EXPECT_EQ(parts_.getPieceNumByID(131), 0);
    EXPECT_EQ(parts_.getPieceNumByID(235), 0);
    EXPECT_EQ(parts_.getPieceNumByID(135), 6);
    EXPECT_EQ(parts_.getPieceNumByID(301), 1);
    // Four pieces in one push give a single event, not one for each.
    EXPECT_EQ(journal, std::vector<std::string>{std::string(PartsProxy::UPDATE_WHPIECE)});
}

TEST_F(PartsProxyTest, AttributeValuesAndLinesFollowTheRowAndTheLevels) {
    struct Case {
        const char* what;
        Value record;
        std::vector<std::string> names, values;
    };
    // Strengthening adds to the base value: 1.75 at level 0 and 3 * 1.75 more at level 3 make 7.
    // Lines appear only for attributes that are not 0, so row 4105 has two although its record
    // also holds an attack of 0.
    const Case cases[] = {
        {"4101 at 0/0", part(1, 5, 1, 1), {text(8211)}, {"1.75%"}},
        {"4101 strengthened 3 times", part(1, 5, 1, 1, 0, 3), {text(8211)}, {"7%"}},
        {"4105 at 2/1", part(1, 5, 1, 5, 0, 2, 1), {text(8211), text(8213)}, {"16.5%", "9.9"}},
        {"slot 7: life, then attack", part(1, 2, 3, 7), {text(8211), text(8212)}, {"0.6%", "0.6%"}},
        {"slot 8: protection, then puncture", part(1, 2, 3, 8), {text(8213), text(8214)}, {"0.36", "0.36"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Value attributes = parts_.getDataFromOrdnanceConfig(c.record);
        // The step below reads the result as a map, so a row that was not found has to stop the
        // test here.
        ASSERT_TRUE(attributes.isMap());
        const game::OrdnanceAttributes::Lines lines = PartsProxy::initAttrData(attributes);
        EXPECT_EQ(lines.names, c.names);
        EXPECT_EQ(lines.values, c.values);
    }
    // The same part as in the third case, read before the formatting: the values are plain numbers
    // without a percent sign, and the attack is present as 0.
    const Value row4105 = parts_.getDataFromOrdnanceConfig(part(1, 5, 1, 5, 0, 2, 1));
    EXPECT_DOUBLE_EQ(row4105["life"].asReal(), 16.5);
    EXPECT_DOUBLE_EQ(row4105["protection"].asReal(), 9.9);
    EXPECT_DOUBLE_EQ(row4105["attack"].asReal(), 0);
    EXPECT_EQ(row4105["isadvance"], Value(0));

    // A value of 0 adds no line; a sum of tenths reads as written.
    EXPECT_TRUE(PartsProxy::initAttrData(Value::map({{"life", 0}, {"protection", 0.1 + 0.2}})).values ==
                std::vector<std::string>{"0.3"});
    // Only the quality is changed and the typeid stays 4101, a row that exists. The null result
    // shows that the row is found by the quality and not by the typeid.
    Value noRow = part(1, 5, 1, 1);
    noRow.set("quality", 6);
    EXPECT_TRUE(parts_.getDataFromOrdnanceConfig(noRow).isNull());
}

TEST_F(PartsProxyTest, TheSoldierBonusSumsEveryColumnGroupOfTheKindsWornParts) {
    struct Case {
        const char* what;
        Value parts;
        int kind;
        int64_t wreck, defend, hp, atk;  // keys 8, 9, 11, 12
    };
    // The bonus is a hundred times the displayed value: the part at levels 2 and 1 shows 16.5 and
    // 9.9 and gives 1650 and 990. Only worn parts of the asked kind count, and in the last case
    // several columns are fed by two parts together.
    const Case cases[] = {
        {"nothing worn", Value::list(), 1, 0, 0, 0, 0},
        {"4105 worn at 2/1", Value::list({part(1, 5, 1, 5, 1, 2, 1)}), 1, 0, 990, 1650, 0},
        {"a part in the warehouse adds nothing", Value::list({part(1, 5, 1, 5, 0, 2, 1)}), 1, 0, 0, 0, 0},
        {"another kind's part adds nothing", Value::list({part(1, 5, 2, 5, 1, 2, 1)}), 1, 0, 0, 0, 0},
        {"two worn parts add up",
         Value::list({part(1, 5, 3, 1, 1), part(2, 5, 3, 6, 1, 1)}), 3, 180, 0, 175, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        login(c.parts);
        const Value bonus = parts_.getSoldierTypePowerMap(c.kind);
        // All four keys must exist even when nothing is worn. The default of -1 in the reads below
        // makes a missing key differ from a real 0.
        EXPECT_EQ(bonus.size(), 4u);
        EXPECT_EQ(bonus["8"].asInt(-1), c.wreck);
        EXPECT_EQ(bonus["9"].asInt(-1), c.defend);
        EXPECT_EQ(bonus["11"].asInt(-1), c.hp);
        EXPECT_EQ(bonus["12"].asInt(-1), c.atk);
    }
}

TEST_F(PartsProxyTest, PartsAndPiecesListInTheirOrders) {
    // The ids are out of order on purpose of the sort: parts 1 and 3 agree in quality, kind and
    // slot, so the strength of 950 puts 3 before 1. Part 5 comes last because kind 2 follows kind
    // 1 within quality 4, although its slot is lower than that of part 4.
    login(Value::list({part(1, 4, 1, 1, 0, 0, 0, 900), part(2, 5, 2, 1), part(3, 4, 1, 1, 0, 0, 0, 950),
                       part(4, 4, 1, 2), part(5, 4, 2, 1), part(6, 5, 1, 3), part(7, 5, 1, 1, 1)}),
          Value::list({piece(131, 1), piece(235, 1), piece(315, 1), piece(102, 1), piece(301, 1),
                       piece(112, 1)}));
    // Quality, then kind, then slot, then strength high first; the worn part is left out.
    EXPECT_EQ(ids(parts_.getOrdnanceUnEquipInfos()), (std::vector<int>{6, 2, 3, 1, 4, 5}));
    EXPECT_EQ(ids(parts_.getOrdnanceEquipedInfos()), std::vector<int>{7});
    EXPECT_EQ(ids(parts_.getOrdnanceInEquipByType(1)), std::vector<int>{7});
    // A kind without worn parts gives an empty list.
    EXPECT_TRUE(parts_.getOrdnanceInEquipByType(2).empty());
    // Type-2 pieces by id; then quality high first, kind, slot.
    EXPECT_EQ(kinds(parts_.getPieceInfos()), (std::vector<int64_t>{301, 315, 235, 102, 112, 131}));
}

TEST_F(PartsProxyTest, WhatIsHeldDecidesTheListsTheRedDotAndTheStateAfterLogout) {
    login(Value::list({part(1, 5, 1, 1, 1), part(2, 5, 1, 2, 1), part(3, 5, 1, 3, 1)}));
    EXPECT_TRUE(parts_.getOrdnanceUnEquipInfos().isList());
    // Parts are held but all are worn, so the list exists and is empty. With no parts at all,
    // further down, the same call gives null, and callers have to expect both.
    EXPECT_TRUE(parts_.getOrdnanceUnEquipInfos().empty());
    EXPECT_EQ(redDot(), 0);

    login(Value::list({part(1, 5, 1, 1, 1), part(2, 5, 1, 2, 0), part(4, 3, 1, 2, 0)}));
    // Parts 2 and 4 belong to the same kind and slot and still count as two, so the red dot counts
    // stored parts and not slots that could be filled.
    EXPECT_EQ(redDot(), 2);

    login(Value::list());
    EXPECT_TRUE(parts_.getOrdnanceUnEquipInfos().isNull());
    // The worn list differs from the stored one here: with no parts held it is an empty list, not
    // null.
    EXPECT_TRUE(parts_.getOrdnanceEquipedInfos().empty());
    EXPECT_EQ(redDot(), 0);

    login(Value::list({part(1, 5, 1, 1, 1)}), Value::list({piece(131, 3)}));
    // After the reset the lists are null and not empty, which sets the state after logout apart
    // from a login without parts. The piece count still answers with 0.
    parts_.resetAttr();
    EXPECT_EQ(parts_.getPieceNumByID(131), 0);
    EXPECT_TRUE(parts_.getOrdnanceEquipedInfos().isNull());
    EXPECT_TRUE(parts_.getAllData().isNull());
    EXPECT_TRUE(parts_.getPieceInfos().isNull());
}

TEST_F(PartsProxyTest, AnUpdateOverItsLimitIsMergedInFullAndLogged) {
    struct Case {
        bool parts;
        int count;
        const char* line;
    };
    // The limits are 107 parts and 75 pieces: each kind is tried at its limit, where nothing is
    // logged, and one above it, where the line ends with the count.
    const Case cases[] = {{true, 108, "=======军械的数量有问题=======:108"},
                          {true, 107, nullptr},
                          {false, 76, "=======军械碎片的数量有问题=======:76"},
                          {false, 75, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        login(Value::list());
        Value update = Value::list();
        // The numbering from 1 makes every record a separate one; up to 108 still fits into the
        // single byte that idOf() fills.
        for (int i = 1; i <= c.count; ++i) update.push(c.parts ? part(i, 5, 1, 1) : piece(i, 1));
        // The capture starts after the login and ends with the case, so it holds only the lines of
        // this one update.
        testsupport::LogCapture log;
        if (c.parts) {
            parts_.updateOrdnanceInfos(update);
            EXPECT_EQ(parts_.getAllData().size(), static_cast<std::size_t>(c.count));
        } else {
            parts_.updatePieceInfos(update);
            EXPECT_EQ(parts_.getPieceNumByID(c.count), 1);
        }
        // Comparing the whole list also fails on a second error line, or on any error at or below
        // the limit.
        EXPECT_EQ(log.at(engine::LogLevel::Error),
                  c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    }
}

// Each request, its reply and its push in either order: nothing shows until
// both are in; then the toast and the events see the merged data.
TEST_F(PartsProxyTest, ARequestFinishesOnceItsReplyAndItsPushAreBothIn) {
    const Value worn = part(1, 4, 1, 1, 1);
    const Value stronger = part(1, 4, 1, 1, 1, 1);
    const Value remoulded = part(1, 4, 1, 1, 1, 0, 1);
    // Evolving keeps the id but raises the quality, so the row changes from 3101 to 4101. The
    // finish therefore has to find the part by its id.
    const Value evolved = part(1, 5, 1, 1, 1, 0, 4);
    // bare is the event without a payload: wearing announces it that way, while strengthening,
    // remoulding and evolving send the changed record along.
    const std::string whnum(PartsProxy::UPDATE_WHNUM), enable(PartsProxy::UPDATE_PARTSENABLE),
        whparts(PartsProxy::UPDATE_WHPARTS), whpiece(PartsProxy::UPDATE_WHPIECE),
        bare(PartsProxy::EQUIP_PARTS);
    struct Case {
        const char* what;
        // A function object, because the requests differ in their number and types of arguments.
        std::function<void(PartsProxy&)> request;
        int64_t command;
        Value partsPush, piecesPush;  // null: no such list in the push
        int toast;
        std::vector<std::string> events;  // besides the pieces push's own event
    };
    // The order of events is part of each expectation: a strengthen sends the part's own event
    // before the warehouse one and an evolve does it the other way round. The compound has both
    // lists in its push, a new part and the changed piles.
    const Case cases[] = {
        {"strengthen", [](PartsProxy& p) { p.ordnanceStrengthenReq(idOf(1), 2); }, 130107,
         Value::list({stronger}), Value(), 8226, {equipEvent(stronger), whparts}},
        {"remould", [](PartsProxy& p) { p.ordnanceRemouldReq(idOf(1), true); }, 130108,
         Value::list({remoulded}), Value(), 8227, {equipEvent(remoulded), whparts}},
        {"evolve", [](PartsProxy& p) { p.ordnanceEvolveReq(idOf(1)); }, 130109, Value::list({evolved}),
         Value(), 8228, {whparts, equipEvent(evolved)}},
        {"wear", [](PartsProxy& p) { p.ordnanceEquipedReq(idOf(2)); }, 130104,
         Value::list({part(2, 3, 1, 2, 1)}), Value(), 8223, {bare, whnum, enable, whparts}},
        {"part resolve", [](PartsProxy& p) { p.ordnanceResolveReq(Value::list({idOf(2)})); }, 130106,
         Value::list({Value::map({{"id", idOf(2)}, {"typeid", 0}})}), Value(), 8225, {whparts, whnum, enable}},
        {"compound", [](PartsProxy& p) { p.pieceCompoundReq(131); }, 130102, Value::list({part(3, 3, 4, 1)}),
         Value::list({piece(131, 0), piece(301, 1)}), 8221, {whnum, enable}},
        {"piece resolve", [](PartsProxy& p) { p.pieceResolveReq(2, Value::list({131})); }, 130103, Value(),
         Value::list({piece(131, 0)}), 8222, {}},
    };
    for (const bool replyFirst : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (replyFirst ? ", reply first" : ", push first"));
            // Fresh data for each of the fourteen runs, as the pushes change or remove the very
            // records the next case needs.
            login(Value::list({worn, part(2, 3, 1, 2)}), Value::list({piece(131, 2), piece(301, 1)}));
            c.request(parts_);
            EXPECT_EQ(sentCommands().back(), c.command);
            // Works like one message: the parts are merged first, then the pieces, and a null
            // entry leaves that list out.
            std::function<void()> push = [&] {
                if (!c.partsPush.isNull()) parts_.updateOrdnanceInfos(c.partsPush);
                if (!c.piecesPush.isNull()) parts_.updatePieceInfos(c.piecesPush);
            };
            // The reply says only that the request succeeded. The changed record comes with the
            // push, which is why the store has to wait for both.
            std::function<void()> reply = [&] { parts_.syncNetRecv(c.command, Value::map({{"rs", 0}})); };
            (replyFirst ? reply : push)();
            // Half of the exchange is in. A toast or a stale mark at this point would mean that
            // listeners read data from before the merge.
            EXPECT_TRUE(toasts().empty());
            EXPECT_EQ(staleMarks(), 0u);
            (replyFirst ? push : reply)();
            EXPECT_EQ(toasts(), std::vector<std::string>{text(c.toast)});
            // Only a piece resolve leaves the worn parts as they were.
            EXPECT_EQ(staleMarks(), c.command == 130103 ? 0u : 1u);
            // The pieces push sends its own event no matter what was requested, so it is filtered
            // out of a copy and only the events of the finish are compared.
            std::vector<std::string> events = journal;
            events.erase(std::remove(events.begin(), events.end(), whpiece), events.end());
            EXPECT_EQ(events, c.events);
            // A second push finishes nothing more.
            game.state.calls.clear();
            // The same data is merged once more. The request is already finished, so the push
            // counts as plain data and brings no second toast.
            push();
            EXPECT_TRUE(toasts().empty());
        }
    }
}

TEST_F(PartsProxyTest, APushOfOtherDataDoesNotFinishAReplyThatWaitsForItsPart) {
    login(Value::list({part(1, 4, 1, 1, 1), part(2, 4, 1, 2, 1)}), Value::list({piece(131, 2)}));
    parts_.ordnanceStrengthenReq(idOf(1), 0);
    // From here the strengthen waits for part 1. The reply comes first, so the pushes below are
    // examined as they arrive.
    parts_.onTriggerNet130107Resp(Value::map({{"rs", 0}}));
    // A reward's pieces, then another part: the strengthen still waits.
    parts_.updatePieceInfos(Value::list({piece(131, 5)}));
    // Part 9 is a part push, but not for the part that was strengthened. It is the id that has to
    // match, not just the kind of list.
    parts_.updateOrdnanceInfos(Value::list({part(9, 3, 2, 2)}));
    EXPECT_TRUE(toasts().empty());
    const Value stronger = part(1, 4, 1, 1, 1, 1);
    parts_.updateOrdnanceInfos(Value::list({stronger}));
    EXPECT_EQ(toasts(), std::vector<std::string>{text(8226)});
    // The other pushes may leave events of their own in the journal, so only the occurrences of
    // this one are counted.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), equipEvent(stronger)), 1);
}

TEST_F(PartsProxyTest, TwoQuickStrengthensAreEachFinishedByTheirOwnPush) {
    login(Value::list({part(1, 4, 1, 1, 1)}));
    parts_.ordnanceStrengthenReq(idOf(1), 0);
    parts_.ordnanceStrengthenReq(idOf(1), 0);
    // Both replies arrive before any push, so two requests for the same part wait at once.
    parts_.onTriggerNet130107Resp(Value::map({{"rs", 0}}));
    parts_.onTriggerNet130107Resp(Value::map({{"rs", 0}}));
    const Value level1 = part(1, 4, 1, 1, 1, 1), level2 = part(1, 4, 1, 1, 1, 2);
    // This push may finish only the first request. If it finished both, the toasts would still be
    // two, but the second event would show level 1 again; the comparison of the records at the end
    // tells the two apart.
    parts_.updateOrdnanceInfos(Value::list({level1}));
    parts_.updateOrdnanceInfos(Value::list({level2}));
    EXPECT_EQ(toasts(), (std::vector<std::string>{text(8226), text(8226)}));
    std::vector<std::string> shown;
    for (const std::string& entry : journal)
        if (entry.rfind(std::string(PartsProxy::EQUIP_PARTS), 0) == 0) shown.push_back(entry);
    EXPECT_EQ(shown, (std::vector<std::string>{equipEvent(level1), equipEvent(level2)}));
}

TEST_F(PartsProxyTest, ARefusedReplyFinishesAtOnceAndOnlyAStrengthenSaysSo) {
    login(Value::list({part(1, 4, 1, 1, 1)}));
    struct Case {
        int64_t command;
        std::vector<std::string> events;
    } cases[] = {{130107, {std::string(PartsProxy::STREN_FAILED)}}, {130108, {}}, {130104, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The push at the end of the previous case may have left events behind, so each case
        // starts with an empty journal.
        journal.clear();
        // A result other than 0 is a refusal. No request is sent beforehand, so the handling of
        // the reply alone is tested.
        parts_.syncNetRecv(c.command, Value::map({{"rs", -3}}));
        EXPECT_EQ(journal, c.events);
        // A push for a part after the refusal must not be taken for the missing half of the
        // refused request.
        parts_.updateOrdnanceInfos(Value::list({part(1, 4, 1, 1, 1, 1)}));
        EXPECT_TRUE(toasts().empty());
    }
}

TEST_F(PartsProxyTest, ATakeOffReplyMovesThePartToTheWarehouseAtOnce) {
    login(Value::list({part(1, 4, 1, 1, 1), part(2, 4, 1, 2, 1)}));
    parts_.ordnanceUnwieldReq(idOf(2));
    // The id goes out as the same eight bytes it came in with, not converted to a number.
    EXPECT_EQ(game.channel.sent.back()["obj"]["id"], idOf(2));
    // The reply names no part, so the store has to remember from the request which one to move.
    // Unlike the requests above, a take-off does not wait for a push.
    parts_.onTriggerNet130105Resp(Value::map({{"rs", 0}}));
    EXPECT_EQ(ids(parts_.getOrdnanceUnEquipInfos()), std::vector<int>{2});
    EXPECT_EQ(redDot(), 1);
    EXPECT_EQ(toasts(), std::vector<std::string>{text(8224)});
    // The part event comes without a payload, as with wearing, and UPDATE_WHPARTS is not among the
    // events.
    EXPECT_EQ(journal, (std::vector<std::string>{std::string(PartsProxy::EQUIP_PARTS),
                                                 std::string(PartsProxy::UPDATE_WHNUM),
                                                 std::string(PartsProxy::UPDATE_PARTSENABLE)}));
    EXPECT_EQ(staleMarks(), 1u);

    // A refused take-off changes nothing.
    parts_.ordnanceUnwieldReq(idOf(1));
    journal.clear();
    // The result is positive here and -3 in the test before, so neither sign may be taken for
    // success.
    parts_.onTriggerNet130105Resp(Value::map({{"rs", 5}}));
    // Part 1 still being worn shows that sending the request does not move the part in advance.
    EXPECT_EQ(ids(parts_.getOrdnanceEquipedInfos()), std::vector<int>{1});
    EXPECT_TRUE(journal.empty());
}

}  // namespace
