#pragma once
// The bag opened in the screens' state over the game's real proxies and an
// in-process game server: loginWith() delivers the role data with the items
// and attributes given, openBag() opens the bag, cell() finds the rendered
// cell of an item on a tab, boxText() reads the newest message box.
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CityScreenFixture.h"
#include "engine/ui/ListView.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/ItemProxy.h"
#include "modules/bag/BagModule.h"
#include "modules/bag/panel/BagAllItemPanel.h"
#include "modules/bag/panel/BagGItemPanel.h"
#include "modules/bag/panel/BagOItemPanel.h"
#include "modules/bag/panel/BagPanel.h"
#include "modules/bag/panel/BagResourcePanel.h"
#include "modules/bag/panel/BagSelectGoods.h"
#include "modules/bag/view/BagView.h"
#include "support/TestPaths.h"

namespace entrytest {

namespace P = game::PlayerPowerDefine;

struct BagFixture : CityScreenFixture {
    void loginWith(const std::map<int, int64_t>& owned, const std::map<int, int64_t>& attrs = {}) {
        start();
        engine::Value list = engine::Value::list();
        for (const auto& [id, num] : owned)
            list.push(engine::Value::map({{"typeid", int64_t{id}}, {"num", num}}));
        game->netChannel().deliver(
            2, 20000,
            engine::Value::map({{"actorInfo", actorRecord("赵云", attrs)}, {"itemList", list}}));
        step(0.25);
        listen(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT, "open");
        listen(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT, "close");
        listen(game::AppEvent::M2M_MAIN_EVENT, game::AppEvent::WATCH_WORLD_TILE, "watch");
        items().addEventListener(std::string(game::AppEvent::PROXY_BAG_OPENMAP),
                                 engine::Callback::lambda([this](const engine::Value& record) {
                                     notes.push_back("openmap " + record.toJson());
                                 }));
    }
    // Notes each notification of the event as "<tag> <record>".
    void listen(std::string_view group, std::string_view event, const std::string& tag) {
        game->getMsgCenter().addEventListener(
            std::string(group), std::string(event),
            engine::Callback::lambda([this, tag](const engine::Value& record) {
                notes.push_back(tag + " " + record.toJson());
            }));
    }
    // One of each item the bag lists, by the shipped table.
    static std::map<int, int64_t> everyBagItem() {
        std::ifstream in(testsupport::sourceDir() + "/res/excelConfig/ItemConfig.json");
        std::stringstream text;
        text << in.rdbuf();
        const engine::Value table = engine::parseJson(text.str());
        std::map<int, int64_t> owned;
        for (const engine::Value& row : table["rows"].items()) {
            // Key, ID, name, info, icon, color, type, ShowType, ...
            if (row.at(7).asInt() != 4) owned[static_cast<int>(row.at(0).asInt())] = 1;
        }
        return owned;
    }
    void openBag() { openModule("BagModule"); }
    void closeBag() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             engine::Value::map({{"moduleName", "BagModule"}}));
        step(0.5);
    }
    // The items the server answers a use with, as the real push would change them.
    void replyUse(const std::map<int, int64_t>& items) {
        engine::Value list = engine::Value::list();
        for (const auto& [id, num] : items)
            list.push(engine::Value::map({{"typeid", int64_t{id}}, {"num", num}}));
        gameServer.push(9, 90001, engine::Value::map({{"rs", 0}, {"iteminfos", list}}));
        step(0.25);
    }

    game::BagModule* bag() {
        return dynamic_cast<game::BagModule*>(state()->getModule("BagModule"));
    }
    game::BagView& bagView() { return *bag()->getBagView(); }
    game::BagPanel& bagPanel() { return *bagView().getBagPanel(); }
    game::BagSelectGoods& selectGoods() { return *bagView().getBagSelectGoods(); }
    template <class Tab>
    Tab& tab() {
        return *static_cast<Tab*>(bagView().getPanel(Tab::NAME));
    }
    void selectTab(const std::string& name) {
        bagPanel().getTabs()->setTabSelectByName(name);
        step(0.1);
    }
    game::ItemProxy& items() { return *dynamic_cast<game::ItemProxy*>(game->getProxy("Item")); }

    // The cell showing an item on a tab, or null.
    engine::Widget* cell(game::BagItemListPanel& list, int64_t typeId) {
        const engine::Value rows = list.getList();
        for (std::size_t k = 0; k < rows.size(); ++k) {
            for (std::size_t i = 0; i < rows.at(k).size(); ++i) {
                if (rows.at(k).at(i)["serverData"]["typeid"].asInt() != typeId) continue;
                engine::Widget* row = list.getListView()->getItem(k);
                return row ? dynamic_cast<engine::Widget*>(
                                 row->getChildByName(i == 0 ? "itemBtn01" : "itemBtn02"))
                           : nullptr;
            }
        }
        return nullptr;
    }
    void tapItem(game::BagItemListPanel& list, int64_t typeId) {
        engine::Widget* found = cell(list, typeId);
        ASSERT_NE(found, nullptr) << "no cell of " << typeId;
        tap(found);
        step(0.5);  // past the tap lock
    }
    // The text of the newest message box, or "" without one.
    std::vector<std::string> notes;
};

}  // namespace entrytest
