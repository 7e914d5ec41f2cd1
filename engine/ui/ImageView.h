#pragma once
// A picture widget: an image from a file or a sprite frame, stretched over
// the widget's size or cut as a nine-slice by its cap insets. Without a size
// of its own it takes the image's size once it is in the running scene (as
// it enters, or when given its image there), before its first frame places
// it by its anchor.
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine {

class ImageView : public Widget {
public:
    static RefPtr<ImageView> create(const ImageSource& source = {});

    void loadTexture(const ImageSource& source);
    const ImageSource& getImage() const { return _image.getSource(); }
    void setScale9Enabled(bool on) { _image.setScale9Enabled(on); }
    bool isScale9Enabled() const { return _image.isScale9Enabled(); }
    void setCapInsets(const Rect& insets) { _image.setCapInsets(insets); }
    const Rect& getCapInsets() const { return _image.getCapInsets(); }

    void onEnter() override;
    void draw(RenderContext& context, const AffineTransform& toWindow) override;

protected:
    ImageView() : Widget("ImageView") {}
    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    // Takes the image's size when the widget has none.
    void adoptImageSize();

    WidgetImage _image;
};

}  // namespace engine
