/*
 * Shows one member's card and carries out what the viewer may do with that member. The record
 * given on showing, or by a later onLegionInfoUpdate, is kept in _record; draw and every tap
 * handler work from it. draw compares the viewer's job and id with the record to enable the
 * buttons, and the handlers largely rely on that choice. Removing, handing over and leaving first
 * ask in a message box, and only their confirmed handlers send the request.
 */
#include "modules/legion/panel/LegionMemberInfoPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/LegionJobConfig.h"
#include "game/manager/TextureManager.h"
#include "game/manager/access/ChatAccess.h"
#include "game/proxy/LegionProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/legion/LegionJobs.h"
#include "modules/legion/panel/LegionSetJobPanel.h"

namespace game {

using engine::Value;
using framework::ColorUtils;
using framework::NodeUtils;
namespace Job = LegionJobConfig;

namespace {

// Names of the button nodes, shared by the wiring in initPanel and the enabling in draw.
constexpr const char* MAIL = "mailBtn";
constexpr const char* CHAT = "chatBtn";
constexpr const char* JOB = "upJobBtn";
constexpr const char* KICK = "kickBtn";
constexpr const char* TRANSFER = "transferBtn";
constexpr const char* EXIT = "exitBtn";

void setColour(engine::Text* label, const engine::Color3B& colour) {
    // A label that is missing from the layout is passed over; the alpha is fixed at 255, fully
    // opaque.
    if (label) label->setTextColor({colour.r, colour.g, colour.b, 255});
}

// Not an operation of the card: a confirmation's OK may come after the card
// has closed, when the card's own operations are refused.
void sendMemberOpt(LegionProxy* legion, const Value& id, int type) {
    // Removing, handing over and leaving are one request that differs only in its type; without
    // the store nothing is sent.
    if (legion) legion->onTriggerNet220201Req(Value::map({{"id", id}, {"type", type}}));
}

}  // namespace

void LegionMemberInfoPanel::finalize() {
    // The head is finalized and released before the base class takes the panel down, since it was
    // built on one of the panel's nodes.
    if (_head) _head->finalize();
    _head = nullptr;
    BasicPanel::finalize();
}

void LegionMemberInfoPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    addTouchEventListener(child(MAIL), take<&LegionMemberInfoPanel::onMailTap>());
    addTouchEventListener(child(CHAT), take<&LegionMemberInfoPanel::onChatTap>());
    addTouchEventListener(child(JOB), take<&LegionMemberInfoPanel::onJobTap>());
    addTouchEventListener(child(KICK), take<&LegionMemberInfoPanel::onKickTap>());
    addTouchEventListener(child(TRANSFER), take<&LegionMemberInfoPanel::onTransferTap>());
    addTouchEventListener(child(EXIT), take<&LegionMemberInfoPanel::onExitTap>());
}

// The data must be the member's record, because it replaces _record as a whole.
void LegionMemberInfoPanel::onShowHandler(const Value& record) {
    _record = record;
    draw();
}

// Redraws with the new record without showing the panel again, so the buttons follow a changed
// job.
void LegionMemberInfoPanel::onLegionInfoUpdate(const Value& record) {
    GC_PANEL_GUARD();
    _record = record;
    draw();
}

void LegionMemberInfoPanel::onClose() {
    GC_PANEL_GUARD();
    hide();
}

void LegionMemberInfoPanel::draw() {
    GC_PANEL_GUARD();
    auto* legion = proxy<LegionProxy>();
    const auto* role = proxy<RoleProxy>();
    Game* game = gameOf(getView().getState());
    // All three are needed; if one is absent the card keeps what it showed before.
    if (!legion || !role || !game) return;
    // An unknown job becomes 0, which is neither leader nor deputy and so gives no rights over
    // others.
    const int64_t viewer = legion->getMineJob().value_or(0);
    const int64_t job = _record["job"].asInt();
    const bool online = _record["isOnline"].asInt() == 1;
    framework::logger::info("member card %s: viewer job %d, card job %d, online %d", _record["name"].asText(),
                            viewer, job, online ? 1 : 0);

    setText("nameTxt", _record["name"].asText());
    setText("rankTxt", std::to_string(_record["capityrank"].asInt()));
    setText("levelTxt", framework::formatPrintf(getTextWord(LEVEL_TEXT), {_record["level"]}).value_or(""));
    setText("capacityTxt", framework::StringUtils::formatNumberByK(_record["capacity"]));
    setText("devoteTxt", std::to_string(_record["devote"].asInt()));
    setText("jobTxt", legion->getJobName(job));
    if (auto* badge = child<engine::ImageView>("jobImg"))
        game->uiServices().textures.updateImageView(badge, LegionJobs::badge(job));
    setText("onlineTxt", getTextWord(online ? ONLINE_TEXT : OFFLINE_TEXT));
    setColour(child<engine::Text>("onlineTxt"), online ? ColorUtils::wordGreenColor : ColorUtils::wordRedColor);
    const Value head = Value::map({{"icon", _record["iconId"]},
                                   {"pendant", _record["pendantId"]},
                                   {"preName1", "headIcon"},
                                   {"preName2", "headPendant"},
                                   {"isCreatPendant", true},
                                   {"isCreatButton", false}});
    // The head is built on the first drawing that finds its holder and only fed new data
    // afterwards, so redrawing does not stack a second one.
    if (_head) {
        _head->updateData(head);
    } else if (engine::Node* holder = getChildByName("headImg")) {
        _head = engine::make<component::UIHeadImg>(game->uiServices(), holder, head, this);
    }

    // The own card is the player's record at the job the store knows for them.
    const bool own = role->getPlayerId() == _record["id"] && viewer == job;
    const bool leader = viewer == Job::LEADER_JOB;
    const bool deputy = viewer == Job::VICE_LEADER_JOB;
    // Mail and chat make no sense with oneself, so the own card disables both.
    NodeUtils::setEnable(child(MAIL), !own);
    NodeUtils::setEnable(child(CHAT), !own);
    // The same button has two uses: stepping down on the own card and appointing on the cards a
    // leader opens.
    NodeUtils::setEnable(child(JOB), own || leader);
    // Reads as an appointment only for a leader on another's card; in all other cases, even when
    // disabled, it shows the step-down text.
    if (auto* button = child<engine::Button>(JOB))
        button->setTitleText(getTextWord(!own && leader ? APPOINT_TEXT : STEP_DOWN_TEXT));
    // A deputy may remove only lower jobs: with deputy as 6, job 5 passes 5 < 6, while another
    // deputy (6) or the leader (7) does not. A leader may remove anyone but themselves.
    NodeUtils::setEnable(child(KICK), !own && (leader || (deputy && job < Job::VICE_LEADER_JOB)));
    NodeUtils::setEnable(child(TRANSFER), !own && leader);
    NodeUtils::setEnable(child(EXIT), own);
}

void LegionMemberInfoPanel::onMailTap() {
    GC_PANEL_GUARD();
    auto* chat = proxy<ChatAccess>();
    if (!chat) {
        framework::logger::info("no mail writer for %s: there is no chat store", _record["name"].asText());
        return;
    }
    // Mail is addressed by the member's name, not by id, as the mail writer takes it.
    chat->enterWriteMsg(Value::map(
        {{"moduleName", ModuleName::MailModule},
         {"extraMsg", Value::map({{"type", "writeMail"}, {"isCloseModule", true}, {"name", _record["name"]}})}}));
}

void LegionMemberInfoPanel::onChatTap() {
    GC_PANEL_GUARD();
    // Goes by the online flag in the kept record, not by a fresh question to the server.
    if (_record["isOnline"].asInt() == 0) {
        showSysMessage(getTextWord(OFFLINE_CHAT_TEXT));
        return;
    }
    auto* chat = proxy<ChatAccess>();
    if (!chat) {
        framework::logger::info("no player card for %s: there is no chat store", _record["name"].asText());
        return;
    }
    // Only asks for the player's card; entering the private chat is left to onChatPersonInfoResp.
    chat->watchPlayerInfoReq(Value::map({{"playerId", _record["id"]}}));
}

void LegionMemberInfoPanel::onChatPersonInfoResp(const Value& card) {
    GC_PANEL_GUARD();
    auto* chat = proxy<ChatAccess>();
    if (!chat) return;
    Value record = card;
    // Both keys are set here whatever the card held, before it is passed to the private chat.
    record.set("index", 0);
    record.set("isFromWorldMap", true);
    chat->enterPrivate(record);
}

void LegionMemberInfoPanel::onJobTap() {
    GC_PANEL_GUARD();
    auto* legion = proxy<LegionProxy>();
    if (!legion) return;
    const int64_t viewer = legion->getMineJob().value_or(0);
    const int64_t job = _record["job"].asInt();
    // Compares jobs and not ids, so it relies on draw keeping the button disabled for a non-leader
    // on another member's card. A member with job 3 sends a step-down for job 3 from their own
    // card.
    if (viewer == job) {
        // The leader cannot step down this way and gets a message instead; handing over is a
        // separate operation.
        if (viewer == Job::LEADER_JOB) {
            showSysMessage(getTextWord(LEADER_STAYS_TEXT));
            return;
        }
        legion->onTriggerNet220221Req(Value::map({{"type", STEP_DOWN}, {"id", _record["id"]}, {"job", job}}));
        return;
    }
    // Appointing is the leader's alone; the chosen job is left to the other panel, which receives
    // this record.
    if (viewer != Job::LEADER_JOB) return;
    if (BasicPanel* setJob = getPanel(LegionSetJobPanel::NAME)) setJob->show(_record);
}

void LegionMemberInfoPanel::onKickTap() {
    GC_PANEL_GUARD();
    // The question names the member, and nothing is sent until it is confirmed.
    showMessageBox(framework::formatPrintf(getTextWord(REMOVE_QUESTION_TEXT), {_record["name"]}).value_or(""),
                   take<&LegionMemberInfoPanel::onKickConfirmed>());
}

void LegionMemberInfoPanel::onTransferTap() {
    GC_PANEL_GUARD();
    showMessageBox(framework::formatPrintf(getTextWord(HAND_OVER_QUESTION_TEXT), {_record["name"]}).value_or(""),
                   take<&LegionMemberInfoPanel::onTransferConfirmed>());
}

void LegionMemberInfoPanel::onExitTap() {
    GC_PANEL_GUARD();
    showMessageBox(getTextWord(LEAVE_QUESTION_TEXT), take<&LegionMemberInfoPanel::onExitConfirmed>());
}

// Closes right after sending, unlike the hand-over, and does not wait for the answer.
void LegionMemberInfoPanel::onKickConfirmed() {
    GC_PANEL_GUARD();
    sendMemberOpt(proxy<LegionProxy>(), _record["id"], REMOVE);
    hide();
}

void LegionMemberInfoPanel::onTransferConfirmed() {
    GC_PANEL_GUARD();
    // The card stays until the answer, which the window passes on.
    sendMemberOpt(proxy<LegionProxy>(), _record["id"], HAND_OVER);
}

void LegionMemberInfoPanel::onExitConfirmed() {
    GC_PANEL_GUARD();
    // draw enables this button only on the own card, so the id in the record is the player's own.
    sendMemberOpt(proxy<LegionProxy>(), _record["id"], LEAVE);
    hide();
}

}  // namespace game
