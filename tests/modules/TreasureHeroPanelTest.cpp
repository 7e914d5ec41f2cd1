// The hero-card hunt on its real layout, hosted by a stand-in of the treasure
// screen's module that forwards the lottery store's updates and the role's
// changes: the hunt's walk from the idle view through the deal, a refresh,
// the shuffle and a card to its end; the prices asked for the cards and the
// start; the refresh limit; leaving with a hunt open; the locked tab.
#include "modules/treasure/panel/TreasureHeroPanel.h"

#include <gtest/gtest.h>

#include "CityScreenFixture.h"
#include "component/UIIcon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/proxy/LotteryProxy.h"
#include "modules/treasure/core/RichTextAnimation.h"

namespace entrytest {
namespace {

using engine::Value;
using game::TreasureHeroPanel;
namespace P = game::PlayerPowerDefine;

// Runs the hero-card tab inside a minimal view and module, with prepared server replies in place
// of a server. A test describes the hunt as a Hunt record, logs in through enter(), taps cards or
// buttons, and then compares the requests sent, the panel's current type and its labels. A reply
// has to be registered with serve() before the tap that asks for it. Reading huntRequests() also
// empties the log, so tests call it once after entering to drop the entry traffic.
class TreasureHeroView : public framework::BasicView {
public:
    explicit TreasureHeroView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "TreasureHeroView") {}

protected:
    void registerPanels() override { registerPanel<TreasureHeroPanel>(); }
};

// What the treasure screen's module does for the hero tab: store updates and
// role changes reach the tab while it shows.
class TreasureHeroHost : public framework::BasicModule {
public:
    explicit TreasureHeroHost(const std::string& state) : BasicModule(state, "TreasureModule") {
        moduleLevel = game::ModuleLevel::FREE_LEVEL;
        uiLayerName = std::string(game::ModuleLayer::UI_3_LAYER);
    }
    // The base class is initialised first, then the view is set, then the listeners are added.
    // Both listeners go through panel(), which reads the view, so the view has to exist before an
    // update can arrive.
    void initModule() override {
        BasicModule::initModule();
        setView(framework::BasicView::create<TreasureHeroView>(
            engine::RefPtr<engine::Node>(getRootNode())));
        addProxyEventListener(std::string(game::GameProxys::Lottery),
                              std::string(game::AppEvent::PROXY_HEROLOTTERY_UPDATE),
                              engine::Callback::bind(this, [this] {
                                  if (panel().isVisible()) panel().onHeroLotteryUpdate();
                              }));
        // Role changes are passed on without a visibility check, unlike the lottery updates above,
        // which a hidden tab does not receive.
        addProxyEventListener(
            std::string(game::GameProxys::Role),
            std::string(game::AppEvent::PROXY_UPDATE_ROLE_INFO),
            engine::Callback::bind(this, [this] { panel().onUpdateRoleInfoOpenFun(); }));
    }
    // The cast is unchecked and the result is dereferenced at once. It relies on the view being
    // set and on registerPanels having registered this panel type under NAME.
    TreasureHeroPanel& panel() {
        return *static_cast<TreasureHeroPanel*>(getView()->getPanel(TreasureHeroPanel::NAME));
    }
};

// The nine ids are all different, so the id on a single card is enough to tell which set was
// dealt. The last one, 4043, is also the item that enter() puts in the bag as the hunt token.
constexpr int64_t CARDS[] = {2048, 3073, 4045, 4012, 1034, 2041, 4101, 3131, 4043};

Value reward(int64_t typeId, int64_t num = 1) {
    return Value::map({{"power", 401}, {"typeid", typeId}, {"num", num}});
}

// The set is the same ring of ids started at another place, while the count depends on the
// position alone. With shift 4 the first card is CARDS[4] = 1034 with count 1, and the sixth wraps
// round to CARDS[(5 + 4) % 9] = CARDS[0] = 2048 with count 6.
Value nineCards(int64_t shift = 0) {
    Value cards = Value::list();
    for (int i = 0; i < 9; ++i) cards.push(reward(CARDS[(i + shift) % 9], i + 1));
    return cards;
}

// The defaults describe a hunt in progress with time left and no card open, so a test sets just
// the fields it is about. Use closedHunt() for the state between hunts.
struct Hunt {
    int64_t status = 1;
    int64_t lasttime = 300;
    int64_t opentimes = 1;
    int64_t lotterytimes = 0;
    int64_t refreshtimes = 0;
    // Counted from 0, while the panel's card positions and the index in request 150007 count from
    // 1. Card 3 therefore appears here as 2.
    std::vector<int64_t> indexes;
    int64_t shift = 0;  // which set of nine cards is dealt

    // The opened indexes and the found rewards are filled in step, so entry n of one belongs to
    // entry n of the other. A found reward has the same id as the candidate at that index but
    // always count 7: with shift 4, index 2 gives CARDS[6] = 4101 with count 7, where the
    // candidate has count 3.
    Value record() const {
        Value opened = Value::list(), found = Value::list();
        for (int64_t i : indexes) {
            opened.push(i);
            found.push(reward(CARDS[(i + shift) % 9], 7));
        }
        return Value::map({{"status", status},
                           {"lasttime", lasttime},
                           {"opentimes", opentimes},
                           {"lotterytimes", lotterytimes},
                           {"refreshtimes", refreshtimes},
                           {"indexes", opened},
                           {"rewards", found},
                           {"candidates", nineCards(shift)}});
    }
};

// Status and remaining time are both zero, so no countdown runs and showing the tab asks the
// server for the state. With opentimes 0 the next start is free; a higher value makes it cost a
// token or gold.
Hunt closedHunt(int64_t opentimes = 0) {
    Hunt h;
    h.status = 0;
    h.lasttime = 0;
    h.opentimes = opentimes;
    return h;
}

// This order also decides the order of the strings from huntRequests(), which go by command and
// not by the time they were sent.
constexpr uint32_t HUNT_COMMANDS[] = {150004, 150005, 150006, 150007, 150008};

struct TreasureHeroPanelTest : CityScreenFixture {
    TreasureHeroPanelTest() {
        setup.modules["TreasureModule"] = [](const std::string& state) {
            return engine::RefPtr<framework::BasicModule>(engine::make<TreasureHeroHost>(state));
        };
    }
    // Logs in and shows the tab; the server answers the first 150004 with `first`.
    TreasureHeroPanel& enter(const Hunt& first, int64_t level = 20, int64_t gold = 1000,
                             int64_t tokens = 0) {
        start();
        // The token count goes both into the item list here and into the itemCount of the reply
        // below, so that the bag and the lottery record agree.
        Value items = Value::list({Value::map({{"typeid", 4043}, {"num", tokens}})});
        game->netChannel().deliver(
            2, 20000,
            Value::map({{"actorInfo",
                         actorRecord("赵云", {{P::POWER_level, level}, {P::POWER_gold, gold}})},
                        {"buildingInfos", buildingList({buildingRecord(1, 1, 20)})},
                        {"itemList", items}}));
        step(0.25);
        // Registered before the panel is shown, because show() sends 150004 when no countdown is
        // running.
        serve(150004, first, tokens);
        openModule("TreasureModule");
        panel().show();
        step(0.5);
        return panel();
    }
    // Looked up again on every call, so it follows the module after a test closes and reopens it.
    // It needs the module to exist: the cast result is not checked.
    TreasureHeroHost& host() {
        return *dynamic_cast<TreasureHeroHost*>(state()->getModule("TreasureModule"));
    }
    TreasureHeroPanel& panel() { return host().panel(); }
    game::LotteryProxy& lottery() {
        return *dynamic_cast<game::LotteryProxy*>(game->getProxy("Lottery"));
    }
    void serve(uint32_t cmd, const Hunt& hunt, int64_t tokens = 0) {
        gameServer.answer(
            15, cmd,
            Value::map({{"rs", 0},
                        {"itemCount", tokens},
                        {"info", hunt.record()},
                        {"histories", Value::list({Value::map(
                                          {{"name", "关羽"}, {"reward", reward(4043, 2)}})})}}));
    }
    // The hunt requests sent since the last call, as "<command> <record>".
    std::vector<std::string> huntRequests() {
        // Requests are collected command by command, so a test expecting several would see them
        // grouped by number. Clearing at the end is what makes the next call start from an empty
        // log.
        std::vector<std::string> out;
        for (uint32_t cmd : HUNT_COMMANDS)
            for (const std::string& record : sent(cmd))
                out.push_back(std::to_string(cmd) + " " + record);
        forgetSent();
        return out;
    }
    // The position runs from 1 to 9, like the index sent to the server.
    void tapCard(int position) {
        tap(panel().getCard(position));
        step(0.5);
    }
    // Two seconds pass before the caller looks at the result. Tests that check a box quoting the
    // remaining time tap the widget directly and step 0.1 instead.
    void tapButton(const char* name) {
        tap(panel().child(std::string("downPanel/") + name));
        step(2);
    }
    // A missing text gives a visible marker, so the comparison fails with a message instead of
    // crashing on a null pointer.
    std::string label(const std::string& path) {
        auto* text = panel().child<engine::Text>(path);
        return text ? text->getString() : "<none>";
    }
    // Hides the fixture's function of the same name and adds arguments to it. Without arguments
    // the text comes back unformatted; a format that fails gives an empty string.
    static std::string word(int id, std::vector<Value> args = {}) {
        const std::string format = CityScreenFixture::word(id);
        return args.empty() ? format : framework::formatPrintf(format, args).value_or("");
    }
    // False both when the module is gone and when it exists but is hidden, so it does not tell the
    // two apart.
    bool moduleShown() {
        framework::BasicModule* module = state()->getModule("TreasureModule");
        return module && module->isModuleVisible();
    }
};

TEST_F(TreasureHeroPanelTest,
       AHuntGoesFromTheIdleViewThroughTheDealRefreshShuffleAndACardToItsEnd) {
    TreasureHeroPanel& hero = enter(closedHunt());
    EXPECT_EQ(huntRequests(), std::vector<std::string>{"150004 {}"})
        << "a show with no countdown asks the state";
    EXPECT_EQ(hero.getCurType(), TreasureHeroPanel::IDLE);
    EXPECT_EQ(label("downPanel/tipTxt"), word(1849)) << "the first hunt is free";
    ASSERT_TRUE(hero.getRichText()) << "the idle view shows the hero history";
    EXPECT_EQ(hero.getRichText()->lineCount(), 1u);

    // Each state is copied from the one before, so the replies form one consistent hunt: the
    // opened card still belongs to the set dealt by the refresh, with shift 4 and one refresh
    // used.
    Hunt dealt;
    Hunt refreshed = dealt;
    refreshed.refreshtimes = 1;
    refreshed.shift = 4;
    Hunt opened = refreshed;
    opened.lotterytimes = 1;
    opened.indexes = {2};
    // One move of the walk. When serves is empty no reply is registered and the reply field is
    // ignored, which suits the shuffle: it changes the view without asking the server.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::optional<uint32_t> serves;
        Hunt reply;
        std::vector<std::string> sent;
        int view;
        std::string tip;
    };
    // The steps share one running panel and each begins where the last one stopped, so they cannot
    // be reordered or run alone.
    const Step steps[] = {
        {"start",
         [&] { tapButton("middleBtn"); },
         150005,
         dealt,
         {"150005 {}"},
         TreasureHeroPanel::PREVIEW,
         ""},
        {"refresh",
         [&] { tapButton("rightBtn"); },
         150006,
         refreshed,
         {"150006 {}"},
         TreasureHeroPanel::PREVIEW,
         ""},
        {"shuffle",
         [&] { tapButton("leftBtn"); },
         std::nullopt,
         {},
         {},
         TreasureHeroPanel::PICKING,
         word(1844)},
        {"the first card, free",
         [&] { tapCard(3); },
         150007,
         opened,
         {"150007 {\"index\":3}"},
         TreasureHeroPanel::PICKING,
         word(1837, {Value(1), Value(5)})},
        {"ending with time left, confirmed",
         [&] {
             tap(hero.child("downPanel/middleBtn"));
             step(0.1);
             // The expected text reads the remaining time at this moment, so hardly any time may
             // pass between the box opening and this check.
             EXPECT_EQ(boxText(), word(1847, {Value(lottery().getHeroRemainTime())}));
             tapBox("okBtn");
             step(2);
         },
         150008,
         closedHunt(1),
         {"150008 {}"},
         TreasureHeroPanel::IDLE,
         word(1846, {Value(1), Value(28)})},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Must come before the action, since the request goes out during it.
        if (s.serves) serve(*s.serves, s.reply);
        s.act();
        EXPECT_EQ(huntRequests(), s.sent);
        EXPECT_EQ(hero.getCurType(), s.view);
        // The preview steps leave their tip empty as a filler, so the tip is compared in the other
        // two views alone.
        if (s.view == TreasureHeroPanel::PICKING || s.view == TreasureHeroPanel::IDLE) {
            EXPECT_EQ(label("downPanel/tipTxt"), s.tip);
        }
        if (std::string_view(s.what) == "the first card, free") {
            EXPECT_TRUE(hero.getOpenCard(3)->isVisible()) << "the card turned over";
            EXPECT_FALSE(hero.getCard(3)->isVisible());
            // Card 3 is index 2, and the refreshed set is shifted by 4, so the id is CARDS[6] =
            // 4101.
            EXPECT_EQ(hero.getCardIcon(3)->_data["typeid"].asInt(), CARDS[(2 + 4) % 9])
                << "showing what it held";
        }
        if (std::string_view(s.what) == "refresh") {
            // One refresh of four is used, which leaves 3.
            EXPECT_EQ(label("downPanel/rightTipTxt"), word(1845, {Value(3)}));
            ASSERT_TRUE(hero.getCardIcon(1));
            EXPECT_EQ(hero.getCardIcon(1)->_data["typeid"].asInt(), CARDS[4])
                << "the new set's first card";
            EXPECT_TRUE(hero.getOpenCard(1)->isVisible());
            stage.render("TreasureHeroPanel");
        }
    }
    EXPECT_FALSE(hero.getOpenCard(3)->isVisible()) << "the idle view lays every card face down";
}

TEST_F(TreasureHeroPanelTest, TheFirstCardIsFreeAndTheNextAskTheirRisingPricesUntilTheSixth) {
    // With n cards open, from one to four, the box names card n + 1, the factor 2^n and the price
    // 28 * 2^n. For n = 3 that is card 4, factor 8 and 224 gold. With none open the card is free,
    // and with five open a toast appears in place of a box.
    struct Case {
        int64_t opened;  // cards open before the tap, from position 9 down
        int card;        // the card tapped, still face down
        std::string box;
        std::string toast;
    } cases[] = {
        {0, 1, "", ""},
        {1, 2, word(1836, {Value(2), Value(2), Value(56)}), ""},
        {2, 3, word(1836, {Value(3), Value(4), Value(112)}), ""},
        {3, 4, word(1836, {Value(4), Value(8), Value(224)}), ""},
        {4, 5, word(1836, {Value(5), Value(16), Value(448)}), ""},
        {5, 1, "", word(1848)},
    };
    Hunt picking;
    TreasureHeroPanel& hero = enter(picking);
    // A hunt without open cards starts in the preview, so it is shuffled once before any card can
    // be picked.
    tapButton("leftBtn");
    huntRequests();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        Hunt state = picking;
        state.lotterytimes = c.opened;
        // Opening from index 8 downwards keeps the tapped card closed. With four open the indexes
        // are 8, 7, 6 and 5, that is positions 9 to 6, and card 5 is still face down.
        for (int64_t i = 0; i < c.opened; ++i) state.indexes.push_back(8 - i);
        // Pushed without a request, to set the number of open cards directly for this row.
        game->netChannel().deliver(15, 150004, Value::map({{"rs", 0}, {"info", state.record()}}));
        step(0.5);
        // The reply repeats the state just delivered, so a confirmed card does not raise the
        // count; the next row sets its own.
        serve(150007, state);
        toasts.clear();
        tapCard(c.card);
        EXPECT_EQ(boxText(), c.box);
        EXPECT_EQ(toasts,
                  c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
        const std::vector<std::string> opening = {"150007 {\"index\":" + std::to_string(c.card) +
                                                  "}"};
        // No box has two meanings here: the free first card is requested at once, while the sixth
        // is turned down and sends nothing.
        if (c.box.empty()) {
            EXPECT_EQ(huntRequests(), c.opened == 0 ? opening : std::vector<std::string>{});
        } else {
            EXPECT_TRUE(huntRequests().empty()) << "nothing before the player agrees";
            // The default 1000 gold covers even the dearest row, which asks 448.
            tapBox("okBtn");
            step(0.5);
            EXPECT_EQ(huntRequests(), opening) << "confirmed, with the gold for it";
        }
        EXPECT_EQ(hero.getCurType(), TreasureHeroPanel::PICKING);
    }
}

TEST_F(TreasureHeroPanelTest, AStartIsFreeOnTheFirstHuntOrWithATokenAndElseAsksItsGold) {
    // Either reason for a free start is enough alone: no hunt opened yet, or one token in the bag.
    // With three hunts behind and no token, the box asks 28 gold.
    struct Case {
        int64_t opentimes;
        int64_t tokens;
        std::string box;
    } cases[] = {
        {0, 0, ""},
        {3, 1, ""},
        {3, 0, word(1817, {Value(28)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.opentimes) + " hunts, tokens " + std::to_string(c.tokens));
        enter(closedHunt(c.opentimes), 20, 1000, c.tokens);
        huntRequests();
        tapButton("middleBtn");
        EXPECT_EQ(boxText(), c.box);
        if (!c.box.empty()) {
            EXPECT_TRUE(huntRequests().empty()) << "nothing before the player agrees";
            tapBox("okBtn");
            step(0.5);
        }
        EXPECT_EQ(huntRequests(), std::vector<std::string>{"150005 {}"});
        // Every row logs in anew with other counts, so the game is ended and the setup's proxies
        // are emptied first.
        endGame();
        setup.proxies.clear();
    }
}

TEST_F(TreasureHeroPanelTest, AfterTheFourthRefreshTheRefreshIsDisabled) {
    // The two sides of the limit: after the third refresh one is left and the button works, after
    // the fourth none is left and it is disabled.
    for (int64_t used : {3, 4}) {
        SCOPED_TRACE(used);
        Hunt before;
        before.refreshtimes = used - 1;
        // One hunt has been opened already, so the token is what lets the start go through without
        // a gold box.
        enter(closedHunt(1), 20, 1000, 1);
        serve(150005, before);
        tapButton("middleBtn");
        Hunt after = before;
        after.refreshtimes = used;
        // Replaces nothing used earlier: the start was answered by 150005, and this reply raises
        // the refresh count from used - 1 to used.
        serve(150006, after);
        tapButton("rightBtn");
        TreasureHeroPanel& hero = panel();
        EXPECT_EQ(hero.getCurType(), TreasureHeroPanel::PREVIEW);
        EXPECT_EQ(label("downPanel/rightTipTxt"), word(1845, {Value(4 - used)}));
        EXPECT_EQ(hero.child<engine::Button>("downPanel/rightBtn")->isEnabled(), used < 4);
        endGame();
        setup.proxies.clear();
    }
}

TEST_F(TreasureHeroPanelTest, ClosingWithTimeLeftAsksWhetherToKeepTheHunt) {
    // In this box okBtn keeps the hunt and cancelBtn ends it. With five cards open nothing is left
    // to keep, so no box comes and the end request goes out directly.
    struct Case {
        const char* what;
        int64_t opened;
        const char* button;  // of the box; none when nothing is asked
        bool ended;
    } cases[] = {
        {"kept", 2, "okBtn", false},
        {"ended on the way out", 2, "cancelBtn", true},
        {"five open: ended without asking", 5, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hunt open;
        open.lotterytimes = c.opened;
        for (int64_t i = 0; i < c.opened; ++i) open.indexes.push_back(i);
        TreasureHeroPanel& hero = enter(open);
        EXPECT_EQ(hero.getCurType(), TreasureHeroPanel::PICKING)
            << "a hunt under way shows its cards";
        huntRequests();
        // Registered for the kept row too, where it stays unused because no 150008 is sent.
        serve(150008, closedHunt(1));
        // Despite its name this call does not just answer a question: it starts the leaving, which
        // may open the box and in the end hides the module.
        hero.isSaveAndExit(true);
        step(0.1);
        if (c.button) {
            EXPECT_EQ(boxText(), word(1868, {Value(lottery().getHeroRemainTime())}));
            tapBox(c.button);
        }
        step(2);
        EXPECT_EQ(huntRequests(),
                  c.ended ? std::vector<std::string>{"150008 {}"} : std::vector<std::string>{});
        EXPECT_FALSE(moduleShown());
        // The countdown of a kept hunt is still running, so the second show needs no 150004 and
        // draws the cards from the stored record.
        if (!c.ended) {
            openModule("TreasureModule");
            panel().show();
            step(0.5);
            EXPECT_EQ(panel().getCurType(), TreasureHeroPanel::PICKING);
            EXPECT_TRUE(panel().getOpenCard(2)->isVisible()) << "the second card, opened before";
            EXPECT_TRUE(huntRequests().empty()) << "resumed from the store's record";
        }
        endGame();
        setup.proxies.clear();
    }
}

TEST_F(TreasureHeroPanelTest, DecliningToEndTheHuntKeepsIt) {
    Hunt open;
    open.lotterytimes = 1;
    open.indexes = {0};
    TreasureHeroPanel& hero = enter(open);
    huntRequests();
    // During picking this button asks to end the hunt. In this box cancelBtn keeps it, the reverse
    // of the box shown on leaving.
    tap(hero.child("downPanel/middleBtn"));
    step(0.1);
    EXPECT_EQ(boxText(), word(1847, {Value(lottery().getHeroRemainTime())}));
    tapBox("cancelBtn");
    step(2);
    EXPECT_TRUE(huntRequests().empty());
    EXPECT_EQ(hero.getCurType(), TreasureHeroPanel::PICKING);
    EXPECT_TRUE(moduleShown());
}

TEST_F(TreasureHeroPanelTest, BelowLevelTwentyTheTabIsLocked) {
    // Level 19 is the highest that is still locked; the other tests enter at 20.
    TreasureHeroPanel& hero = enter(closedHunt(), 19);
    EXPECT_EQ(hero.getCurType(), TreasureHeroPanel::LOCKED);
    EXPECT_FALSE(hero.getIsUnLock());
    EXPECT_EQ(label("coverPanel/playerInfo"), word(1702, {Value(20)}));
    EXPECT_FALSE(hero.child<engine::Button>("downPanel/middleBtn")->isEnabled());
    huntRequests();
    // The cards are tapped as well as the button checked, since a card has its own way to send a
    // request.
    tapCard(1);
    EXPECT_TRUE(huntRequests().empty());
}

}  // namespace
}  // namespace entrytest
