/*
 * Builds a tip's node tree, lays out its text and frame, and takes it down again. The constructor
 * attaches the root to the parent and holds the tip through _self; setTip() then fills and sizes
 * it. A tap runs onCloseTouch(), whose timer leads through close() to finalize(), which the
 * cleanup of the tree and the destructor also call.
 */
#include "component/UITip.h"

#include <algorithm>

#include "engine/action/CallFunc.h"
#include "engine/action/Sequence.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "game/const/TwoLevelShells.h"

namespace component {

engine::RefPtr<UITip> UITip::create(UiServices& services, engine::Node* parent, double minHeight) {
    return engine::RefPtr<UITip>(new UITip(services, parent, minHeight));
}

// Each text becomes a line holding a single segment, since the label takes a list of lines that
// are themselves lists of segments.
void UITip::showPlainLines(UiServices& services, engine::Node* parent, const std::vector<std::string>& texts) {
    engine::Value lines = engine::Value::list();
    for (const std::string& text : texts)
        lines.push(engine::Value::list({engine::Value::map(
            {{"content", text},
             {"foneSize", framework::ColorUtils::tipSize20},
             {"color", std::string(framework::ColorUtils::wordColorDark1601)}})}));
    create(services, parent)->setTip(lines);
}

UITip::UITip(UiServices& services, engine::Node* parent, double minHeight)
    : Ref("UITip"),
      _services(services),
      _root(engine::Node::create()),
      _layout(engine::Layout::create()),
      _bagnode(engine::Node::create()),
      _minHeight(minHeight) {
    _layout->setContentSize({640, 960});
    _layout->setTouchEnabled(true);
    // The touch layer lies above the frame (10 over 1) and the text above both (100).
    _root->addChild(_layout, 10);
    _root->addChild(_bagnode, 1);
    _bg = std::make_unique<UISecLvPanelBg>(services, _bagnode.get(), engine::Callback(),
                                           UISecLvPanelBg::Options(), true);
    _bg->setTitle("");
    _bg->hideCloseBtn(false);
    _bg->setBackGroundColorOpacity(UISecLvPanelBg::DEFAULT_COLOR_OPACITY);
    // The frame's own touch and close button are off, and its callback is empty: closing belongs
    // to _layout.
    _bg->setTouchEnabled(false);
    _tipLabel = TipLineLabel::create();
    _root->addChild(_tipLabel, 100);
    if (parent) parent->addChild(_root, 10, TAG);
    services.utils.addTouchEventListener(_layout.get(),
                                         engine::Callback::of<&UITip::onCloseTouch>(this));
    _self.hold(this);
    _self.closeWithTree(_root.get(), engine::Callback::of<&UITip::finalize>(this));
}

UITip::~UITip() { finalize(); }

void UITip::setTip(const engine::Value& lines) {
    _root->setVisible(true);
    // The text must be set before its size is read, since position and frame height both derive
    // from it. Needs _bg, so it must not be called after finalize().
    _tipLabel->setString(lines);
    _centerY = framework::NodeUtils::getCenterPosition().second + 8;
    const engine::Size size = _tipLabel->getContentSize();
    // 320 is half the layout's width of 640: text 200 wide gets x 220.
    _tipLabel->setPosition({320 - size.width / 2, _centerY + size.height / 2});
    const double s = framework::NodeUtils::getAdaptiveScale();
    // At scale 1, text 150 high asks for 190 and gets the default minimum of 240; text 300 high
    // gets 340.
    _bg->setContentHeight(std::max(size.height * s + FRAME_PADDING, _minHeight));
}

void UITip::onCloseTouch() {
    _services.timers.addOnce(CLOSE_DELAY_MS, engine::Callback::of<&UITip::close>(this), this);
}

void UITip::close() { finalize(); }

void UITip::initAction(const engine::Callback& then) {
    using game::TwoLevelShells;
    // The label hangs on the root, not on _bagnode, so the frame's scaling would not carry it
    // along.
    _tipLabel->setVisible(false);
    _bagnode->setScale(TwoLevelShells::SCALE_MIN);
    _bagnode->setOpacity(TwoLevelShells::OPACITY_MIN);
    _bagnode->runAction(engine::Sequence::create(
        TwoLevelShells::opening(),
        engine::CallFunc::create(engine::Callback::bind(this, [this, then] {
            if (then) then();
            _tipLabel->setVisible(true);
        }))));
}

void UITip::closeAction(const engine::Callback& then) {
    _tipLabel->setVisible(false);
    _bagnode->runAction(engine::Sequence::create(
        game::TwoLevelShells::closing(),
        engine::CallFunc::create(engine::Callback::bind(this, [this, then] {
            // The frame still exists while `then` runs; finalize() destroys it afterwards.
            if (then) then();
            finalize();
        }))));
}

void UITip::finalize() {
    _self.release();
    if (_root) {
        _root->setVisible(false);
        _root->removeFromParent();
    }
    _bg.reset();
}

}  // namespace component
