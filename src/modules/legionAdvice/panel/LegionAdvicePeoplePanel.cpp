/*
 * Turns a member event into the texts of eight labels. drawRecord picks names and wording by the
 * event's kind, adds the time, writes every label and then lines them up by their widths. Only the
 * dungeon event needs more than the record: its name comes from a config table.
 */
#include "modules/legionAdvice/panel/LegionAdvicePeoplePanel.h"

#include <array>
#include <string>
#include <utility>

#include "framework/utils/NodeUtils.h"
#include "framework/utils/PlainText.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/LegionProxy.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* DUNGEON_EVENTS = "LegionEventConfig";

constexpr int DUNGEON_WON_TEXT = 3507, DUNGEON_FIRST_TEXT = 3508, DUNGEON_CLEARED_TEXT = 3509,
              DUNGEON_HERO_TEXT = 3510, JOINED_TEXT = 3511, LEFT_TEXT = 3512, REMOVED_TEXT = 3513,
              REMOVED_END_TEXT = 3514, HANDED_TEXT = 3515, HANDED_END_TEXT = 3516,
              APPOINTED_TEXT = 3517;
// Label b placed right after label a: Label_1 to Label_4 and Label_5 to Label_7 read as lines.
constexpr std::pair<int, int> FOLLOWS[] = {{1, 2}, {2, 3}, {3, 4}, {5, 6}, {6, 7}};

// Lets job and buildup arrive as a number or as text; a number goes through plainNumberText, the
// rest is shown as it is.
std::string shownAsSent(const Value& v) {
    return v.isNumber() ? framework::plainNumberText(v) : v.asText();
}

}  // namespace

Value LegionAdvicePeoplePanel::records() {
    GC_PANEL_GUARD(Value::list());
    auto* legion = proxy<LegionProxy>();
    return legion ? legion->getPeopleInfo() : Value::list();
}

std::string LegionAdvicePeoplePanel::dungeonEventName(const Value& id) {
    GC_PANEL_GUARD("");
    Game* game = gameOf(getView().getState());
    // The legion dungeon's tables ship with the legion dungeon.
    if (!game ||
        !game->uiServices().files.exists(std::string("excelConfig/") + DUNGEON_EVENTS + ".json"))
        return "";
    // Reached only once the table's file is known to exist; an id without a row gives an empty
    // name.
    const ConfigRow row = game->services().configData().getConfigById(DUNGEON_EVENTS, id);
    return row ? row.getText("name") : "";
}

void LegionAdvicePeoplePanel::drawRecord(engine::Widget* row, const Value& record) {
    GC_PANEL_GUARD();
    // Starts as eight empty strings, and all eight are written below, so a row drawn again keeps
    // no text of its former record.
    std::array<std::string, LABELS> labels;
    const std::string first = record["info1"]["name"].asText();
    const std::string second = record["info2"]["name"].asText();
    const int64_t kind = record["smalltype"].asInt();
    switch (kind) {
        case 1:
            labels = {first, getTextWord(DUNGEON_WON_TEXT), dungeonEventName(record["dungoeId"])};
            break;
        // Fills both lines: labels[0] to labels[3] make the first, labels[4] and labels[5] the
        // second. labels[1] stays empty, so Label_3 follows a blank Label_2.
        case 2:
            labels[0] = getTextWord(DUNGEON_FIRST_TEXT);
            labels[2] = HIDDEN_NAME;
            labels[3] = getTextWord(DUNGEON_CLEARED_TEXT);
            labels[4] = first;
            labels[5] = getTextWord(DUNGEON_HERO_TEXT);
            break;
        case 3: labels = {first, getTextWord(JOINED_TEXT)}; break;
        case 4: labels = {first, getTextWord(LEFT_TEXT)}; break;
        case 5:
            labels = {first, getTextWord(REMOVED_TEXT), second, getTextWord(REMOVED_END_TEXT)};
            break;
        case 6:
            labels = {first, getTextWord(HANDED_TEXT), second, getTextWord(HANDED_END_TEXT)};
            break;
        case 7: labels = {first, getTextWord(APPOINTED_TEXT), shownAsSent(record["job"])}; break;
        // The one kind that shows neither a name nor a fixed text, just the sent value in Label_1.
        case 8: labels[0] = shownAsSent(record["buildup"]); break;
        default: break;
    }
    // Has to follow the switch: a braced assignment such as that of kind 3 sets two labels and
    // empties the other six, the time's among them.
    labels[7] = framework::TimeUtils::setTimestampToString(record["time"].asInt());
    for (int i = 0; i < LABELS; ++i) setText(row, "Label_" + std::to_string(i + 1), labels[i]);
    auto label = [&](int n) { return child(row, "Label_" + std::to_string(n)); };
    // Runs after the texts are set, as positions depend on the label widths, and in the order of
    // the pairs: Label_3 is placed by where Label_2 has just been put. No pair joins 4 and 5, so
    // Label_5 keeps its own place and starts the second line.
    for (auto [a, b] : FOLLOWS)
        if (label(a) && label(b)) framework::NodeUtils::fixTwoNodePos(label(a), label(b));
}

}  // namespace game
