#pragma once
// A button: normal, pressed and disabled images (files or sprite frames,
// nine-slice with cap insets when enabled), a title text in the middle, and
// an optional zoom of the whole drawing while pressed. A disabled (or
// not bright) button shows its disabled image, or without one its normal
// image and title greyed by DISABLED_TINT, and takes no touches. Buttons
// take touches from the start.
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine {

class Button : public Widget {
public:
    // What a disabled button without a disabled image of its own is multiplied by.
    static constexpr Color3B DISABLED_TINT{155, 155, 155};

    static RefPtr<Button> create(const ImageSource& normal = {}, const ImageSource& pressed = {},
                                 const ImageSource& disabled = {});

    void loadTextureNormal(const ImageSource& source) { _normal.setSource(source); }
    void loadTexturePressed(const ImageSource& source) { _pressed.setSource(source); }
    void loadTextureDisabled(const ImageSource& source) { _disabled.setSource(source); }
    const ImageSource& getNormalImage() const { return _normal.getSource(); }
    const ImageSource& getPressedImage() const { return _pressed.getSource(); }
    const ImageSource& getDisabledImage() const { return _disabled.getSource(); }
    void setScale9Enabled(bool on);
    bool isScale9Enabled() const { return _normal.isScale9Enabled(); }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return _normal.getCapInsets(); }

    void setTitleText(const std::string& text) { _title->setString(text); }
    const std::string& getTitleText() const { return _title->getString(); }
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    void setTitleFontSize(int size) { _title->setFontSize(size); }
    int getTitleFontSize() const { return _title->getFontSize(); }
    void setTitleFontName(const std::string& font) { _title->setFontName(font); }
    const std::string& getTitleFontName() const { return _title->getFontName(); }

    // While pressed the drawing grows by zoomScale (0.1: to 110 %).
    void setPressedActionEnabled(bool on) { _zoomOnPress = on; }
    bool isPressedActionEnabled() const { return _zoomOnPress; }
    void setZoomScale(double scale) { _zoomScale = scale; }
    double getZoomScale() const { return _zoomScale; }

    enum class State { Normal, Pressed, Disabled };
    State getState() const;

    void draw(RenderContext& context, const AffineTransform& toWindow) override;

protected:
    Button();
    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    WidgetImage _normal, _pressed, _disabled;
    RefPtr<Text> _title;
    bool _zoomOnPress = false;
    double _zoomScale = 0.1;
};

}  // namespace engine
