// The chat block list: asked for the chat kind on every show, the count out
// of 30 and a row per blocked player, unblocking that asks the list again and
// redraws it, and a mail block list that this dialog does not draw.
#include "modules/chat/panel/ShieldChatPanel.h"

#include "ChatFixture.h"

namespace entrytest {
namespace {

using engine::Value;
using game::ShieldChatPanel;

// Runs the block list dialog against a scripted server whose state is the `blocked` vector. The
// constructor starts the chat, registers the two answers and only then opens the screen, so both
// are in place before a test taps anything. Command 140006 answers with the list as it stands, and
// 140007 takes a player out of it, so the next 140006 is shorter. Tests read the dialog back
// through count() and names().
struct ShieldChatPanelTest : ChatFixture {
    ShieldChatPanelTest() {
        startChat();
        gameServer.answer(14, 140006, [this](const auto&, const Value& fields) {
            // The type of the request is sent back in the answer, which lets the dialog tell the
            // chat list (1) from the mail list (0). The lambda holds `this`, so it reads `blocked`
            // when it runs, not as it was at registration.
            return std::vector{gameServer.message(
                14, 140006, Value::map({{"rs", 0}, {"type", fields["type"]}, {"infos", Value::listOf(blocked)}}))};
        });
        gameServer.answer(14, 140007, [this](const auto&, const Value& fields) {
            // An id that is not in the list removes nothing, and the answer is a success all the
            // same.
            std::erase_if(blocked, [&](const Value& e) { return e["playerId"] == fields["playerId"]; });
            return std::vector{gameServer.message(14, 140007, Value::map({{"rs", 0}}))};
        });
        openChat();
    }
    ShieldChatPanel& dialog() { return *dynamic_cast<ShieldChatPanel*>(chatView().getPanel(ShieldChatPanel::NAME)); }
    std::vector<std::string> names() {
        std::vector<std::string> shown;
        for (const auto& row : dialog().child<engine::ListView>("Panel_16/ListView")->getItems()) {
            // A row that is still in the list but hidden does not count as drawn.
            if (!row->isVisible()) continue;
            auto* name = dynamic_cast<engine::Text*>(ShieldChatPanel::child(row.get(), "Image_26/nameTxt"));
            shown.push_back(name ? name->getString() : "?");
        }
        return shown;
    }
    std::string count() { return dialog().child<engine::Text>("Panel_16/Label_23")->getString(); }
    static Value entry(unsigned char id, const std::string& name) {
        return Value::map({{"playerId", idOf(id)}, {"name", name}, {"iconId", 101}});
    }
    std::vector<Value> blocked{entry(4, "吕布"), entry(5, "董卓")};
};

TEST_F(ShieldChatPanelTest, TheListIsAskedOnEveryShowAndUnblockingRedrawsIt) {
    forgetSent();
    tap(frame().child("stopBg/stopBtn"));
    EXPECT_EQ(sent(140006), std::vector<std::string>{R"({"type":1})"});
    step(0.5);
    EXPECT_EQ(count(), "2/30");
    EXPECT_EQ(names(), (std::vector<std::string>{"吕布", "董卓"}));
    for (const char* gone : {"吕布", "董卓"}) {
        SCOPED_TRACE(gone);
        auto* rows = dialog().child<engine::ListView>("Panel_16/ListView");
        // The front row is looked up anew in each round because the redraw moves the next player
        // up: the first tap removes 吕布, and 董卓 then stands in front. The count goes from 2 through
        // 1 to 0.
        tap(ShieldChatPanel::child(rows->getItems().front().get(), "Image_26/clearBtn"));
        step(0.5);
    }
    EXPECT_EQ(count(), "0/30");
    EXPECT_EQ(names(), std::vector<std::string>{});
}

TEST_F(ShieldChatPanelTest, AMailBlockListIsNotDrawnHere) {
    tap(frame().child("stopBg/stopBtn"));
    step(0.5);
    ASSERT_EQ(count(), "2/30");
    // Kind 0 asks for the mail list while the dialog is open. Its reply uses the same command as
    // the chat list, so only the type keeps it from being drawn over the two rows.
    chat().onShieldPlayerListReq(0);
    blocked.clear();
    step(0.5);
    EXPECT_EQ(count(), "2/30") << "the mail kind's empty list leaves the chat list";
    tap(dialog().child("Panel_16/Image_18/closeBtn"));
    step(0.5);
    EXPECT_FALSE(dialog().isVisible());
}

}  // namespace
}  // namespace entrytest
