#pragma once
// The barracks screen's product dialog: one product of the viewed building
// with its time, what one unit needs against what the player owns, and the
// count slider, capped at what the holdings pay for and at 100. Confirm
// sends the production record through the screen and lands on the queue tab.
// A preset count (the tutorial's) is taken as it is, beyond 100 too, but one
// the holdings cannot pay is refused with the shortage text before anything
// is sent. The dialog is reused for every product and recomputes everything
// from the row and the holdings of the moment it opens.
#include <cstdint>
#include <optional>
#include <vector>

#include "component/RowIcons.h"
#include "component/UIMoveBtn.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/ZeroDivisors.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

namespace game {

class BarrackProductPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "BarrackProductPanel";
    static constexpr int HEIGHT = 880;
    static constexpr int64_t MAX_PRODUCT_NUM = 100;
    static constexpr int64_t NO_LIMIT = 2000000000;
    static constexpr int BARRACK_TITLE_TEXT = 328;
    static constexpr int REFORM_TITLE_TEXT = 336;
    static constexpr int MAKE_TITLE_TEXT = 8105;
    static constexpr int COUNT_TEXT = 806;
    static constexpr int OWNED_SOLDIERS_TEXT = 807;
    static constexpr int ATTRIBUTE_NAME_TEXT = 7000;
    static constexpr int64_t SHORTAGE_CODE = -3;
    static constexpr int64_t PRODUCE_CMD = 280006;
    static constexpr double FRAME_PADDING = 17;
    static constexpr double SOURCE_ICON_SCALE = 0.4;
    static constexpr const char* CONFIRM_SOUND = "yx01";

    BarrackProductPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(HEIGHT), nullptr, false, "BarrackProductPanel") {}

    void finalize() override;
    void initPanel() override;
    void registerEvents() override;
    // {info: the product's table row, minValue: a preset count when the tap carried one}.
    void onShowHandler(const engine::Value& data) override;

    void onCountMove(const engine::Value& count);
    void onSureTouch(const engine::Value& touch);
    void onInfoTouch(const engine::Value& touch);

    // What the slider offers, and the count chosen.
    int64_t getAffordable();
    int64_t getCount();

private:
    struct Need {
        int64_t power;
        int64_t typeId;
        int64_t amount;
    };
    bool isWorkshop();
    std::vector<Need> needsOf(const engine::Value& info);
    void renderHead(const engine::Value& info);
    void renderNeeds();
    void renderNeedRow(const engine::Value& args);
    void renderAttributes(const engine::Value& info);
    void applyCount(int64_t count);
    std::string variantPath();

    engine::Value _info;
    std::vector<Need> _needs;
    int64_t _minNum = 0;   // what the slider offers: the payable count, at most 100
    int64_t _payable = 0;  // what the holdings pay for
    int64_t _count = 1;
    double _unitTime = 0;
    bool _preset = false;
    engine::ListView* _needList = nullptr;
    engine::RefPtr<component::UIMoveBtn> _slider;
    std::vector<engine::WeakRef<engine::Widget>> _needRows;
    component::RowIcons _icons;
    framework::ZeroDivisors _zeroDivisors;  // a need row of nothing
};

}  // namespace game
