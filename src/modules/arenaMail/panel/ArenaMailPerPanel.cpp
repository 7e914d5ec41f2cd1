/*
 * Adds delete-all to the personal list: the button asks for confirmation, and only the confirmed
 * answer sends the request.
 */
#include "modules/arenaMail/panel/ArenaMailPerPanel.h"

#include "modules/arenaMail/event/ArenaMailEvent.h"

namespace game {

using engine::Value;

void ArenaMailPerPanel::registerEvents() {
    addTouchEventListener(child("downPanel/deleteBtn"), take<&ArenaMailPerPanel::onDeleteAllBtn>());
}

void ArenaMailPerPanel::onDeleteAllBtn() {
    GC_PANEL_GUARD();
    showMessageBox(getTextWord(DELETE_ALL_TEXT), take<&ArenaMailPerPanel::onDeleteAllConfirmed>());
}

void ArenaMailPerPanel::onDeleteAllConfirmed() {
    GC_PANEL_GUARD();
    Value ids = Value::list();
    // The ids are gathered at confirmation, so a list redrawn while the box was open sends its
    // newer reports. An empty list still sends the event, with no ids.
    for (const Value& report : getReports().items()) ids.push(report["id"]);
    dispatchEvent(ArenaMailEvent::DELETE_MAILS_REQ, Value::map({{"id", ids}, {"isAll", true}}));
}

}  // namespace game
