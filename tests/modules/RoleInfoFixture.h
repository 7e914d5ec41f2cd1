/*
 * Carries role data from the real proxy to the drawn bar, so tests can change one end and read the
 * other. start() has to come first: it registers the proxy, enters the screens, gives the role a
 * name and no attributes, and then opens the module. The accessors look the proxy and the panel up
 * on each call, so they need that running game.
 */
#pragma once
// The role bar opened in the screens' state over the real role proxy: attrs()
// replaces the role's attributes (the proxy raises its change event), and
// the panel's widgets are read by their layout paths.
#include <map>

#include "EntryFixture.h"
#include "engine/ui/LoadingBar.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/RoleProxy.h"
#include "modules/roleInfo/RoleInfoModule.h"
#include "modules/roleInfo/panel/RoleInfoPanel.h"
#include "modules/roleInfo/view/RoleInfoView.h"

namespace entrytest {

namespace P = game::PlayerPowerDefine;

struct RoleInfoFixture : EntryFixture {
    void start(const std::string& name = "赵云") {
        // Set before the screens are entered, since the game builds its proxies from these
        // factories.
        setup.proxies["Role"] = [] {
            return engine::RefPtr<framework::BasicProxy>(engine::make<game::RoleProxy>());
        };
        enterScreens();
        // A failed ASSERT leaves start() but not the test that called it.
        ASSERT_NE(game->getProxy("Role"), nullptr);
        role().initSyncData(engine::Value::map(
            {{"actorInfo",
              engine::Value::map({{"name", name}, {"attrInfos", engine::Value::list()}})}}));
        open("RoleInfoModule");
        ASSERT_NE(module(), nullptr);
    }
    game::RoleProxy& role() { return *dynamic_cast<game::RoleProxy*>(game->getProxy("Role")); }
    game::RoleInfoModule* module() {
        return dynamic_cast<game::RoleInfoModule*>(state()->getModule("RoleInfoModule"));
    }
    game::RoleInfoPanel& panel() { return *module()->getRoleInfoView()->getRoleInfoPanel(); }
    void attrs(const std::map<int, int64_t>& values) {
        engine::Value list = engine::Value::list();
        for (const auto& [id, value] : values)
            list.push(engine::Value::map({{"typeid", int64_t{id}}, {"value", value}}));
        role().setRoleAttrInfos(list);
    }
    engine::Node* node(const std::string& path) {
        return panel().getChildByName("Panel_1/" + path);
    }
    std::string label(const std::string& path) {
        auto* text = dynamic_cast<engine::Text*>(node(path));
        return text ? text->getString() : "<none>";
    }
    double bar(const std::string& path) {
        auto* loading = dynamic_cast<engine::LoadingBar*>(node(path));
        return loading ? loading->getPercent() : -1;
    }
};

}  // namespace entrytest
