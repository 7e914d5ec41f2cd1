#pragma once
// The recharge screen's panel. Its header shows the VIP standing: for a
// player at VIP level 0 with no experience the first-recharge header and its
// four rewards (with the list of its own), otherwise the VIP level, a bar of
// the experience towards the next level and the line naming what is still
// needed, or the top-level notice. Below, the offers: the store products of
// ChargeGoodsConfig on iPhone and iPad, else the ChargeConfig rows (gold =
// price × 10), both in ID order; a buy button hands its offer to the
// platform's payment. Nothing here changes gold: a credited payment comes
// back as the server's pushes, and the next show reads them.
#include <cstdint>
#include <vector>

#include "component/RowIcons.h"
#include "component/UIIcon.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicPanel.h"

namespace game {

class RechargePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "RechargePanel";
    static constexpr const char* TITLE_IMAGE = "recharge";
    static constexpr const char* HELP_PAGE = "html/vip.html";
    static constexpr int VIP_BUTTON_TEXT = 1505;
    static constexpr int PRICE_TEXT = 1506;
    static constexpr int TOP_LEVEL_TEXT = 1507;
    static constexpr int FIRST_TEXT = 1508;
    static constexpr int FIRST_LINE_TEXT = 1509;
    static constexpr int FIRST_BOX_TEXT = 1510;
    static constexpr int FIRST_LINE_TEXTS[] = {1511, 1512};
    static constexpr int LINE_TEXTS[] = {1502, 1503, 1504};
    static constexpr int NEED_TEXTS[] = {1514, 1515};
    static constexpr int GOLD_NAME_TEXT = 1513;
    static constexpr int64_t GOLD_PER_YUAN = 10;
    static constexpr double BADGE_GAP = 20;
    static constexpr double LAST_PIECE_OVERLAP = 12;

    RechargePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "RechargePanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    void renderOffer(const engine::Value& args);
    void renderStoreOffer(const engine::Value& args);
    void renderReward(const engine::Value& args);
    void onBuyTouch(const engine::Value& touch);
    void onVipTouch();

    // The header and list in use: "Panel_top_0"/"ListView_1_0" for a first
    // recharge, else "Panel_top"/"ListView_1".
    engine::Widget* getTopPanel();
    engine::ListView* getOfferList();

private:
    void onTopPanel(engine::Widget* top, int64_t level, int64_t exp);
    component::UIIcon* iconIn(engine::Widget* row, const std::string& holder,
                              const engine::Value& record);

    std::vector<int64_t> _vipNeeds;  // the experience each level needs, by level
    int64_t _topLevel = 0;
    engine::Value _offers = engine::Value::list();
    bool _firstRecharge = false;
    component::RowIcons _icons;
};

}  // namespace game
