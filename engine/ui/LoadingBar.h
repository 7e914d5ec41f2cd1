#pragma once
// A progress bar: the part of its image from one end up to the percentage
// shows, filling from the left or from the right. The image is cut, not
// squeezed (a nine-slice image is stretched to the widget first).
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine {

enum class LoadingBarDirection { Left, Right };

class LoadingBar : public Widget {
public:
    static RefPtr<LoadingBar> create(const ImageSource& image = {}, double percent = 0);

    void loadTexture(const ImageSource& source) { _image.setSource(source); }
    const ImageSource& getImage() const { return _image.getSource(); }
    void setScale9Enabled(bool on) { _image.setScale9Enabled(on); }
    void setCapInsets(const Rect& insets) { _image.setCapInsets(insets); }
    void setDirection(LoadingBarDirection d) { _direction = d; }
    LoadingBarDirection getDirection() const { return _direction; }
    // Kept within 0 to 100.
    void setPercent(double percent);
    double getPercent() const { return _percent; }

    void draw(RenderContext& context, const AffineTransform& toWindow) override;

protected:
    LoadingBar() : Widget("LoadingBar") {}
    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    WidgetImage _image;
    LoadingBarDirection _direction = LoadingBarDirection::Left;
    double _percent = 0;
};

}  // namespace engine
