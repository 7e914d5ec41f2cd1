// The generals screen's module: each request its panels raise on the wire,
// the replies it answers (an upgrade's toast, and nothing for a refused
// one), and the screens it leaves for.
#include "modules/equip/EquipModule.h"

#include <gtest/gtest.h>

#include "EquipScreenFixture.h"
#include "modules/equip/event/EquipEvent.h"
#include "modules/equip/panel/EquipMainPanelNewPanel.h"

namespace entrytest {
namespace {

using engine::Value;
using game::EquipEvent;

struct EquipModuleTest : EquipScreenFixture {};

TEST_F(EquipModuleTest, EachRaisedRequestGoesOutAsItsCommand) {
    login(10, Value::list({item(7, 41, 0, 12)}), Value::list({general(1, 1)}));
    openEquip();
    struct Case {
        const char* event;
        Value record;
        uint32_t cmd;
        std::string sent;
    };
    const Case cases[] = {
        {EquipEvent::POS_EXCHANGE_REQ, Value::map({{"posione", 5}, {"positwo", 2}}), 130006,
         R"({"posione":5,"positwo":2})"},
        {EquipEvent::WEAR_EQUIP_REQ, Value::map({{"type", 2}, {"position", 3}}), 130002,
         R"({"type":2,"position":3})"},
        {EquipEvent::WEAR_EQUIP_REQ,
         Value::map({{"type", 1}, {"id", idOf(7)}, {"position", 1}, {"upproperty", 12}}), 130002,
         R"({"type":1,"id":)" + idOf(7).toJson() + R"(,"position":1,"upproperty":12})"},
        {EquipEvent::PUTOFF_EQUIP_REQ, Value::map({{"id", idOf(7)}}), 130003,
         R"({"id":)" + idOf(7).toJson() + "}"},
        {EquipEvent::UP_EQUIP_REQ, Value::map({{"id", idOf(7)}, {"useids", Value::list({idOf(8)})}}),
         130001, R"({"id":)" + idOf(7).toJson() + R"(,"useids":[)" + idOf(8).toJson() + "]}"},
        {EquipEvent::BIG_HOUSE_REQ, Value(), 130007, "{}"},
        {EquipEvent::EQUIP_SALE_REQ, Value(), 130005, "{}"},
        {EquipEvent::CHANGGE_HERO, Value::map({{"generalId", 4}, {"position", 2}}), 290001,
         R"({"generalId":4,"position":2})"},
        {EquipEvent::LV_UP_HERO, Value::map({{"id", 1}, {"useId", 3403}}), 290003,
         R"({"id":1,"useId":3403})"},
    };
    for (const Case& c : cases) gameServer.answer(c.cmd / 10000, c.cmd, Value::map({{"rs", 0}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        forgetSent();
        view().dispatchEvent(c.event, c.record);
        EXPECT_EQ(sent(c.cmd), std::vector<std::string>{c.sent});
    }
}

TEST_F(EquipModuleTest, OnlyASuccessfulUpgradeIsToasted) {
    login(10, Value::list(), Value::list());
    openEquip();
    const std::string success = word(game::EquipModule::UP_EQUIP_SUCCESS_TEXT);
    ASSERT_FALSE(success.empty());
    for (const int rs : {0, -1}) {
        SCOPED_TRACE(rs);
        toasts.clear();
        gameServer.push(13, 130001, Value::map({{"rs", rs}}));
        step(0.25);
        EXPECT_EQ(std::count(toasts.begin(), toasts.end(), success), rs == 0 ? 1 : 0);
    }
    // A hidden screen hears no reply.
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
         Value::map({{"moduleName", "EquipModule"}}));
    step(0.5);
    toasts.clear();
    gameServer.push(13, 130001, Value::map({{"rs", 0}}));
    step(0.25);
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), success), 0);
}

TEST_F(EquipModuleTest, TheJumpsCloseTheScreenAndOpenTheirs) {
    login(10, Value::list(), Value::list());
    struct Case {
        const char* event;
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {EquipEvent::GOTO_INSTANCE,
         {R"(close {"moduleName":"EquipModule"})", R"(close {"moduleName":"TeamModule"})",
          R"(open {"moduleName":"InstanceModule","extraMsg":2})"}},
        {EquipEvent::GOTO_LOTTERY_MODULE,
         {R"(close {"moduleName":"EquipModule"})", R"(open {"moduleName":"LotteryEquipModule"})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        openEquip();
        notes.clear();
        view().dispatchEvent(c.event, Value());
        step(0.25);
        EXPECT_EQ(notes, c.notes);
    }
}

TEST_F(EquipModuleTest, ATaskJumpLandsOnThePositionsAndThePushRedrawsTheShownPosition) {
    login(10, Value::list(), Value::list({general(1, 2)}));
    gameServer.answer(13, 130002, Value::map({{"rs", 0}}));
    openEquip("EquipMainPanel");
    EXPECT_NE(view().shownPanel(game::EquipView::ENTRY_PANEL), nullptr);
    EXPECT_EQ(view().shownPanel(game::EquipView::MAIN_PANEL), nullptr) << "the task's panel names none";

    auto& main = panel<game::EquipMainPanelNewPanel>();
    main.show(Value(2), game::EquipView::ENTRY_PANEL);
    step(0.1);
    view().dispatchEvent(EquipEvent::WEAR_EQUIP_REQ, Value::map({{"type", 2}, {"position", 2}}));
    ASSERT_EQ(sent(130002).size(), 1u);
    EXPECT_TRUE(main.getSlotItem(12).isNull()) << "the reply alone changes nothing";
    change(Value::list({item(5, 21, 2, 12)}));
    EXPECT_EQ(main.getSlotItem(12)["typeid"].asInt(), 21) << "the push redraws the shown position";
}

}  // namespace
}  // namespace entrytest
