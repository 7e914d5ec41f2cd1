// The built-in developer console: started by releasing D on the development
// platform only, an error inside it is reported and the state goes on, and
// its operations act on the state it was given.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/input/TouchDispatcher.h"
#include "game/events/AppEvent.h"
#include "game/states/DebugConsole.h"
#include "game/states/GameBaseState.h"
#include "support/LogCapture.h"

namespace shelltest {
namespace {

using engine::Value;

// Throws from the start hook, so the test shows whether the error gets out of the key release.
class FailingConsole : public game::DebugConsole {
public:
    void startDebug() override { throw engine::GameError("console script broke"); }
};

class ConsoleState : public game::GameBaseState {
public:
    explicit ConsoleState(bool failing) : GameBaseState("ConsoleState"), _failing(failing) {}
    int consolesMade = 0;

protected:
    void registerModules() override { addModuleConfig("AModule", "modules.a.AModule"); }
    // Counts before it chooses, so a console that fails on start is counted as made too.
    std::unique_ptr<game::DebugConsole> createDebugConsole() override {
        ++consolesMade;
        if (_failing) return std::make_unique<FailingConsole>();
        return GameBaseState::createDebugConsole();
    }

private:
    bool _failing;
};

struct DebugConsoleTest : ShellFixture {
    // The module and the state factory have to be in the setup before makeGame and startGame,
    // which end up running the factory. The returned pointer owns nothing and is good only while
    // the game keeps the state.
    ConsoleState* start(bool failing) {
        addModule("AModule");
        setup.extraStates["Test"] = [this, failing] {
            // The factory hands the state on as a BaseState, so its concrete type is noted here
            // for the tests to read consolesMade.
            auto s = engine::make<ConsoleState>(failing);
            made = s.get();
            return engine::RefPtr<framework::BaseState>(s);
        };
        setup.isOpenTestState = true;
        makeGame().startGame();
        step(0.125);
        return made;
    }
    void releaseD() {
        // The release alone is sent, with no press before it; the step gives the state a frame to
        // react.
        stage.director.getTouchDispatcher().releaseKey(engine::KeyCode::D);
        step(0.125);
    }
    ConsoleState* made = nullptr;
};

TEST_F(DebugConsoleTest, ReleasingDOnTheDesktopChangesNothingVisible) {
    ConsoleState* state = start(false);
    const std::size_t nodes = state->getGameScene()->getChildrenCount();
    releaseD();
    EXPECT_EQ(state->consolesMade, 1);
    EXPECT_EQ(state->getGameScene()->getChildrenCount(), nodes);
    EXPECT_TRUE(state->getShowModuleStack().empty());
    stage.director.getTouchDispatcher().releaseKey(engine::KeyCode::E);
    step(0.125);
    EXPECT_EQ(state->consolesMade, 1) << "only D starts it";
}

TEST_F(DebugConsoleTest, AnErrorInsideIsReportedAndTheStateGoesOn) {
    ConsoleState* state = start(true);
    // Opened after the start, so the count of 1 covers the key release alone.
    testsupport::LogCapture log;
    releaseD();
    EXPECT_EQ(state->consolesMade, 1);
    EXPECT_EQ(log.count("console script broke"), 1u);
    // The state must still answer module events after the error, not merely survive it.
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT, Value::map({{"moduleName", "AModule"}}));
    EXPECT_TRUE(state->isModuleShow("AModule"));
}

TEST_F(DebugConsoleTest, NoListenerOffTheDevelopmentPlatform) {
    // Set before the state is built, so that its start already sees Android.
    host.setPlatform(engine::Platform::Android);
    ConsoleState* state = start(false);
    releaseD();
    EXPECT_EQ(state->consolesMade, 0);
}

TEST_F(DebugConsoleTest, ShowAndHideModuleLogAndSendTheModuleEvents) {
    ConsoleState* state = start(false);
    // A console made and bound by hand, independent of the D key; init gives it the state its
    // operations act on.
    game::DebugConsole console;
    console.init(*state);
    testsupport::LogCapture log;
    console.showModule(Value::map({{"moduleName", "AModule"}}));
    EXPECT_TRUE(state->isModuleShow("AModule"));
    EXPECT_EQ(console.getModule("AModule"), state->getModule("AModule"));
    console.hideModule(Value::map({{"moduleName", "AModule"}}));
    EXPECT_FALSE(state->isModuleShow("AModule"));
    EXPECT_TRUE(log.has("~~~~~~~~~~~~~~~~~debug:showModule(data)~~~~~~~~~~~~~~~~~~~~~~"));
    EXPECT_TRUE(log.has("~~~~~~~~~~~~~~~~~debug:hideModule(data)~~~~~~~~~~~~~~~~~~~~~~"));
    // The test registers no proxy under this name, and the lookup answers null instead of failing.
    EXPECT_EQ(console.getProxy("Role"), nullptr);
}

}  // namespace
}  // namespace shelltest
