#pragma once
// The equipment recruiting panel. The draw view turns the three kinds on a
// carousel ("topPanel/item1" to "item3", kind = item number; slot 3 is the
// front, drawn at full scale, the others at BACK_SCALE), each with its free
// draws or its countdown to the next one, and prices the single draw of the
// front kind and, for kind 3, the multi-draw at nine times its price. A paid
// draw asks first and runs the gold check; a free one goes at once. The
// result view shows what a draw brought: nine slots for the multi-draw, the
// middle one for a single draw, with the draw-again buttons.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "component/UIMovieClip.h"
#include "engine/core/Geometry.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class Widget;
enum class TouchEventType;
}  // namespace engine

namespace game {

// The record of a kind in a list of kinds, or null.
engine::Value kindRecord(const engine::Value& infos, int64_t kind);

class LotteryEquipPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LotteryEquipPanel";
    static constexpr const char* TITLE_IMAGE = "zhaomu";
    static constexpr const char* DRAW_SOUND = "yx_equip";
    static constexpr int KINDS = 3;
    static constexpr int64_t MULTI_DRAW = 4;
    static constexpr int64_t MULTI_TIMES = 9;
    static constexpr int RESULT_SLOTS = 9;
    static constexpr int SINGLE_SLOT = 5;
    static constexpr double BACK_SCALE = 0.65;
    static constexpr double TURN_SECONDS = 0.2;
    static constexpr double SWIPE_UNITS = 5;
    static constexpr int FRONT_Z = 10;
    static constexpr int BACK_Z = 1;

    static constexpr int TEXT_SURE_SUFFIX = 1801, TEXT_SURE_NOW = 1802, TEXT_SURE_AFTER = 1803,
                         TEXT_CONFIRM = 1817, TEXT_FREE = 1818, TEXT_TIMES = 1819,
                         TEXT_FREE_LEFT = 1820, TEXT_DRAW = 1821, TEXT_RESULT_SURE = 1822,
                         TEXT_RESULT_SURE_SUFFIX = 1823, TEXT_RESULT_FREE = 1824,
                         TEXT_COUNTDOWN_SUFFIX = 1830, TEXT_NO_FREE = 1831;

    LotteryEquipPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "LotteryEquipPanel") {}

    void finalize() override;
    void initPanel() override;
    void onClosePanelHandler() override;
    void update(int ms) override;

    // The kinds again from the lottery store; the first open turns to a free kind.
    void onGetLotteryInfoResp(bool firstOpen);
    void onUpdateGold(const std::string& text);
    void updateChooseResp(const engine::Value& result);

    void onLeftBtnTouch();
    void onRightBtnTouch();
    void onNormalBtnTouch();
    void onTenBtnTouch();
    void onNineAgainBtnTouch();
    void onOnceAgainBtnTouch();
    void onExitBtnTouch();
    void onLookBtnTouch();
    void onDrawConfirmed();
    void sendDraw();

    // Direction 1 turns right, -1 left.
    void turn(int direction);
    // One turn that brings the kind (3 when none) to the front.
    void reSetTurn(std::optional<int64_t> kind = std::nullopt);
    void onBeginFreeSetHandle();

    int64_t getCurrType();
    // The carousel slot item 1 to 3 stands on.
    int getItemPos(int item);
    int64_t getNormalPrice();
    int64_t getTenPrice();
    int64_t getOnceAgainType();

private:
    void updateItemInfo();
    void updateBtnInfo();
    void draw(int64_t type);
    void writeItem(int slot, int64_t equipId);
    void updateResultLabels(const engine::Value& infos);
    void showResultView(bool shown);
    void onCarouselTouch(engine::Widget* sender, engine::TouchEventType type);

    int64_t _currType = KINDS;
    std::array<engine::Vec2, KINDS> _allPos{};
    std::array<int, KINDS> _itemPos = {1, 2, 3};
    std::array<engine::Vec2, KINDS> _targetPos{};
    std::array<double, KINDS> _targetScale{};
    std::optional<int> _oldMove;
    engine::Value _allInfos = engine::Value::list();
    std::array<bool, KINDS> _counting{};
    int64_t _normalPrice = 0;
    int64_t _normalType = KINDS;
    int64_t _tenPrice = 0;
    int64_t _onceAgainType = KINDS;
    int64_t _pendingType = 0;
    int64_t _pendingPrice = 0;
    engine::Vec2 _touchBegan;
    std::array<int64_t, RESULT_SLOTS + 1> _slotQuality{};
    std::array<std::unique_ptr<component::UIMovieClip>, RESULT_SLOTS + 1> _slotEffects;
};

}  // namespace game
