/*
 * Builds a battle report row out of coloured text segments. The base panel passes each record to
 * drawRecord, which assembles the segments and hands them to rich labels that lineOf finds or
 * makes below the row's infoTxt.
 */
#include "modules/legionAdvice/panel/LegionAdviceArmyPanel.h"

#include "component/TipLineLabel.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/proxy/LegionProxy.h"

namespace game {

using engine::Value;

namespace {

Value segment(const std::string& text, const char* colour) {
    return Value::map({{"content", text},
                       {"foneSize", LegionAdviceArmyPanel::FONT_SIZE},
                       {"color", std::string(colour)}});
}

// The row's rich line of that name below `holder`, made on the row's first drawing.
component::TipLineLabel* lineOf(engine::Node* holder, const std::string& name, double y) {
    // Without this lookup by name, drawing a row again would stack a second label over the first.
    if (auto* line = dynamic_cast<component::TipLineLabel*>(holder->getChildByName(name)))
        return line;
    auto line = component::TipLineLabel::create(LegionAdviceArmyPanel::FONT_SIZE);
    line->setName(name);
    line->setPosition({0, y});
    holder->addChild(line);
    // The raw pointer outlives the local reference only because the holder keeps its child.
    return line.get();
}

}  // namespace

Value LegionAdviceArmyPanel::records() {
    GC_PANEL_GUARD(Value::list());
    auto* legion = proxy<LegionProxy>();
    return legion ? legion->getAdviceInfo() : Value::list();
}

void LegionAdviceArmyPanel::drawRecord(engine::Widget* row, const Value& record) {
    GC_PANEL_GUARD();
    setText(row, "timeTxt", framework::TimeUtils::setTimestampToString(record["time"].asInt()));
    engine::Node* holder = child(row, "infoTxt");
    if (!holder) return;

    Value first = Value::list({segment(record["info1"]["name"].asText(), NAME_COLOUR),
                               segment(getTextWord(ATTACKED_TEXT), TEXT_COLOUR),
                               segment(record["info2"]["name"].asText(), NAME_COLOUR)});
    const std::string legionName = record["info2"]["legionName"].asText();
    // A defender outside any legion gets no empty brackets.
    if (!legionName.empty()) first.push(segment("(" + legionName + ")", LEGION_COLOUR));
    // setString takes a list of lines, each a list of segments, so a single line is wrapped once
    // more.
    lineOf(holder, "firstLine", 0)->setString(Value::list({first}));

    std::string outcome = getTextWord(ATTACK_TEXT) + ",";
    // Any result other than 1 takes the loss wording and adds loseNum, shortened by
    // formatNumberByK3.
    if (record["result"].asInt() == WON) {
        outcome += getTextWord(WON_TEXT);
    } else {
        outcome += getTextWord(LOST_TEXT) +
                   framework::StringUtils::formatNumberByK3(record["loseNum"]) +
                   getTextWord(LOSS_UNIT_TEXT);
    }
    lineOf(holder, "secondLine", -LINE_GAP)
        ->setString(Value::list({Value::list({segment(outcome, TEXT_COLOUR)})}));
}

}  // namespace game
