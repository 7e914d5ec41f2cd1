/*
 * Drives the commander screen from login to teardown for the tests built on it. A test calls
 * login() first, which starts the game and feeds it a role, then openCommander(), and only then
 * the accessors, since they look widgets up through the live module and its view. The text and
 * percent readers turn a missing widget into a marker value, so a test fails on a comparison and
 * not on a null pointer. A test that logs in more than once calls endRun() in between.
 */
#pragma once
// The commander screen over the real stores and an in-process game server:
// login() logs a role in with its attributes and command books, openCommander()
// opens the screen (on a tab when one is named), and the accessors reach its
// frame, its details tab and its rows. label() reads a row's label.
#include <map>
#include <string>

#include "ShopFixture.h"
#include "engine/anim/TimelineEffect.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "modules/personInfo/PersonInfoModule.h"
#include "modules/personInfo/panel/PersonInfoDetailsPanel.h"
#include "modules/personInfo/panel/PersonInfoMRRewardPanel.h"
#include "modules/personInfo/panel/PersonInfoPanel.h"
#include "modules/personInfo/view/PersonInfoView.h"

namespace entrytest {

struct PersonInfoFixture : ShopFixture {
    static constexpr int64_t COMMAND_BOOK = 4013;

    // Registers the extra module before start(), then delivers the login message, command 20000 of
    // module 2, as the server would. The half second afterwards lets the game take it in before a
    // test opens a screen.
    void login(const std::map<int, int64_t>& attrs, int64_t books = 0,
               engine::Value actor = engine::Value::map()) {
        addModule("RechargeModule");
        start();
        engine::Value record = actorRecord("赵云", attrs);
        // Entries of actor are written last, so they add to the record or replace what
        // actorRecord() put there. {"energyRefTime": 1799} sets that single key and keeps the
        // attributes.
        for (const auto& [key, value] : actor.entries()) record.set(key, value);
        engine::Value items = engine::Value::list();
        // With no books the item list stays empty, in place of an entry with num 0.
        if (books > 0) items.push(engine::Value::map({{"typeid", COMMAND_BOOK}, {"num", books}}));
        game->netChannel().deliver(2, 20000,
                                   engine::Value::map({{"actorInfo", record},
                                                       {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})},
                                                       {"itemList", items}}));
        step(0.5);
    }
    void openCommander(const std::string& panelName = "") { openModule("PersonInfoModule", panelName); }
    game::PersonInfoModule* module() {
        // Null if the module isn't there or is of another type. view() and the accessors built on
        // it dereference the result unchecked, so they need an opened screen.
        return dynamic_cast<game::PersonInfoModule*>(state()->getModule("PersonInfoModule"));
    }
    game::PersonInfoView& view() { return *module()->getPersonInfoView(); }
    game::PersonInfoDetailsPanel& details() { return *view().getDetailsPanel(); }
    game::PersonInfoMRRewardPanel& rewards() {
        return *static_cast<game::PersonInfoMRRewardPanel*>(view().getPanel(game::PersonInfoMRRewardPanel::NAME));
    }
    engine::Widget* row(int position) { return details().getItem(position); }
    engine::Widget* rowWidget(int position, const std::string& path) {
        engine::Widget* item = row(position);
        return item ? framework::BasicPanel::child<engine::Widget>(item, "itemBtn/" + path) : nullptr;
    }
    std::string label(int position, const std::string& path) {
        auto* text = dynamic_cast<engine::Text*>(rowWidget(position, path));
        return text ? text->getString() : "<none>";
    }
    // Whether the button wears the glow of an available action.
    static bool glowing(engine::Widget* button) {
        if (!button) return false;
        for (const auto& child : button->getChildren())
            if (dynamic_cast<engine::TimelineEffect*>(child.get()) && child->isVisible()) return true;
        return false;
    }
    // A real bar at zero gives 0 and a missing one -1, so the two can't be confused.
    double percent(engine::Widget* bar) {
        auto* loading = dynamic_cast<engine::LoadingBar*>(bar);
        return loading ? loading->getPercent() : -1;
    }
    // Ends the game before clearing, so whatever was recorded up to its end is dropped too.
    // Without this, messages and toasts of one run would count in the next.
    void endRun() {
        endGame();
        journal.clear();
        setup.proxies.clear();
        toasts.clear();
    }
    std::string header(const std::string& path) {
        auto* text = details().child<engine::Text>("Panel_42/" + path);
        return text ? text->getString() : "<none>";
    }
};

}  // namespace entrytest
