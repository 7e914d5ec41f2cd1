#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderContext.h"

namespace engine {

RefPtr<Slider> Slider::create() { return RefPtr<Slider>(new Slider()); }

Slider::Slider() : Widget("Slider") { setTouchEnabled(true); }

RefPtr<Widget> Slider::createCloneInstance() const { return create(); }

void Slider::copySpecialProperties(const Widget& model) {
    const auto* m = dynamic_cast<const Slider*>(&model);
    if (!m) return;
    _bar.setSource(m->_bar.getSource());
    _progress.setSource(m->_progress.getSource());
    _ball.setSource(m->_ball.getSource());
    _ballPressed.setSource(m->_ballPressed.getSource());
    _ballDisabled.setSource(m->_ballDisabled.getSource());
    setScale9Enabled(m->_bar.isScale9Enabled());
    setCapInsets(m->_bar.getCapInsets());
    _percent = m->_percent;
}

void Slider::setScale9Enabled(bool on) {
    _bar.setScale9Enabled(on);
    _progress.setScale9Enabled(on);
}

void Slider::setCapInsets(const Rect& insets) {
    _bar.setCapInsets(insets);
    _progress.setCapInsets(insets);
}

void Slider::setPercent(int percent) { _percent = std::clamp(percent, 0, 100); }

void Slider::onOwnTouch(TouchEventType type, Touch& touch) {
    if (type == TouchEventType::Canceled) return;
    double width = getContentSize().width;
    if (width <= 0) return;
    double x = convertToNodeSpace(touch.getLocation()).x;
    int percent = std::clamp(static_cast<int>(std::lround(x / width * 100)), 0, 100);
    if (percent == _percent) return;
    _percent = percent;
    if (_handler) {
        RefPtr<Slider> self(this);
        auto handler = _handler;
        handler(this, SliderEventType::PercentChanged);
    }
}

void Slider::draw(RenderContext& context, const AffineTransform& toWindow) {
    const Size& s = getContentSize();
    Rect area(0, 0, s.width, s.height);
    _bar.draw(context, toWindow, area);
    double x = s.width * _percent / 100;
    context.pushClip(clipRegionFor(toWindow, Rect(0, 0, x, s.height)));
    _progress.draw(context, toWindow, area);
    context.popClip();
    WidgetImage* ball = &_ball;
    if (isHighlighted() && !_ballPressed.getSource().empty()) ball = &_ballPressed;
    if ((!isEnabled() || !isBright()) && !_ballDisabled.getSource().empty()) ball = &_ballDisabled;
    Size b = ball->naturalSize();
    if (b.width <= 0 || b.height <= 0) b = {s.height, s.height};
    ball->draw(context, toWindow,
               Rect(x - b.width / 2, (s.height - b.height) / 2, b.width, b.height));
}

}  // namespace engine
