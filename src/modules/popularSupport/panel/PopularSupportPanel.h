#pragma once
// Popular support's popup: the support points against their daily cap, the
// refresh offer of the player's military rank, the next refresh's cost (free
// while free refreshes are left, then 2, 4, 6 ... gold, at most 20), and the
// three cards, each with its face by quality, its reward and a claim button.
// A claim needs a support point. An accepted refresh flies all three cards
// out one after another and back with their new contents; an accepted claim
// flies out only the card replaced. Refused replies change nothing.
#include <array>
#include <cstdint>
#include <map>

#include "component/UIIcon.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/core/Geometry.h"
#include "framework/module/BasicPanel.h"

namespace game {

class PopularSupportPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "PopularSupportPanel";
    static constexpr int CONTENT_HEIGHT = 550;
    static constexpr int NO_POINTS_TEXT = 70102, TITLE_TEXT = 70103, FREE_TEXT = 70104, PRICE_TEXT = 70105;
    static constexpr int CARDS = 3;
    static constexpr int64_t MAX_PRICE = 20;
    static constexpr double FLY_DISTANCE = 600;

    // Made on the screen layer of drawing order 5 when the state has one, else
    // on the module's own node.
    PopularSupportPanel(framework::BasicView& view, const std::string& name);

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onHideHandler() override;

    void drawCounts();
    void drawCards();
    void onRefreshTouch();
    void onClaimTouch(const engine::Value& touch);
    void onRefreshResp(const engine::Value& reply);
    void onClaimResp(const engine::Value& reply);
    void flyOut(const engine::Value& index);

private:
    engine::Widget* card(int index);

    std::array<engine::Vec2, CARDS> _places{};
    std::map<const engine::Widget*, engine::RefPtr<component::UIIcon>> _icons;
};

}  // namespace game
