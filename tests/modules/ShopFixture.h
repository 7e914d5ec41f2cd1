#pragma once
// The shop's popups over the city's screens: the warehouse (one module) and
// the academy (another) are the panels that ask, over the real proxies and
// an in-process game server. A stand-in answers for the recharge screen, so
// a jump to it shows in the journal. prompts() counts the recharge prompts
// standing on the top layer.
#include <string>

#include <gtest/gtest.h>

#include "CityScreenFixture.h"
#include "component/UIMoveBtn.h"
#include "component/shop/GoldCheck.h"
#include "component/shop/UIRecharge.h"
#include "game/const/PlayerPowerDefine.h"
#include "modules/shop/ShopGoods.h"
#include "modules/shop/ShopModule.h"
#include "modules/shop/panel/ShopBuyPanel.h"
#include "modules/shop/panel/ShopPanel.h"
#include "modules/shop/view/ShopView.h"

namespace entrytest {

struct ShopFixture : CityScreenFixture {
    void startCity(const std::map<int, int64_t>& attrs) {
        addModule("RechargeModule");
        start();
        login({buildingRecord(1, 1, 5), buildingRecord(8, 12, 5)}, attrs);
        step(0.5);
    }
    game::WarehousePanel& warehouse() {
        if (!state()->getModule("WarehouseModule")) openModule("WarehouseModule");
        auto* module = dynamic_cast<game::WarehouseModule*>(state()->getModule("WarehouseModule"));
        return *module->getWarehouseView()->getWarehousePanel();
    }
    void openShop(const std::string& panelName = "") { openModule("ShopModule", panelName); }
    game::ShopView& shop() {
        return *dynamic_cast<game::ShopModule*>(state()->getModule("ShopModule"))->getShopView();
    }
    // The shop record of a ShopConfig row.
    engine::Value shopRecord(int64_t id) {
        for (int64_t type = 1; type <= 4; ++type) {
            for (const engine::Value& r :
                 game::ShopGoods::getShopConfigDataByType(game->uiServices().configData, type).items())
                if (r["shopData"]["ID"].asInt() == id) return r;
        }
        return engine::Value();
    }
    game::UIRecharge* prompt(framework::BasicPanel& host) {
        return game::GoldCheck::getRechargeUI(host.getParent());
    }
    // Every prompt made on the top layer, shown or not.
    int prompts() {
        int n = 0;
        for (const auto& child : state()->getLayer("uiTopLayer")->getChildren())
            n += child->getChildByName("mainPanel2") != nullptr;
        return n;
    }
    // Whether a dialog's count slider (its track with the minus and plus
    // buttons) lies inside the dialog's main panel and the 640 x 960 screen.
    static ::testing::AssertionResult sliderInside(component::UIMoveBtn* slider,
                                                   engine::Node* mainPanel) {
        engine::Node* bar = slider ? slider->skin().getChildByName("Panel_10") : nullptr;
        if (!bar || !mainPanel) return ::testing::AssertionFailure() << "no slider or no main panel";
        auto world = [](engine::Node* node) {
            const engine::Size& size = node->getContentSize();
            return node->getNodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
        };
        const engine::Rect box = world(bar);
        auto within = [&box](const engine::Rect& outer) {
            return outer.containsPoint(box.origin) && outer.containsPoint({box.getMaxX(), box.getMaxY()});
        };
        const engine::Rect panel = world(mainPanel);
        if (within(panel) && within(engine::Rect(0, 0, 640, 960))) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the slider spans (" << box.getMinX() << ", " << box.getMinY() << ") to ("
               << box.getMaxX() << ", " << box.getMaxY() << "), its dialog (" << panel.getMinX()
               << ", " << panel.getMinY() << ") to (" << panel.getMaxX() << ", " << panel.getMaxY()
               << ")";
    }
    bool opened(const std::string& module) {
        return std::find(journal.begin(), journal.end(), "create " + module + " in Test") !=
               journal.end();
    }
};

}  // namespace entrytest
