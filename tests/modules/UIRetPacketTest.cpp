// The red-packet card over the chat window: what the player got or that the
// packet was gone, the list of shares, the sender line kept for the same
// sender, and the scale-up and list slide replayed at every opening.
#include "component/UIRetPacket.h"

#include "ChatFixture.h"
#include "engine/ui/WidgetPath.h"

namespace entrytest {
namespace {

using engine::Value;

// The card belongs to the chat view, so the constructor starts the chat and opens it before a test
// can reach the card.
struct UIRetPacketTest : ChatFixture {
    UIRetPacketTest() {
        startChat();
        openChat();
    }
    // The activity store's opened packet, as it raises it.
    void opened(const std::string& sender, const Value& amount) {
        Value record = Value::map({{"rbrInfo", shares}, {"name", sender}});
        // When nothing was got, `showNum` is left out of the record altogether; the missing key,
        // not a 0, says that the packet was gone.
        if (!amount.isNull()) record.set("showNum", amount);
        send(game::AppEvent::PROXY_EVENT, game::AppEvent::PROXY_SHOW_REDPKGVIEW, record);
    }
    // The chat view owns the card and the same object is reached after each opening, so the sender
    // line can be compared between openings.
    component::UIRetPacket& card() { return *chatView().getRetPacket(); }
    std::string label(const std::string& path) {
        auto* text = dynamic_cast<engine::Text*>(card().getChildByName(path));
        return text ? text->getString() : "<none>";
    }
    // Each row's two labels are joined with a space, so the share of 30 reads "马超 30元宝".
    std::vector<std::string> rows() {
        std::vector<std::string> texts;
        auto* list = dynamic_cast<engine::ListView*>(card().getChildByName("mainPanel/img_parent/listview_info"));
        for (const auto& row : list->getItems()) {
            auto* name = dynamic_cast<engine::Text*>(engine::findWidgetByPath(row.get(), "lab_name"));
            auto* info = dynamic_cast<engine::Text*>(engine::findWidgetByPath(row.get(), "lab_info"));
            texts.push_back(name->getString() + " " + info->getString());
        }
        return texts;
    }
    // True only if every success image is visible; false means that at least one is hidden, not
    // that all are.
    bool successShown() {
        bool all = true;
        for (const char* path : component::UIRetPacket::SUCCESS_IMAGES) all = all && card().getChildByName(path)->isVisible();
        return all;
    }
    // The slide moves this parent of the list, so its y is what the last test follows.
    double holderY() { return card().getChildByName("mainPanel/img_parent")->getPositionY(); }

    // The same shares go into every packet, so the expected rows do not depend on the sender or on
    // the amount got.
    const Value shares = Value::list({Value::map({{"name", "马超"}, {"num", 30}}), Value::map({{"name", "赵云"}, {"num", 12}})});
};

TEST_F(UIRetPacketTest, TheCardTellsWhatThePlayerGotOrThatThePacketWasGone) {
    struct Case {
        const char* what;
        Value amount;
        std::string tips;
        bool success;
    } cases[] = {
        {"a share got", Value(12), "恭喜你抢到了12元宝", true},
        {"nothing got", Value(), "手慢了，红包已被抢光", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened("貂蝉", c.amount);
        step(0.5);
        EXPECT_TRUE(card().isVisible());
        EXPECT_EQ(label("mainPanel/lab_tips"), c.tips);
        EXPECT_EQ(successShown(), c.success);
        EXPECT_EQ(label("mainPanel/img_parent/lab_desc"), "领取详情");
        // The shares are listed in both cases, also for a player who came too late.
        EXPECT_EQ(rows(), (std::vector<std::string>{"马超 30元宝", "赵云 12元宝"}));
        if (c.success) stage.render("UIRetPacket");
    }
}

TEST_F(UIRetPacketTest, TheSenderLineIsRebuiltOnlyForAnotherSender) {
    opened("貂蝉", Value(12));
    step(0.5);
    // The node itself is remembered, since a rebuilt line could show the same text and only its
    // identity tells the two apart.
    engine::Node* first = card().getSenderLine();
    ASSERT_NE(first, nullptr);
    // The amount differs this time while the sender does not, so the line depends on the sender
    // alone.
    opened("貂蝉", Value());
    step(0.5);
    EXPECT_EQ(card().getSenderLine(), first) << "the same sender keeps its line";
    EXPECT_EQ(rows().size(), 2u) << "the list is filled again";
    opened("吕布", Value(5));
    step(0.5);
    EXPECT_NE(card().getSenderLine(), first);
}

TEST_F(UIRetPacketTest, EveryOpeningReplaysTheScaleUpAndTheListSlide) {
    // The second pass is the one that proves the replay: the first left the scale at 1 and the
    // list at rest, and both must start over.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        opened("貂蝉", Value(12));
        // Checked before any time passes: the opening itself sets the scale to 0.
        EXPECT_EQ(card().getContainer()->getScale(), 0);
        step(0.1);
        // After 0.12 seconds in all, the scale-up has ended and the slide has not. A much longer
        // step would find the list at rest and fail the check that it is still below.
        step(0.02);
        EXPECT_EQ(card().getContainer()->getScale(), 1);
        const double resting = card().getRestingY();
        // The lower bound is inclusive because the slide may have only just begun, with the holder
        // still the full SLIDE below its resting place.
        EXPECT_GE(holderY(), resting - component::UIRetPacket::SLIDE) << "dropped at the fill";
        EXPECT_LT(holderY(), resting) << "on its way up";
        step(0.5);
        EXPECT_NEAR(holderY(), resting, 1e-6) << "slid back up";
        // Closing the card makes the next pass a new opening instead of a refill of a visible
        // card.
        tap(card().getChildByName("mainPanel/btn_close"));
        step(0.2);
        EXPECT_FALSE(card().isVisible());
    }
}

}  // namespace
}  // namespace entrytest
