#pragma once
// The remould page: the part, its lines with what one more remould level
// gives after the strengthen levels it costs (up to 3, none with the
// keep-level box ticked), the four materials of its remould level, quality
// and slot (OrdnanceRemConfig) and the remould papers the box spends. The
// box ticks only while every material and five papers are held; the
// request goes out whatever is held, the server decides. At remould level
// 10 it shows the part at its top.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "component/TipLineLabel.h"
#include "component/UIIcon.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class PartsRemouldPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "PartsRemouldPanel";
    static constexpr int TOP_LEVEL = 10;
    static constexpr int64_t STRENGTHEN_LOSS = 3;
    static constexpr int64_t PAPER = 4020, PAPERS_KEPT = 5;
    static constexpr int ITEM_POWER = 401;
    static constexpr int MATERIALS = 4;
    static constexpr int MATERIAL_SHORT_TEXT = 8218, PAPER_SHORT_TEXT = 8219, TOP_TEXT = 8231;
    static constexpr double LINES_INSET = 10;

    PartsRemouldPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "PartsRemouldPanel") {}

    void finalize() override;
    void initPanel() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;

    void updatePanelInfo(const engine::Value& record);
    void onCheckBoxClicked();
    void onRemouldBtnClicked();

    bool isBoxTicked();
    std::vector<std::string> getLineTexts();

private:
    void initAttrData(bool ticked);
    void maxAttrData();
    void initItem();
    void setLines(const engine::Value& lines);

    engine::Value _data;
    bool _isMaterialEnough = true;
    bool _isPaperEnough = true;
    engine::Value _shownLines = engine::Value::list();
    engine::RefPtr<component::TipLineLabel> _lines;
    engine::RefPtr<component::UIIcon> _partIcon;
    // The four materials, then the paper.
    std::array<engine::RefPtr<component::UIIcon>, MATERIALS + 1> _needIcons;
};

}  // namespace game
