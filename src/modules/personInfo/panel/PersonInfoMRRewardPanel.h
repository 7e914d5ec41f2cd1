#pragma once
// The military rank rewards page over the commander screen: the four prestige
// bestowals of PrestigeGiveConfig, one of which may be bought a day. Each
// show hides the details tab and reads the day's state from the role store:
// 0 leaves the buttons active; 1, or no state known yet, greys them all. At
// the prestige level cap a tap only says so. A gold price asks first and
// runs the gold check; a tael price is sent at once (the server refuses a
// shortage). Hiding the page shows the details tab again.
#include <optional>
#include <vector>

#include "component/UIIcon.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/RechargeAsker.h"

namespace game {

class PersonInfoMRRewardPanel : public framework::BasicPanel, public RechargeAsker {
public:
    static constexpr const char* NAME = "PersonInfoMRRewardPanel";
    static constexpr const char* TITLE_IMAGE = "fengshang";
    static constexpr int HINT_TEXT = 516;
    static constexpr int BUY_TEXT = 510;
    static constexpr int USED_TEXT = 518;
    static constexpr int PRICE_TEXT = 523;
    static constexpr int TAEL_TEXT = 524;
    static constexpr int GOLD_TEXT = 525;
    static constexpr int AT_CAP_TEXT = 552;
    static constexpr int CONFIRM_TEXT = 560;

    PersonInfoMRRewardPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "PersonInfoMRRewardPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onHideHandler() override;
    void onClosePanelHandler() override;

    void onMRRewardResp(const engine::Value& reply);
    void onBuyTouch(const engine::Value& touch);
    void onGoldConfirmed(const engine::Value& record);
    void isShowRechargeUI(const engine::Value& record) override;
    engine::Widget* getRow(int index);

private:
    void renderRows();
    void send(int64_t id);

    std::vector<ConfigRow> _rows;
    std::vector<engine::RefPtr<component::UIIcon>> _icons;
    std::optional<int64_t> _state;
    bool _atCap = false;
};

}  // namespace game
