// The toolbar's chat line and task tip.
#include "component/ComponentUtils.h"
#include "component/UICCBLayer.h"
#include "component/UiServices.h"
#include "component/rich/RichTextMgr.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/ChatAccess.h"
#include "game/manager/access/TaskAccess.h"
#include "modules/toolbar/panel/ToolbarPanel.h"

namespace game {

namespace {

using engine::Value;
using framework::ColorUtils;

// Ends in a slash so that a child name can be appended directly.
constexpr const char* CHAT = "mainPanel/chatPanel/";
constexpr double EMOTION_GAP = 10;
constexpr double CHAT_LIFT = 5;
constexpr int PROGRESS_TEXT = 1337;
constexpr int STARS_NOT_YET_TEXT = 1329;
constexpr int STARS_DONE_TEXT = 1330;
// The stype value for which progress is told in words instead of as a count such as 2/5.
constexpr int64_t THREE_STAR_KIND = 10;
constexpr const char* TASK_ICON = "images/toolbar/icon_boom.png";
constexpr const char* TIP_EFFECT = "rgb-renwu-tubiao";
constexpr const char* DONE_EFFECT = "rgb-renwu-wancheng";
constexpr const char* RUNNING_EFFECT = "rgb-renwu-changtai";
constexpr const char* JITTER_EFFECT = "rpg-jitter";
constexpr engine::Vec2 TIP_EFFECT_POSITION{30, 23};
constexpr engine::Vec2 STATE_EFFECT_POSITION{120, 23};

// An 8-byte id of zero marks a system notice.
bool fromSystem(const Value& playerId) {
    // The id may come as text holding the raw eight bytes or as a number, so each form has its own
    // test for zero.
    if (playerId.isText()) return framework::StringUtils::isFixed64Zero(playerId.textRef());
    return playerId.asInt() == 0;
}

Value progressSegment(const std::string& text, std::string_view colour) {
    return Value::map({{"content", text},
                       {"foneSize", ToolbarPanel::TASK_FONT_SIZE},
                       {"color", std::string(colour)}});
}

}  // namespace

// Wires the chat and task touches and draws the newest chat message. The lift below is added to
// the current position, so running this twice on the same nodes would raise them by 10 instead of
// 5.
void ToolbarPanel::registerChatAndTask() {
    GC_PANEL_GUARD();
    // The chat strip and its badge image share one handler, so a tap on either opens the chat.
    for (const char* path : {"mainPanel/chatPanel", "mainPanel/chatPanel/infoImg"})
        if (auto* w = dynamic_cast<engine::Widget*>(getChildByName(path)))
            addTouchEventListener(w, take<&ToolbarPanel::onChatBtnTouch>());
    if (auto* task = child<engine::Widget>("funcPanel4/taskBtn")) {
        addTouchEventListener(task, take<&ToolbarPanel::onTaskTipsTouch>());
        storeWidget("taskTips", task);
    }
    for (const char* name : {"talkNameTxt", "talkTxt", "infoImg"})
        if (engine::Node* n = getChildByName(std::string(CHAT) + name))
            n->setPositionY(n->getPositionY() + CHAT_LIFT);
    if (auto* chat = proxy<ChatAccess>()) updateChatInfos(chat->getChatInfoList());
}

// Adds the size of the whole list to _allLen but draws only its last entry. With _allLen at 5 and
// a list of three, the total becomes 8 and the third message is shown. An empty list leaves the
// current line alone.
void ToolbarPanel::updateChatInfos(const Value& chats) {
    GC_PANEL_GUARD();
    _allLen += static_cast<int64_t>(chats.size());
    if (!chats.empty()) updateChatLineInfo(chats[chats.size() - 1]);
}

// Shows one message as a name followed by either a picture or a shortened text. The badge and the
// hide counter are handled before the widget checks, so they are updated even if the line itself
// cannot be drawn.
void ToolbarPanel::updateChatLineInfo(const Value& chat) {
    GC_PANEL_GUARD();
    auto* chats = proxy<ChatAccess>();
    renderChatNum(Value(chats ? chats->getNotRenderWorldChatNum() : 0));
    // Restarts the count kept by chatLineTick, so a new message gets its full time on screen.
    _isCanDisappear = 0;
    auto* name = dynamic_cast<engine::Text*>(getChildByName(std::string(CHAT) + "talkNameTxt"));
    auto* text = dynamic_cast<engine::Text*>(getChildByName(std::string(CHAT) + "talkTxt"));
    auto* face = dynamic_cast<engine::ImageView*>(getChildByName(std::string(CHAT) + "talkImg"));
    Game* game = gameOf(getView().getState());
    if (!name || !text || !face || !game) return;
    name->setVisible(true);
    name->setString(chat["name"].asText() + ":");
    const engine::Color3B colour =
        chat["isShare"].asBool() ? ColorUtils::wordGreenColor : ColorUtils::wordWhiteColor;
    name->setTextColor({colour.r, colour.g, colour.b, 255});
    text->setTextColor({colour.r, colour.g, colour.b, 255});
    // Must be measured after the name is set, since the picture or text is placed right behind it.
    const double nameEnd = name->getPositionX() + name->getMeasuredSize().width;
    const std::string context = chat["context"].asText();
    const auto [hasEmotion, picture] =
        framework::StringUtils::getEmotionUrl(getView().services()->configData(), context);
    // A message with an emotion shows only the picture. The text node is hidden rather than
    // cleared, and the path below makes it visible again for the next plain message.
    if (hasEmotion) {
        game->uiServices().textures.updateImageView(face, picture);
        face->setPositionX(nameEnd + EMOTION_GAP);
        face->setVisible(true);
        text->setVisible(false);
        return;
    }
    face->setVisible(false);
    text->setVisible(true);
    text->setPositionX(nameEnd);
    // Notices and red packets carry element lists; one that does not parse shows nothing.
    const bool elements = fromSystem(chat["playerId"]) || chat["extendValue"].asInt() == 1;
    const std::string shown =
        elements ? chat::RichTextMgr::getNoticeParams(context, true).asText() : context;
    // Shortening comes after an element list has been turned into readable text, so the limit
    // applies to what the player sees and the list is never cut before it is parsed.
    text->setString(framework::StringUtils::formatShortContent(shown, CHAT_LINE_UNITS));
}

// A null count means the size of the stored chat list is used instead, or 0 without a chat proxy.
// A count of zero or less hides the badge and empties its number.
void ToolbarPanel::renderChatNum(const Value& count) {
    GC_PANEL_GUARD();
    int64_t n = count.asInt();
    if (count.isNull()) {
        auto* chats = proxy<ChatAccess>();
        n = chats ? static_cast<int64_t>(chats->getChatInfoList().size()) : 0;
    }
    if (engine::Node* badge = getChildByName(std::string(CHAT) + "infoImg/Image_66"))
        badge->setVisible(n > 0);
    if (auto* number =
            dynamic_cast<engine::Text*>(getChildByName(std::string(CHAT) + "infoImg/Image_66/num")))
        number->setString(n > 0 ? std::to_string(n) : "");
}

void ToolbarPanel::onUpdateNoSeeChatNum(const Value& count) {
    GC_PANEL_GUARD();
    // Wrapping the number in a new Value means renderChatNum gets a real count and does not fall
    // back to the list size.
    renderChatNum(Value(count.asInt()));
}

// Hides the name, text and picture and restarts _allLen at 0. The unread badge is separate and is
// not touched.
void ToolbarPanel::hideChatContent() {
    GC_PANEL_GUARD();
    for (const char* name : {"talkNameTxt", "talkTxt", "talkImg"})
        if (engine::Node* n = getChildByName(std::string(CHAT) + name)) n->setVisible(false);
    _allLen = 0;
}

// Called once for each update of the panel. The test is strict, so the line goes on the first tick
// after CHAT_LINE_SECONDS ticks have passed. The counter keeps rising until updateChatLineInfo
// sets it back to 0.
void ToolbarPanel::chatLineTick() {
    GC_PANEL_GUARD();
    ++_isCanDisappear;
    if (_isCanDisappear > CHAT_LINE_SECONDS) hideChatContent();
}

// Clears the badge and the line at once, without waiting for a new count, and then opens the chat.
void ToolbarPanel::onChatBtnTouch() {
    GC_PANEL_GUARD();
    renderChatNum(Value(0));
    hideChatContent();
    openModule("ChatModule");
}

// Shows or hides a named effect on the task button. Effects are created on first use and kept in
// _taskEffects, so later calls only switch visibility and their position argument has no effect.
void ToolbarPanel::showTaskEffect(const char* name, engine::Vec2 at, bool shown) {
    GC_PANEL_GUARD();
    engine::Node* tip = getChildByName("funcPanel4/taskBtn");
    if (!tip) return;
    auto found = _taskEffects.find(name);
    if (found == _taskEffects.end()) {
        // Hiding an effect that was never shown needs no work, so it is not created just to be
        // hidden.
        if (!shown) return;
        auto effect = component::UICCBLayer::create(getView().services()->files(), name, tip);
        effect->setPosition(at.x, at.y);
        found = _taskEffects.emplace(name, effect).first;
    }
    found->second->setVisible(shown);
}

// Redraws the task button from the main task and keeps that task in _taskInfo, which
// onTaskTipsTouch acts on. With no task the whole button is hidden.
void ToolbarPanel::updateTaskTips() {
    GC_PANEL_GUARD();
    auto* tasks = proxy<TaskAccess>();
    engine::Node* tip = getChildByName("funcPanel4/taskBtn");
    if (!tip) return;
    _taskInfo = tasks ? tasks->getMainTaskListType1() : Value();
    if (_taskInfo.isNull()) {
        tip->setVisible(false);
        return;
    }
    tip->setVisible(true);
    showTaskEffect(TIP_EFFECT, TIP_EFFECT_POSITION, true);
    const Value conf = _taskInfo["conf"];
    auto* icon = child<engine::ImageView>("funcPanel4/taskBtn/Image_89");
    if (icon) showTaskEffect(JITTER_EFFECT, icon->getPosition(), true);
    if (Game* game = gameOf(getView().getState()); icon && game)
        game->uiServices().textures.updateImageView(icon, TASK_ICON);
    if (auto* name = child<engine::Text>("funcPanel4/taskBtn/taskNameTxt"))
        name->setString(conf["name"].asText());
    const int64_t num = _taskInfo["num"].asInt();
    const int64_t target = conf["finishcond2"].asInt();
    // Reaching the target counts as done: 3 of 3 is done, 2 of 3 is not. The done and running
    // effects share a position, so they are switched as opposites.
    const bool done = num >= target;
    showTaskEffect(DONE_EFFECT, STATE_EFFECT_POSITION, done);
    showTaskEffect(RUNNING_EFFECT, STATE_EFFECT_POSITION, !done);
    if (icon) icon->setVisible(!done);

    auto* progress = child<engine::Text>("funcPanel4/taskBtn/proTxt");
    if (!progress) return;
    // The plain text node only carries the coloured label as a child. It is emptied so that its
    // own text does not show behind the label.
    progress->setString("");
    auto* rich = dynamic_cast<component::TipLineLabel*>(progress->getChildByName("richLabel"));
    // The label is looked up by name and created only when missing, otherwise each refresh would
    // stack another one on the same spot.
    if (!rich) {
        engine::RefPtr<component::TipLineLabel> made =
            component::ComponentUtils::createRichLabel("", TASK_FONT_SIZE);
        made->setName("richLabel");
        // The label has to be attached before the local reference ends, because the raw pointer is
        // used after this block.
        progress->addChild(made);
        rich = made.get();
    }
    Value line =
        Value::list({progressSegment(getTextWord(PROGRESS_TEXT), ColorUtils::wordWhiteColor16)});
    // Star tasks show a done or not-yet text. Other tasks show the count in two colours: num 2
    // with target 5 gives "2" in green and "/5" in white.
    if (conf["stype"].asInt() == THREE_STAR_KIND) {
        line.push(done ? progressSegment(getTextWord(STARS_DONE_TEXT), ColorUtils::wordGreenColor16)
                       : progressSegment(getTextWord(STARS_NOT_YET_TEXT),
                                         ColorUtils::wordColorLight1604));
    } else {
        line.push(progressSegment(std::to_string(num), ColorUtils::wordGreenColor16));
        line.push(progressSegment("/" + std::to_string(target), ColorUtils::wordWhiteColor16));
    }
    // The label takes a list of lines, so the single line is wrapped once more.
    rich->setString(Value::list({line}));
}

// Acts on the task last drawn by updateTaskTips. A finished task comes first, then a guide, and
// the jump to a module is used when neither applies.
void ToolbarPanel::onTaskTipsTouch() {
    GC_PANEL_GUARD();
    auto* tasks = proxy<TaskAccess>();
    if (!tasks || _taskInfo.isNull()) return;
    const Value conf = _taskInfo["conf"];
    // Uses the same comparison as updateTaskTips, so the request goes out when the button shows
    // the task as done. It returns at once, so no screen is opened as well.
    if (_taskInfo["num"].asInt() >= conf["finishcond2"].asInt()) {
        tasks->onTriggerNet190001Req(
            Value::map({{"tableType", _taskInfo["tasktype"]}, {"typeId", _taskInfo["typeId"]}}));
        return;
    }
    if (conf["guideID"].asInt() > 0) {
        // Both modules are opened before the guide is triggered, so the guide starts after the
        // requests for those screens.
        openModule(std::string(ModuleName::MainSceneModule));
        openModule(std::string(ModuleName::RoleInfoModule));
        if (framework::GameStateInterface* state = getView().getState())
            state->triggerGuide(conf["guideID"].asInt32(), true);
        return;
    }
    if (Game* game = gameOf(getView().getState()))
        game->moduleJumpManager().jump(conf["jumpmodule"].asText(), conf["reaches"].asText());
}

}  // namespace game
