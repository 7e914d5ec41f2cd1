#pragma once
// Check boxes that make one choice: ticking a box unticks the others,
// unticking the ticked box leaves none; positions count from 1, 0 is none.
// The group tells nobody: owners read getCurSelectIndex when they act.
// The boxes' listeners point at the group, so it stays where it was made:
// neither copied nor moved.
#include <vector>

#include "engine/ui/CheckBox.h"

namespace component {

class UIRadioGroup {
public:
    explicit UIRadioGroup(std::vector<engine::CheckBox*> checkBoxes, int selected = 0);
    UIRadioGroup(const UIRadioGroup&) = delete;
    UIRadioGroup& operator=(const UIRadioGroup&) = delete;

    int getCurSelectIndex() const { return _curSelectIndex; }
    // A position no box has leaves every box unticked.
    void setSelectIndex(int index);

private:
    void onSelect(engine::CheckBox* box, engine::CheckBoxEventType type);

    std::vector<engine::RefPtr<engine::CheckBox>> _checkBoxList;
    int _curSelectIndex = 0;
};

}  // namespace component
