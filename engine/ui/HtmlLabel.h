#pragma once
// A label of simple markup: text, `<font color="#rrggbb" face size>` (a face
// "fn<N>" is the default font at size N, any other face a font name), links
// `<a id name>` and line breaks `<br/>`; other tags keep their text. Runs of
// one style flow left to right from the top-left and go to a new line where
// they would pass the width (a run wider than the label overflows it). A tap
// that begins and ends on one link reports its id and name; taps elsewhere
// report nothing. Markup that is not well formed is shown as plain text, with
// one line logged.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

class HtmlLabel : public Widget {
public:
    using LinkHandler = std::function<void(const std::string& id, const std::string& name)>;

    // A width of 0 never wraps; a height of 0 takes the text's.
    static RefPtr<HtmlLabel> create(const std::string& markup, const Size& dimensions = {});

    void setString(const std::string& markup);
    const std::string& getString() const { return _markup; }
    void setLinkHandler(LinkHandler handler) { _onLink = std::move(handler); }

protected:
    void onOwnTouch(TouchEventType type, Touch& touch) override;

private:
    struct Link {
        std::string id, name;
        std::vector<Rect> areas;  // in the label's coordinates, one per run of the link
    };

    explicit HtmlLabel(const Size& dimensions);
    void rebuild();
    // The link under a world point, or -1.
    int linkAt(const Vec2& world) const;

    std::string _markup;
    Size _dimensions;
    std::vector<Link> _links;
    LinkHandler _onLink;
    int _pressedLink = -1;
};

}  // namespace engine
