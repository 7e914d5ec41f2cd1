/*
 * Fills the ordnance part pop-up from its record and the config tables. The base class receives
 * the layout, title and record first; the constructor then completes the record, writes the name
 * and the attribute lines, sets which buttons show or dim, and connects them to the host's
 * handlers. lines() builds the label's content, and lineTexts() reads back the stored copy of it.
 */
#include "component/UIWatchOrdnance.h"

#include "component/UiServices.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/PlainText.h"
#include "game/const/TextWords.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/OrdnanceAttributes.h"

namespace component {

using engine::Value;

namespace {

constexpr int STRENGTH_TEXT = 8205, STRENGTHEN_TEXT = 8206, REMOULD_TEXT = 8207, KIND_TEXT = 8220;

// An id without a text gives an empty string, so a line is still built without its caption.
std::string word(int id) { return std::string(game::TextWords::getTextWord(id).value_or("")); }

}  // namespace

UIWatchOrdnance::UIWatchOrdnance(UiServices& services, engine::Node* parent, framework::BasicPanel& host,
                                 Value record)
    : OrdnancePopup("UIWatchOrdnance", services, parent, host, record, LAYOUT, TITLE_TEXT,
                    CONTENT_HEIGHT) {
    // An icon's own record carries no parts: it stands for the part unlevelled.
    if (!_record["parts"].isMap()) _record.set("parts", UIIcon::ordnancePartsOf(services.configData, _record["typeid"]));
    const Value part = _record["parts"];
    const Value values = game::OrdnanceAttributes::valuesOf(services.configData, part);
    showIcon();
    setText("Label_name", values["name"].asText());
    // Without this area in the layout no label is made, and _shownLines stays the empty list, so
    // lineTexts() returns nothing.
    if (engine::Widget* area = getChildByName("Panel_attr")) {
        _lines = TipLineLabel::create(FONT_SIZE, 2);
        _lines->setAnchorPoint({0, 1});
        // Anchored at its top left, the text hangs down from the corner: in an area 200 high its
        // top edge sits at 190.
        _lines->setPosition(LINES_INSET, area->getContentSize().height - LINES_INSET);
        area->addChild(_lines);
        _shownLines = lines();
        _lines->setString(_shownLines);
    }
    // An `equip` that is present but null counts as absent, so the part is treated as worn.
    // Exactly one of wearBtn and equipBtn is shown.
    const bool wearable = _record.has("equip") && !_record["equip"].isNull();
    setShown("wearBtn", !wearable);
    setShown("equipBtn", wearable);
    setShown("equipBtn/Panel_numBg", _record["isRecommendParts"].asBool());
    setDimmed("partBtn", _record["isInPartsMainPanel"].asBool());
    setDimmed("evolveBtn", values["isadvance"].asInt() == 0);
    // The handlers are connected whatever was hidden or dimmed above; those calls alone set the
    // buttons' state.
    wireHost("wearBtn", &WatchOrdnanceHost::onWearTouchHandler);
    wireHost("equipBtn", &WatchOrdnanceHost::onEquipTouchHandler);
    wireHost("partBtn", &WatchOrdnanceHost::onPartTouchHandler);
    wireHost("strengthBtn", &WatchOrdnanceHost::onStrengthTouchHandler);
    wireHost("reformBtn", &WatchOrdnanceHost::onReformTouchHandler);
    wireHost("evolveBtn", &WatchOrdnanceHost::onEvolveTouchHandler);
}

UIWatchOrdnance::~UIWatchOrdnance() = default;

// The order is strength, one line per attribute, kind, remould level, strengthen level.
Value UIWatchOrdnance::lines() const {
    const Value part = _record["parts"];
    Value lines = Value::list();
    auto line = [&](const std::string& text) {
        // A line is a list of segments, here just one of the form {text, size, colour};
        // lineTexts() relies on the text being at index 0.
        lines.push(Value::list({Value::list({text, FONT_SIZE, LINE_COLOUR})}));
    };
    line(word(STRENGTH_TEXT) + framework::plainNumberText(part["strength"]));
    const auto attributes =
        game::OrdnanceAttributes::linesOf(game::OrdnanceAttributes::valuesOf(_services.configData, part));
    // Names and values are parallel lists, paired by index.
    for (std::size_t i = 0; i < attributes.names.size(); ++i) line(attributes.names[i] + " " + attributes.values[i]);
    // The kind's name is looked up by the part's `type` in the tankType column; with no such row
    // the line keeps only its caption.
    const game::ConfigRow page = _services.configData.getInfoFindByOneKey("OrdnancePageConfig", "tankType", part["type"]);
    line(word(KIND_TEXT) + " " + (page ? page.getText("tankName") : std::string()));
    line(word(REMOULD_TEXT) + framework::plainNumberText(part["remoulv"]));
    line(word(STRENGTHEN_TEXT) + framework::plainNumberText(part["strgthlv"]));
    return lines;
}

std::vector<std::string> UIWatchOrdnance::lineTexts() const {
    std::vector<std::string> texts;
    for (const Value& line : _shownLines.items()) {
        std::string text;
        for (const Value& segment : line.items()) text += segment.at(0).asText();
        texts.push_back(text);
    }
    return texts;
}

}  // namespace component
