// The commander against the development server: the role bar's head opens
// the commander screen, a skill is raised with a book from its skills tab,
// and the music switched off in the settings stays off after a restart.
#include <gtest/gtest.h>

#include "ClientRun.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicPanel.h"
#include "game/proxy/SettingProxy.h"
#include "modules/personInfo/panel/PersonInfoSkillPanel.h"
#include "modules/setting/panel/GameSettingPanel.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevSkillRules.h"

namespace {

using namespace entrytest;

constexpr int LEVEL = 110;
constexpr int64_t SKILL_BOOK = 4012;

// Serves as both condition and lookup: null until the module is visible and the panel in it is
// too. It tolerates a missing state, so it can be polled from the first frame after a restart.
framework::BasicPanel* shownPanel(ClientRun& run, const char* module, const char* panel) {
    framework::BasicModule* m = run.state() ? run.state()->getModule(module) : nullptr;
    framework::BasicPanel* p = m && m->isModuleVisible() ? m->getPanel(panel) : nullptr;
    return p && p->isVisible() ? p : nullptr;
}

// Asks the client's setting, not the screen. A missing proxy also reads as false, so the test
// first asserts true before it switches the music off. The state itself must exist when this is
// called.
bool musicOn(ClientRun& run) {
    auto* settings = dynamic_cast<game::SettingProxy*>(run.state()->getProxy("Setting"));
    return settings && settings->getLocalStatusByKey("BackGroundMusic");
}

TEST(EntryToCityTest, CommanderSkillAndSettings) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    testsupport::DevRole* role = run.server.role("dev");
    ASSERT_NE(role, nullptr);
    // Level and book are written to the server's role before the restart, so that the next login
    // brings them to the client.
    role->setAttr(LEVEL, 5);
    role->setItem(SKILL_BOOK, 1);
    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1 && shownPanel(run, "RoleInfoModule", "RoleInfoPanel"); }, 3600));

    // Cannot be null: the wait above ended on this same lookup and no frame has run since.
    framework::BasicPanel* bar = shownPanel(run, "RoleInfoModule", "RoleInfoPanel");
    press(bar->child("Panel_1/Panel_btn"));
    ASSERT_TRUE(run.pumpUntil([&] { return shownPanel(run, "PersonInfoModule", "PersonInfoDetailsPanel"); }))
        << "the head opens the commander screen on its details";

    framework::BasicModule* commander = run.state()->getModule("PersonInfoModule");
    engine::Widget* skillsTab = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        skillsTab = dynamic_cast<engine::Widget*>(commander->getWidget("PersonInfoPanel", "tabBtn2"));
        return skillsTab != nullptr;
    })) << "the tab strip is ready once the screen has slid in";
    press(skillsTab);
    ASSERT_TRUE(run.pumpUntil([&] { return shownPanel(run, "PersonInfoModule", "PersonInfoSkillPanel"); }));
    // The static_cast relies on the panel name to give the type, and on the wait just before it to
    // rule out null.
    auto* skills = static_cast<game::PersonInfoSkillPanel*>(shownPanel(run, "PersonInfoModule", "PersonInfoSkillPanel"));
    // Rows count from 1, and row 1 belongs to the skill the server keeps under levels[1].
    press(framework::BasicPanel::child(skills->getRow(1), "itemBtn/upBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return role->state<testsupport::DevSkills>().levels[1] == 1; }))
        << "the book raised the first skill on the server";
    // Exactly one book was given, so one level must leave none.
    EXPECT_EQ(role->item(SKILL_BOOK), 0);
    // Waited for separately, since the server's level changes before the client has heard of it
    // and redrawn the row.
    ASSERT_TRUE(run.pumpUntil([&] { return showsText(skills->getRow(1), "命中诀窍 Lv.1"); }));

    press(dynamic_cast<engine::Widget*>(commander->getWidget("PersonInfoPanel", "closeBtn")));
    run.openModule("SettingModule");
    ASSERT_TRUE(run.pumpUntil([&] { return shownPanel(run, "SettingModule", "SettingPanel"); }));
    press(shownPanel(run, "SettingModule", "SettingPanel")->child("mainPanel/gameBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return shownPanel(run, "SettingModule", "GameSettingPanel"); }));
    auto* switches = static_cast<game::GameSettingPanel*>(shownPanel(run, "SettingModule", "GameSettingPanel"));
    // Establishes the starting state; without it the check after the press would pass even if the
    // music had been off all along.
    ASSERT_TRUE(musicOn(run));
    press(framework::BasicPanel::child(switches->getRow(1), "Button_close"));
    // Checked without stepping a frame: the switch must change the local setting within the press
    // itself.
    EXPECT_FALSE(musicOn(run));

    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1 && shownPanel(run, "RoleInfoModule", "RoleInfoPanel"); }, 3600));
    EXPECT_FALSE(musicOn(run)) << "the switch is kept on the device";
    run.openModule("SettingModule");
    ASSERT_TRUE(run.pumpUntil([&] { return shownPanel(run, "SettingModule", "SettingPanel"); }));
    press(shownPanel(run, "SettingModule", "SettingPanel")->child("mainPanel/gameBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return shownPanel(run, "SettingModule", "GameSettingPanel"); }));
    // Looked up again, because the earlier pointer belongs to the client that the restart
    // replaced.
    switches = static_cast<game::GameSettingPanel*>(shownPanel(run, "SettingModule", "GameSettingPanel"));
    // The row's visible button offers the opposite of the current state: Button_close was pressed
    // to turn the music off, so Button_open shows while it is off.
    EXPECT_TRUE(framework::BasicPanel::child(switches->getRow(1), "Button_open")->isVisible());
}

}  // namespace
