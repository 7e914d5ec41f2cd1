// The leaderboard window over the real store: the fighting-capacity board
// on every showing with a refresh only for old boards, the own row when not
// ranked, the medals of the first three, a tab drawn from the store, the
// answer redrawing the board shown, and no card asked for a negative id.
#include "modules/rank/RankModule.h"

#include <gtest/gtest.h>

#include "component/UIWatchPlayerInfo.h"

#include "CityScreenFixture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/manager/access/ChatAccess.h"
#include "modules/rank/panel/RankPanel.h"
#include "modules/rank/view/RankView.h"

namespace entrytest {
namespace {

using engine::Value;

// The value is an integer division by the rank: rank 1 has 1234567, rank 2 has 617283, rank 4 has
// 308641. Rows therefore fall in value as the rank number grows.
Value rankRow(int64_t type, int64_t rank, const std::string& name, const Value& id) {
    return Value::map({{"typeId", type}, {"rank", rank}, {"name", name}, {"level", 10 + rank},
                       {"rankValue", 1234567 / rank}, {"playerId", id}});
}

// Player ids travel as eight raw bytes, zeros included, so the string is built with a fixed
// length. The last byte is the highest: 255 there sets the sign bit and makes the id negative.
Value idOf(unsigned char low, unsigned char high = 0) {
    std::string bytes(8, '\0');
    bytes[0] = static_cast<char>(low);
    bytes[7] = static_cast<char>(high);
    return Value(bytes);
}

// Board 1 has four rows, three for the medals and one beyond them, plus the player's own standing.
// Board 4 has a single row whose id is negative and carries no own standing.
Value boards(int64_t ownRank) {
    Value rows = Value::list();
    for (int64_t r = 1; r <= 4; ++r) rows.push(rankRow(1, r, "p" + std::to_string(r), idOf(static_cast<unsigned char>(r))));
    return Value::list({Value::map({{"typeId", 1}, {"powerRankInfo", rows},
                                    {"myRank", Value::map({{"rank", ownRank}, {"level", 20}, {"rankValue", 2000}})}}),
                        Value::map({{"typeId", 4}, {"powerRankInfo", Value::list({rankRow(4, 1, "繁荣者", idOf(9, 255))})}})});
}

// Feeds the login record through the network channel, so the boards reach the window by way of the
// store, as they do in play.
struct RankModuleTest : CityScreenFixture {
    // The record goes out by hand because it needs "rankinfos" beside the actor. The short step
    // lets it be handled before the test goes on.
    void startWith(const Value& rankinfos) {
        start();
        game->netChannel().deliver(2, 20000, Value::map({{"actorInfo", actorRecord("赵云", {})},
                                                         {"rankinfos", rankinfos}}));
        step(0.25);
    }
    // Every link of the chain is dereferenced unchecked, so RankModule must have been opened
    // first.
    game::RankPanel& panel() {
        return *dynamic_cast<game::RankModule*>(state()->getModule("RankModule"))->getRankView()->getRankPanel();
    }
    // Hidden list items are skipped, so the size is the number of rows the player sees. The
    // pointers belong to the list; the tests call this again after a redraw instead of keeping
    // them.
    std::vector<engine::Widget*> rows() {
        std::vector<engine::Widget*> shown;
        for (const auto& item : panel().child<engine::ListView>("rankListView")->getItems())
            if (item->isVisible()) shown.push_back(item.get());
        return shown;
    }
    // A missing label and a hidden one both read "<hidden>", so a test can compare against one
    // value.
    static std::string text(engine::Widget* from, const char* path) {
        auto* label = framework::BasicPanel::child<engine::Text>(from, path);
        return label && label->isVisible() ? label->getString() : "<hidden>";
    }
};

// Own rank 0 means not ranked and shows as text instead of a number, while the own value is still
// shown, 2000 as "2.00K".
TEST_F(RankModuleTest, TheWindowShowsTheCapacityBoardAndAsksOnlyForOldBoards) {
    startWith(boards(0));
    forgetSent();
    openModule("RankModule");
    EXPECT_TRUE(sent(210000).empty()) << "the login's boards are fresh";
    EXPECT_EQ(panel().getShownType(), 1);
    EXPECT_EQ(panel().child<engine::Text>("myPanel/myRank")->getString(), "未上榜");
    EXPECT_EQ(panel().child<engine::Text>("myPanel/myValue")->getString(), "2.00K");
    const std::vector<engine::Widget*> shown = rows();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(text(shown[0], "topNameTxt"), "p1");
    EXPECT_EQ(text(shown[0], "valueTxt"), "1.23M");
    EXPECT_EQ(text(shown[1], "rankTxt"), "<hidden>") << "the second shows its medal";
    EXPECT_EQ(panel().child<engine::Text>("valueTitle")->getString(), "战力");
    // From the fourth row on, the rank is a number and the name stands in "nameTxt"; the first
    // three use "topNameTxt".
    EXPECT_EQ(text(shown[3], "rankTxt"), "4");
    EXPECT_EQ(text(shown[3], "nameTxt"), "p4");
    stage.render("RankPanel");

    // The window has to close first so that the second opening is a new showing. 301 s is just
    // past the 300 s during which stored boards count as fresh.
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT, Value::map({{"moduleName", "RankModule"}}));
    step(301);
    forgetSent();
    openModule("RankModule");
    EXPECT_EQ(sent(210000).size(), 1u) << "301 s after the login";
}

TEST_F(RankModuleTest, ATabDrawsItsBoardAndTheAnswerRedrawsTheBoardShown) {
    startWith(boards(3));
    openModule("RankModule");
    forgetSent();
    // Button numbers are not board types: the third button shows type 4.
    tap(panel().child("typeBtn3"));
    step(0.25);
    EXPECT_EQ(panel().getShownType(), 4);
    EXPECT_TRUE(sent(210000).empty()) << "a tab draws from the store";
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(text(rows()[0], "topNameTxt"), "繁荣者");
    // This row's id was built with 255 in its last byte, so the tap must stay without a request.
    tap(rows()[0]);
    EXPECT_TRUE(sent(140001).empty()) << "a negative id asks for no card";

    // The answer carries type 4 alone, the board on display, now with two rows and positive ids.
    // No tab is tapped, so the second row can only appear if the panel redraws itself on the
    // answer.
    game->netChannel().deliver(21, 210000, Value::map({{"rs", 0}, {"rankListInfo", Value::list({Value::map(
        {{"typeId", 4}, {"powerRankInfo", Value::list({rankRow(4, 1, "甲", idOf(5)), rankRow(4, 2, "乙", idOf(6))})}})})}}));
    step(0.25);
    EXPECT_EQ(rows().size(), 2u) << "the board shown is drawn again";
    EXPECT_EQ(panel().getShownType(), 4);
    tap(rows()[1]);
    EXPECT_EQ(sent(140001).size(), 1u) << "a player's card is asked for";
}

// No row is tapped here: the card answer alone has to open the card. Login brings no boards, so
// the card does not depend on a ranked row.
TEST_F(RankModuleTest, ACardAnswerShowsOnTheLeaderboardsCardWithTheRankingRow) {
    startWith(Value::list());
    openModule("RankModule");
    game->netChannel().deliver(
        14, 140001, Value::map({{"rs", 0}, {"info", Value::map({{"playerId", std::string(8, '\x05')}, {"name", "马超"}})}}));
    step(0.25);
    // On the leaderboard the shared player card shows its ranking row and leaves out the friend
    // button.
    component::UIWatchPlayerInfo* card = panel().getWatchPlayInfoPanel();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    EXPECT_TRUE(card->getChildByName("rankPanel")->isVisible());
    EXPECT_FALSE(card->getChildByName("friendBtn")->isVisible());
}

}  // namespace
}  // namespace entrytest
