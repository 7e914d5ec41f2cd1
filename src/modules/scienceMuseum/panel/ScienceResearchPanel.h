#pragma once
// The research tab of the academy screen: every science of MuseumConfig with
// its level, its next level's time and whether it can be researched now, the
// academy's running and waiting researches first (by their queue number),
// with a live countdown on the running ones.
//
// The list is rebuilt from the viewed building (the academy) whenever the tab
// is shown and whenever the view hears that the academy's record changed;
// between rebuilds only the running rows' time and bar move, once a second.
// A science beyond its last ScienceLvConfig row shows its level alone.
#include <memory>
#include <vector>

#include "component/RowIcons.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/ZeroDivisors.h"
#include "game/manager/CityDialogs.h"

namespace engine {
class ListView;
}

namespace game {

class ScienceResearchPanel : public framework::BasicPanel, public SpeedUpHost {
public:
    static constexpr const char* NAME = "ScienceResearchPanel";
    static constexpr int REFRESH_TEXT = 543;
    static constexpr int CANCEL_ASK_TEXT = 8308;
    static constexpr int WAITING_TEXT = 8309;
    static constexpr int LOCKED_TEXT = 8310;
    static constexpr int RUNNING = 1;
    static constexpr int GOLD = 1;

    ScienceResearchPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "ScienceResearchPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void update(int ms) override;

    void onUpdateBuildingInfo(bool toast);
    void renderRow(const engine::Value& args);
    void onRowTouch(const engine::Value& touch);
    void onUpgradeTouch(const engine::Value& touch);
    void onCancelTouch(const engine::Value& touch);
    void onCancelConfirm();
    void onAccelerateTouch(const engine::Value& touch);
    void onQuickReq(int64_t useType, int64_t cost, const engine::Value& productionInfo,
                    int64_t useNum) override;

    // The research rows as last built, in the order shown.
    engine::Value getRows();

private:
    void showRunning(engine::Widget* row, const engine::Value& production, int64_t needTime);

    engine::ListView* _listView = nullptr;
    engine::Value _rows = engine::Value::list();
    engine::Value _cancelRequest;
    std::unique_ptr<SpeedUpDialog> _acceleration;
    std::unique_ptr<BuildingTipDialog> _tip;
    std::vector<engine::WeakRef<engine::Widget>> _rendered;
    component::RowIcons _icons;
    framework::ZeroDivisors _zeroDivisors;  // a running research step without a time
};

}  // namespace game
