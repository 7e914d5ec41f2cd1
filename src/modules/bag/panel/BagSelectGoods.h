#pragma once
// The bag's dialog for using several pieces of one item: the item's icon,
// name and description, a count slider from 1 to the owned count (starting
// at it) and the use button, published as "useBtn" for the tutorial. A
// slider at 0 (nothing owned any more) disables the button and shows 1. The
// button raises ITEM_USE {typeId, num}, remembers the tapped row in
// ItemProxy and hides the dialog without waiting for the reply.
//
// Opened with {info: the ItemConfig row, data: the item record, index: the
// row of the tapped cell}; the slider and the icon are made once.
#include <cstdint>

#include "component/UIIcon.h"
#include "component/UIMoveBtn.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class BagSelectGoods : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "BagSelectGoods";
    static constexpr int CONTENT_HEIGHT = 500;
    static constexpr int TITLE_TEXT = 5049;

    BagSelectGoods(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "BagSelectGoods") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void onCountChange(const engine::Value& count);
    void onUseTouch();

    int64_t getUseCount();
    component::UIMoveBtn* getSlider();

private:
    int64_t _typeId = 0;
    int64_t _index = 0;
    int64_t _useCount = 0;
    engine::RefPtr<component::UIMoveBtn> _slider;
    engine::RefPtr<component::UIIcon> _icon;
};

}  // namespace game
