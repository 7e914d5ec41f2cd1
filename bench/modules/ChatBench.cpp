// The chat window's world tab on the headless game, its rows drawn by the
// rows' one drawer (names, heads, bubbles, rich text).
//   BM_ChatTwentyEmotionRows: the emptied tab takes 20 lines of text with
//   two emoticons each, one row per line, and its list is laid out. Goal:
//   2 ms. Peer: BM_ChatTwentyPlainRows, the same 20 lines without faces.
//   BM_ChatLineIntoAFullWindow: one line with emoticons into a tab holding
//   its 21 rows, so the oldest row goes with its rich text, and the list is
//   laid out. Goal: 0.5 ms. Peer: BM_ChatPlainLineIntoAFullWindow.
#include <benchmark/benchmark.h>

#include <string>

#include "HeadlessGame.h"
#include "engine/ui/ListView.h"
#include "game/events/AppEvent.h"
#include "modules/chat/ChatModule.h"
#include "modules/chat/panel/ChatLinesPanel.h"
#include "modules/chat/panel/WorldChatPanel.h"
#include "modules/chat/view/ChatView.h"

namespace {

using engine::Value;

constexpr int ROWS = 20;
const char* const EMOTION_TEXT = "大家好#笑今晚攻城#龇牙";
const char* const PLAIN_TEXT = "大家好今晚一起攻城";

struct ChatStage : modulesbench::HeadlessGame {
    ChatStage() {
        startInTheScreensState();
        const Value self(std::string({1, 0, 0, 0, 0, 0, 0, 0}));
        game->netChannel().deliver(
            2, 20000, Value::map({{"actorInfo", Value::map({{"name", "赵云"}, {"playerId", self}})}}));
        for (int i = 0; i < 30; ++i) stage.director.stepFrame(1.0 / 60);
        game->getMsgCenter().sendNotification(std::string(game::AppEvent::MODULE_EVENT),
                                              std::string(game::AppEvent::MODULE_OPEN_EVENT),
                                              Value::map({{"moduleName", "ChatModule"}}));
        for (int i = 0; i < 60; ++i) stage.director.stepFrame(1.0 / 60);
        auto* state = dynamic_cast<game::GameBaseState*>(game->getCurBaseState());
        auto* module = state ? dynamic_cast<game::ChatModule*>(state->getModule("ChatModule")) : nullptr;
        world = module ? module->getChatView()->getWorldChatPanel() : nullptr;
    }
    // Another player's world line.
    Value line(const std::string& context) {
        return Value::map({{"playerId", Value(std::string({9, 0, 0, 0, 0, 0, 0, 0}))},
                           {"name", "马超"},
                           {"context", context},
                           {"time", ++time},
                           {"type", 1},
                           {"iconId", 101},
                           {"pendantId", 1},
                           {"level", 18},
                           {"vipLevel", 2}});
    }
    void draw(const std::string& context) { world->updateChatLineInfo(line(context)); }
    void layOut() { world->getListView()->refreshView(); }

    game::WorldChatPanel* world = nullptr;
    int64_t time = 1704416580;
};

void twentyRows(benchmark::State& state, const char* text) {
    ChatStage chat;
    if (!chat.world || !chat.world->isVisible()) {
        state.SkipWithError("the world tab was not shown");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        game::ChatView::removeAllChatItem(chat.world->getListView());
        chat.layOut();
        state.ResumeTiming();
        for (int i = 0; i < ROWS; ++i) chat.draw(text);
        chat.layOut();
    }
}

void lineIntoAFullWindow(benchmark::State& state, const char* text) {
    ChatStage chat;
    if (!chat.world || !chat.world->isVisible()) {
        state.SkipWithError("the world tab was not shown");
        return;
    }
    for (std::size_t i = 0; i < game::ChatLinesPanel::MAX_ROWS; ++i) chat.draw(text);
    chat.layOut();
    for (auto _ : state) {
        chat.draw(text);
        chat.layOut();
    }
    state.counters["rows"] = static_cast<double>(chat.world->getListView()->getItemCount());
}

void BM_ChatTwentyEmotionRows(benchmark::State& state) { twentyRows(state, EMOTION_TEXT); }
void BM_ChatTwentyPlainRows(benchmark::State& state) { twentyRows(state, PLAIN_TEXT); }
void BM_ChatLineIntoAFullWindow(benchmark::State& state) { lineIntoAFullWindow(state, EMOTION_TEXT); }
void BM_ChatPlainLineIntoAFullWindow(benchmark::State& state) { lineIntoAFullWindow(state, PLAIN_TEXT); }

BENCHMARK(BM_ChatTwentyEmotionRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChatTwentyPlainRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChatLineIntoAFullWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChatPlainLineIntoAFullWindow)->Unit(benchmark::kMillisecond);

}  // namespace
