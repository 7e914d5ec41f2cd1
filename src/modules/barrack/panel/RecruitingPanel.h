#pragma once
// The barracks screen's queue tab: the viewed building's production orders
// in their stored order, the running one with its countdown and bar, the
// waiting ones marked as such, each with a cancel and a speed-up button.
// The countdowns are the Building proxy's, read once a second; the rows are
// rebuilt on every show and every change of the building record. An order
// whose full time is 0 (a product the tables lack) shows an empty bar and
// no time. The tutorial finds the speed-up buttons as `quickBtn<k>` (k from
// 1) and the gold box's OK as `boxOkBtn` while the box is open.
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

class RecruitingPanel : public framework::BasicPanel, public SpeedUpHost {
public:
    static constexpr const char* NAME = "RecruitingPanel";
    static constexpr int WAITING_TEXT = 8309;
    static constexpr int CANCEL_ASK_TEXT = 808;
    static constexpr int GOLD_ASK_TEXT = 811;
    static constexpr int RUNNING = 1;
    static constexpr int GOLD = 1;
    static constexpr double SOLDIER_ICON_SCALE = 0.7;
    static constexpr double ITEM_ICON_DROP = 25;

    RecruitingPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "RecruitingPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void update(int ms) override;

    void onUpdateBuildingInfo();
    void renderRow(const engine::Value& args);
    void onCancelTouch(const engine::Value& touch);
    void onCancelConfirm();
    void onQuickTouch(const engine::Value& touch);
    // The speed-up of a row's order; the tutorial's press pays gold at once.
    void onQuickBtn(engine::Widget* button, bool fromGuide = false);
    void onGoldConfirm();
    void onQuickReq(int64_t useType, int64_t cost, const engine::Value& productionInfo,
                    int64_t useNum) override;

private:
    void showCountdown(engine::Widget* row);
    engine::Value buildingRequest(const engine::Value& order);

    engine::ListView* _listView = nullptr;
    engine::Value _cancelRequest;
    engine::Value _goldOrder;
    std::unique_ptr<SpeedUpDialog> _acceleration;
    std::vector<engine::WeakRef<engine::Widget>> _rendered;
    component::RowIcons _icons;
    framework::ZeroDivisors _zeroDivisors;  // a product row without a time
};

}  // namespace game
