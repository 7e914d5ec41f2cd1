/*
 * Draws the player's own legion from LegionProxy and offers the commands that fit the player's
 * job. initPanel wires the buttons but keeps the bars hidden until onLegionInfoUpdate has a
 * record; that update sets the texts, applies the CONTROLS table and refreshes the applicant
 * badge. Commands either open another panel, dispatch a window event, call the chat store or send
 * a request. A notice edit runs in two steps: onNoticeEntered previews the text in the label and
 * reveals the save button, and onSaveTap sends it.
 */
#include "modules/legion/panel/LegionInfoPanel.h"

#include <array>

#include "component/ComponentUtils.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/LegionJobConfig.h"
#include "game/manager/access/ChatAccess.h"
#include "game/proxy/LegionProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/legion/LegionConditionText.h"
#include "modules/legion/event/LegionEvent.h"

namespace game {

using engine::Value;
using framework::formatPrintf;
using framework::StringUtils;

namespace {

// Hidden in initPanel and shown as a whole on each information update; which buttons inside them
// appear is decided one by one from CONTROLS.
constexpr const char* BUTTON_BARS[] = {"Panel_btns1", "Panel_btns2"};
// The badge sits inside the approve button, whose own visibility follows the job too.
constexpr const char* BADGE = "Panel_btns1/approveBtn/pointImg";
constexpr const char* NOTICE_AREA = "Panel_notice";
constexpr const char* NOTICE_LABEL = "Panel_notice/noticeTxt";
constexpr const char* NOTICE_HINT = "Panel_notice/noticeTxt_0";
constexpr const char* SAVE_BUTTON = "saveBtn";
constexpr const char* BANNER_IMAGE = "images/legionInfo/banner.png";

// Who sees each command: the leader (7), the deputy (6), the other jobs (1 to 5).
struct Control {
    const char* path;
    bool leader;
    bool deputy;
    bool member;
};
// One row per command, read by setControlsByJob. The approve button, for example, appears for jobs
// 7 and 6 but not for 5, and the exit button for everyone but the leader.
constexpr std::array<Control, 9> CONTROLS{{
    {"Panel_btns1/chatBtn", true, true, true},
    {"Panel_btns1/sceneBtn", true, true, true},
    {"Panel_btns1/intelBtn", true, true, true},
    {"Panel_btns1/approveBtn", true, true, false},
    {"Panel_btns1/exitBtn", false, true, true},
    {"Panel_btns2/jobEditBtn", true, false, false},
    {"Panel_btns2/editBtn", true, false, false},
    {"Panel_btns2/recruitBtn", true, false, false},
    {"Panel_btns2/mailBtn", true, false, false},
}};

}  // namespace

void LegionInfoPanel::initPanel() {
    BasicPanel::initPanel();
    for (const char* bar : BUTTON_BARS) {
        // The job is not known yet, so no command may show before the first update.
        if (auto* node = child(bar)) node->setVisible(false);
    }
    if (auto* badge = child(BADGE)) badge->setVisible(false);
    if (auto* save = child(SAVE_BUTTON)) save->setVisible(false);
    addTouchEventListener(child("Panel_btns1/chatBtn"), take<&LegionInfoPanel::onChatTap>());
    addTouchEventListener(child("Panel_btns1/sceneBtn"), take<&LegionInfoPanel::onSceneTap>());
    addTouchEventListener(child("Panel_btns1/intelBtn"), take<&LegionInfoPanel::onIntelTap>());
    addTouchEventListener(child("Panel_btns1/approveBtn"), take<&LegionInfoPanel::onApproveTap>());
    addTouchEventListener(child("Panel_btns1/exitBtn"), take<&LegionInfoPanel::onExitTap>());
    addTouchEventListener(child("Panel_btns2/jobEditBtn"), take<&LegionInfoPanel::onJobEditTap>());
    addTouchEventListener(child("Panel_btns2/editBtn"), take<&LegionInfoPanel::onEditTap>());
    addTouchEventListener(child("Panel_btns2/recruitBtn"), take<&LegionInfoPanel::onRecruitTap>());
    addTouchEventListener(child("Panel_btns2/mailBtn"), take<&LegionInfoPanel::onMailTap>());
    addTouchEventListener(child(SAVE_BUTTON), take<&LegionInfoPanel::onSaveTap>());
    if (Game* game = gameOf(getView().getState())) {
        if (auto* banner = child<engine::ImageView>("bannerImg"))
            game->uiServices().textures.updateImageView(banner, BANNER_IMAGE);
        // The box stays hidden: the notice label shows what is typed.
        _noticeEntry = component::ComponentUtils::addEditeBox2(
            game->uiServices(), child(NOTICE_AREA), NOTICE_MAX_LENGTH, " ", false,
            take<&LegionInfoPanel::onNoticeEntered>());
    }
    // Stays closed to touches until setControlsByJob finds that the player is the leader.
    if (auto* area = child(NOTICE_AREA)) area->setTouchEnabled(false);
}

// Reads the whole record again each time, so it can be called repeatedly; without the store it
// leaves the panel as it was.
void LegionInfoPanel::onLegionInfoUpdate() {
    GC_PANEL_GUARD();
    auto* legion = proxy<LegionProxy>();
    if (!legion) return;
    const Value info = legion->getMineInfo();
    // An unknown job becomes 0, which setControlsByJob treats like an ordinary member.
    const int64_t job = legion->getMineJob().value_or(0);
    // Kept for onMailTap, which must know whether the player is alone in the legion.
    _curNum = info["curNum"].asInt();

    for (const char* bar : BUTTON_BARS) {
        if (auto* node = child(bar)) node->setVisible(true);
    }
    setControlsByJob(job);

    setText("nameTxt", info["name"].asText());
    setText("leaderTxt", info["leaderName"].asText());
    setText("rankTxt", std::to_string(info["rank"].asInt()));
    setText("levelTxt", formatPrintf(getTextWord(LEVEL_TEXT), {info["level"]}).value_or(""));
    setText("numTxt", std::to_string(_curNum) + "/" + std::to_string(info["maxNum"].asInt()));
    setText("buildTxt", std::to_string(info["buildDegree"].asInt()));
    // The join type is an offset into consecutive text ids: type 2 gives 3110 + 2 = 3112.
    setText("joinTxt", getTextWord(JOIN_TYPE_TEXT + static_cast<int>(info["joinType"].asInt())));
    setText("condTxt", legionConditionText(info));
    const std::string notice = info["affiche"].asText();
    // An empty notice is replaced in the label only; the placeholder never becomes part of the
    // record.
    setText(NOTICE_LABEL, notice.empty() ? getTextWord(NO_NOTICE_TEXT) : notice);
    framework::logger::info("notice = %s,len = %d", notice, notice.size());

    // The badge depends on the job as well as on the count, so it is judged again whenever the
    // record is redrawn.
    onLegionApprovePointUpdate();
}

void LegionInfoPanel::setControlsByJob(int64_t job) {
    GC_PANEL_GUARD();
    for (const Control& control : CONTROLS) {
        // Any job other than leader or deputy takes the member column, including 0 for an unknown
        // one.
        const bool shown = job == LegionJobConfig::LEADER_JOB        ? control.leader
                           : job == LegionJobConfig::VICE_LEADER_JOB ? control.deputy
                                                                     : control.member;
        if (auto* widget = child(control.path)) {
            widget->setVisible(shown);
            widget->setEnabled(shown);
        }
    }
    const bool leader = job == LegionJobConfig::LEADER_JOB;
    // Only the leader can touch the notice area and sees the hint over it.
    if (auto* area = child(NOTICE_AREA)) area->setTouchEnabled(leader);
    if (auto* hint = child(NOTICE_HINT)) hint->setVisible(leader);
    // Takes away a save button left from an edit when the player is no longer the leader. For a
    // leader the button keeps its state, so an update in the middle of an edit does not hide it.
    if (!leader) {
        if (auto* save = child(SAVE_BUTTON)) save->setVisible(false);
    }
}

// Can run apart from a full update, since it takes both count and job from the store and touches
// nothing but the badge.
void LegionInfoPanel::onLegionApprovePointUpdate() {
    GC_PANEL_GUARD();
    auto* badge = child(BADGE);
    auto* legion = proxy<LegionProxy>();
    if (!badge || !legion) return;
    const std::optional<int64_t> count = legion->getApprovePoint();
    const int64_t job = legion->getMineJob().value_or(0);
    // The count may be absent, and it is tested before it is read. With 3 applicants a deputy sees
    // "3"; with 0, or with job 5, the badge is hidden.
    const bool shown =
        count && *count > 0 &&
        (job == LegionJobConfig::LEADER_JOB || job == LegionJobConfig::VICE_LEADER_JOB);
    badge->setVisible(shown);
    if (shown) setText(std::string(BADGE) + "/pointTxt", std::to_string(*count));
}

// Only asks; the request goes out from onExitConfirmed once the player agrees.
void LegionInfoPanel::onExitTap() {
    GC_PANEL_GUARD();
    showMessageBox(getTextWord(EXIT_QUESTION_TEXT), take<&LegionInfoPanel::onExitConfirmed>(), {},
                   getTextWord(OK_TEXT), getTextWord(CANCEL_TEXT));
}

void LegionInfoPanel::onExitConfirmed() {
    GC_PANEL_GUARD();
    auto* legion = proxy<LegionProxy>();
    auto* role = proxy<RoleProxy>();
    // Leaving is a member operation on the player's own id, so both stores are needed; if either
    // is absent nothing is sent.
    if (legion && role)
        legion->onTriggerNet220201Req(
            Value::map({{"id", role->getPlayerId()}, {"type", EXIT_TYPE}}));
}

// Opens the panel without data, so the opened panel has to fetch what it draws; an unknown name
// does nothing.
void LegionInfoPanel::showPanelOf(const char* panelName) {
    GC_PANEL_GUARD();
    if (BasicPanel* panel = getPanel(panelName)) panel->show();
}

void LegionInfoPanel::onJobEditTap() {
    GC_PANEL_GUARD();
    showPanelOf("LegionJobEditPanel");
}

void LegionInfoPanel::onEditTap() {
    GC_PANEL_GUARD();
    showPanelOf("LegionEditPanel");
}

void LegionInfoPanel::onApproveTap() {
    GC_PANEL_GUARD();
    showPanelOf("LegionApprovePanel");
}

void LegionInfoPanel::onRecruitTap() {
    GC_PANEL_GUARD();
    dispatchEvent(LegionEvent::LEGION_RECRUIT_REQ, Value::map());
}

void LegionInfoPanel::onChatTap() {
    GC_PANEL_GUARD();
    const Value open =
        Value::map({{"moduleName", ModuleName::ChatModule},
                    {"extraMsg", Value::map({{"type", "legionChat"}, {"isCloseModule", true}})}});
    // Chat is reached only through ChatAccess; when no such store is registered the tap is just
    // logged.
    if (auto* chat = proxy<ChatAccess>()) {
        chat->enterLegionChat(open);
        return;
    }
    framework::logger::info("no legion chat: the chat is not built");
}

void LegionInfoPanel::onMailTap() {
    GC_PANEL_GUARD();
    // With a count of 1 there is nobody else to write to. The count is the one from the last
    // information update, not the size of the member list.
    if (_curNum == 1) {
        showSysMessage(getTextWord(ALONE_TEXT));
        return;
    }
    auto* legion = proxy<LegionProxy>();
    auto* role = proxy<RoleProxy>();
    if (!legion || !role) return;
    std::string names;
    for (const Value& member : legion->getMemberInfoList().items()) {
        const std::string name = member["name"].asText();
        // The player is left out by role name, since the mail is addressed by names and not by
        // ids.
        if (name == role->getRoleName()) continue;
        // The separator goes before each name but the first: members A, B and C with B as the
        // player give "A;C".
        names += (names.empty() ? "" : ";") + name;
    }
    const Value open = Value::map({{"moduleName", ModuleName::MailModule},
                                   {"extraMsg", Value::map({{"type", "writeMail"},
                                                            {"isCloseModule", true},
                                                            {"teamUnion", true},
                                                            {"name", names}})}});
    if (auto* chat = proxy<ChatAccess>()) {
        chat->enterWriteMsg(open);
        return;
    }
    framework::logger::info("no mail to the legion: the chat is not built");
}

void LegionInfoPanel::onSceneTap() {
    GC_PANEL_GUARD();
    // The message is raised first, then the event asks for this window to be hidden.
    showSysMessage(getTextWord(TO_SCENE_TEXT));
    dispatchEvent(LegionEvent::HIDE_SELF_EVENT, Value::map());
}

void LegionInfoPanel::onIntelTap() {
    GC_PANEL_GUARD();
    dispatchEvent(LegionEvent::SHOW_OTHER_EVENT,
                  Value(std::string(ModuleName::LegionAdviceModule)));
}

// Runs when the entry is confirmed and sends nothing; the text waits in the entry until onSaveTap
// reads it.
void LegionInfoPanel::onNoticeEntered() {
    GC_PANEL_GUARD();
    engine::EditBox* entry = _noticeEntry.get();
    if (!entry) return;
    const std::string text = entry->getText();
    if (auto* save = child(SAVE_BUTTON)) save->setVisible(true);
    // Line breaks are added for the label alone, so they never reach the server.
    setText(NOTICE_LABEL, text.empty()
                              ? getTextWord(NO_NOTICE_TEXT)
                              : StringUtils::getStringAddBackEnter(text, NOTICE_LINE_WIDE_CHARS));
    framework::logger::info("input text = %s,len = %d", text, text.size());
}

void LegionInfoPanel::onSaveTap() {
    GC_PANEL_GUARD();
    engine::EditBox* entry = _noticeEntry.get();
    auto* legion = proxy<LegionProxy>();
    if (!entry || !legion) return;
    // What was entered is sent, not the label: the label wraps the text and
    // shows a placeholder text for an empty notice.
    legion->onTriggerNet220211Req(Value::map({{"affiche", entry->getText()}}));
    // Hidden as soon as the request is handed over, without waiting for the answer; the next
    // confirmed entry brings it back.
    if (auto* save = child(SAVE_BUTTON)) save->setVisible(false);
}

}  // namespace game
