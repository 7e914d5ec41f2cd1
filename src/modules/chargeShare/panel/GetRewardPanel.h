#pragma once
// The recharge share's packages tab: one row per open package with its
// name, the player whose recharge gave it, the time left (kept current each
// second from the package's countdown) and a claim button. A successful
// claim removes the row that was tapped, by its running number, even when
// another package of the same tier is open.
#include <cstdint>

#include "component/RowIcons.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class GetRewardPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "GetRewardPanel";
    static constexpr int LEFT_TEXT = 249993, CLAIM_TEXT = 249994, CLAIMED_TEXT = 1118;

    GetRewardPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "GetRewardPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onHideHandler() override;

    void initView(const engine::Value& packages);
    void renderRow(const engine::Value& args);
    void update();
    void getReward(const engine::Value& touch);
    void removeItem();
    // {name, color, power, typeid, num} of a tier's package.
    engine::Value getNameById(const engine::Value& tierId);

private:
    int64_t _claimedPos = 0;
    component::RowIcons _icons;
};

}  // namespace game
