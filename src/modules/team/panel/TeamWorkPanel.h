#pragma once
// The troop screen's marches tab: one row per task team of the player's own,
// with its progress (a march's time, a collection's amount), a speed-up or
// call-back button and the team's detail on a tap. The rows are redrawn from
// the soldier store on every show and every task-team update the screen
// hands on; the view's one-second update refreshes them. A countdown that
// has ended keeps its row at a full bar and a zero time until the server
// changes the team.
//
// A speed-up asks first with the price of the moment and pays that price:
// the gold check reads the price shown, not one worked out again at OK.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/ZeroDivisors.h"

namespace engine {
class ListView;
}

namespace game {

class TeamWorkPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "TeamWorkPanel";
    static constexpr int SPEED_UP_TEXT = 7055;
    static constexpr int SPEED_UP_TAIL_TEXT = 7068;
    static constexpr int STATIONED_TEXT = 7053;
    static constexpr int RECALL_COLLECTING_TEXT = 7067;
    static constexpr int RECALL_STATIONED_TEXT = 7071;

    TeamWorkPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "TeamWorkPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void update(int ms) override;

    // The task teams to list (the store's own task teams).
    void onUpdateData(const engine::Value& teams);
    void renderRow(const engine::Value& args);
    void onRowTouch(const engine::Value& touch);
    void onSpeedTouch(const engine::Value& touch);
    void onSpeedSure();
    void onBackTouch(const engine::Value& touch);
    void onBackSure();
    // The march tab's refresh is the view's update: nothing to stop.
    void onCloseTimerOpenFun() { GC_PANEL_GUARD(); }

private:
    int64_t remainOf(const engine::Value& team);
    void refreshRow(engine::Widget* row);
    void pay(const engine::Value& team, int64_t price);
    void callBack(engine::Widget* row);

    engine::ListView* _listView = nullptr;
    std::vector<engine::WeakRef<engine::Widget>> _rendered;
    engine::Value _speedTeam;
    int64_t _speedPrice = 0;
    engine::WeakRef<engine::Widget> _backRow;
    framework::ZeroDivisors _zeroDivisors;
};

}  // namespace game
