// The generals and equipment store: the role data replacing what is held,
// the change push (an item of typeid 0 removed, a general new to the player
// added), the six attributes of a position with its suit, the slot
// candidates' order, the reserve's rows and the souls' bonuses and reset.
#include "game/proxy/EquipProxy.h"

#include <gtest/gtest.h>

#include "FakeNeighbours.h"
#include "PlayerDataFixture.h"
#include "game/events/AppEvent.h"

namespace {

using engine::Value;
using game::AppEvent;

// An item id as the protocol carries it: eight bytes, least significant first.
Value idOf(int64_t id) {
    std::string bytes(8, '\0');
    bytes[0] = static_cast<char>(id);
    return Value(bytes);
}

Value item(int64_t id, int64_t typeId, int64_t position, int64_t attribute, int64_t quality = 1,
           int64_t level = 1) {
    return Value::map({{"id", idOf(id)},
                       {"typeid", typeId},
                       {"position", position},
                       {"upproperty", attribute},
                       {"quality", quality},
                       {"level", level},
                       {"type", 1},
                       {"exp", 0}});
}

Value general(int64_t id, int64_t position, int64_t level = 1, Value souls = Value::list()) {
    return Value::map({{"generalId", id},
                       {"generalLevel", level},
                       {"exp", 0},
                       {"command", 5},
                       {"position", position},
                       {"potential", 0},
                       {"generalSoul", souls}});
}

Value soul(int64_t id, int64_t level, int64_t spent) {
    return Value::map({{"id", id}, {"generallevel", level}, {"num", spent}});
}

class EquipProxyTest : public modulestest::PlayerDataFixture {
protected:
    EquipProxyTest() {
        add(engine::make<modulestest::FakeSoldier>(calls));
        listen({AppEvent::PROXY_UPDATE_All_EQUIPS, AppEvent::PROXY_UPDATE_ALL_HERO,
                AppEvent::PROXY_UPDATE_IMG_VIEW, AppEvent::PROXY_UPDATE_EQUIP_VIEW});
    }
    void login(Value items, Value generals) {
        equip.initSyncData(Value::map({{"rs", 0}, {"equipinfos", items}, {"generalinfo", generals}}));
        equip.afterInitSyncData();
    }
    std::vector<int64_t> ids(const Value& items) const {
        std::vector<int64_t> out;
        for (const Value& i : items.items()) out.push_back(static_cast<unsigned char>(i["id"].asText()[0]));
        return out;
    }

    std::vector<std::string> calls;
    game::EquipProxy& equip = add(engine::make<game::EquipProxy>());
};

TEST_F(EquipProxyTest, APositionsSixAttributesAreItsItemsItsSuitAndItsGeneral) {
    using Six = std::map<int, double>;
    const Six none{{12, 0}, {4, 0}, {6, 0}, {11, 0}, {5, 0}, {7, 0}};
    Value suit1 = Value::list();
    for (int part = 1; part <= 6; ++part)
        suit1.push(item(100 + part, 40 + part, 2, game::EquipProxy::ATTRIBUTES[part - 1]));
    Value mixed = suit1.clone();
    mixed.setAt(5, item(106, 56, 2, 7));
    struct Case {
        const char* what;
        Value items;
        Value generals;
        Six six;
    } cases[] = {
        {"a level-1 attack item led by general 7",
         Value::list({item(1, 11, 2, 12)}),
         Value::list({general(7, 2)}),
         {{12, 0.01}, {4, 0.1}, {6, 0}, {11, 0.1}, {5, 0}, {7, 0.1}}},
        {"no general: the items alone", Value::list({item(1, 11, 2, 12, 1, 13)}), Value::list(),
         {{12, 0.022}, {4, 0}, {6, 0}, {11, 0}, {5, 0}, {7, 0}}},
        {"a complete suit adds 0.3 to each",
         suit1,
         Value::list(),
         {{12, 0.31}, {4, 0.31}, {6, 0.31}, {11, 0.31}, {5, 0.31}, {7, 0.31}}},
        {"five of one suit and one of another: no bonus",
         mixed,
         Value::list(),
         {{12, 0.01}, {4, 0.01}, {6, 0.01}, {11, 0.01}, {5, 0.01}, {7, 0.01}}},
        {"two attack items: one counts",
         Value::list({item(1, 11, 2, 12), item(2, 21, 2, 12)}),
         Value::list(),
         {{12, 0.01}, {4, 0}, {6, 0}, {11, 0}, {5, 0}, {7, 0}}},
        {"worn on another position", Value::list({item(1, 11, 3, 12)}), Value::list(), none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        login(c.items, c.generals);
        const Six six = equip.onGetSixAttrByPos(2);
        ASSERT_EQ(six.size(), 6u);
        for (auto [attribute, value] : c.six) EXPECT_NEAR(six.at(attribute), value, 1e-12) << attribute;
    }
    login(mixed, Value::list());
    EXPECT_EQ(equip.getTaozhuang(2).toJson(), R"({"1":5,"2":1,"3":0,"max":5})");
    EXPECT_EQ(equip.getNameAndLvByPos(2), (std::pair<std::string, int64_t>{"无武将", 0}));
}

TEST_F(EquipProxyTest, SlotCandidatesComeWornNearestFirstThenByQualityAndLevel) {
    login(Value::list({item(1, 11, 0, 12, 1, 12), item(2, 21, 0, 12, 2, 1), item(3, 11, 6, 12, 1, 1),
                       item(4, 11, 1, 12, 1, 1), item(5, 11, 3, 12, 3, 20), item(6, 12, 0, 11),
                       item(7, 11, 2, 12, 5, 5)}),
          Value::list());
    // Position 2's own item stays out; a level of 12 never outranks a higher quality.
    EXPECT_EQ(ids(equip.getSoldierByAttr(12, 2)), (std::vector<int64_t>{4, 5, 3, 2, 1}));
    EXPECT_EQ(ids(equip.getSoldierByAttr(11, 2)), (std::vector<int64_t>{6}));
}

TEST_F(EquipProxyTest, ARoleDataReplacesTheHeldItemsAndGenerals) {
    login(Value::list({item(1, 11, 0, 12), item(2, 12, 1, 11)}), Value::list({general(1, 1)}));
    login(Value::list({item(2, 12, 1, 11)}), Value::list({general(2, 0)}));
    EXPECT_EQ(ids(equip.getWearEquips()), (std::vector<int64_t>{2}));
    EXPECT_TRUE(equip.getSoldierById(idOf(1)).isNull());
    EXPECT_EQ(equip.getSoldierById(idOf(2))["typeid"].asInt(), 12);
    EXPECT_TRUE(equip.getInfoById(1).isNull());
    // A refused role data keeps the items and forgets the generals.
    equip.initSyncData(Value::map({{"rs", 5}}));
    EXPECT_EQ(equip.getAllEquip().size(), 1u);
    EXPECT_EQ(equip.getGeneralinfo().size(), 0u);
    equip.resetAttr();
    EXPECT_TRUE(equip.getAllEquip().empty());
}

TEST_F(EquipProxyTest, TheChangePushRemovesStoresAndAddsNewGenerals) {
    login(Value::list({item(1, 11, 0, 12), item(2, 12, 0, 11, 3, 2), item(3, 71, 0, 0)}),
          Value::list({general(1, 1, 5)}));
    calls.clear();
    journal.clear();
    Value stored = item(2, 12, 0, 11, 3, 2);
    Value taken = item(3, 71, 0, 0);
    taken.set("type", 2);
    equip.updateAllEquips(Value::list({Value::map({{"id", idOf(1)}, {"typeid", 0}}),
                                       item(4, 13, 1, 4), taken, Value::map({{"id", idOf(99)}, {"typeid", 0}})}));
    EXPECT_EQ(ids(equip.getWearEquips()), (std::vector<int64_t>{4}));
    EXPECT_EQ(ids(equip.getEquipAllHome()), (std::vector<int64_t>{2, 3})) << "equipment before tickets";
    EXPECT_NEAR(equip.onGetSixAttrByPos(1).at(4), 0.01 + 0.05, 1e-12) << "recomputed, general 1's hit added";
    EXPECT_EQ(calls, (std::vector<std::string>{"Soldier.soldierMaxFightChange"}));

    equip.updateAllGenerals(Value::list({general(1, 1, 6), general(9, 0, 3)}));
    EXPECT_EQ(equip.getInfoById(1)["generalLevel"].asInt(), 6);
    EXPECT_EQ(equip.getInfoById(9)["generalLevel"].asInt(), 3) << "a general gained in play is kept";
    EXPECT_EQ(equip.getGeneralinfo().size(), 2u);
    ASSERT_EQ(journal.size(), 2u);
}

TEST_F(EquipProxyTest, TheReserveComesInRowsOfThreeByLevelThenId) {
    login(Value::list(), Value::list({general(3, 0, 5), general(8, 0, 5), general(2, 0, 9),
                                      general(4, 1, 20), general(6, 0, 1)}));
    const Value rows = equip.getGeneralInfoByStoreHouse();
    ASSERT_EQ(rows.size(), 2u);
    std::vector<int64_t> order;
    for (const Value& row : rows.items())
        for (const Value& g : row.items()) order.push_back(g["generalId"].asInt());
    EXPECT_EQ(order, (std::vector<int64_t>{2, 8, 3, 6}));
    EXPECT_EQ(rows[1].size(), 1u);
}

TEST_F(EquipProxyTest, SoulBonusesFollowThePotentialAndAResetZeroesTheSouls) {
    // General 1 (potential 19) and 21 (100); soul 3 raises hit (4), soul 1 life (11).
    login(Value::list(), Value::list({general(1, 2, 10, Value::list({soul(3, 3, 3), soul(1, 0, 0)})),
                                      general(21, 0, 10, Value::list({soul(1, 2, 2)}))}));
    ASSERT_NE(equip.getPlusById(1), nullptr);
    EXPECT_NEAR(equip.getPlusById(1)->at(4), 0.57, 1e-12);
    EXPECT_EQ(equip.getPlusById(1)->at(11), 0);
    EXPECT_NEAR(equip.getPlusById(21)->at(11), 2.0, 1e-12);
    EXPECT_EQ(equip.getPlusById(5), nullptr);

    equip.updateData(3, 1, Value(7), 1);
    EXPECT_EQ(equip.getInfoById(1)["generalSoul"].toJson(),
              R"([{"id":3,"generallevel":4,"num":4},{"id":1,"generallevel":0,"num":0}])");
    EXPECT_EQ(equip.getInfoById(1)["potential"].asInt(), 7);

    equip.setCurrentPos(2);
    EXPECT_EQ(equip.getCurrentPos(), 1);
    equip.syncNetRecv(290005, Value::map({{"rs", 3}}));
    EXPECT_EQ(equip.getInfoById(1)["generalSoul"][0]["generallevel"].asInt(), 4) << "refused";
    equip.syncNetRecv(290005, Value::map({{"rs", 0}}));
    EXPECT_EQ(equip.getInfoById(1)["generalSoul"].toJson(),
              R"([{"id":3,"generallevel":0,"num":0},{"id":1,"generallevel":0,"num":0}])");
    EXPECT_EQ(equip.getInfoById(1)["potential"].asInt(), 19);
    EXPECT_EQ(equip.getInfoById(21)["generalSoul"][0]["generallevel"].asInt(), 2);
    EXPECT_EQ(game.state.calls, (std::vector<std::string>{"showSysMessage 重置成功"}));
    equip.syncNetRecv(290004, Value::map({{"rs", 0}, {"num", 12}}));
    EXPECT_EQ(journal, (std::vector<std::string>{"proxy_update_equip_view", "proxy_update_img_view:12"}));
}

}  // namespace
