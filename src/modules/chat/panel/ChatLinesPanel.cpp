/*
 * Turns chat lines into list rows and runs the entry box, the emoticon picker and the new-lines
 * counter around them. Lines come through drawLines or straight to updateChatLineInfo, which trims
 * the list, clones a row, has ChatCommon fill it and then scrolls down or counts the line as
 * unseen. Scrolling and badge clearing run from one-shot timers. onShowHandler has to run before
 * lines are drawn, because it reads the player's id and name that rows and own-line checks depend
 * on. For a send, startSend resets the emoticon state, while ownLine builds the line to draw.
 */
#include "modules/chat/panel/ChatLinesPanel.h"

#include <utility>

#include "component/ComponentUtils.h"
#include "component/UiServices.h"
#include "engine/host/Host.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/access/ActivityAccess.h"
#include "game/manager/ConfigDataManager.h"
#include "game/proxy/ChatProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/chat/ChatCommon.h"
#include "modules/chat/panel/ChatPanel.h"
#include "modules/chat/panel/EmotionPanel.h"
#include "modules/chat/view/ChatView.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* LIST = "worldListView";
constexpr const char* NEW_LINES = "sendPanel/Button_16";

// The picker's number of a tab: world 0, private 1, legion 2.
int emotionNumber(int tab) { return tab == 3 ? 1 : tab == 2 ? 2 : 0; }

}  // namespace

void ChatLinesPanel::finalize() {
    _heads.clear();
    BasicPanel::finalize();
}

void ChatLinesPanel::initPanel() {
    BasicPanel::initPanel();
    _list = child<engine::ListView>(LIST);
    if (_list) {
        // The template leaves the list: its rows are the drawn lines alone.
        initListView(_list);
        // Later rows are cloned from the list's item model, so updateChatLineInfo does not need
        // this item.
        _list->removeItem(0);
    }
    Game* game = gameOf(getView().getState());
    if (!game) return;
    if (engine::EditBox* box = component::ComponentUtils::addEditeBox(
            game->uiServices(), child("sendPanel/inputPanel"), MAX_INPUT_CHARS, getTextWord(PLACEHOLDER_TEXT), {}, true,
            INPUT_IMAGE)) {
        box->setFontSize(INPUT_FONT_SIZE);
        // Held weakly: the panel does not keep the box alive, so each reader tests the pointer
        // first.
        _input = box;
    }
}

void ChatLinesPanel::registerEvents() {
    Game* game = gameOf(getView().getState());
    if (auto* voice = child("sendPanel/audionBtn"); voice && game) {
        // Speech input belongs to the phones' native layer.
        if (game->services().host().isDevelopmentPlatform()) {
            voice->setEnabled(false);
            voice->setBright(false);
            framework::logger::info("%s: no speech input on the desktop, the voice button is off", getSelfName());
        } else {
            addTouchEventListener(voice, take<&ChatLinesPanel::onVoiceTouch>());
        }
    }
    if (auto* more = child(NEW_LINES)) {
        // Stays hidden until showNewLines has a count to put on it.
        more->setVisible(false);
        addTouchEventListener(more, take<&ChatLinesPanel::onNewLinesTouch>());
    }
    if (auto* faces = child("sendPanel/emotionBtn")) addTouchEventListener(faces, take<&ChatLinesPanel::onEmotionTouch>());
    if (_list) {
        // With a callback this call registers for the list reaching its end; updateChatLineInfo
        // calls it without one to ask where the list stands now.
        component::ComponentUtils::isListViewInBottom(_list, take<&ChatLinesPanel::onScrolledToBottom>());
        addTouchEventListener(_list, take<&ChatLinesPanel::closeEmotion>());
    }
}

void ChatLinesPanel::onShowHandler(const Value&) {
    // Read again at each show. Until the first show _playerId is null, so isOwn cannot recognise
    // the player's lines.
    if (auto* role = proxy<RoleProxy>()) {
        _playerId = role->getPlayerId();
        _roleName = role->getRoleName();
        _vipLevel = role->getRoleAttrValue(PlayerPowerDefine::POWER_vipLevel);
    }
    hideOwnBadgeLater();
    // The delay lets rows that a derived panel adds during the same show call enter the list
    // before the jump to its end.
    scrollToBottomLater(FIRST_SCROLL_DELAY_MS);
    if (auto* more = child(NEW_LINES)) more->setVisible(false);
    if (Game* game = gameOf(getView().getState()); game && _channelTab) {
        game->services().host().setNativeHandler(engine::NativeEvent::SpeechResult,
                                                 take<&ChatLinesPanel::onSpeechResult>());
        _listening = true;
    }
}

void ChatLinesPanel::onHideHandler() {
    // The host has one speech handler: only the tab that set it removes it.
    if (Game* game = gameOf(getView().getState()); game && _listening)
        game->services().host().setNativeHandler(engine::NativeEvent::SpeechResult, engine::Callback());
    _listening = false;
}

void ChatLinesPanel::hideOwnBadgeLater() {
    GC_PANEL_GUARD();
    if (Game* game = gameOf(getView().getState()))
        game->services().timerManager().addOnce(BADGE_DELAY_MS, take<&ChatLinesPanel::hideOwnBadge>(), this);
}

void ChatLinesPanel::hideOwnBadge() {
    GC_PANEL_GUARD();
    // The cast is unchecked, so this panel must belong to a ChatView.
    if (auto* frame = static_cast<ChatView&>(getView()).getChatPanel()) frame->hideRedPoint(_tab);
}

void ChatLinesPanel::scrollToBottomLater(int64_t delayMs) {
    GC_PANEL_GUARD();
    if (Game* game = gameOf(getView().getState()))
        game->services().timerManager().addOnce(delayMs, take<&ChatLinesPanel::scrollToBottom>(), this);
}

void ChatLinesPanel::scrollToBottom() {
    GC_PANEL_GUARD();
    if (_list) _list->jumpToBottom();
}

// Reaching the end counts as having seen the lines that were waiting, so the counter goes back to
// zero and the button hides.
void ChatLinesPanel::onScrolledToBottom() {
    GC_PANEL_GUARD();
    _curNotSeeChatNum = 0;
    showNewLines();
}

void ChatLinesPanel::onNewLinesTouch() {
    GC_PANEL_GUARD();
    _curNotSeeChatNum = 0;
    showNewLines();
    // The counter is cleared at once, while the list itself moves 60 ms later.
    scrollToBottomLater(SCROLL_DELAY_MS);
}

// _shownNotSee holds the number last written on the button, so an unchanged count leaves the
// widget alone. Zero must reset it too: going from 1 to 0 and back to 1 would otherwise match the
// old number, return early and leave the button hidden.
void ChatLinesPanel::showNewLines() {
    GC_PANEL_GUARD();
    auto* more = child(NEW_LINES);
    if (!more) return;
    if (_curNotSeeChatNum == 0) {
        more->setVisible(false);
        _shownNotSee = 0;
        return;
    }
    if (_curNotSeeChatNum == _shownNotSee) return;
    _shownNotSee = _curNotSeeChatNum;
    more->setVisible(true);
    setText(more, "Message/number", std::to_string(_curNotSeeChatNum));
}

void ChatLinesPanel::removeFirstRow() {
    GC_PANEL_GUARD();
    if (!_list || _list->getItems().empty()) return;
    engine::Widget* row = _list->getItem(0);
    // Heads are keyed by nodes inside the row, so they are erased while the row still exists. A
    // key left behind could match a later node at the same address and give headOf the head of a
    // removed row.
    for (const char* holder : {"actor", "actor2"}) _heads.erase(ChatCommon::getChild(row, holder));
    ChatView::removeChateItem(_list);
}

void ChatLinesPanel::updateChatLineInfo(const Value& line) {
    GC_PANEL_GUARD();
    if (!_list) return;
    Value drawn = line;
    drawn.set("isRender", true);
    // Trimming comes before adding: at 21 rows the oldest goes, leaving 20, and the new line makes
    // it 21 again.
    if (_list->getItems().size() >= MAX_ROWS) removeFirstRow();
    // Read before the new row is pushed, because that row moves the end of the list and would make
    // a reader at the bottom look scrolled up.
    const bool atBottom = component::ComponentUtils::isListViewInBottom(_list);
    engine::Widget* model = _list->getItemModel();
    if (!model) return;
    engine::RefPtr<engine::Widget> row = model->clone();
    _list->pushBackCustomItem(row);
    ChatCommon::CommonRender(row.get(), drawn, ChatRowOwner{_playerId, _roleName, _vipLevel, _myType, *this});
    // The player's own line brings the list to its end even when it was scrolled up. Another
    // sender's line does so only if the reader was already there, and otherwise raises the
    // counter.
    if (isOwn(line)) {
        scrollToBottomLater(SCROLL_DELAY_MS);
        if (auto* more = child(NEW_LINES)) more->setVisible(false);
        return;
    }
    if (atBottom) {
        _curNotSeeChatNum = 0;
        scrollToBottomLater(SCROLL_DELAY_MS);
    } else {
        ++_curNotSeeChatNum;
    }
    showNewLines();
}

bool ChatLinesPanel::isOwn(const Value& line) {
    GC_PANEL_GUARD(false);
    return line["playerId"] == _playerId;
}

engine::ListView* ChatLinesPanel::getListView() {
    GC_PANEL_GUARD(nullptr);
    return _list;
}

int64_t ChatLinesPanel::getCurNotSeeChatNum() {
    GC_PANEL_GUARD(0);
    return _curNotSeeChatNum;
}

// Keeps one head per holder: a known holder has its head updated with the record, a new one gets a
// head that goes into the map. The returned pointer is borrowed, since removeFirstRow and finalize
// drop the map's reference. Null comes back without a holder or a game.
component::UIHeadImg* ChatLinesPanel::headOf(engine::Node* holder, const Value& record) {
    GC_PANEL_GUARD(nullptr);
    Game* game = gameOf(getView().getState());
    if (!holder || !game) return nullptr;
    auto found = _heads.find(holder);
    if (found != _heads.end()) {
        found->second->updateData(record);
        return found->second.get();
    }
    auto made = engine::make<component::UIHeadImg>(game->uiServices(), holder, record, this);
    return _heads.emplace(holder, made).first->second.get();
}

std::string ChatLinesPanel::getInputText() {
    GC_PANEL_GUARD("");
    engine::EditBox* box = _input.get();
    return box ? box->getText() : "";
}

void ChatLinesPanel::setInputText(const std::string& text) {
    GC_PANEL_GUARD();
    if (engine::EditBox* box = _input.get()) box->setText(text);
}

void ChatLinesPanel::selectEmotion(int64_t faceId) {
    GC_PANEL_GUARD();
    // Tested before the increment, so counts 0 to 5 pass and six codes fit. The count follows
    // picks, not the text in the box, and startSend sets it back to zero. A face without a config
    // row is not counted.
    if (_curSelEmotionNum > MAX_SEL_EMOTION_NUM) return;
    Game* game = gameOf(getView().getState());
    if (!game) return;
    const ConfigRow row = game->uiServices().configData.getConfigById("ChatFaceConfig", Value(faceId));
    if (!row) return;
    setInputText(getInputText() + row.getText("faceinstead"));
    ++_curSelEmotionNum;
}

void ChatLinesPanel::canTouchEmotion() {
    GC_PANEL_GUARD();
    // Clears the flag alone, so the next tap on the emoticon button opens the picker; closeEmotion
    // hides the panel as well.
    _isEmotion = false;
}

void ChatLinesPanel::onEmotionTouch() {
    GC_PANEL_GUARD();
    if (_isEmotion) {
        closeEmotion();
        return;
    }
    if (BasicPanel* picker = getPanel(EmotionPanel::NAME)) {
        picker->show(Value(emotionNumber(_tab)));
        _isEmotion = true;
    }
}

void ChatLinesPanel::closeEmotion() {
    GC_PANEL_GUARD();
    _isEmotion = false;
    // Touches on the list also land here, whether or not the picker is open, hence the visibility
    // test.
    if (BasicPanel* picker = getPanel(EmotionPanel::NAME); picker && picker->isVisible()) picker->hide();
}

void ChatLinesPanel::startSend() {
    GC_PANEL_GUARD();
    _curSelEmotionNum = 0;
    _isEmotion = false;
}

void ChatLinesPanel::takeMyType() {
    GC_PANEL_GUARD();
    if (auto* chat = proxy<ChatProxy>()) _myType = chat->getMyType();
}

// Only Sent gets past the switch. A refused line keeps its text in the entry box, so the player
// can change it or try again.
bool ChatLinesPanel::endSend(ChatProxy::WorldSend verdict) {
    GC_PANEL_GUARD(false);
    switch (verdict) {
    case ChatProxy::WorldSend::TooSoon:
        showSysMessage(getTextWord(TOO_SOON_TEXT));
        return false;
    case ChatProxy::WorldSend::Repeat:
        showSysMessage(REPEAT_TEXT);
        return false;
    case ChatProxy::WorldSend::Sent:
        break;
    }
    setInputText("");
    takeMyType();
    return true;
}

// Name and id are those read at the last show, while icon, pendant, level and legion are read from
// the role now. Without a role store the line goes back with the basic fields alone.
Value ChatLinesPanel::ownLine(const std::string& context, int64_t type, bool withLevel) {
    GC_PANEL_GUARD(Value());
    Value line = Value::map({{"context", context}, {"type", type}, {"name", _roleName}, {"playerId", _playerId},
                             {"extendValue", 0}});
    if (auto* role = proxy<RoleProxy>()) {
        line.set("iconId", role->getRoleAttrValue(PlayerPowerDefine::POWER_icon));
        line.set("pendantId", role->getPendantId());
        if (withLevel) {
            line.set("level", role->getRoleAttrValue(PlayerPowerDefine::POWER_level));
            line.set("legionName", role->getLegionName());
        }
    }
    return line;
}

bool ChatLinesPanel::asksCard(const Value& playerId) {
    GC_PANEL_GUARD(false);
    if (ChatCommon::isSystemSender(playerId)) return false;
    const std::string id = playerId.asText();
    // The length test lets shorter ids through as ordinary ones: an id of three such bytes still
    // asks for a card. On the private tab the prefix is not looked at.
    return !(_channelTab && id.size() >= 4 && id.compare(0, 4, std::string(4, '\xff')) == 0);
}

void ChatLinesPanel::onClickActor(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    // The tapped node has to carry the sender's id in this property, because the touch itself
    // brings only the node.
    const Value playerId = sender->getProperty("playerId");
    if (!asksCard(playerId)) return;
    if (auto* chat = proxy<ChatProxy>()) chat->onTriggerNet140001Req(Value::map({{"playerId", playerId}}));
}

void ChatLinesPanel::onClickMyActor() { GC_PANEL_GUARD(); }

void ChatLinesPanel::onClickLink(const Value& line) {
    GC_PANEL_GUARD();
    if (auto* view = dynamic_cast<ChatView*>(&getView()))
        view->onClickLink(line["shareId"].asInt(), line["shareName"].asText(), line["type"].asInt());
}

void ChatLinesPanel::onRedPacketTouch(const Value& touch) {
    GC_PANEL_GUARD();
    if (auto* bubble = dynamic_cast<engine::Node*>(touch["sender"].asObject()))
        openRedPacket(bubble->getProperty("redPacket"));
}

void ChatLinesPanel::openRedPacket(const Value& opening) {
    GC_PANEL_GUARD();
    auto* activities = proxy<ActivityAccess>();
    // An opening without an Id ends here, before the stored name changes or a request goes out.
    if (!activities || opening["Id"].isNull()) return;
    // The sender's name is stored before the request, so it is already in place when an answer
    // arrives.
    activities->setChatName(opening["sender"].asText());
    activities->onTriggerNet230018Req(Value::map({{"Id", opening["Id"]}}));
}

void ChatLinesPanel::drawLines(const Value& lines, bool all) {
    GC_PANEL_GUARD();
    std::size_t drawn = 0;
    for (const Value& line : lines.items()) {
        // The counter covers lines looked at, not rows added. Of 15 lines with 3 of the player's
        // own among the first ten, 7 rows appear now unless all is set, and the last five wait for
        // drawPending.
        if (drawn < FIRST_DRAWN) {
            ++drawn;
            if (all || !isOwn(line)) updateChatLineInfo(line);
            continue;
        }
        _pendingLines.push(line);
    }
    if (_pendingLines.empty()) return;
    _pendingAll = all;
    if (Game* game = gameOf(getView().getState()))
        game->services().timerManager().addOnce(REST_DELAY_MS, take<&ChatLinesPanel::drawPending>(), this);
}

void ChatLinesPanel::drawPending() {
    GC_PANEL_GUARD();
    // The queue is swapped for an empty one before drawing, so a second timer that was set
    // meanwhile does not draw the same lines again.
    const Value lines = std::exchange(_pendingLines, Value::list());
    for (const Value& line : lines.items())
        if (_pendingAll || !isOwn(line)) updateChatLineInfo(line);
}

void ChatLinesPanel::onSpeechResult(const Value& text) {
    GC_PANEL_GUARD();
    // The recognised text replaces what the box held; it is not appended.
    setInputText(text.asText());
}

void ChatLinesPanel::onVoiceTouch() {
    GC_PANEL_GUARD();
    showSysMessage(getTextWord(VOICE_TEXT));
}

}  // namespace game
