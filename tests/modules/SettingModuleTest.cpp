// The settings screen: the switches read on when nothing is stored, a toggle
// stores "0" for the device and pauses the music at once, and the head panel
// marks the player's head (101 for none) and sends it back with the pendant.
#include "modules/setting/SettingModule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ShopFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "modules/setting/panel/GameSettingPanel.h"
#include "modules/setting/panel/HeadSettingPanel.h"
#include "modules/setting/panel/SettingPanel.h"
#include "modules/setting/view/SettingView.h"

namespace entrytest {
namespace {

using engine::Value;

// Drives the settings screen through taps and server messages, then reads back what the local
// database, the audio manager, the toasts and the sent requests hold. Each test calls openSettings
// first: it logs the player in by delivering command 20000, opens the module, and drops the
// requests and toasts gathered so far. The panel helpers need that module to be open. rowWidget
// and rowText find a switch's widgets by its row id, so checks read what the player sees and not
// only the stored value.
struct SettingModuleTest : ShopFixture {
    void openSettings(Value actor = Value::map()) {
        start();
        Value record = actorRecord("赵云", {});
        // The test's fields are laid over the default record, so {"iconId", 202} decides the head
        // while the fields the test leaves out stay as actorRecord made them.
        for (const auto& [key, value] : actor.entries()) record.set(key, value);
        game->netChannel().deliver(2, 20000, Value::map({{"actorInfo", record}}));
        step(0.5);
        openModule("SettingModule");
        // Login and opening may have sent requests and shown toasts of their own. Dropping them
        // here lets a test compare whole lists, such as exactly one 20012 request.
        forgetSent();
        toasts.clear();
    }
    framework::BasicPanel* panel(const char* name) {
        return state()->getModule("SettingModule")->getPanel(name);
    }
    game::GameSettingPanel& switches() {
        // The panel is reached by the button, as a player would, before it is fetched. The cast
        // relies on the panel under that name being a GameSettingPanel.
        tap(panel(game::SettingPanel::NAME)->child("mainPanel/gameBtn"));
        return *static_cast<game::GameSettingPanel*>(panel(game::GameSettingPanel::NAME));
    }
    // The frame images drawn under a node, nearest first.
    static std::vector<std::string> imagesUnder(const engine::Node* node) {
        std::vector<std::string> names;
        for (const auto& c : node->getChildren()) {
            if (!c) continue;
            if (auto* image = dynamic_cast<const engine::ImageView*>(c.get())) names.push_back(image->getImage().name);
            // The walk goes depth first: a child's own image comes before those of its subtree,
            // and its next sibling follows after both.
            for (std::string& name : imagesUnder(c.get())) names.push_back(std::move(name));
        }
        return names;
    }
    engine::Widget* rowWidget(game::GameSettingPanel& p, int id, const char* path) {
        return framework::BasicPanel::child<engine::Widget>(p.getRow(id), path);
    }
    std::string rowText(game::GameSettingPanel& p, int id, const char* path) {
        auto* text = dynamic_cast<engine::Text*>(rowWidget(p, id, path));
        return text ? text->getString() : "<none>";
    }
};

TEST_F(SettingModuleTest, SwitchesReadOnUntilTurnedOffForTheWholeDevice) {
    openSettings();
    game::GameSettingPanel& p = switches();
    ASSERT_TRUE(p.isVisible());
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(rowText(p, id, "Label_7_0"), "开启");
        // The visible button offers the opposite of the state: a switch that is on shows only
        // Button_close, and one that is off shows Button_open.
        EXPECT_TRUE(rowWidget(p, id, "Button_close")->isVisible());
        EXPECT_FALSE(rowWidget(p, id, "Button_open")->isVisible());
    }
    ASSERT_TRUE(game->audioManager().getMusicEnable());
    tap(rowWidget(p, 1, "Button_close"));
    // The last argument picks the store: true reads the entry of the device, false that of the
    // player. After the tap only the first holds a value.
    EXPECT_EQ(services->localDB().getValueForKey("BackGroundMusic", true), std::optional<std::string>("0"));
    EXPECT_FALSE(services->localDB().getValueForKey("BackGroundMusic", false).has_value())
        << "kept for the device, not for the player";
    EXPECT_FALSE(game->audioManager().getMusicEnable());
    EXPECT_EQ(rowText(p, 1, "Label_7_0"), "关闭");
    stage.render("SettingPanel");
    EXPECT_TRUE(rowWidget(p, 1, "Button_open")->isVisible());
    EXPECT_TRUE(game->audioManager().getEffectEnable()) << "the other switch stays";
    step(0.5);  // past the button lock of the first tap
    tap(rowWidget(p, 1, "Button_open"));
    EXPECT_EQ(services->localDB().getValueForKey("BackGroundMusic", true), std::optional<std::string>("1"));
    EXPECT_TRUE(game->audioManager().getMusicEnable());
}

TEST_F(SettingModuleTest, TheHeadPanelMarksThePlayersHeadAndSendsTheChoice) {
    struct Case {
        Value actor;
        int64_t marked;
        std::string sent;
    };
    // With 0 for both, row 101 is marked and both ids go out as 101. With 202 and 102 both come
    // back as they were, so a pendant the player did not touch must survive a head request.
    for (const Case& c : {Case{Value::map({{"iconId", 0}, {"pendantId", 0}}), 101, R"({"iconId":101,"pendantId":101})"},
                          Case{Value::map({{"iconId", 202}, {"pendantId", 102}}), 202, R"({"iconId":202,"pendantId":102})"}}) {
        SCOPED_TRACE(c.marked);
        openSettings(c.actor);
        tap(panel(game::SettingPanel::NAME)->child("mainPanel/headBtn"));
        auto& heads = *static_cast<game::HeadSettingPanel*>(panel(game::HeadSettingPanel::NAME));
        ASSERT_TRUE(heads.isVisible());
        EXPECT_EQ(heads.getSelected(), c.marked);
        EXPECT_TRUE(framework::BasicPanel::child(heads.getHeadRow(c.marked), "Image_22")->isVisible());
        const std::vector<std::string> drawn =
            imagesUnder(framework::BasicPanel::child(heads.getHeadRow(c.marked), "Image_29"));
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), "images/gui/Bg_circletool.png"), drawn.end())
            << "the settings screen's own head frame";
        tap(heads.child("downPanel/sureBtn"));
        EXPECT_EQ(sent(20012), std::vector<std::string>{c.sent});
        // The next case logs in from the start with another player record, so this game is ended
        // and its journal and proxy makers are emptied first.
        endGame();
        journal.clear();
        setup.proxies.clear();
    }
}

TEST_F(SettingModuleTest, AHeadReplyChangesTheHeadOnlyWhenItSucceeded) {
    openSettings(Value::map({{"iconId", 101}, {"pendantId", 101}}));
    // The refusal names head 203 and the success 202, so the head checked at the end can only come
    // from the second reply.
    game->netChannel().deliver(2, 20012, Value::map({{"rs", -1}, {"iconId", 203}, {"pendantId", 101}}));
    step(0.1);
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "头像设置成功！"), 0);
    game->netChannel().deliver(2, 20012, Value::map({{"rs", 0}, {"iconId", 202}, {"pendantId", 101}}));
    step(0.1);
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "头像设置成功！"), 1);
    EXPECT_EQ(role().getHeadId(), 202);
}

}  // namespace
}  // namespace entrytest
