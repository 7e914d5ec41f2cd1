/*
 * Shows the mails of one kind, newest first, and opens the one tapped. updateListData filters and
 * sorts the store's short records into _list and has renderRow fill the rows; a row carries its
 * mail id, which a tap hands to onReadMailReq. There a mail whose detail is stored opens at once,
 * while another is first requested by an event.
 */
#include "modules/mail/panel/MailListPanel.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/proxy/MailProxy.h"
#include "modules/mail/event/MailEvent.h"
#include "modules/mail/panel/MailActionPanel.h"
#include "modules/mail/view/MailView.h"

namespace game {

using engine::Value;

namespace {

constexpr int64_t SPY_REPORT = 3;
constexpr const char* CLOSED_IMAGE = "images/arenaMail/closeMail.png";
constexpr const char* OPEN_IMAGE = "images/arenaMail/openMail .png";

}  // namespace

void MailListPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("bgListView");
}

void MailListPanel::onShowHandler(const Value& /*data*/) {
    if (_listView) _listView->jumpToTop();
    updateListData();
    auto& view = static_cast<MailView&>(getView());
    // Showing a tab also makes its kind the strip's current one, so the strip's counts and its
    // delete-all follow the tab on view.
    if (view.isPanelShown(MailActionPanel::NAME)) view.getActionPanel()->updateCount(_type);
}

void MailListPanel::updateListData() {
    GC_PANEL_GUARD();
    auto* mails = proxy<MailProxy>();
    Game* game = gameOf(getView().getState());
    if (!mails || !game || !_listView) return;
    std::vector<Value> rows;
    for (const auto& [id, info] : mails->getShortInfos()) {
        if (info["type"].asInt() != _type) continue;
        if (_type == MailProxy::REPORT && info["mailType"].asInt() == MailProxy::UNKEPT_MAIL_TYPE)
            continue;
        rows.push_back(info);
    }
    // Times compare with > so the newest comes first: 100, 300, 200 becomes 300, 200, 100. The
    // sort is stable, so mails of the same time keep the store's order.
    std::stable_sort(rows.begin(), rows.end(), [](const Value& a, const Value& b) {
        return a["createTime"].asInt() > b["createTime"].asInt();
    });
    _list = Value::listOf(std::move(rows));
    component::ComponentUtils::renderListView(game->uiServices(), _listView, _list, Value(),
                                              take<&MailListPanel::renderRow>());
}

void MailListPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    // The row widget is read from index 1 and the mail's short record from index 2; a call without
    // a widget there is ignored.
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!row) return;
    const Value info = args.at(2);
    const bool unread = info["state"].asInt() == 0;
    Game* game = gameOf(getView().getState());
    // Both envelopes are set on each pass, so the row's earlier look does not matter, and only the
    // visible one has its image updated.
    for (const auto& [name, image, shown] : {std::tuple{"closeImg", CLOSED_IMAGE, unread},
                                              std::tuple{"openImg", OPEN_IMAGE, !unread}}) {
        auto* envelope = child<engine::ImageView>(row, name);
        if (!envelope) continue;
        envelope->setVisible(shown);
        if (shown && game) game->uiServices().textures.updateImageView(envelope, image);
    }
    std::string name = info["name"].asText();
    std::string title = info["title"].asText();
    if (_type == MailProxy::REPORT) {
        const std::string kind = getTextWord(
            info["mailType"].asInt() == SPY_REPORT ? SPY_REPORT_TEXT : FIGHT_REPORT_TEXT);
        // For level 12 the name reads as the kind, the stored name and then Lv.12; the stored
        // title is replaced altogether.
        name = kind + name + "Lv." + std::to_string(info["level"].asInt());
        title = kind + getTextWord(REPORT_TITLE_TEXT);
    }
    setText(row, "name", name);
    setText(row, "title", title);
    setText(row, "time", framework::TimeUtils::setTimestampToString(info["createTime"].asInt()));
    row->setProperty("mailId", info["id"]);
    row->setTouchEnabled(true);
    addTouchEventListener(row, take<&MailListPanel::onRowTouch>());
}

void MailListPanel::onRowTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (row) onReadMailReq(row->getProperty("mailId").asInt());
}

void MailListPanel::onReadMailReq(int64_t id) {
    GC_PANEL_GUARD();
    auto* mails = proxy<MailProxy>();
    if (!mails) return;
    const Value detail = mails->getDetail(id);
    if (detail.isNull()) {
        dispatchEvent(MailEvent::READ_MAIL_REQ, Value::map({{"id", id}}));
        return;
    }
    static_cast<MailView&>(getView()).showDetail(detail);
}

Value MailListPanel::getList() {
    GC_PANEL_GUARD(Value::list());
    return _list;
}

}  // namespace game
