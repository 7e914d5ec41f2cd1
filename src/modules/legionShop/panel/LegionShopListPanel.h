#pragma once
// One tab of the legion shop: a list of goods from the legion store, each
// with its icon (a tap opens its detail), the name line "name*num (today/
// limit)" in three pieces, the description, the price in contribution and
// the exchange button, over the player's contribution. The two tabs are this
// one family and differ by their LegionShopTabRules: which list they read,
// which request type an exchange sends, which column is the daily limit,
// whether the legion-level rule applies and whether a list not received yet
// is logged.
//
// The button shows only while the price is not above the contribution and
// the day's count is below the limit. Under the level rule a row the server
// did not offer, or one whose legion level is above the legion's, hides the
// button and the price and shows "legion <level> opens" in quality colour 6
// instead of the description, whatever the server said. Nothing here
// changes a count or the contribution: the server's answer redraws.
#include <cstdint>

#include "component/RowIcons.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

struct LegionShopTabRules {
    int shop = 0;             // LegionProxy::FIXED_SHOP or TREASURE_SHOP
    int64_t requestType = 0;  // the 220002 `type` of an exchange
    const char* limit = "";   // the row's column of the daily limit
    bool levelRule = false;
    bool logMissing = false;
};

class LegionShopListPanel : public framework::BasicPanel {
public:
    static constexpr int LEVEL_PREFIX_TEXT = 3308;
    static constexpr int LEVEL_SUFFIX_TEXT = 3307;
    static constexpr int LEVEL_WRAP = 14;
    static constexpr int LEVEL_QUALITY = 6;

    LegionShopListPanel(framework::BasicView& view, const std::string& name,
                        LegionShopTabRules rules, std::string kind)
        : BasicPanel(view, name, engine::Value(), nullptr, false, std::move(kind)), _rules(rules) {}

    void finalize() override;
    void initPanel() override;
    // Scrolls to the top and redraws from the store.
    void onShowHandler(const engine::Value& data) override;

    void onUpdatePanel();
    void renderRow(const engine::Value& args);
    void onExchangeTouch(const engine::Value& touch);

private:
    void showLevelRequirement(engine::Widget* row, int64_t legionLevel);

    LegionShopTabRules _rules;
    engine::ListView* _listView = nullptr;
    component::RowIcons _icons;
    int64_t _myContribute = 0;
    int64_t _legionLv = 0;
};

}  // namespace game
