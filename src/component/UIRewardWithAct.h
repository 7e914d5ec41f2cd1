#pragma once
// The reward celebration: a dark mask over the screen that takes every
// touch, the reward icons popping in one after another on a grid of five
// to a row (each with a burst effect), then flying one after another into
// the bag; then the display goes by itself. Displays that overlap share the
// parent's one mask: it stays while any of them still runs, and each display
// removes only its own icons and effects when it ends. A display's pending
// steps keep it alive until it has ended, so callers hold no reference; it
// holds its nodes weakly, so a state's end (which cancels the steps and
// drops the mask) frees it.
#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/Layout.h"

namespace component {

class UICCBLayer;
class UIIcon;
struct UiServices;

class UIRewardWithAct : public engine::Ref {
public:
    static constexpr double INIT_Y = 495;
    static constexpr double DIFF_X = 100;
    static constexpr int STEP_MS = 70;
    static constexpr int MASK_REMOVE_DELAY_MS = 100;
    static constexpr uint8_t MASK_OPACITY = 104;
    static constexpr double ICON_SCALE = 0.8;

    static engine::RefPtr<UIRewardWithAct> create(UiServices& services, engine::Node* parent,
                                                  bool isShowBag);
    ~UIRewardWithAct() override;

    void show(const engine::Value& rewards, const engine::Vec2& bagPosition);
    // Icon i (from 1) of n.
    static engine::Vec2 getShowPos(int i, int n);
    // The named black shade over the whole window that a celebration stands on.
    static engine::RefPtr<engine::Layout> createMask(uint8_t opacity, bool swallowsTouches);
    engine::RefPtr<UICCBLayer> addCcbInPos(const std::string& name, const engine::Vec2* position,
                                           engine::Node* parent);

    engine::Layout* getMask() const { return _layout.get(); }
    std::vector<engine::Node*> getIconList() const;

private:
    UIRewardWithAct(UiServices& services, engine::Node* parent, bool isShowBag);
    void startAction();
    void action(std::size_t k);
    void finish();
    void flyStep(std::size_t k);
    void end();
    // Runs `step` on this display `ms` later; the pending step holds the display.
    template <class F>
    void later(int64_t ms, F&& step);
    engine::Callback held(std::function<void()> step);

    UiServices& _services;
    engine::WeakRef<engine::Layout> _layout;
    bool _isShowBag;
    engine::Vec2 _bagPosition;
    std::vector<engine::RefPtr<UICCBLayer>> _ccbList;
    std::vector<engine::WeakRef<engine::Node>> _iconList;
    std::vector<engine::RefPtr<UIIcon>> _icons;
    std::vector<engine::RefPtr<UICCBLayer>> _bagEffects;
    std::size_t _itemCount = 0;
    bool _usesMask = false;
};

}  // namespace component
