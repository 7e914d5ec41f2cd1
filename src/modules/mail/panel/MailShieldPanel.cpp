/*
 * Draws the block list from a reply and turns a touch on a row's button into an unblock request.
 * The reply sets the counter and has the list rendered, one renderRow call per player. Each button
 * carries its player's id as a property, which the touch handler reads back and sends on. A touch
 * changes no row by itself: the rows change with the next list handed in.
 */
#include "modules/mail/panel/MailShieldPanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/PlainText.h"
#include "game/GameOf.h"
#include "modules/mail/event/MailEvent.h"

namespace game {

using engine::Value;

void MailShieldPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    if (auto* list = child<engine::ListView>("mainPanel/ListView")) initListView(list);
}

void MailShieldPanel::finalize() {
    _heads.finalize();
    BasicPanel::finalize();
}

void MailShieldPanel::onShieldInfoResp(const Value& list) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    // A reply without an infos list counts as an empty one, so the counter reads "0/30".
    const Value infos = list["infos"].isList() ? list["infos"] : Value::list();
    setText("mainPanel/count", std::to_string(infos.size()) + CAP_TEXT);
    component::ComponentUtils::renderListView(game->uiServices(), child<engine::ListView>("mainPanel/ListView"), infos,
                                              Value(), take<&MailShieldPanel::renderRow>());
}

void MailShieldPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    // The renderer passes the row widget at index 1 and its record at index 2.
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!game || !row) return;
    const Value record = args.at(2);
    setText(row, "name", record["name"].asText());
    setText(row, "lv", "Lv." + framework::plainNumberText(record["level"]));
    if (auto* remove = child(row, "yichuBtn")) {
        // Written at each rendering, so a row drawn again for another player unblocks the one it
        // shows.
        remove->setProperty("playerId", record["playerId"]);
        addTouchEventListener(remove, take<&MailShieldPanel::onRemoveTouch>());
    }
    _heads.showSquare(game->uiServices(), child(row, "headImg"), record["iconId"], this);
}

void MailShieldPanel::onRemoveTouch(const Value& touch) {
    GC_PANEL_GUARD();
    if (auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject()))
        dispatchEvent(MailEvent::DELETE_SHIELD_REQ,
                      Value::map({{"type", MAIL_BLOCK}, {"playerId", sender->getProperty("playerId")}}));
}

}  // namespace game
