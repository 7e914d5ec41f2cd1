#pragma once
// The shop's buy dialog: one shop record's item with its coloured name and
// description, a count slider from 1 to 100, the unit price, the count, the
// total (unit price times the count of the moment) and the gold in hand.
// The buy button runs the gold check for the total: with enough gold it
// raises SEND_MESSAGE_BUY_GOODS {id, num} with the same count, otherwise the
// module's recharge prompt shows; the dialog closes either way. Each show
// starts again at count 1.
#include <cstdint>

#include "component/UIIcon.h"
#include "component/UIMoveBtn.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ShopBuyPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ShopBuyPanel";
    static constexpr int CONTENT_HEIGHT = 460;
    static constexpr int TITLE_TEXT = 1606;
    static constexpr int MAX_COUNT = 100;

    ShopBuyPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "ShopBuyPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void setCount(const engine::Value& count);
    void onBuyTouch();
    void isShowRechargeUI(const engine::Value& sender);

    int64_t getCount();
    int64_t getTotalCost();
    component::UIMoveBtn* getSlider();

private:
    void sendBuy();

    engine::Value _record;
    int64_t _count = 1;
    int64_t _totalCost = 0;
    engine::RefPtr<component::UIIcon> _icon;
    engine::RefPtr<component::UIMoveBtn> _slider;
};

}  // namespace game
