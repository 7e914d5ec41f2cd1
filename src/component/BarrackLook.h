#pragma once
// Small drawing steps the barracks tabs and the troop screens share: a widget
// shown or hidden when the layout has it, a label's colour, and the colour of
// a quality.
#include <cstdint>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"

namespace game::barrack {

inline void showNode(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

inline void setColour(engine::Text* label, const engine::Color3B& colour) {
    if (label) label->setTextColor({colour.r, colour.g, colour.b, 255});
}

// White for a quality without a colour.
inline engine::Color3B qualityColour(int64_t quality) {
    return framework::ColorUtils::getColorByQuality(static_cast<int>(quality))
        .value_or(framework::ColorUtils::wordWhiteColor);
}

}  // namespace game::barrack
