#include "component/UIRadioGroup.h"

namespace component {

UIRadioGroup::UIRadioGroup(std::vector<engine::CheckBox*> checkBoxes, int selected) : _curSelectIndex(selected) {
    int index = 0;
    for (engine::CheckBox* box : checkBoxes) {
        ++index;
        _checkBoxList.emplace_back(box);
        box->setProperty("index", index);
        box->addEventListener([this](engine::CheckBox* sender, engine::CheckBoxEventType type) { onSelect(sender, type); });
        box->setSelected(index == selected);
    }
}

void UIRadioGroup::setSelectIndex(int index) {
    _curSelectIndex = index;
    int position = 0;
    for (const auto& box : _checkBoxList) box->setSelected(++position == index);
}

void UIRadioGroup::onSelect(engine::CheckBox* box, engine::CheckBoxEventType type) {
    const int index = static_cast<int>(box->getProperty("index").asInt());
    if (type == engine::CheckBoxEventType::Selected) {
        setSelectIndex(index);
    } else if (index == _curSelectIndex) {
        _curSelectIndex = 0;
    }
}

}  // namespace component
