// The legion base against the development server: a named role joins the
// scripted 西凉铁骑 from the city's legion hall and lands in the legion base;
// the toolbar's scene switch takes it back to the city and the legion hall
// there into the base again, whose hall takes a gift of gold and whose shop
// sells for the contribution.
#include <gtest/gtest.h>

#include "ClientRun.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicPanel.h"
#include "modules/legionScene/panel/LegionScenePanel.h"
#include "support/devserver/DevLegionRules.h"
#include "support/devserver/DevRole.h"

namespace {

using namespace entrytest;

constexpr int GOLD = 206, LEVEL = 110;
constexpr const char* LEGION_HALL = "buildingPanel17_14";

framework::BasicPanel* panelOf(ClientRun& run, const char* module, const char* panel) {
    framework::BasicModule* m = run.state() ? run.state()->getModule(module) : nullptr;
    return m ? m->getPanel(panel) : nullptr;
}

bool shown(ClientRun& run, const char* module, const char* panel) {
    framework::BasicPanel* p = panelOf(run, module, panel);
    return run.state()->isModuleShow(module) && p && p->isVisible();
}

// The visible row of a list whose label at `path` reads `text`.
engine::Widget* rowReading(framework::BasicPanel* panel, const char* list, const char* path, const std::string& text) {
    auto* view = panel ? panel->child<engine::ListView>(list) : nullptr;
    if (!view) return nullptr;
    for (const auto& item : view->getItems()) {
        auto* label = framework::BasicPanel::child<engine::Text>(item.get(), path);
        if (item->isVisible() && label && label->getString() == text) return item.get();
    }
    return nullptr;
}

TEST(EntryToCityTest, LegionBaseVisited) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    testsupport::DevRole& role = *run.server.role("dev");
    role.setAttr(LEVEL, 12);  // the legion hall opens at level 12
    role.setAttr(GOLD, 100);
    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1 && published(run, "MainScenePanel", LEGION_HALL); },
                              3600));

    // Outside a legion the hall opens the join window.
    tapBuilding(published(run, "MainScenePanel", LEGION_HALL));
    framework::BasicPanel* list = nullptr;
    engine::Widget* legion = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        list = panelOf(run, "LegionApplyModule", "LegionListPanel");
        legion = rowReading(list, "legionListV", "nameTxt", "西凉铁骑");
        return legion != nullptr;
    }));
    press(framework::BasicPanel::child(legion, "applyBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return shown(run, "LegionApplyModule", "LegionApplyInfoPanel"); }));
    run.stepSeconds(1);  // the legion's detail has come
    press(panelOf(run, "LegionApplyModule", "LegionApplyInfoPanel")->child("applyBtn"));
    ASSERT_TRUE(run.pumpUntil([&] {
        return shown(run, "LegionSceneModule", "LegionScenePanel") && !run.state()->isModuleShow("MainSceneModule");
    })) << "joining at once lands in the legion base";
    EXPECT_NE(role.attr(216), 0) << "a member now";

    // The scene switch leads back to the city, whose legion hall leads into the base.
    press(sceneButton(run));
    ASSERT_TRUE(run.pumpUntil([&] { return cityOnScreen(run) && !run.state()->isModuleShow("LegionSceneModule"); }));
    tapBuilding(published(run, "MainScenePanel", LEGION_HALL));
    ASSERT_TRUE(run.pumpUntil([&] { return shown(run, "LegionSceneModule", "LegionScenePanel"); }));
    run.stepSeconds(1);  // past the entrance zoom

    // The base's hall takes a gift of gold, which the server counts.
    auto* scene = dynamic_cast<game::LegionScenePanel*>(panelOf(run, "LegionSceneModule", "LegionScenePanel"));
    ASSERT_NE(scene, nullptr);
    engine::Node* hall = framework::BasicPanel::child(scene->getBuilding(2), "buildingBtn");
    ASSERT_NE(hall, nullptr);
    const engine::Size size = hall->getContentSize();
    run.stage.director.getTouchDispatcher().tap(hall->convertToWorldSpace({size.width / 2, size.height / 2}));
    framework::BasicPanel* gifts = nullptr;
    engine::Widget* gold = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        gifts = panelOf(run, "LegionHallModule", "LegionHallPanel");
        gold = rowReading(gifts, "ListView_1", "needValue", "5");
        return shown(run, "LegionHallModule", "LegionHallPanel") && gold;
    })) << "the hall opens on the day's first gold gift";
    auto* gathered = gifts->child<engine::Text>("topPanel/val4");
    ASSERT_NE(gathered, nullptr);
    const std::string before = gathered->getString();
    press(framework::BasicPanel::child(gold, "upBtn"));
    engine::Widget* ok = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        ok = dynamic_cast<engine::Widget*>(find(run.state()->getLayer("uiTopLayer"), "okBtn"));
        return ok && ok->isVisible();
    })) << "gold asks first";
    press(ok);
    ASSERT_TRUE(run.pumpUntil([&] { return role.attr(GOLD) == 95; })) << "the server took the gift's 5 gold";
    EXPECT_TRUE(run.pumpUntil([&] { return gathered->getString() == std::to_string(std::stoll(before) + 1); }))
        << "the hall shows the legion's new build points";

    // The shop sells the first goods for the contribution the gifts gathered.
    press(dynamic_cast<engine::Widget*>(gifts->getCloseBtn()));
    ASSERT_TRUE(run.pumpUntil([&] {
        return !run.state()->isModuleShow("LegionHallModule") && !find(run.state()->getLayer("uiTopLayer"), "okBtn");
    })) << "the hall and the gift's question are gone";
    role.state<testsupport::DevLegionDay>().contribute += 149;  // the gift gave 1
    const int64_t held = role.item(3092);
    engine::Node* shop = framework::BasicPanel::child(scene->getBuilding(5), "buildingBtn");
    ASSERT_NE(shop, nullptr);
    run.stage.director.getTouchDispatcher().tap(
        shop->convertToWorldSpace({shop->getContentSize().width / 2, shop->getContentSize().height / 2}));
    framework::BasicPanel* goods = nullptr;
    engine::Widget* first = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        goods = panelOf(run, "LegionShopModule", "LegionGoodsPanel");
        first = rowReading(goods, "ListView_1", "todayTxt", "0");
        auto* button = first ? framework::BasicPanel::child(first, "exchangeBtn") : nullptr;
        return shown(run, "LegionShopModule", "LegionGoodsPanel") && button && button->isVisible();
    })) << "the shop offers the first goods for 150";
    EXPECT_EQ(goods->child<engine::Text>("topPanel/contributeTxt")->getString(), "150");
    press(framework::BasicPanel::child(first, "exchangeBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return role.item(3092) == held + 1; })) << "the server sold it";
    EXPECT_TRUE(run.pumpUntil([&] { return goods->child<engine::Text>("topPanel/contributeTxt")->getString() == "0"; }))
        << "the shop shows the contribution left";
}

}  // namespace
