/*
 * Runs the reward display as a chain of timed steps. show() places a hidden holder with icon and
 * burst for each reward, and startAction() staggers action(), which pops them in. The last pop
 * calls finish(), which staggers flyStep(), and the last landing schedules end(). Steps find their
 * icon by index in lists filled by show(), so those lists must stay unchanged until end() clears
 * them. The mask is shared through a user count kept as a property on the mask itself.
 */
#include "component/UIRewardWithAct.h"

#include <cmath>

#include "component/UICCBLayer.h"
#include "component/UIIcon.h"
#include "component/UiServices.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"

namespace component {

namespace {
constexpr const char* MASK_NAME = "mask";
// How many displays still run on a mask.
constexpr const char* MASK_USERS = "rewardDisplays";
}  // namespace

engine::RefPtr<UIRewardWithAct> UIRewardWithAct::create(UiServices& services, engine::Node* parent,
                                                        bool isShowBag) {
    return engine::RefPtr<UIRewardWithAct>(new UIRewardWithAct(services, parent, isShowBag));
}

engine::RefPtr<engine::Layout> UIRewardWithAct::createMask(uint8_t opacity, bool swallowsTouches) {
    auto mask = engine::Layout::create();
    mask->setContentSize(engine::Director::current()->getWinSize());
    mask->setPosition(0, 0);
    mask->setAnchorPoint({0, 0});
    mask->setBackGroundColorType(engine::BackGroundColorType::Solid);
    mask->setBackGroundColor(engine::Color3B{0, 0, 0});
    mask->setBackGroundColorOpacity(opacity);
    mask->setTouchEnabled(swallowsTouches);
    // The constructor looks for this name under the parent; without it a second display would not
    // find the mask and would add another shade.
    mask->setName(MASK_NAME);
    return mask;
}

UIRewardWithAct::UIRewardWithAct(UiServices& services, engine::Node* parent, bool isShowBag)
    : Ref("UIRewardWithAct"), _services(services), _isShowBag(isShowBag) {
    // Without a parent there is no mask, and show() then does nothing.
    if (!parent) return;
    _layout = dynamic_cast<engine::Layout*>(parent->getChildByName(MASK_NAME));
    if (_layout.get()) return;
    auto mask = createMask(MASK_OPACITY, true);
    parent->addChild(mask);
    // _layout is a weak reference, so it is the parent's child list that keeps the mask alive once
    // the local reference is gone.
    _layout = mask.get();
}

std::vector<engine::Node*> UIRewardWithAct::getIconList() const {
    std::vector<engine::Node*> holders;
    for (const auto& holder : _iconList) holders.push_back(holder.get());
    return holders;
}

// The callback captures a strong reference to the display, so `this` inside `step` stays valid for
// as long as the callback exists.
engine::Callback UIRewardWithAct::held(std::function<void()> step) {
    return engine::Callback::lambda(
        [self = engine::RefPtr<UIRewardWithAct>(this), step] { step(); }, "UIRewardWithAct step");
}

template <class F>
void UIRewardWithAct::later(int64_t ms, F&& step) {
    _services.timers.addOnce(ms, held(std::forward<F>(step)), this);
}

UIRewardWithAct::~UIRewardWithAct() = default;

// Each row is centred by its own number of icons. For n = 7, icon 6 is in row 2, column 1 of 2: x
// is (1 - 1.5) * 100, or 50 left of the middle, and y is 495 - 100 = 395. Icon 7 stands 50 right
// of the middle. DIFF_X serves as the row spacing too.
engine::Vec2 UIRewardWithAct::getShowPos(int i, int n) {
    const int row = (i + 4) / 5;
    const int column = i % 5 == 0 ? 5 : i % 5;
    const int inRow = std::min(n - 5 * (row - 1), 5);
    const double width = engine::Director::current()->getWinSize().width;
    return {(column - (inRow + 1) / 2.0) * DIFF_X + width / 2, INIT_Y - (row - 1) * DIFF_X};
}

engine::RefPtr<UICCBLayer> UIRewardWithAct::addCcbInPos(const std::string& name,
                                                        const engine::Vec2* position,
                                                        engine::Node* parent) {
    auto layer = UICCBLayer::create(_services.files, name, parent, {}, {}, true);
    layer->setPositionType(engine::ParticleSystem::PositionType::Free);
    // A null position leaves the effect where its creation put it.
    if (position) layer->setPosition(position->x, position->y);
    return layer;
}

void UIRewardWithAct::show(const engine::Value& rewards, const engine::Vec2& bagPosition) {
    engine::Layout* mask = _layout.get();
    if (!mask) return;
    _ccbList.clear();
    _iconList.clear();
    _bagPosition = bagPosition;
    _itemCount = rewards.size();
    if (_itemCount == 0) return;
    // A display counts itself once however often it is shown. A mask without the property reads as
    // 0, so the first display makes it 1 and an overlapping one 2.
    if (!_usesMask) {
        _usesMask = true;
        mask->setProperty(MASK_USERS, mask->getProperty(MASK_USERS).asInt(0) + 1);
    }
    for (std::size_t i = 0; i < _itemCount; ++i) {
        auto holder = engine::Sprite::create();
        const engine::Vec2 at = getShowPos(static_cast<int>(i + 1), static_cast<int>(_itemCount));
        holder->setPosition(at);
        mask->addChild(holder);
        UIIconOptions options;
        options.showName = true;
        auto icon = engine::make<UIIcon>(_services, holder.get(), rewards.at(i), options);
        icon->setScale(ICON_SCALE);
        icon->setTouchEnabled(false);
        // Holder and burst wait hidden and paused until action() reaches this icon; the burst's z
        // order of -1 draws it behind the icon.
        holder->setVisible(false);
        const engine::Vec2 origin{0, 0};
        auto burst = addCcbInPos("rgb-huoquwupin", &origin, holder.get());
        burst->setLocalZOrder(-1);
        burst->pause();
        _icons.push_back(icon);
        _iconList.push_back(holder.get());
        _ccbList.push_back(burst);
    }
    startAction();
}

void UIRewardWithAct::startAction() {
    for (std::size_t k = 0; k < _itemCount; ++k) {
        // Icon 0 starts at once, icon 1 after 70 ms, icon 2 after 140 ms.
        later(STEP_MS * static_cast<int64_t>(k), [this, k] { action(k); });
    }
}

void UIRewardWithAct::action(std::size_t k) {
    // The reference is weak: a holder that went with its mask ends the step here.
    engine::Node* holder = _iconList[k].get();
    if (!holder) return;
    holder->setVisible(true);
    _ccbList[k]->resume();
    holder->stopAllActions();
    holder->setScale(0.1);
    std::vector<engine::RefPtr<engine::FiniteTimeAction>> pop{
        engine::ScaleTo::create(0.1, 1),  engine::ScaleTo::create(0.06, 1.3),
        engine::ScaleTo::create(0.06, 1), engine::ScaleTo::create(0.04, 1.2),
        engine::ScaleTo::create(0.04, 1), engine::ScaleTo::create(0.02, 1.1),
        engine::ScaleTo::create(0.02, 1)};
    // Every pop lasts 0.34 s and the last icon starts latest, so when its sequence ends the
    // earlier ones have settled and the flight can begin.
    if (k + 1 == _itemCount) pop.push_back(engine::CallFunc::create(held([this] { finish(); })));
    holder->runAction(engine::Sequence::create(pop));
    _services.audio.playEffect("yx_item");
}

void UIRewardWithAct::finish() {
    for (std::size_t k = 0; k < _itemCount; ++k) {
        later(STEP_MS * static_cast<int64_t>(k), [this, k] { flyStep(k); });
    }
}

void UIRewardWithAct::flyStep(std::size_t k) {
    engine::Node* holder = _iconList[k].get();
    if (!holder) return;
    const bool last = k + 1 == _itemCount;
    // Each icon rests 0.5 s, then moves and shrinks to nothing together over 0.3 s. The holder is
    // a child of the mask, so _bagPosition is taken in the mask's coordinates.
    holder->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5),
        engine::CallFunc::create(
            engine::Callback::bind(this, [this] { _services.audio.playEffect("TouchMarket"); })),
        engine::Spawn::create(engine::MoveTo::create(0.3, _bagPosition),
                              engine::ScaleTo::create(0.3, 0)),
        engine::CallFunc::create(held([this, last] {
            if (_isShowBag && _layout.get()) {
                auto bag = addCcbInPos("rgb-huoquwuping-beibao", &_bagPosition, _layout.get());
                bag->setLocalZOrder(100);
                _bagEffects.push_back(bag);
            }
            // Flights are equally long and start in order, so the last landing comes after the
            // others. The short delay leaves its bag effect some time before end() removes it.
            if (last) later(MASK_REMOVE_DELAY_MS, [this] { end(); });
        }))));
}

void UIRewardWithAct::end() {
    for (auto& icon : _icons) icon->finalize();
    for (auto& effect : _ccbList) effect->finalize();
    for (auto& effect : _bagEffects) effect->finalize();
    for (auto& holder : _iconList) {
        // A holder may already be gone with its parent, so each weak reference is tested first.
        if (engine::Node* node = holder.get()) node->removeFromParent();
    }
    _icons.clear();
    _ccbList.clear();
    _bagEffects.clear();
    _iconList.clear();
    engine::Layout* mask = _layout.get();
    if (!_usesMask || !mask) return;
    // Clearing the flag keeps a repeated end() from giving up the same use twice. With two
    // displays the count goes 2, 1, 0, and the mask leaves at 0.
    _usesMask = false;
    const int64_t users = mask->getProperty(MASK_USERS).asInt(0) - 1;
    mask->setProperty(MASK_USERS, users);
    if (users <= 0) mask->removeFromParent();
}

}  // namespace component
