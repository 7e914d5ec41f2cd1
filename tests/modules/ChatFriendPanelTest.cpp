// The private tab's friend picker: the friends in the friend store's order
// with their levels, a chosen friend in the recipient box, and an empty list
// without friends.
#include "modules/chat/panel/ChatFriendPanel.h"

#include "ChatFixture.h"
#include "FakeNeighbours.h"

namespace entrytest {
namespace {

using engine::Value;
using game::ChatFriendPanel;

// Runs the friend picker of the private tab against a fake friend store. startWith puts the given
// friends behind the "Friend" proxy, starts the chat, opens it as a private chat and taps the
// button that shows the picker, so it has to run before picker() or rows() is used. The tests then
// read the rows back from the list widget and follow a tap into the recipient box.
struct ChatFriendPanelTest : ChatFixture {
    void startWith(Value friends) {
        // The lambda holds its own friends value, so it can still run after startWith has
        // returned.
        setup.proxies["Friend"] = [this, friends] {
            auto made = engine::make<modulestest::FakeFriend>(calls);
            made->friends = friends;
            return engine::RefPtr<framework::BasicProxy>(made);
        };
        startChat();
        // The data map names no player, so a recipient found later can only come from the picker.
        openChat(Value::map({{"type", "privateChat"}, {"data", Value::map()}}));
        tap(priv().child("sendPanel/FriendImg"));
        step(0.5);
    }
    ChatFriendPanel& picker() { return *dynamic_cast<ChatFriendPanel*>(chatView().getPanel(ChatFriendPanel::NAME)); }
    std::vector<engine::Widget*> rows() {
        std::vector<engine::Widget*> shown;
        // Hidden items are skipped, so only rows the player sees count as friends. The pointers do
        // not own the rows and last only as long as the list's items.
        for (const auto& row : picker().child<engine::ListView>("Panel_16/ListView")->getItems())
            if (row->isVisible()) shown.push_back(row.get());
        return shown;
    }
    // A row without the label gives "?", so a comparison fails instead of reading through null.
    static std::string name(engine::Widget* row) {
        auto* label = dynamic_cast<engine::Text*>(ChatFriendPanel::child(row, "Image_26/nameTxt"));
        return label ? label->getString() : "?";
    }
    std::vector<std::string> calls;
};

TEST_F(ChatFriendPanelTest, AChosenFriendFillsTheRecipientBox) {
    startWith(Value::list({Value::map({{"playerId", idOf(4)}, {"name", "吕布"}, {"level", 30}, {"iconId", 102}}),
                           Value::map({{"playerId", idOf(5)}, {"name", "貂蝉"}, {"level", 12}, {"iconId", 101}})}));
    ASSERT_TRUE(picker().isVisible());
    const std::vector<engine::Widget*> shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(name(shown[0]), "Lv.30 吕布");
    EXPECT_EQ(name(shown[1]), "Lv.12 貂蝉");
    // The second row is tapped on purpose: a picker that took the first friend whatever the row
    // would give idOf(4) here.
    tap(ChatFriendPanel::child(shown[1], "Image_26/clearBtn"));
    step(0.5);
    EXPECT_FALSE(picker().isVisible());
    EXPECT_EQ(priv().getRecipientName(), "貂蝉");
    EXPECT_EQ(priv().getRecipientId(), idOf(5));
}

TEST_F(ChatFriendPanelTest, WithoutFriendsTheListIsEmpty) {
    startWith(Value::list());
    ASSERT_TRUE(picker().isVisible());
    EXPECT_TRUE(rows().empty());
}

}  // namespace
}  // namespace entrytest
