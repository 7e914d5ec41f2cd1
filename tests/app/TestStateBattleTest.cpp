// The test state's battle routine against the development server: with no
// login or server of its own, it connects to the developer socket endpoint,
// logs an account in, asks for a battle and the reply opens the battle
// screen, whose replay the server fought with the new role's saved team.
#include <gtest/gtest.h>

#include "ClientRun.h"
#include "game/states/test/TestState.h"
#include "modules/battle/BattleModule.h"
#include "support/devserver/DevRole.h"

namespace {

using namespace entrytest;

TEST(TestStateTest, TheBattleRoutineLogsInAndOpensTheBattleScreen) {
    ClientRun run;
    run.stop();
    game::TestState::Options options;
    options.routines = {"battle"};
    options.socketHost = "127.0.0.1";
    options.socketPort = run.server.port();
    run.setup.isOpenTestState = true;
    run.setup.extraStates[std::string(game::GameStates::Test)] = [options] {
        return engine::RefPtr<framework::BaseState>(engine::make<game::TestState>(options));
    };
    run.start();
    ASSERT_TRUE(run.pumpUntil(
        [&] {
            auto* screen =
                run.state()
                    ? dynamic_cast<game::BattleModule*>(run.state()->getModule("BattleModule"))
                    : nullptr;
            return screen && screen->isModuleVisible() && screen->getBattle();
        },
        2400))
        << "the routine's battle reached the battle screen";
    testsupport::DevRole* role = run.server.role(run.config().accountName);
    ASSERT_NE(role, nullptr) << "the routine logged its own account in";
    run.stepSeconds(3, 1.0 / 60);
    run.stage.render("TestState-battle");
}

}  // namespace
