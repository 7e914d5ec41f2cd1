#pragma once
// The special-item screen in the screens' state over the game's real role
// and item proxies, stand-ins for the friends, the legion and the chat, and
// an in-process game server: openEspecial() opens it for an item and a kind,
// type() puts text into the box of the kind, confirm() taps the confirm
// button, notes keeps the module events and tile watches.
#include <string>
#include <vector>

#include "CityScreenFixture.h"
#include "FakeNeighbours.h"
#include "modules/especialGoodsUse/EspecialGoodsUseModule.h"
#include "modules/especialGoodsUse/panel/EspecialGoodsUsePanel.h"
#include "modules/especialGoodsUse/panel/EspecialSelectPanel.h"
#include "modules/especialGoodsUse/view/EspecialGoodsUseView.h"

namespace entrytest {

struct EspecialFixture : CityScreenFixture {
    EspecialFixture() {
        setup.proxies["Friend"] = [this] {
            auto proxy = engine::make<modulestest::FakeFriend>(calls);
            friendsPtr = proxy.get();
            return engine::RefPtr<framework::BasicProxy>(proxy);
        };
        setup.proxies["Legion"] = [this] {
            auto proxy = engine::make<modulestest::FakeLegion>(calls);
            legionPtr = proxy.get();
            return engine::RefPtr<framework::BasicProxy>(proxy);
        };
        setup.proxies["Chat"] = [this] {
            return engine::RefPtr<framework::BasicProxy>(
                engine::make<modulestest::FakeChat>(calls));
        };
    }
    void enter(const std::map<int, int64_t>& attrs = {}) {
        start();
        // Each request answered keeps the channel's send window open.
        gameServer.answer(2, 20400, engine::Value::map({{"rs", 0}}));
        login({}, attrs);
        step(0.25);
        for (auto [event, tag] : {std::pair{game::AppEvent::MODULE_OPEN_EVENT, "open"},
                                  std::pair{game::AppEvent::MODULE_CLOSE_EVENT, "close"}}) {
            std::string t = tag;
            game->getMsgCenter().addEventListener(
                std::string(game::AppEvent::MODULE_EVENT), std::string(event),
                engine::Callback::lambda([this, t](const engine::Value& record) {
                    notes.push_back(t + " " + record.toJson());
                }));
        }
        game->getMsgCenter().addEventListener(
            std::string(game::AppEvent::M2M_MAIN_EVENT),
            std::string(game::AppEvent::WATCH_WORLD_TILE),
            engine::Callback::lambda([this](const engine::Value& record) {
                notes.push_back("watch " + record.toJson());
            }));
    }
    // Closes the screen first when it is shown, as every use of an item does.
    void openEspecial(int64_t typeId, int64_t kind, const std::string& name = "道具") {
        if (shown()) closeEspecial();
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
             engine::Value::map(
                 {{"moduleName", "EspecialGoodsUseModule"},
                  {"extraMsg",
                   engine::Value::map({{"name", name}, {"typeid", typeId}, {"num", kind}})}}));
        step(0.5);
    }
    void closeEspecial() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             engine::Value::map({{"moduleName", "EspecialGoodsUseModule"}}));
        step(0.5);
    }
    game::EspecialGoodsUseModule* module() {
        return dynamic_cast<game::EspecialGoodsUseModule*>(
            state()->getModule("EspecialGoodsUseModule"));
    }
    bool shown() { return module() && module()->isModuleVisible(); }
    game::EspecialGoodsUseView& especialView() { return *module()->getEspecialGoodsUseView(); }
    game::EspecialGoodsUsePanel& input() { return *especialView().getEspecialGoodsUsePanel(); }
    game::EspecialSelectPanel& choice() { return *especialView().getEspecialSelectPanel(); }
    // Types into the box of the kind shown and ends the input with return.
    void type(const std::string& text) {
        engine::EditBox* box = input().getNameBox() ? input().getNameBox() : input().getNoticeBox();
        ASSERT_NE(box, nullptr);
        box->openKeyboard();
        box->setText(text);
        box->confirm();
        step(0.05);
    }
    void confirm() {
        tap(input().getChildByName("Panel_1/Button_4"));
        step(0.5);
    }

    std::vector<std::string> calls;
    std::vector<std::string> notes;
    modulestest::FakeFriend* friendsPtr = nullptr;
    modulestest::FakeLegion* legionPtr = nullptr;
};

}  // namespace entrytest
