// Resolving counsellors over the real stores: by quality, where the ticked
// qualities name every type of theirs and the returns count the free
// copies, and one copy from a card; the confirmation's request and the good
// reply that closes the pop-ups.
#include "modules/consigliere/panel/ConsigliereResolvePanel.h"

#include <gtest/gtest.h>

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"

#include "ConsigliereScreenFixture.h"
#include "game/proxy/ConsigliereProxy.h"
#include "modules/consigliere/ConsigliereModule.h"
#include "modules/consigliere/panel/ConsigliereInfoPanel.h"
#include "modules/consigliere/panel/ConsiglierePanel.h"
#include "modules/consigliere/panel/ConsigliereTipsPanel.h"
#include "modules/consigliere/view/ConsigliereView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::ConsigliereResolvePanel;

// Copies that can be resolved are num less fightnum: 3 held with 1 posted leave 2. A record whose
// two numbers are equal has nothing to give back.
Value counsellor(int64_t typeId, int64_t quality, int64_t num, int64_t fightnum = 0) {
    return Value::map({{"typeId", typeId}, {"quilty", quality}, {"num", num}, {"fightnum", fightnum}});
}

struct ConsigliereResolveTest : ConsigliereScreenFixture {
    void openWith(const Value& counsellors) {
        loginWith({{110, 30}}, "adviserinfo", counsellors);
        openModule("ConsigliereModule");
    }
    game::ConsigliereProxy& store() {
        return *dynamic_cast<game::ConsigliereProxy*>(state()->getProxy("Consigliere"));
    }
    // A press toggles the box, so calling this twice with one quality takes the tick away again.
    void tick(int quality) {
        press(panel<ConsigliereResolvePanel>(), "Panel_1/checkBox" + std::to_string(quality));
    }
    // The confirmation's rows as "name+count".
    std::vector<std::string> returns() {
        std::vector<std::string> rows;
        auto& tips = panel<game::ConsigliereTipsPanel>();
        for (const auto& item : tips.child<engine::ListView>("Panel_1/listView")->getItems()) {
            // The list can hold rows that are not on show; counting them would add returns the
            // player does not see.
            if (!item->isVisible()) continue;
            auto text = [&](const char* name) {
                auto* label = dynamic_cast<engine::Text*>(engine::findWidgetByPath(item.get(), name));
                return label ? label->getString() : "<none>";
            };
            rows.push_back(text("nameLab") + text("numLab"));
        }
        return rows;
    }
    // Reads the selection from the store, not from the panel, so it can be checked after each
    // tick, before anything is confirmed.
    std::vector<int64_t> removeIds() {
        std::vector<int64_t> ids;
        for (const Value& id : store().getRemoveId().items()) ids.push_back(id.asInt());
        return ids;
    }
};

// Two results come from the same ticks and follow different rules: the request names the held
// types of the ticked qualities, while the returns count just their free copies.
TEST_F(ConsigliereResolveTest, TheTickedQualitiesNameTheirTypesAndTheFreeCopiesMakeTheReturns) {
    // 101 three held, one posted; 102 all posted; 201 and 202 free; 501 is never resolved by quality.
    openWith(Value::list({counsellor(101, 1, 3, 1), counsellor(102, 1, 1, 1), counsellor(201, 2, 1),
                          counsellor(202, 2, 2), counsellor(405, 4, 1, 1), counsellor(501, 5, 1)}));
    press(panel<game::ConsiglierePanel>(), "bottomPanel/btn3");
    ASSERT_TRUE(panel<ConsigliereResolvePanel>().isVisible());
    tick(1);
    tick(2);
    tick(1);
    EXPECT_EQ(removeIds(), (std::vector<int64_t>{201, 202})) << "unticking 1 leaves quality 2";
    tick(4);
    EXPECT_EQ(removeIds(), (std::vector<int64_t>{201, 202, 405})) << "quality 5 stays out";
    // Quality 1 is ticked last, yet 101 and 102 lead the request below: its order follows the
    // types and not the ticking.
    tick(1);
    press(panel<ConsigliereResolvePanel>(), "Panel_1/confirmBtn");
    EXPECT_FALSE(panel<ConsigliereResolvePanel>().isVisible());
    ASSERT_TRUE(panel<game::ConsigliereTipsPanel>().isVisible());
    // 4024: 2 free copies of 101 at 50, 201 once and 202 twice at 100; 405 has none free.
    EXPECT_EQ(returns(), std::vector<std::string>{"军师令+400"});
    press(panel<game::ConsigliereTipsPanel>(), "Panel_1/confirmBtn");
    // 102 and 405 are named although their copies are all posted. The 0 in "type" marks resolving
    // by quality; a request from a card carries 1.
    EXPECT_EQ(sent(260003), std::vector<std::string>{R"({"typeids":[101,102,201,202,405],"type":0})"});
    EXPECT_TRUE(panel<game::ConsigliereTipsPanel>().isVisible()) << "open until the reply";

    // The pop-up has to outlast a refusal, so the reply's code is what closes it, not the press on
    // the button and not the mere arrival of an answer.
    game->netChannel().deliver(26, 260003, Value::map({{"rs", 3}}));
    step(0.25);
    EXPECT_TRUE(panel<game::ConsigliereTipsPanel>().isVisible()) << "a refusal keeps it";
    // Cleared after the refusal, so that the comparison below sees just the toast of the good
    // reply.
    toasts.clear();
    game->netChannel().deliver(26, 260003, Value::map({{"rs", 0}}));
    step(0.5);
    EXPECT_FALSE(panel<game::ConsigliereTipsPanel>().isVisible());
    EXPECT_EQ(toasts, std::vector<std::string>{panel<game::ConsiglierePanel>().getTextWord(
                          game::ConsiglierePanel::RESOLVED_TEXT)});
}

// Something free is held, 201, but its quality is never ticked. What counts is a free copy among
// the ticked qualities, not in the whole store.
TEST_F(ConsigliereResolveTest, NothingFreeToResolveIsSaidAndNothingIsSent) {
    openWith(Value::list({counsellor(102, 1, 2, 2), counsellor(201, 2, 1)}));
    press(panel<game::ConsiglierePanel>(), "bottomPanel/btn3");
    // The first round has no box ticked. The second ticks quality 1, whose one type, 102, has 2
    // held and 2 posted, so 0 are free. Both end in the same toast with the panel still open.
    for (bool tickFirst : {false, true}) {
        if (tickFirst) tick(1);
        toasts.clear();
        press(panel<ConsigliereResolvePanel>(), "Panel_1/confirmBtn");
        EXPECT_EQ(toasts, std::vector<std::string>{panel<ConsigliereResolvePanel>().getTextWord(
                              ConsigliereResolvePanel::NOTHING_TEXT)})
            << tickFirst;
        EXPECT_TRUE(panel<ConsigliereResolvePanel>().isVisible());
    }
    EXPECT_EQ(removeIds(), std::vector<int64_t>{102}) << "the posted type is named all the same";
    EXPECT_FALSE(panel<game::ConsigliereTipsPanel>().isVisible());
}

// Resolving from a card skips the quality panel and goes straight to the same confirmation, which
// then has to send another kind of request.
TEST_F(ConsigliereResolveTest, ACardResolvesOneCopyOfItsType) {
    openWith(Value::list({counsellor(101, 1, 1), counsellor(501, 5, 3, 1)}));
    // Item 1 is the row of 501, as the request at the end confirms; a change in the list's order
    // would open another card.
    tap(panel<game::ConsiglierePanel>().child<engine::ListView>("listView")->getItem(1));
    step(0.5);
    press(panel<game::ConsigliereInfoPanel>(), "Panel_1/btn2");
    EXPECT_FALSE(panel<game::ConsigliereInfoPanel>().isVisible());
    // One type can return several kinds of item, and each gets a row of its own.
    EXPECT_EQ(returns(), (std::vector<std::string>{"军师令+250", "加速5分钟+50"}));
    press(panel<game::ConsigliereTipsPanel>(), "Panel_1/confirmBtn");
    EXPECT_EQ(sent(260003), std::vector<std::string>{R"({"typeids":[501],"type":1})"});
}

}  // namespace
}  // namespace entrytest
