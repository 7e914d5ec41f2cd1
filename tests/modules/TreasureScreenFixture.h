/*
 * Brings a player into the city and lets a test drive the treasure screen by taps and hand-built
 * server replies. login() has to come first because it starts the game, then openTreasure(), since
 * view(), frame() and hunt() dereference what they look up without a check. bought() and hunted()
 * push a reply through the net channel and step the clock, so that the item and lottery stores and
 * the panels have taken it in before the test reads them. Kind 1 is the normal hunt and kind 2 the
 * special one throughout.
 */
#pragma once
// The treasure screen over the real stores and an in-process server: login()
// enters the city at a lord level with gold, the tokens of both hunt kinds and
// the role data's free hunts; the server's module-15 replies are delivered as
// the channel would. The panels are read by their layout paths.
#include <map>
#include <string>

#include "ActivityScreenFixture.h"
#include "component/UIGetProp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/LotteryProxy.h"
#include "modules/treasure/TreasureModule.h"
#include "modules/treasure/panel/TreasureNorPanel.h"
#include "modules/treasure/panel/TreasurePanel.h"
#include "modules/treasure/panel/TreasureSpePanel.h"
#include "modules/treasure/view/TreasureView.h"

namespace entrytest {

struct TreasureScreenFixture : ActivityScreenFixture {
    static constexpr const char* SINGLE_BTN = "downPanel/bgImg/getBtn";
    static constexpr const char* TEN_BTN = "downPanel/bgImg/getTenBtn";

    // Tests set just the fields they care about by designated initialisers, which must follow the
    // declaration order, so moving a field breaks callers. The default level 10 lies between the
    // screen's opening level 8 and the hero tab's level 20.
    struct Role {
        int64_t level = 10;
        int64_t gold = 1000;
        int64_t normalTokens = 0;
        int64_t specialTokens = 0;
        int64_t freeNormal = 0;
        int64_t freeSpecial = 0;
    };

    void login(const Role& r) {
        namespace P = game::PlayerPowerDefine;
        addModule("RechargeModule");
        start();
        engine::Value actor = actorRecord("赵云", {{P::POWER_level, r.level}, {P::POWER_gold, r.gold}});
        // The free hunts go by position here, normal first, whereas the purchase reply below tags
        // each entry with its type.
        actor.set("tanbaoFrees", engine::Value::list({r.freeNormal, r.freeSpecial}));
        engine::Value items = engine::Value::list(
            {engine::Value::map({{"typeid", game::LotteryProxy::NORMAL_TICKET}, {"num", r.normalTokens}}),
             engine::Value::map({{"typeid", game::LotteryProxy::SPECIAL_TICKET}, {"num", r.specialTokens}})});
        game->netChannel().deliver(2, 20000,
                                   engine::Value::map({{"actorInfo", actor},
                                                       {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})},
                                                       {"itemList", items}}));
        step(0.5);
    }
    void openTreasure(const std::string& panelName = "") {
        openModule("TreasureModule", panelName);
        // The module may take several frames to appear. A failed ASSERT returns from this helper
        // but not from the calling test, which would then go on with a null module().
        ASSERT_TRUE(pumpUntil([this] { return module() != nullptr; }));
        step(0.5);
    }
    // The reply to a token purchase (150003), or to a hunt (150002) with its finds.
    void bought(int64_t kind, int64_t tokens, int64_t freeNormal, int64_t freeSpecial, int64_t autoTenBuy = 0,
                int64_t rs = 0) {
        // tanbaoNum is the total held after the purchase, not the amount bought.
        engine::Value reply = engine::Value::map(
            {{"rs", rs},
             {"type", kind},
             {"tanbaoNum", tokens},
             {"taobaos", engine::Value::list({engine::Value::map({{"type", 1}, {"times", freeNormal}}),
                                              engine::Value::map({{"type", 2}, {"times", freeSpecial}})})}});
        // The key is left out when zero, so a plain purchase reply does not carry it at all.
        if (autoTenBuy) reply.set("autoTenBuy", autoTenBuy);
        game->netChannel().deliver(15, 150003, reply);
        step(0.2);
    }
    void hunted(int64_t kind, int64_t tokens, int finds, int64_t rs = 0) {
        engine::Value got = engine::Value::list();
        // The finds are themselves normal tickets, yet they do not add to the count: after
        // hunted(1, 0, 10) the store holds 0, as tanbaoNum says. Zero finds give an empty list.
        for (int i = 0; i < finds; ++i)
            got.push(engine::Value::map({{"power", 401}, {"typeid", game::LotteryProxy::NORMAL_TICKET}, {"num", 1}}));
        game->netChannel().deliver(
            15, 150002, engine::Value::map({{"rs", rs}, {"type", kind}, {"tanbaoNum", tokens}, {"getid", got}}));
        step(0.2);
    }

    // Null until the screen has opened; after a close it can still return the hidden module.
    game::TreasureModule* module() {
        return dynamic_cast<game::TreasureModule*>(state()->getModule("TreasureModule"));
    }
    game::TreasureView& view() { return *module()->getTreasureView(); }
    game::TreasurePanel& frame() { return *view().getTreasurePanel(); }
    game::TreasureHuntPanel& hunt(int64_t kind) { return *view().getHuntPanel(kind); }
    std::string currentTab() { return frame().getTabs()->getCurPanelName().value_or("<none>"); }
    game::LotteryProxy& lottery() { return *dynamic_cast<game::LotteryProxy*>(game->getProxy("Lottery")); }
    game::ItemProxy& items() { return *dynamic_cast<game::ItemProxy*>(game->getProxy("Item")); }
    std::pair<int64_t, int64_t> freeHunts() {
        const engine::Value frees = lottery().getisFreeTanbao();
        return {frees[0]["times"].asInt(), frees[1]["times"].asInt()};
    }

    bool toastShown(const std::string& text) { return onLayer("popLayer", text); }
    static std::string label(game::TreasureHuntPanel& panel, const std::string& path) {
        auto* text = panel.child<engine::Text>(path);
        return text ? text->getString() : "<none>";
    }
    static std::string title(game::TreasureHuntPanel& panel) {
        auto* button = panel.child<engine::Button>(SINGLE_BTN);
        return button ? button->getTitleText() : "<none>";
    }
    static bool shown(game::TreasureHuntPanel& panel, const std::string& path) {
        engine::Widget* widget = panel.child(path);
        return widget && widget->isVisible();
    }
    // False also for a popup that was not made yet or has no layer, so a test can ask before the
    // first reward.
    static bool popupShown(component::UIGetProp* popup) {
        return popup && popup->getLayer() && popup->getLayer()->isVisible();
    }
    void confirm(component::UIGetProp* popup) {
        ASSERT_NE(popup, nullptr);
        tap(popup->getChildByName("mainPanel/sureBtn"));
        step(0.5);
    }
    // A spot tapped after the buttons' tap lock.
    void tapSpot(game::TreasureHuntPanel& panel, int spot) {
        // The number completes the layout path: spot 3 is Image_2/item3.
        tap(panel.child("Image_2/item" + std::to_string(spot)));
        step(0.5);
    }
};

}  // namespace entrytest
