// The model registry: what launch creates and fills, and lookups by name.
#include "server/proxy/GameProxy.h"

#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "server/define/ActorDefine.h"
#include "server/proxy/ItemProxy.h"
#include "server/proxy/PlayerProxy.h"
#include "server/proxy/ResFunBuildProxy.h"
#include "server/proxy/SoldierProxy.h"
#include "server/proxy/TechnologyProxy.h"
#include "server/proxy/TimerdbProxy.h"
#include "server/proxy/VipProxy.h"

namespace servertest {
namespace {

using GameProxyTest = ServerFixture;

TEST_F(GameProxyTest, LaunchFillsEveryModelFromTheRoleDataAndTheTimers) {
    // The city role brings the attributes, technologies and seven buildings checked below. Items,
    // soldiers and one timer are added here, so each of the six proxies queried has something to
    // show.
    Value role = city();
    role.set("itemList", Value::list({entry(3131, 2)}));
    role.set("soldierList", Value::list({Value::map({{"typeid", 101}, {"num", 30}})}));
    makeModel(role, timerNotify({timer(3, 9, 2, S + 60, 60)}));
    EXPECT_EQ(proxy<server::PlayerProxy>().getPowerValue(206), 500);
    EXPECT_EQ(proxy<server::ItemProxy>().getItemNum(3131), 2);
    EXPECT_EQ(proxy<server::SoldierProxy>().getSoldierNum(101), 30);
    // A timer is looked up by the same three leading numbers it was created with: 3, 9, 2.
    EXPECT_TRUE(proxy<server::TimerdbProxy>().isHasTypeId(3, 9, 2));
    EXPECT_EQ(proxy<server::TechnologyProxy>().getTechnologyLevelByType(1), 2);
    EXPECT_EQ(proxy<server::ResFunBuildProxy>().getBuildings().size(), 7u);
    // The building fill reads the timer store: no paid time, so the state is off.
    EXPECT_EQ(proxy<server::PlayerProxy>().getAutoBuildState(), std::optional<int>(0));
}

TEST_F(GameProxyTest, AProxyAddedUnderATakenNameReplacesTheEarlierOne) {
    makeModel(city());
    auto vip = std::make_unique<server::VipProxy>(model());
    // The plain pointer is taken before the move, because the unique_ptr is empty afterwards and
    // the identity check needs the address.
    server::BasicProxy* added = vip.get();
    model().addProxy(server::ActorDefine::VIP_PROXY_NAME, std::move(vip));
    // The literal stands in for VIP_PROXY_NAME on purpose: lookup goes by the text of the name. An
    // unknown name gives null.
    EXPECT_EQ(model().getProxy("vipProxy"), added);
    EXPECT_EQ(model().getProxy("nothingProxy"), nullptr);
}

TEST_F(GameProxyTest, TheTriggerTimeIsTakenFromTheServerClockWhenAsked) {
    makeModel(city());
    EXPECT_EQ(model().triggerTime(), S);
    // A fraction above one half tells truncation from rounding: 12.6 must read as 12, not 13.
    advance(12.6);
    EXPECT_EQ(model().serverTime(), S + 12) << "whole seconds";
    // The trigger time is a stored snapshot. It stays at S while the clock runs, until
    // setTriggerTime copies the current server time.
    EXPECT_EQ(model().triggerTime(), S);
    model().setTriggerTime();
    EXPECT_EQ(model().triggerTime(), S + 12);
}

}  // namespace
}  // namespace servertest
