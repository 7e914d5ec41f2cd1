// Two clients on one development server, as two accounts in one process: a
// world line written on one reaches the other's toolbar chat line, and a
// private line goes back. The first client's chat window is opened and its
// line sent with real fingers on its own screen, while the second client's
// director is the newest.
#include <gtest/gtest.h>

#include "ClientRun.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicPanel.h"
#include "modules/chat/ChatModule.h"
#include "modules/chat/panel/ChatPanel.h"
#include "modules/chat/panel/ChatPrivatePanel.h"
#include "modules/chat/panel/WorldChatPanel.h"
#include "modules/chat/view/ChatView.h"
#include "modules/toolbar/panel/ToolbarPanel.h"
#include "support/devserver/DevRole.h"

namespace {

using namespace entrytest;

game::ChatModule* chatOf(ClientRun& run) {
    return dynamic_cast<game::ChatModule*>(run.state()->getModule("ChatModule"));
}

bool chatOnScreen(ClientRun& run) {
    game::ChatModule* chat = chatOf(run);
    return chat && chat->isModuleVisible() && chat->getChatView()->getChatPanel()->isVisible();
}

// The text the toolbar's chat line shows.
std::string toolbarLine(ClientRun& run) {
    game::ToolbarPanel* bar = toolbarOf(run);
    auto* text = bar ? dynamic_cast<engine::Text*>(bar->getChildByName("mainPanel/chatPanel/talkTxt"))
                     : nullptr;
    return text && text->isVisible() ? text->getString() : "";
}

// A finger on the middle of the widget, on the run's own screen.
void tapOnScreen(ClientRun& run, engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Size size = node->getContentSize();
    run.stage.director.getTouchDispatcher().tap(
        node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

bool rowShows(game::ChatLinesPanel& panel, const std::string& context) {
    for (const auto& row : panel.getListView()->getItems())
        if (row->getProperty("line")["context"].asText() == context) return true;
    return false;
}

framework::BasicPanel* tab(ClientRun& run, const char* name) {
    return chatOf(run)->getChatView()->getPanel(name);
}

TEST(EntryToCityTest, TwoPlayersChat) {
    ClientRun first;
    testsupport::DevRole* writer = enterTheCityAsANewRole(first);
    ASSERT_NE(writer, nullptr);
    ClientRun second(first, "dev2");
    testsupport::DevRole* reader = enterTheCityAsANewRole(second);
    ASSERT_NE(reader, nullptr);
    ASSERT_NE(writer->name, reader->name);

    tapOnScreen(first, toolbarOf(first)->getChildByName("mainPanel/chatPanel"));
    ASSERT_TRUE(first.pumpUntil([&] { return chatOnScreen(first); })) << "a tap opens the chat window";
    auto& world = *dynamic_cast<game::WorldChatPanel*>(tab(first, game::WorldChatPanel::NAME));
    ASSERT_TRUE(first.pumpUntil([&] { return world.isVisible(); }));
    first.stepSeconds(1);  // past the window's slide
    world.setInputText("今晚攻城");
    tapOnScreen(first, world.child("sendPanel/sendBtn"));
    ASSERT_TRUE(first.pumpUntil([&] { return world.getInputText().empty(); }))
        << "the send button, made after the second client, hears the first client's finger";
    EXPECT_TRUE(second.pumpUntil([&] { return toolbarLine(second) == "今晚攻城"; }))
        << "the other client's toolbar shows the world line, not \"" << toolbarLine(second) << "\"";

    second.openModule("ChatModule");
    ASSERT_TRUE(second.pumpUntil([&] { return chatOnScreen(second); }));
    chatOf(second)->getChatView()->getChatPanel()->showPanel(game::ChatPrivatePanel::NAME,
                                                             engine::Value());
    auto& reply = *dynamic_cast<game::ChatPrivatePanel*>(tab(second, game::ChatPrivatePanel::NAME));
    ASSERT_TRUE(second.pumpUntil([&] { return reply.isVisible(); }));
    reply.updatePanel(engine::Value::map({{"name", writer->name}}));
    reply.setInputText("收到");
    press(reply.child("sendPanel/sendBtn"));

    chatOf(first)->getChatView()->getChatPanel()->showPanel(game::ChatPrivatePanel::NAME,
                                                            engine::Value());
    auto& inbox = *dynamic_cast<game::ChatPrivatePanel*>(tab(first, game::ChatPrivatePanel::NAME));
    EXPECT_TRUE(first.pumpUntil([&] { return inbox.isVisible() && rowShows(inbox, "收到"); }))
        << "the private line reached the writer's private tab";
}

}  // namespace
