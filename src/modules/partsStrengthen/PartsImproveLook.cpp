/*
 * Builds the text lines and widgets the improvement pages share. Text is made as nested Value
 * lists: a segment is {text, size, colour}, a line is a list of segments, and a label takes a list
 * of lines. The functions keep no state; icons live in references owned by the caller, which
 * placeIcon fills and releaseIcons empties.
 */
#include "modules/partsStrengthen/PartsImproveLook.h"

#include "engine/ui/Text.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/PlainText.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/TextWords.h"
#include "game/manager/OrdnanceAttributes.h"

namespace game::PartsImproveLook {

using engine::Value;

namespace {

// An id without a text gives an empty string, so a line loses its label but keeps its value.
std::string word(int id) { return std::string(TextWords::getTextWord(id).value_or("")); }

}  // namespace

Value segment(const std::string& text, const char* colour) { return Value::list({text, FONT_SIZE, colour}); }

Value levelSegment(int textId, const Value& value) {
    return segment(word(textId) + framework::plainNumberText(value), LABEL_COLOUR);
}

Value strengthLine(const Value& part) {
    return Value::list({segment(word(STRENGTH_TEXT) + framework::plainNumberText(part["strength"]), STRENGTH_COLOUR)});
}

// Appends to `lines` without clearing it, so callers can put other lines first. With 120 now and
// 150 next, an attribute without percent reads " 120    ↑ 30". An attribute at 0 or below now is
// skipped, even if `next` has some of it.
void addAttributeLines(Value& lines, const Value& current, const Value& next) {
    for (const OrdnanceAttributes::Attribute& attribute : OrdnanceAttributes::ALL) {
        const double value = current[attribute.field].asReal();
        if (value <= 0) continue;
        const std::string unit = attribute.percent ? "%" : "";
        std::string text = " " + framework::plainNumberText(value) + unit;
        if (!next.isNull())
            text += GAIN_MARK + framework::plainNumberText(next[attribute.field].asReal() - value) + unit;
        lines.push(Value::list({segment(word(attribute.textId), LABEL_COLOUR), segment(text, VALUE_COLOUR)}));
    }
}

std::vector<std::string> lineTexts(const Value& lines) {
    std::vector<std::string> texts;
    for (const Value& line : lines.items()) {
        std::string text;
        for (const Value& s : line.items()) text += s.at(0).asText();
        texts.push_back(text);
    }
    return texts;
}

void showHeldOverNeed(engine::Node* holder, int64_t held, int64_t need, bool plain) {
    auto* have = framework::BasicPanel::child<engine::Text>(holder, "Label_have");
    auto* needed = framework::BasicPanel::child<engine::Text>(holder, "Label_need");
    if (!have || !needed) return;
    have->setString(plain ? std::to_string(held) : framework::StringUtils::formatNumberByK3(Value(held)));
    // Holding exactly the needed amount counts as enough: 5 of 5 takes the second colour, 4 of 5
    // the first.
    have->setTextColor(engine::Color4B(
        held < need ? framework::ColorUtils::wordColorLight04 : framework::ColorUtils::wordColorLight03, 255));
    needed->setString("/" + framework::StringUtils::formatNumberByK3(Value(need)));
    // Must follow setString on the held label, because the measured width depends on the text just
    // written.
    needed->setPositionX(have->getPositionX() + have->getMeasuredSize().width);
}

void placeIcon(engine::RefPtr<component::UIIcon>& icon, framework::BasicPanel& panel, engine::Node* holder,
               const Value& record, bool showCount) {
    // Once the icon exists only its record changes; the holder, panel and showCount of later calls
    // have no effect.
    if (icon) return icon->updateData(record);
    Game* game = gameOf(panel.getView().getState());
    if (!game || !holder) return;
    component::UIIconOptions options;
    options.showCount = showCount;
    options.panel = &panel;
    icon = engine::make<component::UIIcon>(game->uiServices(), holder, record, options);
    icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
}

// Anchored at its top left corner, so the label keeps its upper edge as lines are added. The
// caller gets a reference besides the one the area holds as parent.
engine::RefPtr<component::TipLineLabel> addAttributeLabel(engine::Node* area, double inset) {
    if (!area) return nullptr;
    auto lines = component::TipLineLabel::create(FONT_SIZE, 2);
    lines->setAnchorPoint({0, 1});
    lines->setPosition(inset, area->getContentSize().height - inset);
    area->addChild(lines);
    return lines;
}

// Takes pointers to the owners' references so that these become null themselves; a later placeIcon
// then makes a new icon. References that are already null are accepted.
void releaseIcons(std::initializer_list<engine::RefPtr<component::UIIcon>*> icons) {
    for (auto* icon : icons) {
        if (*icon) (*icon)->finalize();
        *icon = nullptr;
    }
}

}  // namespace game::PartsImproveLook
