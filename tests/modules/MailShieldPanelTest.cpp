// The mail block list over the mail window: the strip's button asks for the
// mail list (kind 0), its answer shows the dialog with the count out of 30
// and a row per player, a row's button unblocks that player by mail, and a
// chat block list never shows here.
#include "modules/mail/panel/MailShieldPanel.h"

#include <gtest/gtest.h>

#include "MailFixture.h"
#include "engine/ui/Text.h"
#include "game/proxy/ChatProxy.h"

namespace entrytest {
namespace {

using engine::Value;

struct MailShieldPanelTest : MailFixture {
    game::MailShieldPanel& dialog() {
        return *static_cast<game::MailShieldPanel*>(view().getPanel(game::MailShieldPanel::NAME));
    }
    static Value blocked(unsigned char low, const char* name, int64_t level) {
        return Value::map({{"playerId", std::string({static_cast<char>(low), 0, 0, 0, 0, 0, 0, 0})},
                           {"name", name},
                           {"iconId", 102},
                           {"level", level}});
    }
};

TEST_F(MailShieldPanelTest, TheStripAsksForTheMailListAndARowUnblocksByMail) {
    startWith(Value::list({mailRecord(1, 3, 0, 100)}));
    openMail();
    tap(strip().child("badBtn"));
    step(0.25);
    EXPECT_EQ(sent(140006), std::vector<std::string>{R"({"type":0})"});
    EXPECT_FALSE(dialog().isVisible()) << "shown when the list arrives";
    deliver(14, 140006, Value::map({{"rs", 0}, {"infos", Value::list({blocked(4, "马超", 18)})}}));
    ASSERT_TRUE(dialog().isVisible());
    EXPECT_EQ(dialog().child<engine::Text>("mainPanel/count")->getString(), "1/30");
    auto* list = dialog().child<engine::ListView>("mainPanel/ListView");
    engine::Widget* row = list->getItems().at(0).get();
    EXPECT_EQ(framework::BasicPanel::child<engine::Text>(row, "name")->getString(), "马超");
    EXPECT_EQ(framework::BasicPanel::child<engine::Text>(row, "lv")->getString(), "Lv.18");
    tap(framework::BasicPanel::child(row, "yichuBtn"));
    step(0.25);
    EXPECT_EQ(sent(140007), std::vector<std::string>{R"({"type":0,"playerId":"\u0004\u0000\u0000\u0000\u0000\u0000\u0000\u0000"})"});
    // The store asks the list again after a removal; its answer redraws.
    deliver(14, 140006, Value::map({{"rs", 0}, {"infos", Value::list()}}));
    EXPECT_EQ(dialog().child<engine::Text>("mainPanel/count")->getString(), "0/30");
}

TEST_F(MailShieldPanelTest, AChatBlockListDoesNotShowInTheMailWindow) {
    startWith(Value::list({mailRecord(1, 3, 0, 100)}));
    openMail();
    auto* chat = dynamic_cast<game::ChatProxy*>(game->getProxy("Chat"));
    ASSERT_NE(chat, nullptr);
    chat->onShieldPlayerListReq(1);
    deliver(14, 140006, Value::map({{"rs", 0}, {"infos", Value::list({blocked(4, "马超", 18)})}}));
    EXPECT_FALSE(dialog().isVisible());
}

}  // namespace
}  // namespace entrytest
