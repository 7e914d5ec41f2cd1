// Energy, prosperity and crusade energy grow back on countdowns the server
// confirms; prosperity's danger rule; buying energy for gold.
#include <gtest/gtest.h>

#include "PlayerDataFixture.h"
#include "game/manager/RechargeAsker.h"
#include "game/proxy/RoleProxy.h"

namespace {

using engine::Value;
using game::RoleProxy;

// Exercises the countdowns by which energy (102), crusade energy (121) and prosperity (107)
// regrow, and the purchase of energy. A countdown starts from the role data, a reply or a direct
// call; when it ends, the proxy sends 20501, 20502 or 20500, and the reply decides the value and
// the next countdown. A test seeds the attributes, lets time pass with second(), feeds a reply
// through syncNetRecv and compares value, remaining time and sent commands. The purchase goes
// through a confirmation box or a recharge request, depending on the gold.
Value attr(int id, int64_t value) { return Value::map({{"typeid", id}, {"value", value}}); }

// Notes each recharge request as JSON in place of opening a screen, so a test can check both the
// price passed and the number of requests.
class RechargeScreen : public game::RechargeAsker {
public:
    void isShowRechargeUI(const Value& record) override { asked.push_back(record.toJson()); }
    std::vector<std::string> asked;
};

class RoleProxyRegenerationTest : public modulestest::PlayerDataFixture {
protected:
    // Sends role data with the given attributes. The extra fields are set after the defaults and
    // so replace them; the default crusade time of -1 starts no countdown. Sent commands are
    // cleared at the end, so a test counts from an empty list.
    void login(std::initializer_list<Value> attrs,
               std::initializer_list<Value::Entry> actorFields = {}) {
        Value actor = Value::map({{"attrInfos", Value::list(attrs)},
                                  {"name", "曹操"},
                                  {"crusadeEnergyPrice", 10},
                                  {"crusadeEnergyTime", -1}});
        for (const auto& [key, value] : actorFields) actor.set(key, value);
        role.syncNetRecv(20000, Value::map({{"actorInfo", actor}}));
        game.channel.sent.clear();
    }
    int64_t attribute(int id) const { return role.getRoleAttrValue(id); }

    RoleProxy& role = add(engine::make<RoleProxy>());
};

TEST_F(RoleProxyRegenerationTest, TheRoleDataStartsTheCountdownsItCarries) {
    // Covers a running time, a zero and a long time at once. Zero leaves no entry behind, which is
    // why the store holds two and not three.
    login({}, {{"boomRefTime", 40}, {"energyRefTime", 0}, {"crusadeEnergyTime", 3000}});
    EXPECT_EQ(role.getRemainTimeByPower(107), 40);
    EXPECT_EQ(role.getRemainTimeByPower(102), 0);
    EXPECT_EQ(role.getRemainTimeByPower(121), 3000);
    EXPECT_EQ(role.remainTimeCount(), 2u);
    login({}, {{"boomRefTime", -1}});
    EXPECT_EQ(role.remainTimeCount(), 0u)
        << "a new role data empties the store; a negative time starts nothing";
}

TEST_F(RoleProxyRegenerationTest, AnEndedCountdownAsksTheServerAndAConfirmedEnergyStepIsApplied) {
    // The countdown lasts two seconds, so the first second passes silently and the second one
    // sends the request. Without a reply the request goes out again three seconds later.
    login({attr(102, 19)}, {{"energyRefTime", 2}});
    second();
    EXPECT_TRUE(sentCommands().empty());
    second();
    EXPECT_EQ(sentCommands(), (std::vector<int64_t>{20501}));
    second();
    second();
    EXPECT_EQ(sentCommands().size(), 1u) << "repeated only after 3 s";
    second();
    EXPECT_EQ(sentCommands(), (std::vector<int64_t>{20501, 20501}));

    // A reply with rs 0 and a negative time confirms the step: 19 becomes 20. Because 19 was still
    // below the ceiling, another 1800 seconds start; the repeated confirmation finds 20, adds
    // nothing and removes the entry.
    role.syncNetRecv(20501, Value::map({{"rs", 0}, {"energyRefTime", -1}}));
    EXPECT_EQ(attribute(102), 20);
    EXPECT_EQ(role.getRemainTimeByPower(102), 1800) << "decided by the value before the step";
    role.syncNetRecv(20501, Value::map({{"rs", 0}, {"energyRefTime", -1}}));
    EXPECT_EQ(attribute(102), 20);
    EXPECT_EQ(role.getRemainTimeByPower(102), 0);
    EXPECT_EQ(role.remainTimeCount(), 0u);
}

TEST_F(RoleProxyRegenerationTest, ConfirmReplies) {
    // One reply to an ended countdown. With rs 0, a negative time confirms the regrowth and a
    // positive time corrects the countdown without changing the value. A refusal, or a reply
    // without a time, changes nothing and leaves the ended entry in place.
    struct Case {
        const char* name;
        std::vector<Value> attrs;
        int64_t cmd;
        Value reply;
        int power;
        int64_t value;      // of the attribute afterwards
        int64_t countdown;  // seconds afterwards; -1: the ended entry stays
    };
    // A confirmation raises crusade energy by one, so 3 becomes 4 with 3600 seconds to the next.
    // Prosperity keeps its value on a confirmation and gets just a new countdown: 60 seconds at
    // 900 of 1000, 90 seconds in danger at 100, and none at the ceiling.
    const Case cases[] = {
        {"crusade 10 confirmed",
         {attr(121, 10)},
         20502,
         Value::map({{"rs", 0}, {"energyRefTime", -1}}),
         121,
         11,
         0},
        {"crusade 3 confirmed",
         {attr(121, 3)},
         20502,
         Value::map({{"rs", 0}, {"energyRefTime", -1}}),
         121,
         4,
         3600},
        {"crusade corrected",
         {attr(121, 3)},
         20502,
         Value::map({{"rs", 0}, {"energyRefTime", 700}}),
         121,
         3,
         700},
        {"crusade refused",
         {attr(121, 3)},
         20502,
         Value::map({{"rs", 1}, {"energyRefTime", -1}}),
         121,
         3,
         -1},
        {"crusade without a time", {attr(121, 3)}, 20502, Value::map({{"rs", 0}}), 121, 3, -1},
        {"energy without a time", {attr(102, 3)}, 20501, Value::map({{"rs", 0}}), 102, 3, -1},
        {"energy corrected",
         {attr(102, 3)},
         20501,
         Value::map({{"rs", 0}, {"energyRefTime", 99}}),
         102,
         3,
         99},
        {"boom below the ceiling",
         {attr(107, 900), attr(116, 1000)},
         20500,
         Value::map({{"rs", 0}, {"boomRefTime", -1}}),
         107,
         900,
         60},
        {"boom in danger",
         {attr(107, 100), attr(116, 1000)},
         20500,
         Value::map({{"rs", 0}, {"boomRefTime", -1}}),
         107,
         100,
         90},
        {"boom at the ceiling",
         {attr(107, 1000), attr(116, 1000)},
         20500,
         Value::map({{"rs", 0}, {"boomRefTime", -1}}),
         107,
         1000,
         0},
        {"boom without a time",
         {attr(107, 100), attr(116, 1000)},
         20500,
         Value::map({{"rs", 0}}),
         107,
         100,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        login({});
        role.setRoleAttrInfos(Value::listOf(c.attrs));
        // A one-second countdown followed by two seconds makes sure it has ended before the reply
        // arrives.
        role.updateRemainTime(c.power, 1, c.cmd);
        second();
        second();
        role.syncNetRecv(c.cmd, c.reply);
        EXPECT_EQ(attribute(c.power), c.value);
        if (c.countdown < 0) {
            // The remaining time reads 0 both for an ended entry and for a missing one, so the
            // entry itself has to be looked up to tell the two apart.
            ASSERT_NE(role.findRemainTime(RoleProxy::getTimeKey(c.power)), nullptr);
            EXPECT_EQ(role.getRemainTimeByPower(c.power), 0);
        } else {
            EXPECT_EQ(role.getRemainTimeByPower(c.power), c.countdown);
        }
    }
}

TEST_F(RoleProxyRegenerationTest, ADiffRestartsAStoppedCountdown) {
    // A pushed change to one attribute, with the commands expected from it. No time passes in
    // these cases, so a request seen here was sent by the push itself and not by an ending
    // countdown.
    struct Case {
        const char* name;
        std::vector<Value> before;
        int running;  // the attribute whose countdown runs, or 0
        Value diff;
        std::vector<int64_t> sent;
    };
    const Case cases[] = {
        {"energy 20 to 19", {attr(102, 20)}, 0, attr(102, 19), {20501}},
        {"energy up to 20", {attr(102, 19)}, 0, attr(102, 20), {}},
        {"energy lowered while counting", {attr(102, 20)}, 102, attr(102, 18), {}},
        {"prosperity below the ceiling",
         {attr(107, 500), attr(116, 1000)},
         0,
         attr(107, 400),
         {20500}},
        {"prosperity to the ceiling", {attr(107, 500), attr(116, 1000)}, 0, attr(107, 1000), {}},
        {"prosperity counting", {attr(107, 500), attr(116, 1000)}, 107, attr(107, 400), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        login(std::initializer_list<Value>{});
        role.setRoleAttrInfos(Value::listOf(c.before));
        // A countdown with 30 seconds left will ask when it ends, so lowering the value meanwhile
        // must send nothing. The command has to match the attribute: 20501 for 102, 20500 for 107.
        if (c.running) role.updateRemainTime(c.running, 30, c.running == 102 ? 20501 : 20500);
        role.syncNetRecv(20002, Value::map({{"diffs", Value::list({c.diff})}}));
        EXPECT_EQ(sentCommands(), c.sent);
    }
}

// A push may name one attribute many times; what counts is its last value.
TEST_F(RoleProxyRegenerationTest, APushRepeatingAnAttributeAsksOnceFromItsLastValue) {
    struct Case {
        const char* name;
        int64_t last;
        std::vector<int64_t> sent;
    };
    const Case cases[] = {
        {"ending below the ceiling", 19, {20501}},
        {"ending at the ceiling", 20, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        login({attr(102, 20)});
        Value diffs = Value::list();
        // The repeated entries alternate between 18 and 19, all below the ceiling of 20. A proxy
        // reacting to single entries would send many requests here, and would send one even when
        // the push ends at 20.
        for (int i = 0; i < 333; ++i) diffs.push(attr(102, 18 + i % 2));
        diffs.push(attr(102, c.last));
        role.syncNetRecv(20002, Value::map({{"diffs", diffs}}));
        EXPECT_EQ(sentCommands(), c.sent);
        EXPECT_EQ(attribute(102), c.last);
    }
}

TEST_F(RoleProxyRegenerationTest, DangerRuleAndTimeEstimates) {
    struct Case {
        int64_t boom, limit;
        bool danger;
        int64_t threshold;
    };
    // Danger holds while the value is below the threshold: 598 against 599 is in danger, 599 is
    // not. Raising the limit from 1463 to 1464 moves the threshold to 600 and puts the same 599 in
    // danger. A limit of 2000 still gives 600, and a limit of zero gives no danger.
    for (Case c :
         {Case{0, 1463, true, 599}, Case{598, 1463, true, 599}, Case{599, 1463, false, 599},
          Case{599, 1464, true, 600}, Case{600, 2000, false, 600}, Case{490, 1200, true, 491},
          Case{409, 1000, true, 410}, Case{0, 0, false, 0}}) {
        role.setRoleAttrInfos(Value::list({attr(107, c.boom), attr(116, c.limit)}));
        const RoleProxy::BoomState state = role.getBoomState();
        EXPECT_EQ(state.inDanger, c.danger) << c.boom << "/" << c.limit;
        EXPECT_EQ(state.threshold, c.threshold) << c.boom << "/" << c.limit;
    }

    // The 20 seconds left here are the first term of every estimate below; the running countdown
    // already covers the next point.
    role.updateRemainTime(107, 20, 20500);
    // A point costs 90 seconds below the threshold and 60 above it. From 800 in mode 1, 200 points
    // are missing and the running countdown covers one, leaving 199 * 60. From 400, nine more
    // points at 90 reach 410, and 590 at 60 reach the ceiling. Mode 3 counts the whole way from
    // zero, whatever the current value.
    struct Estimate {
        int64_t boom;
        int mode;
        int64_t seconds;
    };
    // Ceiling 1000, threshold 410.
    for (Estimate e : {Estimate{999, 1, 20}, Estimate{999, 2, 20}, Estimate{800, 1, 20 + 199 * 60},
                       Estimate{400, 2, 20 + 9 * 90}, Estimate{800, 3, 20 + 410 * 90 + 590 * 60},
                       Estimate{400, 1, 20 + 9 * 90 + 590 * 60},
                       Estimate{800, 2, 20 + (410 - 801) * 90 + 590 * 60}}) {
        role.setRoleAttrInfos(Value::list({attr(107, e.boom), attr(116, 1000)}));
        EXPECT_EQ(role.getBoomRemainTime(e.mode), e.seconds) << e.boom << " mode " << e.mode;
    }
}

TEST_F(RoleProxyRegenerationTest, BuyingEnergy) {
    RechargeScreen screen;
    login({attr(206, 4)});
    // Four gold do not cover the price of 5. With a screen at hand the proxy asks it to recharge;
    // called without one, it shows a system message instead.
    role.getBuyEnergyBox(&screen);
    EXPECT_EQ(screen.asked, (std::vector<std::string>{R"({"money":5})"}))
        << "the price is 5 until one is set";
    role.getBuyEnergyBox();
    EXPECT_EQ(game.state.calls, (std::vector<std::string>{"showSysMessage 元宝不足！"}));
    EXPECT_TRUE(sentCommands().empty());

    role.setRoleAttrValue(206, 100);
    role.getBuyEnergyBox(&screen);
    EXPECT_EQ(game.state.calls.back(), "showMessageBox 是否花费5元宝购买体力？");
    EXPECT_TRUE(sentCommands().empty()) << "nothing goes before the player confirms";
    // Runs the confirm action of the last message box, as a player's tap on OK would.
    game.state.lastOk();
    EXPECT_EQ(sentCommands(), (std::vector<int64_t>{20011}));
    // A refused purchase leaves the price at 5; the accepted one that follows raises it to 10.
    role.syncNetRecv(20011, Value::map({{"rs", 3}}));
    EXPECT_EQ(role.getEnergyNeedMoney(), 5);
    role.syncNetRecv(20011, Value::map({{"rs", 0}}));
    EXPECT_EQ(role.getEnergyNeedMoney(), 10);
    // A negative price means no purchase is left today. That is reported as a message, with no
    // confirmation box and no recharge request.
    role.syncNetRecv(20013, Value::map({{"price", -1}}));
    role.getBuyEnergyBox(&screen);
    EXPECT_EQ(game.state.calls.back(), "showSysMessage 今日购买体力次数已用完！");

    // With no gold and a price of zero the confirmation box still opens, so gold equal to the
    // price is enough.
    role.setRoleAttrValue(206, 0);
    role.setCrusadeEnergyNeedMoney(0);
    role.getBuyCrusadeEnergyBox(&screen);
    EXPECT_EQ(game.state.calls.back(), "showMessageBox 是否花费0元宝购买征战体力？")
        << "0 gold suffices";
    game.state.lastOk();
    EXPECT_EQ(sentCommands().back(), 20018);
    role.syncNetRecv(20018, Value::map({{"rs", 0}}));
    EXPECT_EQ(role.getCrusadeEnergyNeedMoney(), 10);
    // Still the one request from the first call, so neither the exhausted day nor the free
    // purchase asked for a recharge.
    EXPECT_EQ(screen.asked.size(), 1u);
}

}  // namespace
