/*
 * Toggles a flag on a tap and draws up to two images by it, the cross over the background.
 * onOwnTouch() changes the flag before it calls the handler, so isSelected() already gives the new
 * state there; draw() reads the flags afresh each time.
 */
#include "engine/ui/CheckBox.h"

namespace engine {

RefPtr<CheckBox> CheckBox::create(const ImageSource& background, const ImageSource& cross) {
    RefPtr<CheckBox> c(new CheckBox());
    c->loadTextureBackGround(background);
    c->loadTextureFrontCross(cross);
    return c;
}

CheckBox::CheckBox() : Widget("CheckBox") { setTouchEnabled(true); }

RefPtr<Widget> CheckBox::createCloneInstance() const { return create(); }

void CheckBox::copySpecialProperties(const Widget& model) {
    const auto* m = dynamic_cast<const CheckBox*>(&model);
    if (!m) return;
    _background.setSource(m->_background.getSource());
    _backgroundSelected.setSource(m->_backgroundSelected.getSource());
    _cross.setSource(m->_cross.getSource());
    _backgroundDisabled.setSource(m->_backgroundDisabled.getSource());
    _crossDisabled.setSource(m->_crossDisabled.getSource());
    _selected = m->_selected;
}

void CheckBox::onOwnTouch(TouchEventType type, Touch& touch) {
    // A release outside the box leaves the state alone.
    if (type != TouchEventType::Ended || !hitTest(touch.getLocation())) return;
    _selected = !_selected;
    if (_handler) {
        // The reference keeps the box alive and the copy keeps the function alive, should the
        // handler drop the box or set another listener.
        RefPtr<CheckBox> self(this);
        auto handler = _handler;
        handler(this, _selected ? CheckBoxEventType::Selected : CheckBoxEventType::Unselected);
    }
}

void CheckBox::draw(RenderContext& context, const AffineTransform& toWindow) {
    const Size& s = getContentSize();
    Rect area(0, 0, s.width, s.height);
    bool disabled = !isEnabled() || !isBright();
    WidgetImage* back = &_background;
    if (_selected && !_backgroundSelected.getSource().empty()) back = &_backgroundSelected;
    // Tested last, so a disabled background wins over the selected one; without a source it leaves
    // the choice above standing.
    if (disabled && !_backgroundDisabled.getSource().empty()) back = &_backgroundDisabled;
    back->draw(context, toWindow, area);
    if (!_selected) return;
    WidgetImage* cross =
        disabled && !_crossDisabled.getSource().empty() ? &_crossDisabled : &_cross;
    cross->draw(context, toWindow, area);
}

}  // namespace engine
