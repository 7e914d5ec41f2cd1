// A flood of heartbeats through the system proxy: each one logs its delay,
// a figure that changes every time, and the log still takes only a few
// lines a second of them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "framework/FakeGame.h"
#include "framework/ServicesFixture.h"
#include "framework/event/MsgCenter.h"
#include "framework/log/LogRateLimit.h"
#include "game/proxy/SystemProxy.h"

namespace {

using engine::Value;

class LogRateLimitTest : public frameworktest::ServicesFixture {
protected:
    LogRateLimitTest() {
        proxy->setMsgCenter(&centre);
        proxy->setGame(&game);
        proxy->registerNetEvents();
    }
    ~LogRateLimitTest() override {
        proxy->finalize();
        proxy = nullptr;
    }

    std::size_t fileLines(std::string_view part) {
        std::ifstream in(services->logger().filePath(), std::ios::binary);
        std::size_t n = 0;
        for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos;
        return n;
    }

    game::Services& servicesMade = makeServices();
    framework::MsgCenter centre;
    frameworktest::FakeGame game{servicesMade};
    engine::RefPtr<game::SystemProxy> proxy = engine::make<game::SystemProxy>();
};

TEST_F(LogRateLimitTest, AMillionHeartbeatsLeaveAFewDelayLinesASecond) {
    constexpr int HEARTBEATS = 1000000;
    constexpr int SECONDS = 30;
    const Value beat = Value::map({{"serverTime", 1797764000}});
    for (int i = 0; i < HEARTBEATS; ++i) {
        clock.advance(double(SECONDS) / HEARTBEATS);
        proxy->syncNetRecv(8888, beat);
    }
    clock.advance(1);
    framework::logger::info("after the flood");

    // Each second: its first lines and one count (a second's edge may split one).
    constexpr std::size_t MOST = (SECONDS + 2) * (framework::LogRateLimit::LINES_PER_SECOND + 2);
    const std::size_t written = fileLines("网络延迟");
    EXPECT_GE(written, std::size_t{framework::LogRateLimit::LINES_PER_SECOND});
    EXPECT_LE(written, MOST);
    EXPECT_LE(host.consoleLines().size(), MOST + 2);
    EXPECT_EQ(fileLines("after the flood"), 1u);
}

}  // namespace
