/*
 * Fills the list items of a mail report from its record, one renderer per section. The renderers
 * share a pattern: look up the section's part of the record, show or hide the item or its widgets,
 * then write texts, colours, bars and icons. Widgets are found by path, and the small helpers skip
 * a path that finds nothing. The loss section also resizes its item, and the row count kept per
 * item makes repeated drawing possible. Its answers for the two sides are what setNoLossNotes
 * needs, so both sides are drawn before the notes are set.
 */
#include "modules/mail/report/MailReportSections.h"

#include <string>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/const/TextWords.h"
#include "game/manager/ConfigDataManager.h"

namespace game {

using engine::Value;
using engine::Widget;
using framework::BasicPanel;
using framework::StringUtils;

namespace {

// The same colours as GREEN and RED of the header, split into components: hex 25, ef, 3c is 37,
// 239, 60.
const engine::Color4B GREEN_COLOR{37, 239, 60, 255};
const engine::Color4B RED_COLOR{255, 18, 18, 255};

void show(Widget* from, const char* path, bool on) {
    if (Widget* w = BasicPanel::child(from, path)) w->setVisible(on);
}

void colour(Widget* from, const char* path, const engine::Color4B& c) {
    if (auto* text = BasicPanel::child<engine::Text>(from, path)) text->setTextColor(c);
}

// Both coordinates must be negative: (-1,-1) is no position, while (-1,5) still counts as one and
// is printed.
bool noPosition(const Value& header) {
    return header["posX"].asInt() < 0 && header["posY"].asInt() < 0;
}

std::string tileText(const Value& header) {
    return "(" + std::to_string(header["posX"].asInt()) + "," + std::to_string(header["posY"].asInt()) + ")";
}

std::string word(int id) { return std::string(TextWords::getTextWord(id).value_or("")); }

// Only a positive number gets a sign added: 5 gives "+5", 0 gives "0" and -3 gives "-3".
std::string signedText(int64_t n) { return (n > 0 ? "+" : "") + std::to_string(n); }

}  // namespace

void MailReportSections::infoPanel(Widget* item, const Value& record, const Value& share) {
    const Value infos = record["infos"];
    const Value header = infos["InfoPanel"];
    if (!item) return;
    item->setVisible(header.isMap());
    if (!header.isMap()) return;
    // A report opened from the world channel shows its target without the coordinates; a null
    // share is an ordinary opening and keeps them.
    const bool worldShare = share.isMap() && share["index"].asInt() == WORLD_CHANNEL;
    const int64_t mailType = infos["mailType"].asInt();
    BasicPanel::setText(item, "time", framework::TimeUtils::setTimestampToString(header["time"].asInt()));
    const std::string troops = header["posSoldier"].asText();
    BasicPanel::setText(item, "team", troops.empty() ? word(NO_TROOPS_TEXT) : troops);
    // White is set explicitly, because an item drawn earlier without troops would otherwise keep
    // the red.
    colour(item, "team", troops.empty() ? RED_COLOR : engine::Color4B(255, 255, 255, 255));
    // A spy report's header ends with the time and the troops; the target, place, result and
    // honour widgets below are left untouched.
    if (mailType == SPY) return;
    show(item, "helpBtn", false);
    const std::string aim = header["aim"].asText();
    BasicPanel::setText(item, "target", noPosition(header) || worldShare ? aim : aim + tileText(header));
    const std::string place = header["name"].asText();
    // The level is added only for a target that is no person and whose name doesn't begin with a
    // digit: "Camp" at level 5 becomes "Camp Lv.5", while "12 Camp" stays as it is. The test for
    // an empty name has to come before the look at its first character.
    const bool withLevel = header.has("level") && infos["isPerson"].asInt() == 0 && !place.empty() &&
                           !(place[0] >= '0' && place[0] <= '9');
    BasicPanel::setText(item, "where", withLevel ? place + " Lv." + std::to_string(header["level"].asInt()) : place);
    // Result 0 is the good outcome for the reader in both kinds: won in an attack, held in a
    // defence.
    const bool won = header["result"].asInt() == 0;
    const bool defence = mailType == DEFENCE;
    show(item, "Labelbei", defence);
    show(item, "Labelbei_1", defence);
    show(item, "Labeltar", !defence);
    if (defence) {
        BasicPanel::setText(item, "result", word(won ? DEFENDED_TEXT : NOT_DEFENDED_TEXT));
    } else {
        BasicPanel::setText(item, "result", word(won ? WON_TEXT : LOST_TEXT));
        colour(item, "result", won ? GREEN_COLOR : RED_COLOR);
    }
    BasicPanel::setText(item, "ryu", std::to_string(header["honner"].asInt()));
}

// Draws the two sides with the same steps, driven by a table of widget names and record keys. The
// attacker's numbers go to the first half and the defender's to the second, whoever reads the
// report.
void MailReportSections::cityPanel(Widget* item, const Value& record) {
    const Value cities = record["infos"]["cityPanel"];
    if (!item) return;
    item->setVisible(cities.isMap());
    if (!cities.isMap()) return;
    const bool attack = record["infos"]["mailType"].asInt() == ATTACK;
    struct Half {
        const char* name;
        const char* boom;
        const char* add;
        const char* bar;
        const char* addKey;
        const char* currKey;
        const char* totalKey;
        std::string shownName;
    };
    // Only the names depend on the reader: in an attack report myName stands on the attacking
    // half, in any other kind on the defending half.
    const Half halves[] = {
        {"name", "frong", "add", "ProgressBar", "attackAddBoom", "attackCurrBoom", "attackTotalBoom",
         (attack ? cities["myName"] : cities["oName"]).asText()},
        {"defname", "deffrong", "defadd", "defProgressBar", "defentAddBoom", "defentCurrBoom",
         "defentTotalBoom", (attack ? cities["oName"] : cities["myName"]).asText()},
    };
    for (const Half& half : halves) {
        const int64_t change = cities[half.addKey].asInt();
        BasicPanel::setText(item, half.add, signedText(change));
        colour(item, half.add, change >= 0 ? GREEN_COLOR : RED_COLOR);
        BasicPanel::setText(item, half.name, half.shownName);
        // Without a current value the label is hidden and the bar is left alone, but the name and
        // the change are still shown.
        const bool known = cities.has(half.currKey);
        show(item, half.boom, known);
        if (!known) continue;
        const double current = static_cast<double>(cities[half.currKey].asInt());
        const double total = static_cast<double>(cities[half.totalKey].asInt());
        BasicPanel::setText(item, half.boom, std::to_string(cities[half.currKey].asInt()) + "/" +
                                                 std::to_string(cities[half.totalKey].asInt()));
        // Multiplying before dividing gives a percentage: 150 of 600 is 15000 / 600 = 25. The
        // division goes through _zeroDivisors because the total can be 0.
        if (auto* bar = BasicPanel::child<engine::LoadingBar>(item, half.bar))
            bar->setPercent(_zeroDivisors.divide(current * 100, total, half.totalKey));
    }
    // An icon below 50 is no player city and has no prosperity to show. This must follow the loop,
    // which would write the defender's text again.
    if (cities["defentIcon"].asInt() < PLAYER_CITY_ICON) {
        show(item, "defProgressBar", false);
        show(item, "defprogressBg", false);
        BasicPanel::setText(item, "deffrong", "");
    }
}

void MailReportSections::resourcePanel(Widget* item, const Value& record) {
    const Value resources = record["infos"]["resourcePanel"];
    if (!item) return;
    item->setVisible(resources.isMap());
    if (!resources.isMap()) return;
    const bool gathering = resources["type"].asInt() == 1;
    show(item, "panel1", gathering);
    show(item, "panel2", !gathering);
    if (gathering) {
        BasicPanel::setText(item, "panel1/Label_120_2_3", StringUtils::formatNumberByK(resources["get"]));
        return;
    }
    // The raw counts are added and only the sum is formatted, so 1200, 0 and 300 are totalled as
    // 1500. The list counts from 0 but the widgets from 1, so the first count goes to item1.
    int64_t sum = 0;
    const Value counts = resources["info"]["posCount"];
    for (std::size_t i = 0; i < counts.size(); ++i) {
        sum += counts.at(i).asInt();
        BasicPanel::setText(item, "panel2/item" + std::to_string(i + 1) + "/count",
                            StringUtils::formatNumberByK(counts.at(i)));
    }
    BasicPanel::setText(item, "panel2/Label_104_0", StringUtils::formatNumberByK(Value(sum)));
}

// An item that setRows never touched has no entry and still has its laid-out height, hence the
// default of two rows.
int MailReportSections::rowsOf(const Widget* item) const {
    const auto it = _rows.find(item);
    return it == _rows.end() ? LAID_OUT_ROWS : it->second;
}

// Resizes relative to the last stored count, so a repeated call with the same count changes
// nothing. From 2 rows to 0 the height changes by -2 * 83 = -166, and a later step to 1 row gives
// back 83. An item resized elsewhere would no longer match its stored count.
void MailReportSections::setRows(Widget* item, int rows) {
    const int was = rowsOf(item);
    _rows[item] = rows;
    if (rows == was) return;
    const double delta = (rows - was) * ROW_HEIGHT;
    const engine::Size size = item->getContentSize();
    item->setContentSize({size.width, size.height + delta});
    // Each child moves by the same delta as the height, so height minus y stays the same for it.
    for (const auto& node : item->getChildren()) node->setPositionY(node->getPositionY() + delta);
}

bool MailReportSections::lostSerPanel(Widget* item, const Value& record, int side) {
    if (!item) return false;
    const Value infos = record["infos"];
    const Value losses = infos["lostSerPanel"];
    const Value who = losses[side == 0 ? "attackItem" : "defentItem"];
    std::string line = who["name"].asText();
    if (who["ftvip"].asInt() > 0) line += " VIP" + std::to_string(who["ftvip"].asInt()) + " ";
    if (!who["ftTeam"].asText().empty()) line += "(" + who["ftTeam"].asText() + ") ";
    const bool battle = infos["haveBattle"].asInt() != 0;
    // The mark goes to the side whose number equals firstHand, and only if a battle took place.
    if (battle && losses["firstHand"].asInt() == side) line += word(FIRST_MOVE_TEXT);
    BasicPanel::setText(item, "nameInfoPanel/name", line);
    BasicPanel::setText(item, "exp", std::to_string(who["fightExp"].asInt()));
    const Value unit = who["fightSr"];
    // The unit needs both an icon id and a name; otherwise the noSoldier widget takes its place.
    const bool skilled = unit["iconId"].asInt() > 0 && !unit["name"].asText().empty();
    show(item, "quanityImg", skilled);
    show(item, "noSoldier", !skilled);
    if (skilled) {
        BasicPanel::setText(item, "quanityImg/sName", unit["name"].asText());
        BasicPanel::setText(item, "quanityImg/skillName", unit["skillName"].asText());
    }
    const Value lost = who["ftLost"];
    // Entries past the sixth are not drawn, so the row count is 0 for none, 1 for one to three and
    // 2 for four or more.
    const int entries = static_cast<int>(std::min<std::size_t>(lost.size(), MAX_SLOTS));
    setRows(item, entries == 0 ? 0 : entries <= 3 ? 1 : 2);
    show(item, "Panel_lost1", entries > 0);
    show(item, "Panel_lost2", entries > 3);
    for (int slot = 1; slot <= MAX_SLOTS; ++slot) {
        // Slot numbers run on across the panels: slot 4 is Panel_lost2/Image4, not Image1.
        const std::string path = std::string(slot <= 3 ? "Panel_lost1" : "Panel_lost2") + "/Image" +
                                 std::to_string(slot);
        Widget* cell = BasicPanel::child(item, path);
        if (!cell) continue;
        cell->setVisible(slot <= entries);
        if (slot > entries) continue;
        const Value entry = lost.at(static_cast<std::size_t>(slot - 1));
        const int64_t typeId = entry["typeid"].asInt();
        // The id picks the table: 999 is looked up in ArmKindsConfig, 1000 in MonsterConfig. An id
        // without a row leaves the name blank.
        const ConfigRow kind = _services.configData.getConfigById(
            typeId < 1000 ? "ArmKindsConfig" : "MonsterConfig", Value(typeId));
        // Losses are shown as negative numbers: 12 becomes "-12", and 0 stays "0".
        BasicPanel::setText(cell, "count", std::to_string(0 - entry["num"].asInt()));
        BasicPanel::setText(cell, "name", kind ? kind.getText("name") : "");
    }
    return lost.size() > 0;
}

// If one side alone lost something, the other side's item carries the note; if neither did, each
// item gets its own text. If both lost, no case applies and both notes stay at 0, which hides a
// note left by an earlier report.
void MailReportSections::setNoLossNotes(Widget* attacker, Widget* defender, bool attackerLost,
                                        bool defenderLost) {
    constexpr int ONE_SIDE_TEXT = 1225, ATTACKER_NONE_TEXT = 1226, DEFENDER_NONE_TEXT = 1227;
    struct Note {
        Widget* item;
        int shown;  // 0: hidden
    };
    Note notes[2] = {{attacker, 0}, {defender, 0}};
    if (attackerLost && !defenderLost) notes[1].shown = ONE_SIDE_TEXT;
    if (!attackerLost && !defenderLost) notes[0].shown = ATTACKER_NONE_TEXT, notes[1].shown = DEFENDER_NONE_TEXT;
    if (!attackerLost && defenderLost) notes[0].shown = ONE_SIDE_TEXT;
    for (const Note& note : notes) {
        if (!note.item) continue;
        show(note.item, "nameInfoPanel/noteam", note.shown != 0);
        if (note.shown) BasicPanel::setText(note.item, "nameInfoPanel/noteam", word(note.shown));
    }
}

// The caller names the count label and the icon holder within a cell, so layouts with different
// widget names can share this. Slots past the last reward are hidden, and rewards past the sixth
// are not drawn.
void MailReportSections::rewardPanel(Widget* item, const Value& rewards, const char* countLabel,
                                     const char* iconHolder) {
    if (!item) return;
    const std::size_t entries = std::min<std::size_t>(rewards.size(), MAX_SLOTS);
    for (std::size_t slot = 1; slot <= MAX_SLOTS; ++slot) {
        Widget* cell = BasicPanel::child(item, "item" + std::to_string(slot));
        if (!cell) continue;
        cell->setVisible(slot <= entries);
        if (slot > entries) continue;
        const Value thing = rewards.at(slot - 1);
        // A typeid alone doesn't identify a reward: the power is needed too to find its
        // configuration row.
        const Value row = _services.configData.getConfigByPowerAndID(thing["power"].asInt(), thing["typeid"]);
        BasicPanel::setText(cell, "name", row["name"].asText());
        BasicPanel::setText(cell, countLabel, std::to_string(thing["num"].asInt()));
        _icons.show(_services, cell, BasicPanel::child(cell, iconHolder), thing);
    }
}

// A record without a context leaves the item as it was, title included.
void MailReportSections::exterInfoPanel(Widget* item, const Value& record) {
    if (!item || !record.has("context")) return;
    BasicPanel::setText(item, "world", record["context"].asText());
    BasicPanel::setText(item, "Image_18_0_1/ftlabel", record["title"].asText());
}

}  // namespace game
