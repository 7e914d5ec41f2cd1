#pragma once
// The count slider: a knob on a track between a minus and a plus button,
// with a bar under the knob and a callback that hears every count. Holding
// minus or plus repeats a step every 0.1 s (a press shorter than that makes
// one); a dragged knob acts at most every 0.03 s. Both are paced on the
// monotonic clock, checked each frame with the engine's rounding allowance,
// so the frame that reaches 0.1 s steps: processor time stands still while
// the process waits, and a held button would stop after one step.
#include <map>
#include <memory>
#include <optional>

#include "component/UISkin.h"
#include "component/UiServices.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/ui/LoadingBar.h"

namespace component {

struct MoveBtnConfig {
    int count = 0;               // the greatest count
    engine::Callback moveCallback;  // called with the count
};

class UIMoveBtn : public engine::Ref {
public:
    static constexpr double REPEAT_SECONDS = 0.1;
    static constexpr double DRAG_SECONDS = 0.03;

    UIMoveBtn(UiServices& services, engine::Node* parent, const MoveBtnConfig& config, int minNum = 1);
    ~UIMoveBtn() override;

    void setEnterCount(int count, bool startAtLeast = false);
    // The bar shows count / greatest (0 when the greatest count is 0).
    void setBarPercent(int count, bool notify = false);
    void setPos(double x, double y);
    void finalize();

    int getCurrPoint() const { return _currPoint; }
    double getCurX() const { return _curX; }
    double getMinPosX() const { return _minPosX; }
    double getMaxPosX() const { return _maxPosX; }
    double getBarPercent() const;
    UISkin& skin() { return *_uiSkin; }

private:
    double pointOf(int count) const;
    void report();
    void minusStep();
    void plusStep();
    void onRepeatCheck(const engine::Value& arg);
    void handlePosition(const engine::Vec2& world);
    void moveKnob(double x);
    double now() const;

    UiServices& _services;
    std::unique_ptr<UISkin> _uiSkin;
    engine::Widget* _moveBtn = nullptr;
    engine::Widget* _backImg = nullptr;
    engine::LoadingBar* _toolBar = nullptr;
    int _minNum;
    int _totalCount = 0;
    int _currPoint = 0;
    double _minPosX = 0, _maxPosX = 0, _movePosY = 0, _curX = 0;
    std::map<int, double> _pointMap;
    engine::Callback _moveCallback;
    std::optional<double> _markTime;
    int _heldStep = 0;  // -1 minus, +1 plus
    double _startMove = 0;
    bool _moved = false;
};

}  // namespace component
