#pragma once
// The troop screen's repair tab: one row per wounded soldier type, in the
// store's order, with its count and its two repair prices (resources or
// gold), the totals of both over every type in the bottom bar, and repair
// buttons per row and for everything. A resource repair goes out at once; a
// gold repair asks first with the price shown and pays that price. The rows
// are rebuilt from the soldier store on every show and after every repair
// reply the screen has passed to the store.
#include <string>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class TeamReparePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "TeamReparePanel";
    static constexpr int REPAIR_ALL_TEXT = 7069;
    static constexpr int REPAIR_ONE_TEXT = 7070;
    static constexpr int BY_GOLD = 1;
    static constexpr int BY_RESOURCES = 2;
    static constexpr double SOLDIER_SCALE = 0.7;

    TeamReparePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "TeamReparePanel") {}

    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    // Rebuilds the rows and the totals from the store.
    void onAllRepaireList();
    void renderRow(const engine::Value& args);
    void onRepairTouch(const engine::Value& touch);
    void onRepairSure();

private:
    void repair(int64_t typeId, int type, int64_t goldPrice, bool all);

    engine::ListView* _listView = nullptr;
    engine::Value _wounded = engine::Value::list();
    engine::Value _pending;  // the gold repair waiting for its OK
    int64_t _pendingPrice = 0;
};

}  // namespace game
