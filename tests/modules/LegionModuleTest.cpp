// The legion window of a member over the real stores and an in-process
// server: every opening on the information tab and a fresh 220200, the tab
// drawn from the store's record with the commands of the player's job, the
// applicant badge, the leader's notice and mail, the answers the window
// shows, and the ways it closes when the legion is lost.
#include "modules/legion/LegionModule.h"

#include <gtest/gtest.h>

#include "FakeNeighbours.h"
#include "ShopFixture.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/LegionProxy.h"
#include "modules/legion/LegionConditionText.h"
#include "modules/legion/event/LegionEvent.h"
#include "modules/legion/panel/LegionInfoPanel.h"
#include "modules/legion/panel/LegionPanel.h"
#include "modules/legion/view/LegionView.h"
#include "support/LogCapture.h"

namespace entrytest {
namespace {

using engine::Value;
using game::LegionModule;
namespace P = game::PlayerPowerDefine;

Value memberId(unsigned char low) {
    return Value(std::string({static_cast<char>(low), 0, 0, 0, 0, 0, 0, 0}));
}

Value member(unsigned char id, const std::string& name, int64_t job) {
    return Value::map(
        {{"id", memberId(id)}, {"name", name}, {"job", job}, {"level", 20}, {"capacity", 1000}});
}

struct LegionModuleTest : ShopFixture {
    void openWindow() {
        // The client sends no more once its send window is full, until a frame
        // comes: each request is answered by a reply that changes nothing.
        for (int64_t cmd : {220200, 220201, 220104, 220211, 220400}) {
            gameServer.answer(22, cmd, [this](const auto&, const Value&) {
                return std::vector{
                    gameServer.message(22, LegionModule::RECRUIT_CMD, Value::map({{"rs", 0}}))};
            });
        }
        addModule("LegionSceneModule");
        addModule("LegionAdviceModule");
        startCity({{P::POWER_level, 20}});
        // The role's own 8-byte id, which the legion requests carry.
        Value actor = actorRecord("赵云", {{P::POWER_level, 20}});
        actor.set("playerId", memberId(1));
        role().initSyncData(Value::map({{"actorInfo", actor}}));
        role().setRoleAttrValue(P::POWER_LegionId, 7);
        openModule("LegionModule");
    }
    LegionModule* legionModule() {
        return dynamic_cast<LegionModule*>(state()->getModule("LegionModule"));
    }
    game::LegionView& view() { return *legionModule()->getLegionView(); }
    game::LegionInfoPanel& info() { return *view().getInfoPanel(); }
    game::LegionProxy& legion() {
        return *dynamic_cast<game::LegionProxy*>(game->getProxy("Legion"));
    }
    bool windowOpen() { return legionModule() && state()->isModuleShow("LegionModule"); }
    void reply(int64_t cmd, const Value& data) {
        game->netChannel().deliver(22, cmd, data);
        step(0.25);
    }
    Value mineInfo(int64_t job) {
        return Value::map({{"name", "西凉铁骑"},
                           {"leaderName", "马超"},
                           {"rank", 3},
                           {"level", 4},
                           {"curNum", 3},
                           {"maxNum", 17},
                           {"buildDegree", 1250},
                           {"joinType", 2},
                           {"joinCond1", 15},
                           {"joinCond2", 23456},
                           {"affiche", "明日攻城"},
                           {"mineJob", job}});
    }
    // The legion answer as the store reads it: the player 赵云 with two others.
    void legionReply(int64_t job, Value info = Value()) {
        reply(220200,
              Value::map({{"rs", 0},
                          {"mineInfo", info.isNull() ? mineInfo(job) : info},
                          {"memberInfos", Value::list({member(1, "赵云", job), member(2, "马超", 7),
                                                       member(3, "庞德", 5)})}}));
    }
    // The test host keeps only errors otherwise.
    void logInfo() { game->services().logger().setLevel("INFO"); }
    std::string text(const std::string& path) {
        auto* label = info().child<engine::Text>(path);
        return label ? label->getString() : "<none>";
    }
    bool shown(const std::string& path) {
        engine::Widget* widget = info().child(path);
        return widget && widget->isVisible();
    }
    std::string word(int id) { return std::string(game::TextWords::getTextWord(id).value_or("")); }
};

TEST_F(LegionModuleTest, EveryOpeningSelectsTheInformationTabAndAsksForTheLegion) {
    openWindow();
    game::LegionPanel& frame = *view().getLegionPanel();
    EXPECT_EQ(sent(220200), std::vector<std::string>{"{}"});
    ASSERT_TRUE(info().isVisible());
    EXPECT_EQ(frame.getTabs()->getCurPanelName(), std::optional<std::string>("LegionInfoPanel"));
    EXPECT_FALSE(shown("Panel_btns1")) << "the bars wait for the first drawing";
    EXPECT_FALSE(shown("Panel_btns2"));

    legionReply(5);
    EXPECT_TRUE(shown("Panel_btns1"));
    EXPECT_EQ(text("nameTxt"), "西凉铁骑");
    EXPECT_EQ(text("leaderTxt"), "马超");
    EXPECT_EQ(text("rankTxt"), "3");
    EXPECT_EQ(text("levelTxt"), "4级");
    EXPECT_EQ(text("numTxt"), "3/17");
    EXPECT_EQ(text("buildTxt"), "1250");
    EXPECT_EQ(text("joinTxt"), word(3112));
    EXPECT_EQ(text("condTxt"), "等级15以上 战力23.5K以上");
    EXPECT_EQ(text("Panel_notice/noticeTxt"), "明日攻城");
    step(1);
    stage.render("LegionPanel-info");

    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
         Value::map({{"moduleName", "LegionModule"}}));
    step(0.5);
    EXPECT_FALSE(windowOpen());
    Value renamed = mineInfo(5);
    renamed.set("name", "虎豹骑");
    legion().onTriggerNet220200Resp(Value::map({{"rs", 0}, {"mineInfo", renamed}}));
    forgetSent();
    openModule("LegionModule");
    EXPECT_EQ(sent(220200), std::vector<std::string>{"{}"});
    EXPECT_EQ(text("nameTxt"), "西凉铁骑")
        << "the tab still selected is not drawn anew before the answer";
    renamed.set("name", "白马义从");
    legionReply(5, renamed);
    EXPECT_EQ(text("nameTxt"), "白马义从");
}

TEST_F(LegionModuleTest, TheInformationTabOffersTheCommandsOfThePlayersJob) {
    openWindow();
    struct Case {
        int64_t job;
        std::vector<std::string> buttons;  // the shown ones; every shown button is enabled
        bool editsNotice;
    };
    const std::vector<std::string> all{
        "Panel_btns1/chatBtn",    "Panel_btns1/sceneBtn",   "Panel_btns1/intelBtn",
        "Panel_btns1/approveBtn", "Panel_btns1/exitBtn",    "Panel_btns2/jobEditBtn",
        "Panel_btns2/editBtn",    "Panel_btns2/recruitBtn", "Panel_btns2/mailBtn"};
    const std::vector<Case> cases{
        {7,
         {"Panel_btns1/chatBtn", "Panel_btns1/sceneBtn", "Panel_btns1/intelBtn",
          "Panel_btns1/approveBtn", "Panel_btns2/jobEditBtn", "Panel_btns2/editBtn",
          "Panel_btns2/recruitBtn", "Panel_btns2/mailBtn"},
         true},
        {6,
         {"Panel_btns1/chatBtn", "Panel_btns1/sceneBtn", "Panel_btns1/intelBtn",
          "Panel_btns1/approveBtn", "Panel_btns1/exitBtn"},
         false},
        {5,
         {"Panel_btns1/chatBtn", "Panel_btns1/sceneBtn", "Panel_btns1/intelBtn",
          "Panel_btns1/exitBtn"},
         false},
        {1,
         {"Panel_btns1/chatBtn", "Panel_btns1/sceneBtn", "Panel_btns1/intelBtn",
          "Panel_btns1/exitBtn"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        legionReply(c.job);
        std::vector<std::string> visible;
        for (const std::string& path : all) {
            if (!shown(path)) continue;
            visible.push_back(path);
            EXPECT_TRUE(info().child(path)->isEnabled()) << path;
        }
        EXPECT_EQ(visible, c.buttons);
        EXPECT_EQ(info().child("Panel_notice")->isTouchEnabled(), c.editsNotice);
        EXPECT_EQ(shown("Panel_notice/noticeTxt_0"), c.editsNotice);
        EXPECT_FALSE(shown("saveBtn"));
    }

    // A job answer changes the store's job but raises only the member update.
    legionReply(7);
    reply(220205, Value::map({{"rs", 0}, {"num", 2}}));
    reply(LegionModule::SET_JOB_CMD,
          Value::map({{"rs", 0}, {"type", 2}, {"id", memberId(1)}, {"job", 5}}));
    EXPECT_EQ(legion().getMineJob(), std::optional<int64_t>(5));
    EXPECT_TRUE(shown("Panel_btns2/mailBtn"))
        << "the old job's controls stay until the next legion update";
    legionReply(5);
    EXPECT_FALSE(shown("Panel_btns2/mailBtn"));
}

TEST_F(LegionModuleTest, TheApplicantBadgeShowsAPositiveCountToTheLeaderAndTheDeputy) {
    openWindow();
    legionReply(7);
    EXPECT_FALSE(shown("Panel_btns1/approveBtn/pointImg")) << "no count before the first answer";
    struct Case {
        int64_t job;
        int64_t count;
        bool badge;
    };
    for (const Case& c : {Case{7, 3, true}, Case{6, 12, true}, Case{7, 0, false}, Case{5, 4, false},
                          Case{1, 4, false}}) {
        SCOPED_TRACE(c.job * 100 + c.count);
        legionReply(c.job);
        reply(220205, Value::map({{"rs", 0}, {"num", c.count}}));
        EXPECT_EQ(shown("Panel_btns1/approveBtn/pointImg"), c.badge);
        if (c.badge) {
            EXPECT_EQ(text("Panel_btns1/approveBtn/pointImg/pointTxt"), std::to_string(c.count));
        }
    }
    legionReply(7);
    reply(220205, Value::map({{"rs", 0}, {"num", 3}}));
    reply(220205, Value::map({{"rs", 4}, {"num", 0}}));
    EXPECT_TRUE(shown("Panel_btns1/approveBtn/pointImg")) << "a refused count changes nothing";
}

TEST_F(LegionModuleTest, TheConditionLineNamesTheLimitsThatAreSet) {
    struct Case {
        Value cond1, cond2;
        std::string line;
    };
    const std::vector<Case> cases{
        {Value(), Value(500), "无加入条件"}, {Value(10), Value(), "无加入条件"},
        {Value(0), Value(0), "无加入条件"},  {Value(10), Value(1500), "等级10以上 战力1.50K以上"},
        {Value(10), Value(0), "等级10以上"}, {Value(0), Value(123456), "战力123K以上"},
    };
    for (const Case& c : cases) {
        Value legion = Value::map();
        if (!c.cond1.isNull()) legion.set("joinCond1", c.cond1);
        if (!c.cond2.isNull()) legion.set("joinCond2", c.cond2);
        EXPECT_EQ(game::legionConditionText(legion), c.line) << legion.toJson();
    }
}

TEST_F(LegionModuleTest, TheLeaderSavesTheNoticeAsEnteredNotAsTheLabelShowsIt) {
    openWindow();
    legionReply(7);
    auto* area = info().child("Panel_notice");
    engine::EditBox* entry = nullptr;
    for (const auto& node : area->getChildren())
        if (auto* box = dynamic_cast<engine::EditBox*>(node.get())) entry = box;
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isVisible()) << "the label shows the text, not the box";
    auto enter = [&](const std::string& typed) {
        entry->openKeyboard();
        entry->setText("");
        entry->insertText(typed);
        entry->confirm();
        step(0.25);
    };
    struct Case {
        std::string typed, label, sent;
    };
    const std::string twenty = "一二三四五六七八九十壹贰叁肆伍陆柒捌玖拾";
    const std::vector<Case> cases{
        {twenty, twenty.substr(0, 16 * 3) + "\n" + twenty.substr(16 * 3),
         R"({"affiche":")" + twenty + R"("})"},
        {"", word(3006), R"({"affiche":""})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        enter(c.typed);
        EXPECT_EQ(text("Panel_notice/noticeTxt"), c.label) << "sixteen wide characters a line";
        ASSERT_TRUE(shown("saveBtn"));
        forgetSent();
        tap(info().getChildByName("saveBtn"));
        EXPECT_EQ(sent(LegionModule::NOTICE_CMD), std::vector<std::string>{c.sent});
        EXPECT_FALSE(shown("saveBtn"));
    }
    reply(LegionModule::NOTICE_CMD, Value::map({{"rs", 0}}));
    EXPECT_EQ(toasts.back(), word(3119));
    legionReply(7, legion().getMineInfo());
    EXPECT_EQ(text("Panel_notice/noticeTxt"), "明日攻城")
        << "the answer does not write the notice into the record";
}

TEST_F(LegionModuleTest, TheWindowShowsTheGoodAnswersAndARefusalLeavesTheStoreAsItWas) {
    openWindow();
    legionReply(7);
    struct Case {
        int64_t cmd;
        Value reply;
        int toast;  // 0: none
    };
    const std::vector<Case> cases{
        {LegionModule::SEARCH_CMD, Value::map({{"rs", 0}}), 3153},
        {LegionModule::SEARCH_CMD,
         Value::map({{"rs", 0}, {"infos", Value::list({Value::map({{"name", "虎豹骑"}})})}}), 3152},
        {LegionModule::MEMBER_OPT_CMD, Value::map({{"rs", 0}, {"type", 2}, {"id", memberId(3)}}),
         3017},
        {LegionModule::APPROVE_OPT_CMD,
         Value::map({{"rs", 0}, {"type", 2}, {"memberInfo", member(9, "许褚", 5)}}), 3010},
        {LegionModule::APPROVE_OPT_CMD,
         Value::map({{"rs", 0}, {"type", 1}, {"memberInfo", member(8, "典韦", 5)}}), 3012},
        {LegionModule::CLEAR_APPLY_CMD, Value::map({{"rs", 0}}), 3010},
        {LegionModule::NOTICE_CMD, Value::map({{"rs", 0}}), 3119},
        {LegionModule::JOB_NAMES_CMD, Value::map({{"rs", 0}}), 3005},
        {LegionModule::SET_JOB_CMD,
         Value::map({{"rs", 0}, {"type", 1}, {"id", memberId(2)}, {"job", 6}}), 3014},
        {LegionModule::SET_JOB_CMD,
         Value::map({{"rs", 0}, {"type", 2}, {"id", memberId(2)}, {"job", 5}}), 3013},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cmd) + " " + c.reply.toJson());
        Value refused = c.reply.clone();
        refused.set("rs", 7);
        const Value membersBefore = legion().getMemberInfoList().clone();
        const Value infoBefore = legion().getMineInfo().clone();
        step(3);  // the last toast is gone, so the same text shows again
        const std::size_t toastsBefore = toasts.size();
        reply(c.cmd, refused);
        EXPECT_EQ(toasts.size(), toastsBefore) << "a refusal shows only the network layer's toast";
        EXPECT_EQ(legion().getMemberInfoList().toJson(), membersBefore.toJson());
        EXPECT_EQ(legion().getMineInfo().toJson(), infoBefore.toJson());
        reply(c.cmd, c.reply);
        ASSERT_EQ(toasts.size(), toastsBefore + 1);
        EXPECT_EQ(toasts.back(), word(c.toast));
    }
    EXPECT_TRUE(windowOpen());
}

TEST_F(LegionModuleTest, TheWindowClosesWhenTheLegionIsLostOrLeftForTheScene) {
    struct Case {
        std::string how;
        std::string logLine;  // empty: none expected
    };
    const std::vector<Case> cases{
        {"leave", "···退出军团 legion"},
        {"legion id 0", "···我被踢出军团了 legion"},
        {"settings saved", ""},
        {"scene button", ""},
        {"close button", ""},
    };
    openWindow();
    logInfo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        role().setRoleAttrValue(P::POWER_LegionId, 7);
        openModule("LegionModule");
        legionReply(6);
        ASSERT_TRUE(windowOpen());
        testsupport::LogCapture log;
        if (c.how == "leave") {
            reply(LegionModule::MEMBER_OPT_CMD,
                  Value::map({{"rs", 0}, {"type", 3}, {"id", memberId(1)}}));
        } else if (c.how == "legion id 0") {
            attrs({{P::POWER_LegionId, 0}});
        } else if (c.how == "settings saved") {
            reply(LegionModule::EDIT_CMD, Value::map({{"rs", 7}}));
            EXPECT_TRUE(windowOpen()) << "a refused edit keeps the window";
            reply(LegionModule::EDIT_CMD, Value::map({{"rs", 0}}));
        } else if (c.how == "scene button") {
            tap(info().getChildByName("Panel_btns1/sceneBtn"));
            EXPECT_EQ(toasts.back(), word(3024));
        } else {
            view().getLegionPanel()->onClosePanelHandler();
        }
        step(0.5);
        EXPECT_FALSE(windowOpen());
        if (!c.logLine.empty()) {
            EXPECT_EQ(log.count(c.logLine), 1u);
        }
    }
}

TEST_F(LegionModuleTest, TheCommandButtonsSendOrOpenWhatTheyName) {
    std::vector<std::string> chatCalls;
    setup.proxies["Chat"] = [&chatCalls] {
        return engine::RefPtr<framework::BasicProxy>(
            engine::make<modulestest::FakeChat>(chatCalls));
    };
    openWindow();
    legionReply(7);
    forgetSent();
    tap(info().getChildByName("Panel_btns2/recruitBtn"));
    EXPECT_EQ(sent(LegionModule::RECRUIT_CMD), std::vector<std::string>{"{}"});

    tap(info().getChildByName("Panel_btns1/chatBtn"));
    tap(info().getChildByName("Panel_btns2/mailBtn"));
    EXPECT_EQ(
        chatCalls,
        (std::vector<std::string>{
            R"(Chat.enterLegionChat {"moduleName":"ChatModule","extraMsg":{"type":"legionChat","isCloseModule":true}})",
            R"(Chat.enterWriteMsg {"moduleName":"MailModule","extraMsg":{"type":"writeMail","isCloseModule":true,)"
            R"("teamUnion":true,"name":"马超;庞德"}})"}));

    chatCalls.clear();
    Value alone = mineInfo(7);
    alone.set("curNum", 1);
    legionReply(7, alone);
    tap(info().getChildByName("Panel_btns2/mailBtn"));
    EXPECT_EQ(toasts.back(), word(3018));
    EXPECT_TRUE(chatCalls.empty()) << "no mail writer for a legion of one";

    view().dispatchEvent(game::LegionEvent::LEGION_SEARCH_REQ, Value::map({{"name", "虎"}}));
    EXPECT_EQ(sent(LegionModule::SEARCH_CMD), std::vector<std::string>{R"({"name":"虎"})"});

    tap(info().getChildByName("Panel_btns1/intelBtn"));
    step(0.5);
    EXPECT_TRUE(opened("LegionAdviceModule"));
}

TEST_F(LegionModuleTest, WithoutAChatStoreTheChatAndMailButtonsLogOneLineEach) {
    // A store under the chat's key that is no chat store.
    std::vector<std::string> calls;
    setup.proxies["Chat"] = [&calls] {
        return engine::RefPtr<framework::BasicProxy>(
            engine::make<modulestest::FakeNeighbour>("Chat", calls));
    };
    openWindow();
    logInfo();
    legionReply(7);
    testsupport::LogCapture log;
    tap(info().getChildByName("Panel_btns1/chatBtn"));
    tap(info().getChildByName("Panel_btns2/mailBtn"));
    EXPECT_EQ(log.count("the chat is not built"), 2u);
}

TEST_F(LegionModuleTest, LeavingAsksFirstAndSendsThePlayersOwnId) {
    openWindow();
    legionReply(6);
    forgetSent();
    tap(info().getChildByName("Panel_btns1/exitBtn"));
    step(0.5);
    EXPECT_EQ(boxText(), word(3116));
    EXPECT_TRUE(sent(LegionModule::MEMBER_OPT_CMD).empty()) << "nothing before the confirmation";
    tapBox("okBtn");
    step(0.5);
    const auto requests = sent(LegionModule::MEMBER_OPT_CMD);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].find(R"("type":3)"), std::string::npos) << requests[0];
    EXPECT_NE(requests[0].find(R"("id":)" + memberId(1).toJson()), std::string::npos)
        << requests[0];
}

}  // namespace
}  // namespace entrytest
