// The player card on its real layout over the map's screens: the buttons the
// ranking flag and the tile offer (the player's own city, a city of the own
// legion, another city), the prosperity bar, and each button handing the
// player to the friends or chat store or to the owner, then hiding.
#include "component/UIWatchPlayerInfo.h"

#include <gtest/gtest.h>

#include "MapScreenFixture.h"
#include "component/ComponentUtils.h"
#include "component/WatchPlayerInfoHost.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "game/const/ModuleConfig.h"

namespace entrytest {
namespace {

using engine::Value;

// An owner offering the map's actions, noting each with the tile it got.
class CardOwner : public framework::BasicPanel, public component::WatchPlayerInfoHost {
public:
    CardOwner(framework::BasicView& view, engine::Node* parent, std::vector<std::string>& calls)
        : BasicPanel(view, "CardOwner", Value(), parent), _calls(calls) {}
    void onPlayerCollectTouch(const Value& tile) override {
        // Also notes the player's name from the tile. The tiles built by city() carry no
        // playerInfo, so the name can appear only if the card adds the player to the tile before
        // handing it over.
        note("collect", tile, " " + tile["playerInfo"]["name"].asText());
    }
    void onAttackPlayerTouch(const Value& tile) override { note("attack", tile); }
    void onGoStationTouch(const Value& tile) override { note("garrison", tile); }
    void onSpyPriceTouch(const Value& tile) override { note("spy", tile); }
    void onShowOtherModule(const Value& record) override { _calls.push_back("show " + record["moduleName"].asText()); }

private:
    // Writes one line per action, such as "attack 110,102", with any extra text appended
    // unchanged.
    void note(const std::string& what, const Value& tile, const std::string& more = "") {
        _calls.push_back(what + " " + std::to_string(tile["x"].asInt()) + "," + std::to_string(tile["y"].asInt()) +
                         more);
    }
    std::vector<std::string>& _calls;
};

// A test sets the player's legion with joinLegion, builds a card with make, fills it with show,
// and then reads the widgets or taps one and looks at newCalls. The order counts, because the card
// decides its buttons and titles while it is being filled.
struct UIWatchPlayerInfoTest : MapScreenFixture {
    // The tile the player logs in on; a city at exactly this place is the player's own.
    static constexpr int64_t HOME_X = 100, HOME_Y = 100;

    void SetUp() override {
        // The factory is put in place before start(), so that the game gets the recording chat
        // store when it sets up its proxies.
        setup.proxies["Chat"] = [this] {
            return engine::RefPtr<framework::BasicProxy>(engine::make<modulestest::FakeChat>(calls));
        };
        start();
        login(HOME_X, HOME_Y);
        openMap();
        owner = engine::make<CardOwner>(*view(), view()->getParent(), calls);
    }
    void TearDown() override {
        // The card goes first because it was built with a reference to the owner.
        if (card) card->finalize();
        if (owner) owner->finalize();
    }
    // The player at home, in the legion of that name ("" for none).
    void joinLegion(const std::string& legion) {
        login(HOME_X, HOME_Y);
        // Works on a copy, so the new name reaches the role store through its normal sync and not
        // by a change to the stored record behind its back.
        Value actor = role().getActorInfo().clone();
        actor.set("legionName", legion);
        role().initSyncData(Value::map({{"actorInfo", actor}}));
        // Name and id have to agree: 0 stands for no legion, and 7 is merely some id other than 0.
        role().setRoleAttrValue(game::PlayerPowerDefine::POWER_LegionId, legion.empty() ? 0 : 7);
    }
    // The flag has three states: the cases use true for the leaderboards, false for the friends
    // list, and no value for chat, mail and the map. An earlier card is finalized first, so a test
    // can call this repeatedly.
    void make(std::optional<bool> isRank) {
        if (card) card->finalize();
        // On the layer the world map puts it on, above the map's own buttons.
        card = engine::make<component::UIWatchPlayerInfo>(
            game->uiServices(), owner->getLayer(std::string(game::ModuleLayer::UI_2_LAYER)), *owner, false, isRank);
    }
    // The id is eight raw bytes with zeros among them. The explicit length is needed because a
    // string built from the bare literal would end at the first zero, after two bytes. The default
    // legion, 虎豹骑, is what the legion cases compare with the player's own.
    static Value info(const std::string& legion = "虎豹骑", int64_t boom = 900, int64_t limit = 1200) {
        return Value::map({{"playerId", std::string("\x0b\x23\0\0\0\0\0\0", 8)},
                           {"name", "张辽"},
                           {"iconId", 102},
                           {"level", 12},
                           {"capacity", 1234567},
                           {"legion", legion},
                           {"militaryRank", 3},
                           {"boom", boom},
                           {"boomUpLimit", limit},
                           {"cityIcon", 2}});
    }
    static Value city(int64_t x, int64_t y) {
        // The coordinates are given twice, on the tile and in its building record, and must match.
        return Value::map({{"x", x}, {"y", y}, {"tileType", 1}, {"buildingInfo", Value::map({{"x", x}, {"y", y}})}});
    }
    void show(const Value& cardInfo, const Value& tile = Value()) {
        Value reply = Value::map({{"rs", 0}, {"info", cardInfo}});
        // The key is left out altogether without a tile, which is how the card learns that it was
        // not opened from the world map.
        if (!tile.isNull()) reply.set("tileInfo", tile);
        card->showAllInfo(reply);
    }
    // Shown on the card: the widget and every parent up to the card's panel.
    bool visible(const std::string& path) {
        engine::Node* w = card->getChildByName(path);
        if (!w) return false;
        // A widget's own flag says nothing about its parents: a button in the hidden rankPanel may
        // itself still be marked visible. The walk stops below the card's panel, so the state of
        // the panel itself is not considered.
        for (engine::Node* at = w; at && at != card->getChildByName(""); at = at->getParent())
            if (!at->isVisible()) return false;
        return true;
    }
    std::string text(const std::string& path) {
        if (auto* label = dynamic_cast<engine::Text*>(card->getChildByName(path))) return label->getString();
        if (auto* button = dynamic_cast<engine::Button*>(card->getChildByName(path))) return button->getTitleText();
        return "<none>";
    }
    // The calls since the last look.
    std::vector<std::string> newCalls() {
        // Copies what was added since the last look and moves the mark. With seen at 4 and 5 calls
        // recorded it returns the fifth and sets seen to 5. This holds only while the list grows
        // and is never cleared.
        std::vector<std::string> out(calls.begin() + static_cast<std::ptrdiff_t>(seen), calls.end());
        seen = calls.size();
        return out;
    }

    // Declared before the card, so it is destroyed after it: members go in reverse order.
    engine::RefPtr<CardOwner> owner;
    engine::RefPtr<component::UIWatchPlayerInfo> card;
    std::size_t seen = 0;
};

TEST_F(UIWatchPlayerInfoTest, TheRankingFlagAndTheTileDecideTheButtons) {
    // The position is unknown without a tile. The player's own city offers just the two home
    // buttons, another city the main row and the map buttons. The attack title turns to 驻军 only
    // for a tile whose player's legion has the name of the player's own.
    struct Case {
        const char* what;
        std::optional<bool> isRank;
        Value tile;
        std::string legion;  // the player's own
        std::string position;
        bool mainRow, rankRow, block, map, home;
        std::string attack;
    } cases[] = {
        {"leaderboards", true, Value(), "虎豹骑", "坐标：未知", false, true, false, false, false, "攻击"},
        {"friends", false, Value(), "", "坐标：未知", true, false, false, false, false, "攻击"},
        {"chat", std::nullopt, Value(), "", "坐标：未知", true, false, true, false, false, "攻击"},
        {"the player's own city", std::nullopt, city(HOME_X, HOME_Y), "虎豹骑", "(100/100)", false, false, false,
         false, true, "攻击"},
        {"another player's city", std::nullopt, city(110, 102), "", "(110/102)", true, false, false, true, false,
         "攻击"},
        {"a city of the own legion", std::nullopt, city(110, 102), "虎豹骑", "(110/102)", true, false, false, true,
         false, "驻军"},
        {"a city of another legion", std::nullopt, city(110, 102), "西凉铁骑", "(110/102)", true, false, false, true,
         false, "攻击"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        joinLegion(c.legion);
        make(c.isRank);
        show(info(), c.tile);
        EXPECT_TRUE(card->isVisible());
        EXPECT_EQ(text("posTxt"), c.position);
        // The same three names occur twice in the layout, once on the card and once inside
        // rankPanel, so only the path tells the rows apart.
        for (const char* b : {"friendBtn", "writeBtn", "chatBtn"}) {
            EXPECT_EQ(visible(b), c.mainRow) << b;
            EXPECT_EQ(visible(std::string("rankPanel/") + b), c.rankRow) << b;
        }
        EXPECT_EQ(visible("rankPanel"), c.rankRow);
        EXPECT_EQ(visible("shieldBtn"), c.block);
        for (const char* b : {"collectBtn", "attackBtn", "spyBtn"}) EXPECT_EQ(visible(b), c.map) << b;
        EXPECT_EQ(visible("cityBtn"), c.home);
        EXPECT_EQ(visible("legionBtn"), c.home);
        // The title is compared only where the button is offered; in the other rows the attack
        // column serves the icon check below.
        if (c.map) {
            EXPECT_EQ(text("attackBtn"), c.attack);
        }
        EXPECT_EQ(visible("attackBtn/garrisonIcon"), c.attack == "驻军");
        // Depends on the tile alone, so it is true for the player's own city as well.
        EXPECT_EQ(card->isFromWorldMap(), !c.tile.isNull());
    }
}

TEST_F(UIWatchPlayerInfoTest, TheCardShowsThePlayerAndItsProsperityBar) {
    joinLegion("");
    make(false);
    // 900 of 1200 is 75 percent. 1500 of 1200 would be 125, so the bar stops at 100 while the text
    // keeps the real numbers. A limit of 0 shows a full bar instead of a division by zero.
    struct Case {
        int64_t boom, limit;
        const char* shown;
        double percent;
    } cases[] = {
        {900, 1200, "900/1200", 75},
        {1500, 1200, "1500/1200", 100},
        {0, 1200, "0/1200", 0},
        {0, 0, "0/0", 100},
    };
    // One card is refilled for every case, so each fill must overwrite the text and the bar of the
    // one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        show(info("虎豹骑", c.boom, c.limit));
        EXPECT_EQ(text("boomTxt"), c.shown);
        auto* bar = dynamic_cast<engine::LoadingBar*>(card->getChildByName("boomTrack/boomBar"));
        ASSERT_NE(bar, nullptr);
        EXPECT_DOUBLE_EQ(bar->getPercent(), c.percent);
    }
    EXPECT_EQ(text("nameTxt"), "张辽");
    EXPECT_EQ(text("levelTxt"), "12");
    // The capacity of 1234567, shortened to two decimals.
    EXPECT_EQ(text("fightTxt"), "1.23M");
    EXPECT_EQ(text("legionTxt"), "虎豹骑");
    EXPECT_EQ(text("rankTxt"),
              services->configData().getConfigById("MilitaryRankConfig", Value(3)).getText("name"));
    // Guards the comparison above: if the rank had no name in the configuration, two empty texts
    // would count as equal.
    EXPECT_FALSE(text("rankTxt").empty());
    make(std::nullopt);
    show(info(), city(110, 102));
    stage.render("UIWatchPlayerInfo");
}

// Every city look the world map draws is also the card's picture, never the fallback box.
TEST_F(UIWatchPlayerInfoTest, EveryCityIconShowsItsCityPicture) {
    make(false);
    for (int64_t icon = 1; icon <= 8; ++icon) {
        SCOPED_TRACE(icon);
        Value player = info();
        player.set("cityIcon", icon);
        show(player);
        auto* city = dynamic_cast<engine::ImageView*>(card->getChildByName("cityImg"));
        ASSERT_NE(city, nullptr);
        // A matching name does not prove that the picture exists, so the next check loads that
        // frame and makes sure the engine did not fall back to its placeholder.
        EXPECT_EQ(city->getImage().name, component::ComponentUtils::getWorldBuildingUrl(icon));
        EXPECT_FALSE(engine::Sprite::createWithSpriteFrameName(city->getImage().name)->isPlaceholder());
    }
}

TEST_F(UIWatchPlayerInfoTest, EachButtonHandsThePlayerOnAndHidesTheCard) {
    // Made by the same conversion to JSON as the expected chat records need, so the raw bytes of
    // the id are escaped in one way throughout.
    const std::string id = Value(std::string("\x0b\x23\0\0\0\0\0\0", 8)).toJson();
    // The legion stands last and has a default, so only the garrison row has to name one. Its 虎豹骑
    // equals the legion on the card, and the same attackBtn then calls the garrison action.
    struct Case {
        const char* what;
        std::optional<bool> isRank;
        Value tile;
        bool fromMail, friendBefore;
        std::string tapped;
        std::vector<std::string> calls;
        std::string legion = "西凉铁骑";  // the player's own
    } cases[] = {
        {"add a stranger", false, Value(), false, false, "friendBtn", {"Friend.addFriendReq " + id}},
        {"remove a friend", true, Value(), false, true, "rankPanel/friendBtn", {"Friend.removeFriendReq " + id}},
        {"block from chat", std::nullopt, Value(), false, false, "shieldBtn",
         {R"(Chat.onShieldPlayerReq {"type":1,"playerId":)" + id + "}"}},
        {"block from mail", std::nullopt, Value(), true, false, "shieldBtn",
         {R"(Chat.onShieldPlayerReq {"type":0,"playerId":)" + id + "}"}},
        {"write from mail: in the open window", std::nullopt, Value(), true, false, "writeBtn",
         {R"(Chat.enterWriteMsg {"name":"张辽","type":"writeMail"})"}},
        {"write from elsewhere: opens the mail window", false, Value(), false, false, "writeBtn",
         {R"(Chat.enterWriteMsg {"moduleName":"MailModule","extraMsg":{"type":"writeMail","isCloseModule":true,"name":"张辽"}})"}},
        {"bookmark a city", std::nullopt, city(110, 102), false, false, "collectBtn", {"collect 110,102 张辽"}},
        {"attack a city", std::nullopt, city(110, 102), false, false, "attackBtn", {"attack 110,102"}},
        {"garrison a city of the own legion", std::nullopt, city(110, 102), false, false, "attackBtn",
         {"garrison 110,102"}, "虎豹骑"},
        {"spy on a city", std::nullopt, city(110, 102), false, false, "spyBtn", {"spy 110,102"}},
        {"back to the own city", std::nullopt, city(HOME_X, HOME_Y), false, false, "cityBtn", {"show MainSceneModule"}},
        {"to the legion base", std::nullopt, city(HOME_X, HOME_Y), false, false, "legionBtn",
         {"show LegionSceneModule"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        joinLegion(c.legion);
        auto& friends = *dynamic_cast<modulestest::FakeFriend*>(game->getProxy("Friend"));
        // Must be set before show, because the card looks up the friendship when it is filled;
        // this list decides between adding and removing.
        friends.friends = c.friendBefore ? Value::list({info()}) : Value::list();
        make(c.isRank);
        // Each card is new, so the flag is given every time. It turns the block request from type
        // 1 into type 0, and makes writing a letter stay in the open mail window instead of naming
        // a module to open.
        card->setMialShield(c.fromMail);
        show(info(), c.tile);
        // Discards whatever the set-up and the fill recorded, so the comparison below holds the
        // tap's calls and nothing else.
        newCalls();
        tap(card->getChildByName(c.tapped));
        step(0.5);
        // The full list is compared, so a second request from the same tap would fail too.
        EXPECT_EQ(newCalls(), c.calls);
        EXPECT_FALSE(card->isVisible());
    }
}

TEST_F(UIWatchPlayerInfoTest, TheFriendTitleAndTheMailFlagHoldForOneFill) {
    joinLegion("");
    auto& friends = *dynamic_cast<modulestest::FakeFriend*>(game->getProxy("Friend"));
    friends.friends = Value::list({info()});
    make(std::nullopt);
    show(info());
    EXPECT_EQ(text("friendBtn"), "删除好友");
    // The list changes while the card stays filled; the title may follow only at the next show.
    friends.friends = Value::list();
    EXPECT_EQ(text("friendBtn"), "删除好友") << "fixed when the card was filled";
    newCalls();
    tap(card->getChildByName("friendBtn"));
    step(0.5);
    // Checks just that the tap sent one call; which request it was is left open here.
    EXPECT_EQ(newCalls().size(), 1u);
    show(info());
    EXPECT_EQ(text("friendBtn"), "加为好友");

    // The flag is set once, but the card is then filled and tapped twice. The first tap uses the
    // flag up, so the second must send type 1 again.
    card->setMialShield(true);
    show(info());
    tap(card->getChildByName("shieldBtn"));
    step(0.5);
    show(info());
    // Also drops the first tap's request, so that only the second is examined.
    newCalls();
    tap(card->getChildByName("shieldBtn"));
    step(0.5);
    const std::vector<std::string> again = newCalls();
    // Fatal on purpose: the next line reads again[0], which does not exist in an empty list.
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NE(again[0].find(R"("type":1)"), std::string::npos) << "a tap clears the mail flag: " << again[0];
}

// Uses the player's own city, the one tile that offers legionBtn. Without a legion the button
// stays visible but is dimmed and takes no touches; with one it is bright and can be tapped.
TEST_F(UIWatchPlayerInfoTest, TheLegionBaseIsDimmedWithoutALegion) {
    for (const std::string& legion : {std::string(), std::string("虎豹骑")}) {
        SCOPED_TRACE(legion);
        joinLegion(legion);
        make(std::nullopt);
        show(info(), city(HOME_X, HOME_Y));
        engine::Widget* base = card->getChildByName("legionBtn");
        // Stops the test here, since the checks below go through the pointer.
        ASSERT_NE(base, nullptr);
        EXPECT_TRUE(base->isVisible());
        EXPECT_EQ(base->isBright(), !legion.empty());
        EXPECT_EQ(base->isTouchEnabled(), !legion.empty());
    }
}

}  // namespace
}  // namespace entrytest
