/*
 * Turns nested lists of text segments into placed labels. setString clears the node, has
 * layoutRows add the labels and takes the returned size as its own. layoutRows is static and works
 * on whatever node it is given. It works in two passes, because the total height by which the
 * labels must be raised is known only after the last line.
 */
#include "component/TipLineLabel.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/PlainText.h"

namespace component {
namespace {

// The search resumes after the inserted text, so a replacement that contains the searched text
// cannot loop forever. The searched text must not be empty.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

engine::RefPtr<TipLineLabel> TipLineLabel::create(int fontSize, int mode) {
    return engine::RefPtr<TipLineLabel>(new TipLineLabel(fontSize, mode));
}

TipLineLabel::TipLineLabel(int fontSize, int mode) : _fontSize(fontSize), _mode(mode) {
    setAnchorPoint({0, 1});
}

void TipLineLabel::setString(const engine::Value& lines) {
    removeAllChildren();
    if (!lines.isList()) return;
    setContentSize(layoutRows(this, lines, _mode, _fontSize));
}

engine::Size TipLineLabel::layoutRows(engine::Node* node, const engine::Value& lines, int mode, int defaultFontSize) {
    double top = 0, widest = 0, total = 0;
    // Remembers just the labels made in this call, so children the node already had are not moved
    // by the final shift. The node owns the labels once they are added.
    std::vector<engine::Node*> made;
    for (const engine::Value& line : lines.items()) {
        double x = 0, lineHeight = 0;
        for (const engine::Value& segment : line.items()) {
            // List positions count from 0 here: text, size, colour.
            const engine::Value text = mode == 2 ? segment.at(0) : segment.get("content");
            const engine::Value size = mode == 2 ? segment.at(1) : segment.get("foneSize");
            const engine::Value color = mode == 2 ? segment.at(2) : segment.get("color");
            std::string content = text.isNumber() ? framework::plainNumberText(text) : text.asText();
            content = replaceAll(replaceAll(content, "<br/>", "\n"), "&#37;", "%");
            const int fontSize = size.isNumber() ? static_cast<int>(size.asInt()) : defaultFontSize;
            const engine::Color3B c = framework::ColorUtils::color16ToC3b(color.isText() ? color.asText() : "#ffffff");
            auto label = engine::Text::create(content, "", fontSize);
            label->setAnchorPoint({0, 1});
            label->setTextColor({c.r, c.g, c.b, 255});
            // Every segment starts at the top of its line. One with a line break inside makes the
            // line taller, and the next segment still begins at the top, to its right.
            label->setPosition({x, top});
            node->addChild(label);
            made.push_back(label.get());
            const engine::Size measured = label->getMeasuredSize();
            x += measured.width;
            // The tallest segment sets the height of the line; a line without segments adds none.
            lineHeight = std::max(lineHeight, measured.height);
        }
        top -= lineHeight;
        widest = std::max(widest, x);
        total += lineHeight;
    }
    // Laid out downwards from the top; the node's box spans them from 0 up to the total height.
    for (engine::Node* label : made) label->setPositionY(label->getPositionY() + total);
    return {widest, total};
}

}  // namespace component
