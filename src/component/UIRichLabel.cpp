/*
 * Replaces its children with rows laid out by TipLineLabel and takes the size that layout returns;
 * the anchor makes its position the top-left corner.
 */
#include "component/UIRichLabel.h"

#include "component/TipLineLabel.h"

namespace component {

engine::RefPtr<UIRichLabel> UIRichLabel::create() { return engine::RefPtr<UIRichLabel>(new UIRichLabel()); }

UIRichLabel::UIRichLabel() { setAnchorPoint({0, 1}); }

void UIRichLabel::setString(const engine::Value& rows) {
    removeAllChildren();
    if (!rows.isList()) return;
    setContentSize(TipLineLabel::layoutRows(this, rows, 1, TipLineLabel::DEFAULT_FONT_SIZE));
}

}  // namespace component
