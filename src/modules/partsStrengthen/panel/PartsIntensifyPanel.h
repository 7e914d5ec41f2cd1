#pragma once
// The strengthen page: the part, its lines with the next level's gains, the
// success rate beside the VIP bonus, the silver it costs (OrdnanceStrConfig
// of its level and quality, by its slot's half) and the strengthening metal
// added, 5 points of rate each, while the rate before the item is below
// 100. At strengthen level 80 it shows the part at its top. The server
// rolls; every redraw starts again from no metal added.
#include <cstdint>
#include <vector>

#include "component/UIIcon.h"
#include "component/TipLineLabel.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class PartsIntensifyPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "PartsIntensifyPanel";
    static constexpr int TOP_LEVEL = 80;
    static constexpr int64_t METAL = 4019;
    static constexpr int ITEM_POWER = 401, RESOURCE_POWER = 407;
    static constexpr double METAL_RATE = 5, FULL_RATE = 100;
    static constexpr int RATE_TEXT = 8208, VIP_TEXT = 8209;
    static constexpr int SILVER_SHORT_TEXT = 8215, METAL_SHORT_TEXT = 8216, RATE_FULL_TEXT = 8217;
    static constexpr int TOP_TEXT = 8230;
    static constexpr double LINES_INSET = 10;

    PartsIntensifyPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "PartsIntensifyPanel") {}

    void finalize() override;
    void initPanel() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;

    // A part view record, or nothing to redraw from the one held.
    void updatePanelInfo(const engine::Value& record);
    void updateRoleInfoHandler();
    void onMinusBtnClicked();
    void onAddBtnClicked();
    void onIntensifyBtnClicked();

    int64_t getUseMetalNum();
    double getOriginalRate();
    double getVipAddRate();
    std::vector<std::string> getLineTexts();

private:
    // {rate, power, id, num} of the step from the part's level; null without a row.
    engine::Value getPartsIntensifyConfigData(const engine::Value& part);
    void initAttrData(double rate);
    void initUse();
    void updateUseMetalLabel();
    void maxAttrData();
    void setLines(const engine::Value& lines);
    int64_t heldMetal();

    engine::Value _data;
    int64_t _useMetalNum = 0;
    double _originalRate = 0;
    double _vipAddRate = 0;
    bool _isMaterialEnough = true;
    engine::Value _configData;
    engine::Value _shownLines = engine::Value::list();
    engine::RefPtr<component::TipLineLabel> _lines;
    engine::RefPtr<component::UIIcon> _partIcon, _costIcon, _metalIcon;
};

}  // namespace game
