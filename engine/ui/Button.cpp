/*
 * Draws one of three images by the widget's state, with a centred title over it. getState() works
 * the state out from the widget's flags at each draw, so nothing here has to track changes.
 * Cloning takes two steps: createCloneInstance() makes an empty button, then
 * copySpecialProperties() fills it from the model.
 */
#include "engine/ui/Button.h"

#include "engine/render/RenderContext.h"

namespace engine {

RefPtr<Button> Button::create(const ImageSource& normal, const ImageSource& pressed,
                              const ImageSource& disabled) {
    RefPtr<Button> b(new Button());
    b->loadTextureNormal(normal);
    b->loadTexturePressed(pressed);
    b->loadTextureDisabled(disabled);
    return b;
}

Button::Button() : Widget("Button"), _title(Text::create()) {
    _title->setTextHorizontalAlignment(TextHAlign::Center);
    _title->setTextVerticalAlignment(TextVAlign::Center);
    setTouchEnabled(true);
}

RefPtr<Widget> Button::createCloneInstance() const { return create(); }

void Button::copySpecialProperties(const Widget& model) {
    const auto* m = dynamic_cast<const Button*>(&model);
    if (!m) return;
    _normal.setSource(m->getNormalImage());
    _pressed.setSource(m->getPressedImage());
    _disabled.setSource(m->getDisabledImage());
    setScale9Enabled(m->isScale9Enabled());
    setCapInsets(m->getCapInsets());
    _title->setString(m->getTitleText());
    // Read from the title itself, since getTitleColor() would lose the alpha.
    _title->setTextColor(m->_title->getTextColor());
    _title->setFontSize(m->getTitleFontSize());
    _title->setFontName(m->getTitleFontName());
    _zoomOnPress = m->_zoomOnPress;
    _zoomScale = m->_zoomScale;
}

void Button::setScale9Enabled(bool on) {
    // All three get the same setting, which lets the getters answer from _normal alone.
    for (WidgetImage* i : {&_normal, &_pressed, &_disabled}) i->setScale9Enabled(on);
}

void Button::setCapInsets(const Rect& insets) {
    for (WidgetImage* i : {&_normal, &_pressed, &_disabled}) i->setCapInsets(insets);
}

void Button::setTitleColor(const Color3B& color) {
    _title->setTextColor({color.r, color.g, color.b, 255});
}

Color3B Button::getTitleColor() const {
    const Color4B& c = _title->getTextColor();
    return {c.r, c.g, c.b};
}

Button::State Button::getState() const {
    // Disabled wins over a highlight that is still set.
    if (!isEnabled() || !isBright()) return State::Disabled;
    return isHighlighted() ? State::Pressed : State::Normal;
}

void Button::draw(RenderContext& context, const AffineTransform& toWindow) {
    const Size& s = getContentSize();
    State state = getState();
    AffineTransform t = toWindow;
    if (state == State::Pressed && _zoomOnPress) {
        double z = 1 + _zoomScale;
        // Scales about the middle, first step first: at width 200 and _zoomScale 0.1 the right
        // edge goes from 200 to 100, to 110, to 210, and the left edge ends at -10.
        t = AffineTransform::translation(-s.width / 2, -s.height / 2)
                .concat(AffineTransform::scaling(z, z))
                .concat(AffineTransform::translation(s.width / 2, s.height / 2))
                .concat(toWindow);
    }
    // A state without an image of its own shows the normal one; a disabled
    // button then greys it, or it would look as pressable as an enabled one.
    WidgetImage* image = &_normal;
    if (state == State::Pressed && !_pressed.getSource().empty()) image = &_pressed;
    if (state == State::Disabled) {
        // The tint comes before both draws, so it greys the title too; a button with its own
        // disabled image leaves both untinted.
        if (_disabled.getSource().empty()) context.tint(DISABLED_TINT);
        else image = &_disabled;
    }
    image->draw(context, t, Rect(0, 0, s.width, s.height));
    if (_title->getString().empty()) return;
    // Fitted at each draw, so the title stays centred after a resize.
    _title->setContentSize(s);
    _title->setTextAreaSize(s);
    _title->draw(context, t);
}

}  // namespace engine
