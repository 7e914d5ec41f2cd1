// The toolbar's chat line (the newest message, cut short, its emotion and
// its unread badge) and the task tip with its claim.
#include <gtest/gtest.h>

#include "ToolbarFixture.h"
#include "component/ComponentUtils.h"
#include "component/TipLineLabel.h"
#include "support/LogCapture.h"

namespace entrytest {
namespace {

using Strings = std::vector<std::string>;

Value message(const std::string& text, const Value& playerId = Value("1001")) {
    return Value::map({{"name", "张飞"}, {"playerId", playerId}, {"context", text}});
}

struct ToolbarPanelChatTaskTest : ToolbarFixture {
    void push(const Value& chat) {
        chat_().sendNotification(std::string(game::AppEvent::PROXY_GET_CHAT_INFO),
                                 Value::map({{"type", 1}, {"chats", Value::list({chat})}}));
    }
    modulestest::FakeChat& chat_() { return chat(); }
    std::string line() { return label("mainPanel/chatPanel/talkTxt"); }
    Value mainTask(int64_t num, int64_t target, int64_t kind = 1) {
        return Value::map({{"tasktype", 1},
                           {"typeId", 301},
                           {"num", num},
                           {"conf", Value::map({{"name", "升级主城"},
                                                {"finishcond2", target},
                                                {"stype", kind},
                                                {"guideID", 0},
                                                {"jumpmodule", "MainSceneModule1"},
                                                {"reaches", ""}})}});
    }
    void taskChanged(const Value& entry) {
        task().mainTask = entry;
        task().sendNotification(std::string(game::AppEvent::PROXY_TASK_INFO_UPDATE));
    }
    Strings progress() {
        Strings out;
        std::function<void(engine::Node*)> collect = [&](engine::Node* n) {
            if (!n) return;
            if (auto* t = dynamic_cast<engine::Text*>(n)) out.push_back(t->getString());
            for (const auto& c : n->getChildren()) collect(c.get());
        };
        if (engine::Node* text = node("funcPanel4/taskBtn/proTxt"))
            for (const auto& c : text->getChildren()) collect(c.get());
        return out;
    }
};

TEST_F(ToolbarPanelChatTaskTest, TheLineIsCutAtFourteenWidthUnits) {
    const std::pair<std::string, std::string> cases[] = {
        {std::string(30, 'a'), std::string(28, 'a')},
        {"一二三四五六七八九十一二三四五六七八九十", "一二三四五六七八九十一二三四"},
        {"short", "short"}};
    start();
    for (const auto& [sent, shown] : cases) {
        push(message(sent));
        EXPECT_EQ(line(), shown);
    }
    EXPECT_EQ(label("mainPanel/chatPanel/talkNameTxt"), "张飞:");
}

TEST_F(ToolbarPanelChatTaskTest, AnEmotionShowsAloneAndPrivateMessagesUpdateTheLineToo) {
    start();
    push(message("你好#笑大家"));
    EXPECT_TRUE(shown("mainPanel/chatPanel/talkImg"));
    EXPECT_FALSE(shown("mainPanel/chatPanel/talkTxt"));
    auto* face = dynamic_cast<engine::ImageView*>(node("mainPanel/chatPanel/talkImg"));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getImage().name, "images/faceIcon/face_1.png");

    chat().sendNotification(
        std::string(game::AppEvent::PROXY_CHAT_RESP),
        Value::map({{"name", "关羽"}, {"playerId", "7"}, {"context", "在吗"}, {"time", 5}}));
    EXPECT_FALSE(shown("mainPanel/chatPanel/talkImg"));
    EXPECT_EQ(line(), "在吗");
    EXPECT_EQ(label("mainPanel/chatPanel/talkNameTxt"), "关羽:");
}

TEST_F(ToolbarPanelChatTaskTest, ANoticeShowsItsElementsOrItsPlainTextAndABrokenOneNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({{txt="系统"},{txt="公告"}})", "系统公告"},
        {"服务器今晚维护", "服务器今晚维护"},
        {"{{txt=", ""},
    };
    start();
    testsupport::LogCapture log;
    for (const auto& [sent, shown] : cases) {
        log.clear();
        push(message(sent, Value(0)));
        EXPECT_EQ(line(), shown) << sent;
        EXPECT_EQ(log.at(engine::LogLevel::Error).size(), shown.empty() ? 1u : 0u) << sent;
    }
}

TEST_F(ToolbarPanelChatTaskTest, TheLineHidesAfterAThousandQuietSeconds) {
    start();
    chat().unseen = 3;
    push(message("hello"));
    EXPECT_EQ(label("mainPanel/chatPanel/infoImg/Image_66/num"), "3");
    auto& panel = this->panel();
    for (int i = 0; i < 1000; ++i) panel.update(1000);
    EXPECT_TRUE(shown("mainPanel/chatPanel/talkTxt")) << "after 1000 steps";
    panel.update(1000);
    EXPECT_FALSE(shown("mainPanel/chatPanel/talkTxt")) << "the 1001st hides it";
    press("mainPanel/chatPanel/infoImg");
    EXPECT_FALSE(shown("mainPanel/chatPanel/infoImg/Image_66"));
    EXPECT_EQ(opened, Strings{"ChatModule"});
}

TEST_F(ToolbarPanelChatTaskTest, TheTaskTipShowsProgressAndClaimsAFinishedQuest) {
    start();
    EXPECT_FALSE(shown("funcPanel4/taskBtn")) << "no main quest";
    taskChanged(mainTask(2, 5));
    EXPECT_TRUE(shown("funcPanel4/taskBtn"));
    EXPECT_EQ(label("funcPanel4/taskBtn/taskNameTxt"), "升级主城");
    EXPECT_EQ(progress(), (Strings{"进度:", "2", "/5"}));
    taskChanged(mainTask(3, 5));
    std::vector<engine::Node*> jitters;
    for (const auto& child : node("funcPanel4/taskBtn")->getChildren())
        if (child->getChildByName("rpg_jitter") || child->getName() == "rpg_jitter")
            jitters.push_back(child.get());
    ASSERT_EQ(jitters.size(), 1u) << "the jitter is made once";
    EXPECT_EQ(jitters[0]->getPosition(), node("funcPanel4/taskBtn/Image_89")->getPosition())
        << "at the icon's place";

    taskChanged(mainTask(3, 3, 10));
    EXPECT_EQ(progress(), (Strings{"进度:", "已达成"})) << "three stars, not 3/3";
    EXPECT_FALSE(shown("funcPanel4/taskBtn/Image_89"));
    press("funcPanel4/taskBtn");
    EXPECT_EQ(calls, Strings{R"(Task.onTriggerNet190001Req {"tableType":1,"typeId":301})"});
}

TEST_F(ToolbarPanelChatTaskTest, TheTutorialClaimsAFinishedQuestThroughTheTipItFindsByName) {
    start();
    taskChanged(mainTask(3, 3, 10));
    auto* tip = dynamic_cast<engine::Widget*>(panel().getStoredWidget("taskTips"));
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(component::ComponentUtils::touch(tip, engine::TouchEventType::Ended));
    EXPECT_EQ(calls, Strings{R"(Task.onTriggerNet190001Req {"tableType":1,"typeId":301})"});
}

TEST_F(ToolbarPanelChatTaskTest, AnUnfinishedQuestStartsItsGuide) {
    start();
    Value entry = mainTask(0, 5);
    Value conf = entry["conf"];
    conf.set("guideID", 104);
    taskChanged(entry);
    press("funcPanel4/taskBtn");
    EXPECT_EQ(opened, (Strings{"MainSceneModule", "RoleInfoModule"}));
    EXPECT_EQ(guides, std::vector<int>{104});
    EXPECT_TRUE(unforcedGuides().empty()) << "a quest's guide starts with force, whichever it is";
}

}  // namespace
}  // namespace entrytest
