#pragma once
// The warehouse screen's panel: the protected amount on the top line, then
// one row per resource (silver, iron, stone, wood, food) with its amount and
// capacity, its yield (halved while the city lies in ruins), its state
// against the protection and the capacity, a marker and a tip when a buff or
// the ruins change the yield, and a button for the resource-buy popup.
//
// Values are re-read on every show, every attribute update and every buff
// update; nothing counts down, so a tip shows the times of the moment it
// opened (the time to recovery, of the last refresh).
#include <map>
#include <string>
#include <vector>

#include "component/TipLineLabel.h"
#include "component/RowIcons.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class WarehousePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "WarehousePanel";
    static constexpr const char* TITLE_IMAGE = "warehouse";
    static constexpr int TITLE_TEXT = 1000;
    static constexpr int PROTECTION_TEXT = 1001;
    static constexpr int CAPACITY_TITLE_TEXT = 1003;
    static constexpr int PROTECTED_TEXT = 1004;
    static constexpr int UNPROTECTED_TEXT = 1005;
    static constexpr int FULL_TEXT = 1006;
    static constexpr int PER_RESOURCE_TEXT = 1010;
    static constexpr int TIP_YIELD_TEXT = 100000;
    static constexpr int TIP_HINT_TEXT = 100001;
    static constexpr int TIP_ALL_BUFF_TEXT = 100002;
    static constexpr int TIP_BUFF_TEXT = 100003;
    static constexpr int TIP_RUINED_TEXT = 100004;
    // Buff kind of the yield bonus the tip lists, and the attribute of the
    // all-resource items' bonus.
    static constexpr int64_t YIELD_BUFF_TYPE = 3;
    static constexpr int64_t ALL_RESOURCE_POWER = 79;
    static constexpr int64_t ALL_RESOURCE_ITEMS[] = {3191, 3192, 3193, 3194};
    static constexpr int RUIN_REMAIN_MODE = 2;

    WarehousePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "WarehousePanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void onWarehouseListInfo();
    void onItemBufferUpdate();
    void onItemReq(const engine::Value& request);
    void renderRow(const engine::Value& args);
    void onTipTouch(const engine::Value& touch);
    void onGetTouch(const engine::Value& touch);

    // The five row records as last computed.
    engine::Value getRecords();

private:
    void computeValues();
    void showTopLine();
    void fillRow(engine::Widget* row, const engine::Value& record);

    engine::ListView* _listView = nullptr;
    std::map<std::string, engine::Value> _buffs;
    bool _allResourceBuff = false;
    bool _isDestroy = false;
    int64_t _destroyBoom = 0;
    int64_t _ruinRemainTime = 0;
    int64_t _protection = 0;
    engine::Value _records = engine::Value::list();
    std::vector<engine::WeakRef<engine::Widget>> _rowWidgets;
    component::RowIcons _icons;
    engine::RefPtr<component::TipLineLabel> _topLine;
};

}  // namespace game
