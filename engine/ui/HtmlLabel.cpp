/*
 * Turns markup into child labels, one per run of text, and finds which link a tap hit. setString()
 * hands over to rebuild(), which parses the markup, flattens the tree into runs with
 * collectRuns(), places the labels line by line and notes the areas of each link. linkAt()
 * searches these areas, and onOwnTouch() compares the link at the start of a touch with the one at
 * its end. A link is known by its index in _links, which holds only until the next rebuild().
 */
#include "engine/ui/HtmlLabel.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

// What a run takes over from the elements around it; link is an index into _links, or -1 for none.
struct RunStyle {
    std::string font;
    int size = 24;
    Color4B color{255, 255, 255, 255};
    int link = -1;
};

// With lineBreak set the text is empty and only the break counts.
struct Run {
    std::string text;
    RunStyle style;
    bool lineBreak = false;
};

// "#rrggbb"; anything else keeps `fallback`.
Color4B parseColor(const char* text, const Color4B& fallback) {
    if (std::strlen(text) != 7 || text[0] != '#') return fallback;
    char* end = nullptr;
    unsigned long rgb = std::strtoul(text + 1, &end, 16);
    if (*end != '\0') return fallback;
    // The casts keep the low byte: #ff8000 gives 255, 128 and 0.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), 255};
}

// A size from 1 to 256 points, else `fallback`.
int parseSize(const char* text, int fallback) {
    char* end = nullptr;
    long size = std::strtol(text, &end, 10);
    // An absent attribute reads as empty text, which the test of end against text turns down; 24px
    // fails on what follows the digits.
    return end != text && *end == '\0' && size >= 1 && size <= 256 ? static_cast<int>(size)
                                                                   : fallback;
}

template <typename AddLink>
void collectRuns(const pugi::xml_node& parent, const RunStyle& style, std::vector<Run>& runs,
                 AddLink& addLink) {
    for (pugi::xml_node node : parent.children()) {
        if (node.type() == pugi::node_pcdata) {
            runs.push_back({node.value(), style});
            continue;
        }
        if (node.type() != pugi::node_element) continue;
        // A copy, so a change of style reaches what is nested inside and not the siblings that
        // follow.
        RunStyle inner = style;
        std::string tag = node.name();
        if (tag == "br") {
            runs.push_back({{}, style, true});
            continue;
        }
        if (tag == "font") {
            inner.color = parseColor(node.attribute("color").value(), style.color);
            std::string face = node.attribute("face").value();
            if (face.rfind("fn", 0) == 0 && face.size() > 2) {
                inner.font.clear();
                inner.size = parseSize(face.c_str() + 2, style.size);
            } else if (!face.empty()) {
                inner.font = face;
            }
            // Read after the face, so an explicit size wins: face fn18 with size 30 gives 30, and
            // fn18 alone gives 18.
            inner.size = parseSize(node.attribute("size").value(), inner.size);
        } else if (tag == "a") {
            inner.link = addLink(node.attribute("id").value(), node.attribute("name").value());
        }
        collectRuns(node, inner, runs, addLink);
    }
}

}  // namespace

RefPtr<HtmlLabel> HtmlLabel::create(const std::string& markup, const Size& dimensions) {
    RefPtr<HtmlLabel> label(new HtmlLabel(dimensions));
    label->setString(markup);
    return label;
}

HtmlLabel::HtmlLabel(const Size& dimensions) : Widget("HtmlLabel"), _dimensions(dimensions) {
    setTouchEnabled(true);
}

void HtmlLabel::setString(const std::string& markup) {
    _markup = markup;
    rebuild();
}

void HtmlLabel::rebuild() {
    removeAllChildren();
    _links.clear();
    // An index from the old text could name the wrong link in the new one.
    _pressedLink = -1;

    std::vector<Run> runs;
    auto addLink = [this](const char* id, const char* name) {
        _links.push_back({id, name, {}});
        return static_cast<int>(_links.size()) - 1;
    };
    pugi::xml_document doc;
    // XML needs one root element, while the markup may have loose text or several elements at its
    // top.
    std::string wrapped = "<html>" + _markup + "</html>";
    // parse_ws_pcdata keeps a lone space between two elements, which would otherwise be lost.
    pugi::xml_parse_result parsed = doc.load_buffer(wrapped.data(), wrapped.size(),
                                                    pugi::parse_default | pugi::parse_ws_pcdata);
    if (parsed) {
        collectRuns(doc.child("html"), RunStyle{}, runs, addLink);
    } else {
        logWarn(std::string("HtmlLabel: bad markup (") + parsed.description() +
                "): shown as plain text");
        _links.clear();
        runs.push_back({_markup, RunStyle{}});
    }

    // Lines from the top (y down while laying out); each run's label hangs from its top-left.
    struct Placed {
        RefPtr<Label> label;
        double x;
        std::size_t line;
        int link;
    };
    std::vector<Placed> placed;
    // Starts with one line, so back() is valid even when there are no runs.
    std::vector<double> lineHeights{0};
    double x = 0, width = 0;
    for (const Run& run : runs) {
        if (run.lineBreak) {
            lineHeights.push_back(0);
            x = 0;
            continue;
        }
        if (run.text.empty()) continue;
        RefPtr<Label> label = Label::create(run.text, run.style.font, run.style.size);
        label->setTextColor(run.style.color);
        label->setAnchorPoint({0, 1});
        Size size = label->getContentSize();
        // A run moves down whole: at width 200, runs of 120 and 100 take two lines, while 120 and
        // 80 share one. The test of x keeps a run wider than the label from leaving an empty line
        // above it.
        if (x > 0 && _dimensions.width > 0 && x + size.width > _dimensions.width) {
            lineHeights.push_back(0);
            x = 0;
        }
        placed.push_back({label, x, lineHeights.size() - 1, run.style.link});
        lineHeights.back() = std::max(lineHeights.back(), size.height);
        x += size.width;
        width = std::max(width, x);
    }
    std::vector<double> tops(lineHeights.size(), 0);
    // Line heights are final only after all runs are placed: 30, 20 and 40 give tops of 0, 30 and
    // 50, and a text height of 90.
    for (std::size_t i = 1; i < lineHeights.size(); ++i) tops[i] = tops[i - 1] + lineHeights[i - 1];
    double textHeight = tops.back() + lineHeights.back();
    Size box(_dimensions.width > 0 ? _dimensions.width : width,
             _dimensions.height > 0 ? _dimensions.height : textHeight);
    setContentSize(box);
    for (Placed& p : placed) {
        // Turns the distance from the top into y up: in a box 90 high, the line at 30 gets 60.
        double top = box.height - tops[p.line];
        p.label->setPosition(p.x, top);
        addChild(p.label);
        if (p.link < 0) continue;
        Size size = p.label->getContentSize();
        _links[static_cast<std::size_t>(p.link)].areas.push_back(
            Rect(p.x, top - size.height, size.width, size.height));
    }
}

int HtmlLabel::linkAt(const Vec2& world) const {
    Vec2 local = convertToNodeSpace(world);
    for (std::size_t i = 0; i < _links.size(); ++i)
        for (const Rect& area : _links[i].areas)
            if (area.containsPoint(local)) return static_cast<int>(i);
    return -1;
}

void HtmlLabel::onOwnTouch(TouchEventType type, Touch& touch) {
    if (type == TouchEventType::Began) {
        _pressedLink = linkAt(touch.getLocation());
        return;
    }
    if (type == TouchEventType::Moved) return;
    // Cleared whichever way the touch finishes, so nothing is left over for the next one.
    int pressed = std::exchange(_pressedLink, -1);
    if (type != TouchEventType::Ended || pressed < 0 || linkAt(touch.getLocation()) != pressed)
        return;
    if (!_onLink) return;
    // Copied: the handler may set a new text, which drops the links.
    Link link = _links[static_cast<std::size_t>(pressed)];
    // The handler may also set another one, which would destroy the function while it runs.
    LinkHandler handler = _onLink;
    handler(link.id, link.name);
}

}  // namespace engine
