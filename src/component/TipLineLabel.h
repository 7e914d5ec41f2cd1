#pragma once
// A node of tip lines: lines of text segments, each segment a text label
// with its top-left corner where the previous one ended, lines stacked
// downwards from the node's origin (its top-left corner, anchor (0, 1)).
// Segments are never wrapped; in the text "<br/>" is a line break and
// "&#37;" a "%". Mode 1 reads a segment's fields `content`, `foneSize` and
// `color`, mode 2 its elements 1, 2 and 3; a missing text is "", a missing
// size the label's default, a missing colour white. setString with anything
// but a list empties the node and keeps the last size.
#include "engine/core/Value.h"
#include "engine/scene/Node.h"

namespace component {

class TipLineLabel : public engine::Node {
public:
    static constexpr int DEFAULT_FONT_SIZE = 24;

    static engine::RefPtr<TipLineLabel> create(int fontSize = DEFAULT_FONT_SIZE, int mode = 1);

    void setString(const engine::Value& lines);
    int getFontSize() const { return _fontSize; }

    // The one layout of tip rows: labels added to `node` from its origin;
    // returns (widest line, sum of the line heights).
    static engine::Size layoutRows(engine::Node* node, const engine::Value& lines, int mode, int defaultFontSize);

protected:
    TipLineLabel(int fontSize, int mode);

private:
    int _fontSize;
    int _mode;
};

}  // namespace component
