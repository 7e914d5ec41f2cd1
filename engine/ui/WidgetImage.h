#pragma once
// An image a widget draws inside a rectangle of its own: from a file or a
// sprite frame, stretched or cut as a nine-slice by its cap insets. The
// sprite behind it is made at the first draw, so building a widget loads
// no texture.
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/VertexBatcher.h"
#include "engine/scene/Node.h"

namespace engine {

class RenderContext;

enum class ImageSourceType { File, Frame };

struct ImageSource {
    std::string name;
    ImageSourceType type = ImageSourceType::File;
    bool empty() const { return name.empty(); }
};

// The window pixels of a rectangle of a widget, as a clip.
ClipRegion clipRegionFor(const AffineTransform& toWindow, const Rect& local);

class WidgetImage {
public:
    void setSource(const ImageSource& source);
    const ImageSource& getSource() const { return _source; }
    void setScale9Enabled(bool on);
    bool isScale9Enabled() const { return _scale9; }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return _capInsets; }

    // The image's own size (zero when there is none).
    Size naturalSize();
    // Draws the image over `area` (in the widget's coordinates).
    void draw(RenderContext& context, const AffineTransform& toWindow, const Rect& area);

private:
    void ensureNode();

    ImageSource _source;
    bool _scale9 = false;
    Rect _capInsets;
    RefPtr<Node> _node;
};

}  // namespace engine
