#pragma once
// A slider: a bar, the progress part of it up to the percentage, and a ball
// at that point that the finger drags (a touch anywhere on the bar moves the
// ball there). Every change made by the finger is reported.
#include <functional>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine {

enum class SliderEventType { PercentChanged };

class Slider : public Widget {
public:
    static RefPtr<Slider> create();

    using EventHandler = std::function<void(Slider* sender, SliderEventType type)>;
    void addEventListener(EventHandler handler) { _handler = std::move(handler); }

    void loadBarTexture(const ImageSource& s) { _bar.setSource(s); }
    void loadProgressBarTexture(const ImageSource& s) { _progress.setSource(s); }
    void loadSlidBallTextureNormal(const ImageSource& s) { _ball.setSource(s); }
    void loadSlidBallTexturePressed(const ImageSource& s) { _ballPressed.setSource(s); }
    void loadSlidBallTextureDisabled(const ImageSource& s) { _ballDisabled.setSource(s); }
    void setScale9Enabled(bool on);
    void setCapInsets(const Rect& insets);

    // Kept within 0 to 100.
    void setPercent(int percent);
    int getPercent() const { return _percent; }

    void draw(RenderContext& context, const AffineTransform& toWindow) override;

protected:
    Slider();
    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;
    void onOwnTouch(TouchEventType type, Touch& touch) override;

private:
    WidgetImage _bar, _progress, _ball, _ballPressed, _ballDisabled;
    int _percent = 0;
    EventHandler _handler;
};

}  // namespace engine
