#pragma once
// The legion hall's window. The top shows the legion's name and level, the
// build points its next level needs and those it has, with the leader's
// level-up button (grey until the points suffice, and at the top level).
// The list holds each kind's next contribution of the day, gold first: its
// cost against the player's amount, the points it brings, and a button that
// greys once the kind is used up. A show draws the record the legion store
// holds, or asks the server for one.
#include "component/RowIcons.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class LegionHallPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LegionHallPanel";
    static constexpr const char* TITLE_IMAGE = "legionHall";
    static constexpr int LEVEL_TEXT = 3200;
    static constexpr int MAX_LEVEL_TEXT = 3027;
    static constexpr int UPGRADE_ASK_TEXT = 3212;
    static constexpr int CONTRIBUTED_TEXT = 3217;
    static constexpr int OK_TEXT = 100;
    static constexpr int CANCEL_TEXT = 101;
    static constexpr int64_t MAX_LEVEL = 30;

    LegionHallPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "LegionHallPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    // Draws a 220007 or 220008 reply.
    void drawHall(const engine::Value& reply);
    void onContributeResp(const engine::Value& reply);
    void renderRow(const engine::Value& args);
    void onContributeTouch(const engine::Value& touch);
    void onUpgradeTouch();

private:
    void onUpgradeOk();
    void sendPending();

    engine::ListView* _listView = nullptr;
    component::RowIcons _icons;
    engine::Value _pending;
};

}  // namespace game
