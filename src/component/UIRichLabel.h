#pragma once
// Rows of coloured text segments {content, foneSize, color} on a node of
// their own, laid out as the tip-line label lays out its lines; the node's
// position is the text's top-left corner. setString with anything but a
// list empties the node and keeps the last size.
#include "component/UIMapNodeExtend.h"
#include "engine/core/Value.h"
#include "engine/scene/Node.h"

namespace component {

class UIRichLabel : public UIMapNodeExtend<engine::Node> {
public:
    static engine::RefPtr<UIRichLabel> create();
    void setString(const engine::Value& rows);

protected:
    UIRichLabel();
};

}  // namespace component
