#pragma once
// The red packet's page: the activity's time, the full price, the balance,
// the amount to pay now (the price less the balance, but never below the
// share the balance may not pay), the discount badge and up to four sample
// rewards of the activity's RedBagConfig row. Paying asks first: with too
// little gold a box leads to the recharge prompt and nothing is sent,
// otherwise a box confirms the amount and sends 230016. Every show plays
// the layout's "open", the packet springing up, as the page fills.
#include <cstdint>
#include <string>

#include "component/RowIcons.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class RedPacketPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "RedPacketPanel";
    static constexpr const char* TITLE_IMAGE = "redbag";
    static constexpr const char* OPEN_ACTION = "open";
    static constexpr int TITLE_TEXT = 249996, TIP_TEXT = 250015, SHORT_TEXT = 250021, PAY_TEXT = 230115;
    static constexpr int LABEL_TEXT = 250023;
    static constexpr int SAMPLES = 4;

    RedPacketPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "RedPacketPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void fill(const engine::Value& activity);
    void onPayTouch();
    void onPayConfirmed();
    void onRechargeConfirmed();
    void onTipTouch();
    // What a press pays now; 0 before a balance is known.
    int64_t getAmount();

private:
    engine::Value _activityId;
    engine::Value _balance;
    int64_t _price = 0;
    int64_t _discount = 0;
    component::RowIcons _icons;
};

}  // namespace game
