#pragma once
// The generals screen on the city's server fixture: login() runs the login
// sync with the role's items and generals (records as the role data carries
// them, made by item() and general()), change() pushes them as the change
// push does, and openEquip() opens the screen. notes keeps the module
// events the screen raises as "<tag> <record>".
#include <string>
#include <vector>

#include "CityScreenFixture.h"
#include "game/proxy/EquipProxy.h"
#include "modules/equip/EquipModule.h"
#include "modules/equip/view/EquipView.h"

namespace entrytest {

struct EquipScreenFixture : CityScreenFixture {
    // An item id as the protocol carries it: eight bytes, least significant first.
    static engine::Value idOf(int64_t id) {
        std::string bytes(8, '\0');
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(id >> (8 * i));
        return engine::Value(bytes);
    }
    static engine::Value item(int64_t id, int64_t typeId, int64_t position, int64_t attribute,
                              int64_t quality = 1, int64_t level = 1) {
        return engine::Value::map({{"id", idOf(id)},
                                   {"typeid", typeId},
                                   {"position", position},
                                   {"upproperty", attribute},
                                   {"quality", quality},
                                   {"level", level},
                                   {"type", 1},
                                   {"exp", 0}});
    }
    static engine::Value general(int64_t id, int64_t position, int64_t level = 1,
                                 engine::Value souls = engine::Value::list(), int64_t exp = 0) {
        return engine::Value::map({{"generalId", id},
                                   {"generalLevel", level},
                                   {"exp", exp},
                                   {"command", 100 + id},
                                   {"position", position},
                                   {"potential", 0},
                                   {"generalSoul", souls}});
    }

    // Starts the game and logs in at a lord level with the items and generals
    // (and bag items: type -> count).
    void login(int64_t level, engine::Value items, engine::Value generals,
               std::map<int, int64_t> attrs = {}, const std::map<int, int64_t>& bag = {}) {
        start();
        attrs[110] = level;
        engine::Value itemList = engine::Value::list();
        for (const auto& [id, num] : bag)
            itemList.push(engine::Value::map({{"typeid", int64_t{id}}, {"num", num}}));
        game->netChannel().deliver(
            2, 20000,
            engine::Value::map({{"actorInfo", actorRecord("赵云", attrs)},
                                {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})},
                                {"itemList", itemList},
                                {"equipinfos", items},
                                {"generalinfo", generals}}));
        step(0.25);
        for (std::string_view event : {game::AppEvent::MODULE_OPEN_EVENT,
                                       game::AppEvent::MODULE_CLOSE_EVENT}) {
            game->getMsgCenter().addEventListener(
                std::string(game::AppEvent::MODULE_EVENT), std::string(event),
                engine::Callback::lambda([this, event](const engine::Value& record) {
                    const std::string tag =
                        event == game::AppEvent::MODULE_OPEN_EVENT ? "open " : "close ";
                    notes.push_back(tag + record.toJson());
                }));
        }
    }
    // The change push of items and generals.
    void change(engine::Value items, engine::Value generals = engine::Value::list()) {
        game->netChannel().deliver(
            2, 20007, engine::Value::map({{"rs", 0}, {"equipinfos", items}, {"generals", generals}}));
        step(0.25);
    }
    void openEquip(const std::string& panelName = "") { openModule("EquipModule", panelName); }

    game::EquipModule* module() {
        return dynamic_cast<game::EquipModule*>(state()->getModule("EquipModule"));
    }
    game::EquipView& view() { return *module()->getEquipView(); }
    game::EquipProxy& equips() { return *dynamic_cast<game::EquipProxy*>(game->getProxy("Equip")); }
    template <class Panel>
    Panel& panel() {
        return *static_cast<Panel*>(view().getPanel(Panel::NAME));
    }

    std::vector<std::string> notes;
};

}  // namespace entrytest
