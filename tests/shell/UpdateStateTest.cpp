// The update state opens the loader screen without its jump animation, tells
// the host the game has loaded, and can open nothing else.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "game/events/AppEvent.h"
#include "game/states/GameBaseState.h"
#include "support/LogCapture.h"

namespace shelltest {
namespace {

struct UpdateStateTest : ShellFixture {};

TEST_F(UpdateStateTest, OpensTheLoaderAndTellsTheHostTheGameHasLoaded) {
    ShellFixture& f = *this;
    f.host.setPlatform(engine::Platform::Android);
    // The module itself asks for an animated opening, so the visibility check below shows that the
    // state skipped the animation, not that there was none to play.
    f.addModule("LoaderModule", [](framework::BasicModule& m) {
        m.showActionType = game::ModuleShowType::Animation;
    });
    // Registered like the loader, so the refusal below comes from the state and not from an
    // unknown module name.
    f.addModule("BagModule");
    f.makeGame().startGame();
    auto* state = dynamic_cast<game::GameBaseState*>(f.game->getCurBaseState());
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->isModuleShow("LoaderModule"));
    EXPECT_TRUE(state->getModule("LoaderModule")->isVisible()) << "isPerLoad: no jump animation";
    EXPECT_EQ(state->getModuleConfig("LoaderModule"), "modules.loader.LoaderModule");
    EXPECT_EQ(state->getModuleExtraConfig("LoaderModule"), 0);
    // Any one matching call is enough; other static calls to the host, and their order, are left
    // open.
    bool told = false;
    for (const auto& call : f.host.callsOf("static")) told = told || call.method == "loadGameComplete";
    EXPECT_TRUE(told);

    testsupport::LogCapture log;
    f.send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
           engine::Value::map({{"moduleName", "BagModule"}}));
    // The log line proves that the event reached the state; the hidden module alone would also fit
    // an event nobody handled.
    EXPECT_TRUE(log.has("BagModule--模块不存在---"));
    EXPECT_FALSE(state->isModuleShow("BagModule"));
}

}  // namespace
}  // namespace shelltest
