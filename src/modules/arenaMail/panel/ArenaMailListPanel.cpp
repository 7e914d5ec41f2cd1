/*
 * Reads one list of arena reports through the proxy getter given to the constructor and draws it
 * row by row. Each show runs onUpdateList, which keeps the list in _reports, sets the two counts
 * and has the list widget call renderItemPanel for the rows. A row carries its report as a
 * property, and a tap reads it back from there and sends it on as READ_MAIL_REQ with the panel's
 * readType.
 */
#include "modules/arenaMail/panel/ArenaMailListPanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/ImageView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "modules/arenaMail/event/ArenaMailEvent.h"

namespace game {

using engine::Value;

namespace {

// The result is text 200000 when result is 1 and 200001 for any other value. With readType 2 both
// names are written; otherwise type 1 names only the defender and any other type only the
// attacker.
std::string rowText(const framework::BasicPanel& panel, const Value& report, int64_t readType) {
    const std::string result = panel.getTextWord(
        ArenaMailListPanel::WIN_TEXT + (report["result"].asInt() == 1 ? 0 : 1));
    if (readType == 2) {
        return report["attack"].asText() + panel.getTextWord(ArenaMailListPanel::ATTACKED_TEXT) +
               report["protect"].asText() + " " + result;
    }
    if (report["type"].asInt() == 1) {
        return panel.getTextWord(ArenaMailListPanel::YOU_ATTACKED_TEXT) + report["protect"].asText() +
               " " + result;
    }
    return report["attack"].asText() + panel.getTextWord(ArenaMailListPanel::ATTACKED_YOU_TEXT) + result;
}

}  // namespace

std::string arenaReportTime(int64_t time) {
    // A negative time is treated like zero, so neither reaches the formatter.
    return time <= 0 ? "0" : framework::TimeUtils::setTimestampToString(time);
}

void ArenaMailListPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("ListView_1");
}

void ArenaMailListPanel::onShowHandler(const Value& /*data*/) { onUpdateList(); }

Value ArenaMailListPanel::getReports() {
    GC_PANEL_GUARD(Value::list());
    return _reports;
}

void ArenaMailListPanel::onUpdateList() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    const auto* arena = proxy<ArenaProxy>();
    // Without a proxy the list is empty and both counts become 0. The counts are set before the
    // widget check, so they are right even when no rows can be drawn. Reports with isRead 2, 1, 2
    // give a total of 3 and 2 unread.
    _reports = arena ? (arena->*_readReports)() : Value::list();
    int64_t unread = 0;
    for (const Value& report : _reports.items()) unread += report["isRead"].asInt() == 2;
    setText("downPanel/total", std::to_string(_reports.size()));
    setText("downPanel/notRead", std::to_string(unread));
    if (!_listView || !game) return;
    component::ComponentUtils::renderListView(game->uiServices(), _listView, _reports, Value(),
                                              take<&ArenaMailListPanel::renderItemPanel>());
}

void ArenaMailListPanel::renderItemPanel(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    const Value report = args.at(2);
    if (!row) return;
    setText(row, "info", rowText(*this, report, _readType));
    setText(row, "time", arenaReportTime(report["time"].asInt()));
    const bool read = report["isRead"].asInt() == 1;
    Game* game = gameOf(getView().getState());
    // The mail pictures' page loads with the first row that names them.
    if (auto* image = child<engine::ImageView>(row, "Image_10")) {
        if (game) game->uiServices().textures.updateImageView(image, READ_IMAGE);
        image->setVisible(read);
    }
    if (auto* bg = child<engine::ImageView>(row, "bg")) {
        if (game) game->uiServices().textures.updateImageView(bg, UNREAD_IMAGE);
        // Both pictures get their visibility on every draw, since a reused row still has the look
        // of its last report.
        bg->setVisible(!read);
    }
    // Each row's touch is wired once; the row carries the report it draws now.
    const bool wired = row->getProperty("report").isMap();
    // The wired flag has to be read before this line: once the property is set, a new row would
    // pass for a wired one and never get its listener.
    row->setProperty("report", report);
    if (!wired) addTouchEventListener(row, take<&ArenaMailListPanel::onRowTouch>());
}

void ArenaMailListPanel::onRowTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!row) return;
    dispatchEvent(ArenaMailEvent::READ_MAIL_REQ,
                  Value::map({{"type", _readType}, {"id", row->getProperty("report")["id"]}}));
}

}  // namespace game
