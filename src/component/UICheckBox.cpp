/*
 * Creates a caption label and places it beside the check box, under the same parent.
 */
#include "component/UICheckBox.h"

namespace component {

UICheckBox::UICheckBox(engine::CheckBox* checkBox, const engine::Value& caption)
    : _checkBox(checkBox), _label(TipLineLabel::create()) {
    updateContent(caption);
    if (!checkBox) return;
    if (engine::Node* parent = checkBox->getParent()) parent->addChild(_label);
    const engine::Size size = checkBox->getContentSize();
    // A 40 by 40 box at (100, 200) puts the label at (130, 215).
    _label->setPosition({checkBox->getPositionX() + size.width / 2 + 10, checkBox->getPositionY() + size.height / 2 - 5});
}

void UICheckBox::updateContent(const engine::Value& caption) {
    _label->setString(engine::Value::list({caption}));
}

}  // namespace component
