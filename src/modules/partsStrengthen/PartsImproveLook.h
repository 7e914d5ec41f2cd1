#pragma once
// What the three ordnance improvement pages draw alike: the attribute lines
// of a part, each a row of coloured segments for one tip-line label (font
// size 20: labels in parchment, values and gains in green, the strength line
// in amber, a loss in red), with the growth towards a next state after
// "    ↑ "; the held amount over the needed one (both shortened to K, the
// held amount red when short and green otherwise); and the icons, made
// once in their holders and updated in place.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "component/TipLineLabel.h"
#include "component/UIIcon.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/scene/Node.h"

namespace framework {
class BasicPanel;
}

namespace game::PartsImproveLook {

constexpr int FONT_SIZE = 20;
constexpr const char* LABEL_COLOUR = "#eed6aa";
constexpr const char* VALUE_COLOUR = "#46ff3d";
constexpr const char* STRENGTH_COLOUR = "#F19715";
constexpr const char* LOSS_COLOUR = "#ff3e3e";
constexpr const char* GAIN_MARK = "    ↑ ";
constexpr const char* LOSS_MARK = "    ↓ ";
constexpr int STRENGTH_TEXT = 8205, STRENGTHEN_LEVEL_TEXT = 8206, REMOULD_LEVEL_TEXT = 8207;

engine::Value segment(const std::string& text, const char* colour);
// Text `textId` followed directly by the value, in the label colour.
engine::Value levelSegment(int textId, const engine::Value& value);
// Text 8205 followed directly by the part's strength.
engine::Value strengthLine(const engine::Value& part);
// One line per attribute above 0 of `current` (an attribute record), in the
// order life, attack, protection, puncture; with `next` each adds the
// growth to next's value, which may be negative.
void addAttributeLines(engine::Value& lines, const engine::Value& current, const engine::Value& next = engine::Value());
// Each line's segments joined.
std::vector<std::string> lineTexts(const engine::Value& lines);

// Writes "Label_have" (plain: the bare number, else shortened to K) and
// "Label_need" ("/" and the need) below the holder, the need right after
// the held amount.
void showHeldOverNeed(engine::Node* holder, int64_t held, int64_t need, bool plain = false);

// The icon of `record` centred in `holder`: made on the first call, updated after.
void placeIcon(engine::RefPtr<component::UIIcon>& icon, framework::BasicPanel& panel, engine::Node* holder,
               const engine::Value& record, bool showCount = false);

// The label the attribute lines are drawn into, at the top left of `area`
// inside `inset`; null without an area.
engine::RefPtr<component::TipLineLabel> addAttributeLabel(engine::Node* area, double inset);

// Finalises each icon made and lets it go.
void releaseIcons(std::initializer_list<engine::RefPtr<component::UIIcon>*> icons);

}  // namespace game::PartsImproveLook
