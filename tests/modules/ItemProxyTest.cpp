// The bag: item lists applied, counts, tab lists, usability and the item requests.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PlayerDataFixture.h"
#include "game/events/AppEvent.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/RedPointProxy.h"

namespace {

using engine::Value;
using game::AppEvent;
using game::ItemProxy;

// Checks the bag kept by ItemProxy: how item lists change it, what it reports, and the sorted
// lists, red point and requests built on it. Items enter through role data (20000), spread over
// frames when long, through updateItemInfos or through the replies to a use; local corrections
// change counts without a report. The tab lists are read from the same bag and must follow each of
// these ways. The journal holds the raised events, and the game's channel the requests sent.
Value item(int64_t typeId, int64_t num) { return Value::map({{"typeid", typeId}, {"num", num}}); }

// Accepts both shapes the proxy returns: entries that wrap the bag's record in "serverData" next
// to the table row, and plain records.
std::vector<int64_t> typeIds(const Value& list) {
    std::vector<int64_t> ids;
    for (const Value& entry : list.items())
        ids.push_back(entry.has("serverData") ? entry["serverData"]["typeid"].asInt()
                                              : entry["typeid"].asInt());
    return ids;
}

// The red point proxy is added beside the bag because the dot of the bag is computed there. Only
// the item update is journalled by default; a test that needs other events adds them.
class ItemProxyTest : public modulestest::PlayerDataFixture {
protected:
    ItemProxyTest() { listen({AppEvent::PROXY_ITEMINFO_UPDATE}); }

    ItemProxy& items = add(engine::make<ItemProxy>());
    game::RedPointProxy& redPoints = add(engine::make<game::RedPointProxy>());
};

TEST_F(ItemProxyTest, ListsAreReportedAsAddedUpdatedAndRemoved) {
    items.syncNetRecv(20000,
                      Value::map({{"itemList", Value::list({item(4045, 2), item(3073, 1)})}}));
    // One list with all outcomes: 4045 is known and gets updated, 1034 is new, 3073 drops to 0 and
    // is removed. 9999 was never held, yet with a count of 0 it is reported as removed too.
    items.updateItemInfos(
        Value::list({item(4045, 5), item(9999, 0), item(3073, 0), item(1034, 1)}));
    // An empty list still raises a report, with three empty lists in it.
    items.updateItemInfos(Value::list());
    // Role data starts the bag over: 1034 is reported as added although it was held, and 4045
    // vanishes without being reported as removed.
    items.syncNetRecv(20000, Value::map({{"itemList", Value::list({item(1034, 3)})}}));
    EXPECT_EQ(
        journal,
        (std::vector<std::string>{
            R"(proxy_iteminfo_update:{"addItemIdList":[4045,3073],"updateItemIdList":[],"removeItemIdList":[]})",
            R"(proxy_iteminfo_update:{"addItemIdList":[1034],"updateItemIdList":[4045],"removeItemIdList":[9999,3073]})",
            R"(proxy_iteminfo_update:{"addItemIdList":[],"updateItemIdList":[],"removeItemIdList":[]})",
            R"(proxy_iteminfo_update:{"addItemIdList":[1034],"updateItemIdList":[],"removeItemIdList":[]})"}));
    EXPECT_EQ(items.getItemNum(), (std::map<int64_t, int64_t>{{1034, 3}}));
}

TEST_F(ItemProxyTest, AHundredThousandItemsOfTheRoleDataArriveAShareAFrameInTheOrderSent) {
    constexpr int COUNT = 100000;
    Value list = Value::list();
    std::vector<int64_t> sent;
    // Falling type ids, so that the order sent is not the bag's own order.
    for (int i = 0; i < COUNT; ++i) {
        // Type IDs fall from 100000 to 1 and the counts cycle from 1 to 7, so both a wrong order
        // and a count given to the wrong item can be noticed.
        list.push(item(COUNT - i, i % 7 + 1));
        sent.push_back(COUNT - i);
    }
    std::vector<std::vector<int64_t>> reports;
    // A listener of its own gathers the IDs as numbers. Each event appends one vector, so the size
    // of the outer vector is the number of reports.
    centre.addEventListener(Value("PROXY_EVENT"), Value(AppEvent::PROXY_ITEMINFO_UPDATE),
                            engine::Callback::lambda([&reports](const Value& lists) {
                                std::vector<int64_t>& added = reports.emplace_back();
                                for (const Value& id : lists["addItemIdList"].items())
                                    added.push_back(id.asInt());
                            }));
    items.syncNetRecv(20000, Value::map({{"itemList", list}}));
    // The first share is applied inside syncNetRecv itself, before any syncStep, so it is the
    // first entry of both series.
    std::vector<std::size_t> perFrame{items.getItemNum().size()};
    std::vector<std::size_t> reported{reports.size()};
    // The bound on the number of entries ends the loop, should the list stay pending for ever.
    while (items.syncPending() && perFrame.size() <= COUNT) {
        const std::size_t before = items.getItemNum().size();
        items.syncStep();
        perFrame.push_back(items.getItemNum().size() - before);
        reported.push_back(reports.size());
    }
    // The count has to be a multiple of the share size, since the comparison below expects full
    // shares throughout; a change to either number must keep that.
    constexpr std::size_t FRAMES = COUNT / ItemProxy::SYNC_ITEMS_PER_FRAME;
    EXPECT_EQ(perFrame, std::vector<std::size_t>(FRAMES, ItemProxy::SYNC_ITEMS_PER_FRAME));
    std::vector<std::size_t> once(FRAMES, 0);
    once.back() = 1;
    EXPECT_EQ(reported, once) << "one report, after the last share";
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0] == sent) << "every item reported added, in the order sent";
    EXPECT_EQ(items.getItemNumByType(COUNT), 1);
    // Type 1 was pushed last, at i = 99999; 99999 % 7 is 4, so its count is 5. Type 100000 was
    // pushed at i = 0 and has 1.
    EXPECT_EQ(items.getItemNumByType(1), (COUNT - 1) % 7 + 1);

    // A logout between shares drops the rest of the list unreported.
    items.syncNetRecv(20000, Value::map({{"itemList", list}}));
    // The first share is already in the bag here, so the reset has to clear that part as well as
    // drop the shares still waiting.
    items.resetAttr();
    EXPECT_FALSE(items.syncPending());
    EXPECT_TRUE(items.getItemNum().empty());
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ItemProxyTest, CountsAndLocalCorrections) {
    // Keeps a handle on the record, so that the test can see whether a later correction writes
    // into it or into a copy.
    const Value received = item(4045, 2);
    items.updateItemInfos(Value::list({received}));
    EXPECT_EQ(items.getItemNumByType(4045), 2);
    EXPECT_EQ(items.getItemNumByType(4012), 0);
    items.setItemNumByType(4045, 1);
    EXPECT_EQ(received["num"], Value(1)) << "the bag holds the received record itself";
    // Correcting a type that the bag lacks adds it, and the zero two steps below removes the other
    // one entirely.
    items.setItemNumByType(4012, 3);
    EXPECT_EQ(items.getItemNumByType(4012), 3);
    items.setItemNumByType(4045, 0);
    EXPECT_EQ(items.getItemNumByType(4045), 0);
    EXPECT_EQ(typeIds(items.getAllItemList()), (std::vector<int64_t>{4012}));
    EXPECT_EQ(journal.size(), 1u) << "corrections raise nothing";
}

TEST_F(ItemProxyTest, TabListsSortBySequenceAndLeaveOutMaterialsAndUnknownItems) {
    // sequence: 2048 1488, 3073 1224, 1034 1100, 4012 901, 4045 900, 4101 800; 2041 is a material.
    items.updateItemInfos(
        Value::list({item(4045, 1), item(2041, 9), item(4101, 1), item(3073, 1), item(777777, 1),
                     item(2048, 1), item(1034, 1), item(4012, 1)}));
    const Value all = items.getAllItemList();
    // Sorted by falling sequence. 4012 comes before 4045 by a single point, 901 against 900, which
    // neither type order nor arrival order explains.
    EXPECT_EQ(typeIds(all), (std::vector<int64_t>{2048, 3073, 1034, 4012, 4045, 4101}));
    EXPECT_EQ(all[0]["sequence"], Value(1488));
    EXPECT_EQ(typeIds(items.getItemByClassify(1)), (std::vector<int64_t>{3073, 1034, 4012, 4045}));
    EXPECT_EQ(typeIds(items.getItemByClassify(3)), (std::vector<int64_t>{2048}));
    // The material left out of the whole bag is still listed in its own tab, 4.
    EXPECT_EQ(typeIds(items.getItemByClassify(4)), (std::vector<int64_t>{2041}));
    // Tab entries carry the table row and the sequence besides the server's record; index 1 is
    // 1034, after 3073 with its higher sequence.
    const Value resources = items.getItemByClassify(1);
    EXPECT_EQ(resources[1]["excelInfo"]["name"], Value("1千银币"));
    EXPECT_EQ(resources[1]["sequence"], Value(1100));
    const Value tab = items.getItemByClassify(2);
    EXPECT_EQ(typeIds(tab), (std::vector<int64_t>{4101}));
    EXPECT_EQ(tab[0]["excelInfo"]["name"], Value("军团贡献令"));
    EXPECT_EQ(tab[0]["sequence"], Value(800));
}

TEST_F(ItemProxyTest, TabListsFollowEveryChangeOfTheBagAfterTheyWereBuilt) {
    // sequence: 2048 1488 (tab 3), 3073 1224 and 4012 901 (tab 1), 4101 800 (tab 2).
    const struct {
        const char* label;
        std::function<void(ItemProxy&)> change;
        std::vector<int64_t> wholeBag;
        std::vector<int64_t> tab1;
        std::vector<int64_t> nums;  // the whole bag's, in its order
    } cases[] = {
        {"an item list adds", [](ItemProxy& p) { p.updateItemInfos(Value::list({item(2048, 1)})); },
         {2048, 3073, 4101}, {3073}, {1, 2, 1}},
        {"an item list removes", [](ItemProxy& p) { p.updateItemInfos(Value::list({item(3073, 0)})); },
         {4101}, {}, {1}},
        {"an item list updates", [](ItemProxy& p) { p.updateItemInfos(Value::list({item(3073, 7)})); },
         {3073, 4101}, {3073}, {7, 1}},
        {"a local correction adds", [](ItemProxy& p) { p.setItemNumByType(4012, 3); },
         {3073, 4012, 4101}, {3073, 4012}, {2, 3, 1}},
        {"a local correction removes", [](ItemProxy& p) { p.setItemNumByType(4101, 0); },
         {3073}, {3073}, {2}},
        {"a role data replaces",
         [](ItemProxy& p) {
             p.syncNetRecv(20000, Value::map({{"itemList", Value::list({item(4012, 4)})}}));
         },
         {4012}, {4012}, {4}},
        {"a reset empties", [](ItemProxy& p) { p.resetAttr(); }, {}, {}, {}},
    };
    // The whole-bag list and tab 1 are built before the change on purpose: a list that is kept and
    // not renewed afterwards would show the old bag.
    for (const auto& c : cases) {
        items.resetAttr();
        items.updateItemInfos(Value::list({item(4101, 1), item(3073, 2)}));
        ASSERT_EQ(typeIds(items.getAllItemEntries()), (std::vector<int64_t>{3073, 4101})) << c.label;
        ASSERT_EQ(typeIds(items.getItemByClassify(1)), (std::vector<int64_t>{3073})) << c.label;
        // The base bag is 3073 twice and 4101 once. Adding 2048 thus puts it in front in the whole
        // bag by its sequence, while tab 1 stays as it was.
        c.change(items);
        const Value whole = items.getAllItemEntries();
        EXPECT_EQ(typeIds(whole), c.wholeBag) << c.label;
        EXPECT_EQ(typeIds(items.getItemByClassify(1)), c.tab1) << c.label;
        std::vector<int64_t> nums;
        // Counts are checked apart from the IDs because an update leaves the IDs unchanged: 3073
        // going from 2 to 7 would pass the comparisons above with a stale list.
        for (const Value& entry : whole.items()) nums.push_back(entry["serverData"]["num"].asInt());
        EXPECT_EQ(nums, c.nums) << c.label;
    }
    // The last case was the reset, so the bag is empty here.
    EXPECT_EQ(items.getAllItemEntries().size(), 0u);
    items.setItemNumByType(4101, 1);
    EXPECT_EQ(items.getAllItemEntries()[0]["excelInfo"]["name"], Value("军团贡献令"))
        << "a row's record serves again after the bag emptied";
}

TEST_F(ItemProxyTest, UsabilityAndBatchRules) {
    struct Case {
        int64_t typeId;
        bool usable;
    };
    // Being in the table does not make an item usable: 4045 has a row in tab 1 and is refused,
    // like the material and the unknown type.
    for (Case c : {Case{4045, false}, Case{2041, false}, Case{2048, true}, Case{4101, true},
                   Case{777777, false}})
        EXPECT_EQ(items.isCanUse(c.typeId), c.usable) << c.typeId;
    // Takes one of a few fixed numbers, not the type ID of an item, as the refused 1034 shows.
    for (int64_t type : {1, 2, 37}) EXPECT_TRUE(ItemProxy::isOthenCanBatch(type)) << type;
    for (int64_t type : {0, 3, 5, 1034}) EXPECT_FALSE(ItemProxy::isOthenCanBatch(type)) << type;

    // The bag's dot counts usable types, never materials or pieces.
    items.updateItemInfos(Value::list({item(4045, 3), item(2041, 8)}));
    EXPECT_EQ(redPoints.getRedPointInfos()[4].num, 0);
    // Seven usable items of two types give 2: the dot counts types, not pieces, and the two
    // unusable types still in the bag add nothing.
    items.updateItemInfos(Value::list({item(2048, 5), item(3073, 2)}));
    EXPECT_EQ(redPoints.getRedPointInfos()[4].num, 2);
}

TEST_F(ItemProxyTest, RowsOfTwoAndTheCurrentIndex) {
    // Pairs are taken in the given order without sorting, and an odd length leaves a last row of
    // one.
    const Value five = Value::list({1, 2, 3, 4, 5});
    EXPECT_EQ(ItemProxy::sortList(five).toJson(), "[[1,2],[3,4],[5]]");
    EXPECT_EQ(ItemProxy::sortList(Value::list()).toJson(), "[]");
    EXPECT_EQ(items.getCurIndex(), 0);
    items.setCurIndex(7);
    EXPECT_EQ(items.getCurIndex(), 7);
    // Called without an argument, the setter goes back to 0.
    items.setCurIndex();
    EXPECT_EQ(items.getCurIndex(), 0);
}

TEST_F(ItemProxyTest, RepliesToItemRequests) {
    // Adds the events of the replies to the journal, so that their order relative to the bag's own
    // update can be compared.
    listen({AppEvent::PROXY_BAG_ESPECIALUSE, AppEvent::PROXY_BAG_SURFACEGOODSUSE,
            AppEvent::PROXY_BAG_LEGIONCONTRIBUTE, AppEvent::PROXY_BAG_CHANGEPOINT,
            AppEvent::PROXY_BUYGOODS_UPDATE});
    items.updateItemInfos(Value::list({item(4045, 3)}));
    // Drops the report of filling the bag.
    journal.clear();
    items.syncNetRecv(90001, Value::map({{"rs", 5}, {"iteminfos", Value::list({item(4045, 0)})}}));
    EXPECT_EQ(items.getItemNumByType(4045), 3) << "a refused use changes nothing";
    items.syncNetRecv(90001, Value::map({{"rs", 0}, {"iteminfos", Value::list({item(4045, 2)})}}));
    EXPECT_EQ(items.getItemNumByType(4045), 2);
    items.syncNetRecv(90004, Value::map({{"rs", 7}, {"iteminfos", Value::list({item(4045, 1)})}}));
    EXPECT_EQ(items.getItemNumByType(4045), 1)
        << "the named use applies its list whatever its result";
    // These commands carry no items here; each must raise its own event once, with the reply as
    // its data.
    for (int64_t cmd : {90005, 90007, 80011, 100008})
        items.syncNetRecv(cmd, Value::map({{"rs", 0}}));
    // For 90004 the bag's update stands before the event of the use, so a listener of the latter
    // already finds the new count. The refused 90001 left no entry.
    EXPECT_EQ(
        journal,
        (std::vector<std::string>{
            R"(proxy_iteminfo_update:{"addItemIdList":[],"updateItemIdList":[4045],"removeItemIdList":[]})",
            R"(proxy_iteminfo_update:{"addItemIdList":[],"updateItemIdList":[4045],"removeItemIdList":[]})",
            // The bag's list gave the record its sequence.
            R"(proxy_bag_especialuse:{"rs":7,"iteminfos":[{"typeid":4045,"num":1,"sequence":900}]})",
            R"(proxy_bag_surfacegoodsuse:{"rs":0})", R"(proxy_bag_legioncontribute:{"rs":0})",
            R"(proxy_bag_changepoint:{"rs":0})", R"(proxy_buygoods_update:{"rs":0})"}));

    // The module ID of a request is its command divided by 10000: 90001 goes to 9, 80011 to 8 and
    // 100008 to 10.
    items.onTriggerNet90001Req(Value::map({{"typeId", 4045}, {"num", 1}}));
    items.onTriggerNet80011Req(Value::map());
    items.onTriggerNet100008Req(Value::map({{"id", 3}, {"num", 2}}));
    EXPECT_EQ(game.channel.sent[0].toJson(),
              R"({"moduleId":9,"cmdId":90001,"obj":{"typeId":4045,"num":1}})");
    EXPECT_EQ(game.channel.sent[1]["moduleId"], Value(8));
    EXPECT_EQ(game.channel.sent[2]["moduleId"], Value(10));

    // This command carries no list; it tells the player by a system message that the bag has
    // changed.
    items.syncNetRecv(30104, Value::map());
    EXPECT_EQ(game.state.calls,
              (std::vector<std::string>{"showSysMessage 物品发生变化，请查看背包！"}));
    items.resetAttr();
    EXPECT_TRUE(items.getItemNum().empty());
}

}  // namespace
