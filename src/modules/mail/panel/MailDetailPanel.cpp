/*
 * Switches one set of widgets between writing a mail and reading a stored one. setContentText is
 * the entry to both modes: without an id it clears the fields, with one it fills them from the
 * store and records _mailId, _replyName and _contactId for the delete, reply and contact buttons.
 * onWriteBackHandler and onExterWriteMail go through its compose branch first and then fill in the
 * name. Requests leave the panel as events, and closing either returns to the lists or hides the
 * window, depending on _closeModule.
 */
#include "modules/mail/panel/MailDetailPanel.h"

#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/proxy/MailProxy.h"
#include "modules/mail/MailAddressing.h"
#include "modules/mail/event/MailEvent.h"
#include "modules/mail/panel/MailSelectFriendPanel.h"
#include "modules/mail/view/MailView.h"

namespace game {

using engine::Value;
using framework::StringUtils;

namespace {

constexpr const char* COMPOSE_WIDGETS[] = {"addBtn", "exitBtn", "sendBtn"};
constexpr const char* READ_WIDGETS[] = {"deleteBtn", "contactBtn", "wBackBtn", "time"};

void enable(engine::Widget* widget, bool on) {
    if (widget) widget->setEnabled(on);
}

}  // namespace

void MailDetailPanel::finalize() {
    // The card is finalized and released while this panel is still intact, since it was set up
    // with this panel and its parent as arguments.
    if (_watchPlayInfoPanel) _watchPlayInfoPanel->finalize();
    _watchPlayInfoPanel = nullptr;
    BasicPanel::finalize();
}

void MailDetailPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    setBgType(ModulePanelBgType::NONE);
    // Without a game the three boxes stay empty references, which is why later uses test them for
    // null.
    if (Game* game = gameOf(getView().getState())) {
        component::UiServices& ui = game->uiServices();
        using component::ComponentUtils;
        _nameBox = ComponentUtils::addEditeBox(ui, child("namePanel"), NAMES_LENGTH, "", {}, false, BOX_IMAGE);
        _titleBox = ComponentUtils::addEditeBox(ui, child("titlePanel"), TITLE_LENGTH, "", {}, false, BOX_IMAGE);
        _contentBox = ComponentUtils::addEditeBox2(ui, child("contentPanel"), CONTENT_LENGTH, "", false,
                                                   take<&MailDetailPanel::onContentEntered>());
    }
    addTouchEventListener(child("clickPanel"), take<&MailDetailPanel::onClickContent>());
    addTouchEventListener(child("sendBtn"), take<&MailDetailPanel::onSendMaillHandler>());
    addTouchEventListener(child("exitBtn"), take<&MailDetailPanel::onClosePanelHandler>());
    addTouchEventListener(child("deleteBtn"), take<&MailDetailPanel::onDeleteTap>());
    addTouchEventListener(child("contactBtn"), take<&MailDetailPanel::onContactTap>());
    addTouchEventListener(child("wBackBtn"), take<&MailDetailPanel::onReplyTap>());
    addTouchEventListener(child("addBtn"), take<&MailDetailPanel::onAddTap>());
}

void MailDetailPanel::onAddTap() {
    GC_PANEL_GUARD();
    if (BasicPanel* picker = getPanel(MailSelectFriendPanel::NAME))
        picker->show(Value::map({{"nameEditBox", Value(_nameBox.get())}}));
}

void MailDetailPanel::setComposeMode(bool compose) {
    GC_PANEL_GUARD();
    for (const char* name : COMPOSE_WIDGETS)
        if (auto* widget = child(name)) widget->setVisible(compose);
    for (const char* name : READ_WIDGETS)
        if (auto* widget = child(name)) widget->setVisible(!compose);
    // The boxes serve both modes, so reading only turns off their touch input; clickPanel is
    // switched too because a tap on it opens the keyboard.
    for (engine::EditBox* box : {_nameBox.get(), _titleBox.get(), _contentBox.get()})
        if (box) box->setTouchEnabled(compose);
    if (auto* area = child("clickPanel")) area->setTouchEnabled(compose);
}

void MailDetailPanel::setContentText(std::optional<int64_t> id) {
    GC_PANEL_GUARD();
    if (!id) {
        for (engine::EditBox* box : {_nameBox.get(), _titleBox.get(), _contentBox.get()})
            if (box) box->setText("");
        setText("contentTxt", "");
        setComposeMode(true);
        return;
    }
    auto* mails = proxy<MailProxy>();
    const Value detail = mails ? mails->getDetail(*id) : Value();
    _mailId = *id;
    if (_nameBox.get()) _nameBox.get()->setText(detail["name"].asText());
    if (_titleBox.get()) _titleBox.get()->setText(detail["title"].asText());
    setText("contentTxt", StringUtils::getStringAddBackEnter(detail["context"].asText(), READ_LINE_UNITS));
    setText("time", framework::TimeUtils::setTimestampToString(detail["createTime"].asInt()));
    setComposeMode(false);
    const bool fromPlayer = detail["senderType"].asInt() == FROM_PLAYER;
    // A mail not written by a player gets an empty reply name and a disabled reply button, so an
    // earlier mail's sender cannot linger.
    _replyName = fromPlayer ? detail["name"].asText() : "";
    enable(child("wBackBtn"), fromPlayer);
    if (auto* extra = child("attackBtn")) extra->setVisible(detail.has("helpX"));
    _contactId = mailContactId(detail);
    enable(child("contactBtn"), !_contactId.isNull());
}

void MailDetailPanel::onWriteBackHandler(const Value& record) {
    GC_PANEL_GUARD();
    // This has to come first: it empties the name box and makes it touchable again, which would
    // undo the name and the lock set below.
    setContentText(std::nullopt);
    engine::EditBox* names = _nameBox.get();
    if (names && record["name"].isText()) names->setText(record["name"].asText());
    const bool closes = record.has("isCloseModule");
    // The flag is only raised here, never lowered; onClosePanelHandler clears it when the composer
    // is left.
    if (closes) _closeModule = true;
    if (names) names->setTouchEnabled(!closes);
    // With teamUnion set, a label takes the place of the name box and the add button is disabled.
    // onSendMaillHandler still reads the hidden box, so the record must carry a name.
    const bool legion = record["teamUnion"].asBool();
    if (auto* label = child("Label_8_1")) label->setVisible(legion);
    if (auto* box = child("namePanel")) box->setVisible(!legion);
    enable(child("addBtn"), !legion);
}

void MailDetailPanel::onExterWriteMail(const std::string& name) {
    GC_PANEL_GUARD();
    setContentText(std::nullopt);
    if (engine::EditBox* names = _nameBox.get()) names->setText(name);
}

void MailDetailPanel::onSendMaillHandler() {
    GC_PANEL_GUARD();
    const std::string names = _nameBox.get() ? _nameBox.get()->getText() : "";
    const std::string title = _titleBox.get() ? _titleBox.get()->getText() : "";
    auto* content = child<engine::Text>("contentTxt");
    const std::string body = content ? content->getString() : "";
    if (names.empty()) {
        showSysMessage(getTextWord(NO_NAME_TEXT));
        return;
    }
    if (title.empty()) {
        showSysMessage(NO_TITLE_TEXT);
        return;
    }
    const Value list = splitMailNames(names);
    if (body.empty()) {
        showSysMessage(getTextWord(NO_CONTENT_TEXT));
        return;
    }
    dispatchEvent(MailEvent::SEND_MAIL_REQ, Value::map({{"name", list}, {"title", title}, {"context", body}}));
}

void MailDetailPanel::onContentEntered() {
    GC_PANEL_GUARD();
    engine::EditBox* box = _contentBox.get();
    // Wrapping uses 28 units here against 25 in the reader, and the wrapped text, not the raw
    // input, becomes the body sent.
    if (box) setText("contentTxt", StringUtils::getStringAddBackEnter(box->getText(), SENT_LINE_UNITS));
}

void MailDetailPanel::onClickContent() {
    GC_PANEL_GUARD();
    if (engine::EditBox* box = _contentBox.get()) box->openKeyboard();
}

void MailDetailPanel::onClosePanelHandler() {
    hide();
    if (auto* extra = child("attackBtn")) extra->setVisible(false);
    // Undoes the teamUnion layout of onWriteBackHandler; setContentText does not touch these two,
    // so the next mail would otherwise open without its name box.
    if (auto* label = child("Label_8_1")) label->setVisible(false);
    if (auto* box = child("namePanel")) box->setVisible(true);
    if (_closeModule) {
        // Cleared before the event goes out, so the next close returns to the lists unless a new
        // record asks for closing.
        _closeModule = false;
        dispatchEvent(MailEvent::HIDE_SELF_EVENT, Value::map());
        return;
    }
    static_cast<MailView&>(getView()).showLists();
}

void MailDetailPanel::onDeleteTap() {
    GC_PANEL_GUARD();
    dispatchEvent(MailEvent::DELETE_MAIL_REQ, Value::map({{"idlist", Value::list({_mailId})}}));
}

void MailDetailPanel::onContactTap() {
    GC_PANEL_GUARD();
    if (!_contactId.isNull()) dispatchEvent(MailEvent::PEOPLE_INFO_REQ, Value::map({{"playerId", _contactId}}));
}

void MailDetailPanel::onContactResp(const Value& reply) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    component::UIWatchPlayerInfo& card = component::UIWatchPlayerInfo::ensure(
        _watchPlayInfoPanel, game->uiServices(), getParent(), *this, false, std::nullopt);
    card.setMialShield(true);
    card.showAllInfo(reply);
}

void MailDetailPanel::onReplyTap() {
    GC_PANEL_GUARD();
    // The record has no isCloseModule, so a reply leaves the name box editable and does not itself
    // ask for the window to close.
    onWriteBackHandler(Value::map({{"name", _replyName}}));
}

}  // namespace game
