/*
 * Keeps the four records of the latest show and asks for a battle's replay when a slot's button is
 * touched. onShowHandler fills the array and draws from it, and onReplayBtn later reads the same
 * array, so the battle sent is the one on screen. Slots count from 1 in widget paths and from 0 in
 * the array.
 */
#include "modules/limitExp/panel/LimitExpReplayPanel.h"

#include "engine/ui/Button.h"
#include "modules/limitExp/event/LimitExpEvent.h"

namespace game {

using engine::Value;

namespace {
std::string slotPath(int slot) { return "mainPanel/slot" + std::to_string(slot); }
}  // namespace

LimitExpReplayPanel::LimitExpReplayPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(HEIGHT), nullptr, false, "LimitExpReplayPanel") {}

void LimitExpReplayPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    for (int slot = 1; slot <= SLOTS; ++slot)
        addTouchEventListener(child<engine::Widget>(slotPath(slot) + "/replayBtn"),
                              engine::Callback::bind(this, [this, slot] { onReplayBtn(slot); }, "limitExp replay"));
}

void LimitExpReplayPanel::onShowHandler(const Value& info) {
    // Slot 1 is the first pass, slots 2 to 4 the entries 0 to 2 of nearPass.
    _records = {info["firstPass"], info["nearPass"][0], info["nearPass"][1], info["nearPass"][2]};
    for (int slot = 1; slot <= SLOTS; ++slot) {
        const Value& record = _records[static_cast<std::size_t>(slot - 1)];
        // The level alone tells a filled slot from an empty one; name and time are not tested.
        const bool passed = record["lv"].asInt() > 0;
        const std::string path = slotPath(slot);
        setText(path + "/nameLab",
                passed ? record["name"].asText() + "\u3000Lv." + std::to_string(record["lv"].asInt()) : getTextWord(NOBODY_TEXT));
        setText(path + "/timeLab", passed ? record["time"].asText() : getTextWord(NO_TIME_TEXT));
        if (auto* button = child<engine::Button>(path + "/replayBtn")) {
            button->setEnabled(passed);
            button->setBright(passed);
        }
    }
}

void LimitExpReplayPanel::onReplayBtn(int slot) {
    GC_PANEL_GUARD();
    if (slot < 1 || slot > SLOTS) return;
    const Value& record = _records[static_cast<std::size_t>(slot - 1)];
    // The same level test as in the drawing, so an empty slot sends nothing however this is
    // called.
    if (record["lv"].asInt() <= 0) return;
    dispatchEvent(LimitExpEvent::AGAINBTN_REQ, Value::map({{"battleId", record["battleId"]}}));
}

}  // namespace game
