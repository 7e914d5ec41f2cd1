#pragma once
// The daily quests: the day's offer with its star grades, one quest accepted
// at a time. A row accepts, finishes at once for gold (after a
// confirmation) or claims; the bottom gives up the accepted quest and
// refreshes the offer for gold, or, once five are done today, buys the
// day's count back. With five done and nothing touched every go button
// offers that reset too. Gold is checked before anything goes out; short
// of it the recharge prompt opens instead. An empty offer names no quest,
// so the bottom's paid button is off then.
#include <cstdint>

#include "component/RowIcons.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class DailyTaskPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "DailyTaskPanel";
    static constexpr int DAILY_TABLE = 2;
    static constexpr int64_t SHOWN_MAX = 5;
    static constexpr int STARS = 5;
    static constexpr int FINISH_PRICE = 5;
    enum Operation { ACCEPT = 1, GIVE_UP = 2, RESET = 3, REFRESH = 4, FINISH = 5 };
    static constexpr int ACCEPT_TEXT = 1308;
    static constexpr int GIVE_UP_TEXT = 1309;
    static constexpr int REFRESH_TEXT = 1310;
    static constexpr int FINISH_TEXT = 1312;
    static constexpr int COUNT_TEXT = 1316;
    static constexpr int TIP_TEXT = 1317;
    static constexpr int CLAIM_TEXT = 1318;
    static constexpr int RESET_TEXT = 1320;
    static constexpr int ASK_REFRESH_TEXT = 1321;
    static constexpr int ASK_RESET_TEXT = 1322;
    static constexpr int ASK_FINISH_TEXT = 1331;
    static constexpr double TIP_GAP = 20;

    DailyTaskPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "DailyTaskPanel") {}

    void finalize() override;
    void initPanel() override;
    // Draws the bottom and the rows anew from the store.
    void onShowHandler(const engine::Value& data) override;
    void onTabChangeEvent(framework::TabControlInterface& tabControl, engine::Node* widget) override;

    engine::ListView* getListView();

    void renderRow(const engine::Value& args);
    void onGoTouch(const engine::Value& touch);
    void onRewardTouch(const engine::Value& touch);
    void onRowTouch(const engine::Value& touch);
    void onGiveUpTouch();
    void onResetTouch();
    void onPaySure();

private:
    void drawBottom();
    void refreshOrReset(const engine::Value& record);
    void askToPay(int askText, int64_t price, int operation, const engine::Value& typeId);

    engine::ListView* _listView = nullptr;
    component::RowIcons _icons;
    engine::Value _list;
    int64_t _count = 0;
    int64_t _status = 0;
    bool _resetInstead = false;
    engine::Value _actedOn;
    engine::Value _pending;
    int64_t _pendingPrice = 0;
};

}  // namespace game
