// The warehouse module: the item requests of the resource-buy popup on the
// wire, the success toasts of their replies, and the buffs read again on
// every opening.
#include "modules/warehouse/WarehouseModule.h"

#include <gtest/gtest.h>

#include "CityScreenFixture.h"
#include "engine/ui/ImageView.h"

namespace entrytest {
namespace {

using engine::Value;

struct WarehouseModuleTest : CityScreenFixture {
    // Call it only while the module is open, as the result of the lookup is used without a check.
    game::WarehouseView& view() {
        auto* module = dynamic_cast<game::WarehouseModule*>(state()->getModule("WarehouseModule"));
        return *module->getWarehouseView();
    }
    // Closes the screen through the module event, then lets time pass so that the close is done
    // before a test goes on.
    void closeWarehouse() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             Value::map({{"moduleName", "WarehouseModule"}}));
        step(0.5);
    }
    // Item 1 is the iron row. Its marker sits two levels down, inside the row's background image.
    bool ironMarked() {
        auto* list = dynamic_cast<engine::ListView*>(
            view().getWarehousePanel()->getChildByName("resourcesListView"));
        engine::Node* mark = list->getItem(1)->getChildByName("bgImg")->getChildByName("arrowImg");
        return mark->isVisible();
    }
};

TEST_F(WarehouseModuleTest, ItemRequestsGoOutAndTheirSuccessIsToasted) {
    start();
    login({buildingRecord(1, 1, 5)});
    openModule("WarehouseModule");
    // Type 0 goes out as 90001 with itemID renamed to typeId. Type 1 goes out as 100007 with the
    // id alone, so its price stays behind. Type 2 sends nothing.
    view().getWarehousePanel()->onItemReq(Value::map({{"type", 0}, {"itemID", 3011}, {"num", 1}}));
    view().getWarehousePanel()->onItemReq(Value::map({{"type", 1}, {"id", 7}, {"price", 50}}));
    view().getWarehousePanel()->onItemReq(Value::map({{"type", 2}, {"id", 8}}));
    EXPECT_EQ(sent(90001), (std::vector<std::string>{R"({"typeId":3011,"num":1})"}));
    EXPECT_EQ(sent(100007), (std::vector<std::string>{R"({"id":7})"}));
    // Counted by module rather than by command, so a request of type 2 that went out under some
    // other command of modules 9 or 10 would show up here too.
    std::size_t itemRequests = 0;
    for (const auto& [message, record] : gameServer.received())
        itemRequests += message.moduleId == 9 || message.moduleId == 10;
    EXPECT_EQ(itemRequests, 2u) << "a request of another type is dropped";

    struct Reply {
        uint32_t moduleId, cmdId;
        int rs;
        std::vector<std::string> toasts;
    };
    // Each command is answered once with success and once with a failure. Only rs 0 may raise the
    // toast, word 1011 for module 9 and word 1012 for module 10.
    for (const Reply& r : {Reply{9, 90001, 0, {word(1011)}}, Reply{9, 90001, -1, {}},
                           Reply{10, 100007, 0, {word(1012)}}, Reply{10, 100007, -3, {}}}) {
        // The sum is a distinct label for each case: 90001, 90000, 100007 and 100004.
        SCOPED_TRACE(r.cmdId + r.rs);
        toasts.clear();
        gameServer.push(r.moduleId, r.cmdId, Value::map({{"rs", r.rs}}));
        step(0.25);
        // Keeps only the two success words, so a failing case states that no success is announced
        // and leaves open whether another message appears.
        std::erase_if(toasts,
                      [](const std::string& t) { return t != word(1011) && t != word(1012); });
        EXPECT_EQ(toasts, r.toasts);
    }
}

TEST_F(WarehouseModuleTest, EveryOpeningReadsTheBuffsAgain) {
    start();
    // Attribute 58 is the iron row's yield. No buffs are passed, so the first opening has nothing
    // to mark.
    login({buildingRecord(1, 1, 5)}, {{58, 100}});
    openModule("WarehouseModule");
    EXPECT_FALSE(ironMarked());
    closeWarehouse();
    // An iron yield buff starts while the screen is closed.
    gameServer.push(
        9, 90003,
        Value::map({{"rs", 0},
                    {"itemBuffInfo", Value::list({Value::map({{"itemId", 3111},
                                                              {"type", 3},
                                                              {"powerId", 70},
                                                              {"value", 20},
                                                              {"remainTime", 600}})})}}));
    // The push has to be taken in before the screen opens again, since the marker is expected
    // right from the opening.
    step(0.25);
    openModule("WarehouseModule");
    // The view must not keep what it worked out at the first opening, when the iron row was
    // unmarked.
    EXPECT_TRUE(ironMarked());
}

}  // namespace
}  // namespace entrytest
