// The heroes against the development server: the new role's troop screen
// shows its best-fight line-up, the toolbar's hero button opens the heroes
// screen, a tap on the empty position 2 opens the hero list and puts the
// role's first hero there, the training screen feeds it the role's other
// hero, and the troop screen's best-fight line-up then starts from
// position 2, where the hero raises every stack's value.
#include <gtest/gtest.h>

#include <string>

#include "ClientRun.h"
#include "component/hero/UIHeroPanel.h"
#include "component/team/UITeamMiPanel.h"
#include "engine/input/TouchDispatcher.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicPanel.h"
#include "game/Game.h"
#include "game/manager/access/HeroAccess.h"
#include "modules/hero/HeroModule.h"
#include "modules/hero/panel/HeroPanel.h"
#include "modules/hero/view/HeroView.h"
#include "modules/heroTrain/HeroTrainModule.h"
#include "modules/heroTrain/panel/HeroLvUpPanel.h"
#include "modules/heroTrain/view/HeroTrainView.h"
#include "modules/team/TeamModule.h"
#include "modules/team/panel/TeamPanel.h"
#include "modules/team/panel/TeamSetPanel.h"
#include "modules/team/view/TeamView.h"
#include "modules/toolbar/panel/ToolbarPanel.h"
#include "support/devserver/DevHeroes.h"
#include "support/devserver/DevRole.h"

namespace {

using namespace entrytest;
using engine::Value;

constexpr int HERO_BUTTON = 8;
constexpr int TROOP_BUTTON = 2;

game::TeamModule* troops(ClientRun& run) {
    return dynamic_cast<game::TeamModule*>(run.state()->getModule("TeamModule"));
}

// The best-fight line-up the troop screen fills its open slots with, as
// "post:type:num" in slot order; the screen is closed again after.
std::string bestFight(ClientRun& run) {
    press(dynamic_cast<engine::Widget*>(toolbarOf(run)->getStoredWidget(
        "btnItem" + std::to_string(TROOP_BUTTON))));
    game::UITeamMiPanel* setUp = nullptr;
    if (!run.pumpUntil([&] {
            game::TeamModule* team = troops(run);
            setUp = team ? team->getTeamView()->getTeamSetPanel()->getSetUp() : nullptr;
            return setUp && setUp->isVisible();
        }))
        return "<no troop screen>";
    run.stepSeconds(1);
    press(setUp->getChildByName("DownPanel/maxFightBtn"));
    run.stepSeconds(1);
    std::string out;
    for (const Value& m : setUp->getMemberList().items())
        out += (out.empty() ? "" : " ") + std::to_string(m["post"].asInt()) + ":" +
               std::to_string(m["typeid"].asInt()) + ":" + std::to_string(m["num"].asInt());
    press(dynamic_cast<engine::Widget*>(troops(run)->getTeamView()->getTeamPanel()->getCloseBtn()));
    run.pumpUntil([&] { return !run.state()->isModuleShow("TeamModule"); });
    return out;
}

template <class Panel>
Panel* shown(ClientRun& run, const char* moduleName, const char* panelName) {
    framework::BasicModule* module = run.state()->getModule(moduleName);
    framework::BasicPanel* panel = module ? module->getPanel(panelName) : nullptr;
    return panel && panel->isVisible() ? static_cast<Panel*>(panel) : nullptr;
}

// The row button of the hero list's row holding a hero of that type.
engine::Widget* rowOfType(component::UIHeroPanel& list, int64_t heroType, bool checkBox) {
    const Value rows = list.getRows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row]["heroId"].asInt() != heroType) continue;
        const int number = static_cast<int>(row) + 1;
        return checkBox ? list.rowCheckBox(number) : list.rowButton(number);
    }
    return nullptr;
}

}  // namespace

TEST(EntryToCityTest, HeroTrainedAndPlaced) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    testsupport::DevRole* dev = run.server.role("dev");
    ASSERT_NE(dev, nullptr);
    auto& devHeroes = dev->state<testsupport::DevHeroes>();
    ASSERT_TRUE(run.pumpUntil([&] { return toolbarOf(run) != nullptr; }));
    const std::string before = bestFight(run);
    ASSERT_NE(before.find("1:"), std::string::npos) << before;

    // The toolbar's hero button; the empty position 2 opens the hero list.
    press(dynamic_cast<engine::Widget*>(
        toolbarOf(run)->getStoredWidget("btnItem" + std::to_string(HERO_BUTTON))));
    game::HeroPanel* heroes = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        return (heroes = shown<game::HeroPanel>(run, "HeroModule", game::HeroPanel::NAME));
    })) << "the hero button opens the heroes screen";
    run.stepSeconds(1);
    press(dynamic_cast<engine::Widget*>(heroes->getStoredWidget("btnItem2")));
    ASSERT_TRUE(run.pumpUntil([&] { return heroes->getHeroList() && heroes->getHeroList()->isShown(); }));
    run.stepSeconds(0.5);
    press(rowOfType(*heroes->getHeroList(), 1, false));
    ASSERT_TRUE(run.pumpUntil([&] { return devHeroes.heroOn(2)["heroId"].asInt() == 1; }))
        << "300000 put hero 1 on position 2";
    auto* store = dynamic_cast<game::HeroAccess*>(run.boot->game()->getProxy("Hero"));
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(run.pumpUntil([&] { return !store->getHeroInfoWithPos(2).isNull(); }))
        << "the change push placed it in the store";
    run.stepSeconds(1);

    // Its training: the first slot's picker ticks hero 3, and the level-up eats it.
    press(heroes->child("mainPanel/btnPanel/trainBtn"));
    game::HeroLvUpPanel* levelUp = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        return (levelUp = shown<game::HeroLvUpPanel>(run, "HeroTrainModule", game::HeroLvUpPanel::NAME));
    })) << "the train button opens the training screen on its level-up tab";
    run.stepSeconds(1);
    const Value trained = store->getHeroInfoWithPos(2);
    press(levelUp->child("slotPanel/slot1"));
    ASSERT_TRUE(run.pumpUntil([&] { return levelUp->getPicker() && levelUp->getPicker()->isShown(); }));
    run.stepSeconds(0.5);
    // A check box takes a finger's tap, not a button's.
    engine::Widget* box = rowOfType(*levelUp->getPicker(), 3, true);
    ASSERT_NE(box, nullptr);
    const engine::Size size = box->getContentSize();
    run.stage.director.getTouchDispatcher().tap(box->convertToWorldSpace({size.width / 2, size.height / 2}));
    run.stepSeconds(0.5);
    press(dynamic_cast<engine::Widget*>(levelUp->getPicker()->getBottomPanel()->getChildByName("sureBtn")));
    run.stepSeconds(0.5);
    ASSERT_EQ(levelUp->getSlot(1)["heroId"].asInt(), 3) << "the picked feed stands in slot 1";
    press(levelUp->child("downPanel/upBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return devHeroes.heroes().size() == 1; }))
        << "300001 ate hero 3";
    ASSERT_TRUE(run.pumpUntil([&] { return !levelUp->isBusy(); }));
    const Value risen = store->getHeroInfoWithPos(2);
    EXPECT_GT(risen["heroLv"].asInt(), trained["heroLv"].asInt());
    EXPECT_TRUE(levelUp->getSlot(1).isNull());
    run.stage.render("HeroLvUpPanel-trained");
    levelUp->getView().getPanel("HeroTrainPanel")->onClosePanelHandler();
    ASSERT_TRUE(run.pumpUntil([&] { return !run.state()->isModuleShow("HeroTrainModule"); }));
    run.state()->getModule("HeroModule")->onHideSelfHandler();
    ASSERT_TRUE(run.pumpUntil([&] { return !run.state()->isModuleShow("HeroModule"); }));

    // The hero raises only position 2's values, so the first pick of the
    // best-fight placement is a pairing with position 2: the strongest stack,
    // which stood on position 1 before, now stands there.
    const std::string after = bestFight(run);
    const std::string strongest = before.substr(2, before.find(' ') - 2);
    EXPECT_NE(after.find("2:" + strongest), std::string::npos) << before << " -> " << after;
    EXPECT_NE(after, before);
}
