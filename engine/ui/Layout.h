#pragma once
// A container widget: an optional background (a solid colour, a vertical
// gradient, and/or an image), clipping of its subtree to its rectangle, and
// an arrangement of its widget children: kept where they are (absolute),
// stacked top-down (vertical) or left to right (horizontal) with each child's
// layout-parameter margins and gravity, or placed by their relative alignment
// (relative: centred in the layout, or kept where they are). Arrangements are applied before the
// layout draws, or at once by doLayout().
#include "engine/core/Color.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine {

enum class BackGroundColorType { None, Solid, Gradient };
enum class LayoutType { Absolute, Vertical, Horizontal, Relative };

class Layout : public Widget {
public:
    static RefPtr<Layout> create();

    void setBackGroundColorType(BackGroundColorType type) { _colorType = type; }
    BackGroundColorType getBackGroundColorType() const { return _colorType; }
    void setBackGroundColor(const Color3B& color) { _bgColor = color; }
    // Gradient from the top colour to the bottom one.
    void setBackGroundColor(const Color3B& top, const Color3B& bottom);
    const Color3B& getBackGroundColor() const { return _bgColor; }
    void setBackGroundColorOpacity(uint8_t opacity) { _bgOpacity = opacity; }
    uint8_t getBackGroundColorOpacity() const { return _bgOpacity; }
    void setBackGroundImage(const ImageSource& source) { _bgImage.setSource(source); }
    void setBackGroundImageScale9Enabled(bool on) { _bgImage.setScale9Enabled(on); }
    void setBackGroundImageCapInsets(const Rect& insets) { _bgImage.setCapInsets(insets); }
    const ImageSource& getBackGroundImage() const { return _bgImage.getSource(); }

    void setClippingEnabled(bool on) { _clipping = on; }
    bool isClippingEnabled() const { return _clipping; }

    void setLayoutType(LayoutType type) { _layoutType = type; }
    LayoutType getLayoutType() const { return _layoutType; }
    void doLayout();

    void beginDraw(RenderContext& context, const AffineTransform& toWindow) override;
    void draw(RenderContext& context, const AffineTransform& toWindow) override;
    void endDraw(RenderContext& context) override;

protected:
    explicit Layout(std::string kind);
    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    BackGroundColorType _colorType = BackGroundColorType::None;
    Color3B _bgColor = Color3B::white();
    Color3B _bgEndColor = Color3B::white();
    uint8_t _bgOpacity = 255;
    WidgetImage _bgImage;
    bool _clipping = false;
    bool _clipPushed = false;
    LayoutType _layoutType = LayoutType::Absolute;
};

}  // namespace engine
