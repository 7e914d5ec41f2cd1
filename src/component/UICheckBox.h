#pragma once
// A caption in tip-line form beside a check box of a layout: its top-left
// corner 10 units right of the box and 5 below the box's top edge (the box
// anchored at its centre). The caption only shows; the box keeps its own
// touches and state.
#include "component/TipLineLabel.h"
#include "engine/ui/CheckBox.h"

namespace component {

class UICheckBox {
public:
    // `caption` is one line: a list of segments {content, foneSize, color}.
    UICheckBox(engine::CheckBox* checkBox, const engine::Value& caption);
    void updateContent(const engine::Value& caption);
    TipLineLabel& label() { return *_label; }

private:
    engine::RefPtr<engine::CheckBox> _checkBox;
    engine::RefPtr<TipLineLabel> _label;
};

}  // namespace component
