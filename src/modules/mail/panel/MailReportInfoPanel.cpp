/*
 * Shows one mail record and turns button taps into mail events about it. updateListData is the way
 * in: it keeps the record in _data, sets the buttons, shows the list that fits the record's type
 * and has the section drawer fill it. The tap handlers then read ids, position and names from
 * _data, so they act on the record shown last. _closeModule, set on the same path, decides whether
 * closing the viewer also closes the window.
 */
#include "modules/mail/panel/MailReportInfoPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/const/ChatShareType.h"
#include "game/const/ModuleConfig.h"
#include "modules/mail/event/MailEvent.h"
#include "modules/mail/panel/MailDetailPanel.h"
#include "modules/mail/view/MailView.h"

namespace game {

using engine::Value;
using engine::Widget;

namespace {

constexpr const char* FIGHT_LIST = "ListView_2";
constexpr const char* SPY_LIST = "ListView_resource";
constexpr const char* SYSTEM_LIST = "ListView_system";
// Reports use the first button row and other mails the second; setReportBtnsStatus shows one and
// hides the other.
constexpr const char* REPORT_BUTTONS = "downPanel/btnPanel1";
constexpr const char* SYSTEM_BUTTONS = "downPanel/btnPanel2";

// Both coordinates must be negative to mean no position: (-1, -1) has none, while (0, 0) and (-1,
// 5) count as positions.
bool noPosition(const Value& header) { return header["posX"].asInt() < 0 && header["posY"].asInt() < 0; }

}  // namespace

void MailReportInfoPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    setBgType(ModulePanelBgType::BLACKFULL);
    // Without a game the drawer stays null; updateListData then still sets the buttons and the
    // lists' visibility but fills no section.
    if (Game* game = gameOf(getView().getState()))
        _sections = std::make_unique<MailReportSections>(game->uiServices());
    addTouchEventListener(child("downPanel/btnPanel1/deleteBtn"), take<&MailReportInfoPanel::onDeleteTap>());
    addTouchEventListener(child("downPanel/btnPanel1/writeBtn"), take<&MailReportInfoPanel::onWriteTap>());
    addTouchEventListener(child("downPanel/btnPanel1/attackBtn"), take<&MailReportInfoPanel::onAttackTap>());
    addTouchEventListener(child("downPanel/btnPanel1/againBtn"), take<&MailReportInfoPanel::onReplayTap>());
    addTouchEventListener(child("downPanel/btnPanel1/shareBtn"), take<&MailReportInfoPanel::onShareTap>());
    addTouchEventListener(child("downPanel/btnPanel2/getExterBtn"), take<&MailReportInfoPanel::onTakeTap>());
    addTouchEventListener(child("downPanel/btnPanel2/exDeleteBtn"),
                          take<&MailReportInfoPanel::onSystemDeleteTap>());
}

void MailReportInfoPanel::finalize() {
    // The share menu and the section drawer go before the base panel, and either may be missing:
    // the menu until the first share, the drawer when initPanel found no game.
    if (_share) _share->finalize();
    _share = nullptr;
    if (_sections) _sections->finalize();
    _sections.reset();
    BasicPanel::finalize();
}

void MailReportInfoPanel::updateListData(const Value& record, bool closesWindow, const Value& share) {
    GC_PANEL_GUARD();
    _tmp = share;
    auto& view = static_cast<MailView&>(getView());
    // The view's isShow flag is used up here. The first record after it is set takes closesWindow
    // as passed; a later one gets false, whatever was passed.
    if (view.isShow) {
        _closeModule = closesWindow;
        view.isShow = false;
    } else {
        _closeModule = false;
    }
    _data = record;
    setReportBtnsStatus(record, share);
    const int64_t type = record["type"].asInt();
    const int64_t mailType = record["infos"]["mailType"].asInt();
    // The inner mailType counts only when the type is REPORT. A report with a mailType other than
    // attack, defence or spy shows none of the three lists.
    const bool fight = type == REPORT && (mailType == MailReportSections::ATTACK ||
                                          mailType == MailReportSections::DEFENCE);
    const bool spy = type == REPORT && mailType == MailReportSections::SPY;
    if (auto* list = child(FIGHT_LIST)) list->setVisible(fight);
    if (auto* list = child(SPY_LIST)) list->setVisible(spy);
    if (auto* list = child(SYSTEM_LIST)) list->setVisible(type == SYSTEM);
    if (!_sections) return;
    if (fight) {
        _sections->infoPanel(child("ListView_2/Panel_info"), record, share);
        _sections->cityPanel(child("ListView_2/Panel_city"), record);
        _sections->resourcePanel(child("ListView_2/Panel_resource"), record);
        Widget* attacker = child("ListView_2/Panel_lostBegin");
        Widget* defender = child("ListView_2/Panel_lostEnd");
        // Both sides are drawn first, 0 for the attacker and 1 for the defender, because the
        // no-loss notes need the two results together.
        const bool attackerLost = _sections->lostSerPanel(attacker, record, 0);
        const bool defenderLost = _sections->lostSerPanel(defender, record, 1);
        MailReportSections::setNoLossNotes(attacker, defender, attackerLost, defenderLost);
        const Value rewards = record["infos"]["reward"];
        Widget* rewardItem = child("ListView_2/Panel_reward");
        _sections->rewardPanel(rewardItem, rewards, "num", "person");
        // An empty reward list hides the whole block. The list view is refreshed after this, once
        // the sections are filled and the block's visibility is settled.
        if (rewardItem) rewardItem->setVisible(rewards.size() > 0);
        if (auto* list = child<engine::ListView>(FIGHT_LIST)) list->refreshView();
    } else if (spy) {
        _sections->infoPanel(child("ListView_resource/Panel_spyInfo"), record, share);
        _sections->resourcePanel(child("ListView_resource/Panel_resource"), record);
    } else if (type == SYSTEM) {
        _sections->exterInfoPanel(child("ListView_system/Panel_sysText"), record);
        _sections->rewardPanel(child("ListView_system/Panel_sysReward"), record["reward"], "count", "people");
    }
}

// Works in layers, where a later one overrides an earlier one: the state by mail kind, then attack
// by position, then the limits for a shared record, and last attack off again without a position.
// Changing the order would let a button that was turned off come back on.
void MailReportInfoPanel::setReportBtnsStatus(const Value& record, const Value& share) {
    GC_PANEL_GUARD();
    auto button = [this](const char* name) { return child(std::string(REPORT_BUTTONS) + "/" + name); };
    auto enable = [](Widget* w, bool on) {
        if (w) w->setEnabled(on);
    };
    const Value infos = record["infos"];
    const int64_t mailType = infos["mailType"].asInt();
    const bool spy = mailType == MailReportSections::SPY;
    const bool resourcePoint = infos["isPerson"].asInt() == RESOURCE_POINT;
    const bool report = record["type"].asInt() == REPORT;
    if (auto* row = child(REPORT_BUTTONS)) row->setVisible(report);
    if (auto* row = child(SYSTEM_BUTTONS)) row->setVisible(!report);
    if (report) {
        // A report whose battle has no record cannot be replayed.
        const bool replayable = infos["haveBattle"].asInt() != 0 && infos["battleId"].asInt() > 0;
        enable(button("againBtn"), !spy && replayable);
        // Only a spy report on a resource point cannot be shared; a fight report on one can be
        // shared, but not written to.
        enable(button("shareBtn"), !(spy && resourcePoint));
        enable(button("writeBtn"), !resourcePoint);
    } else {
        const bool untaken = record["extracted"].asInt() == 0;
        auto* take = dynamic_cast<engine::Button*>(child(std::string(SYSTEM_BUTTONS) + "/getExterBtn"));
        if (take) {
            take->setTitleText(getTextWord(untaken ? TAKE_TEXT : TAKEN_TEXT));
            take->setEnabled(untaken);
        }
    }
    const bool positioned = !noPosition(infos["InfoPanel"]);
    enable(button("attackBtn"), positioned);
    // A call that leaves share at its empty default ends here; the rest applies to records opened
    // from a chat link.
    if (!share.isMap()) return;
    for (const char* name : {"shareBtn", "writeBtn", "attackBtn", "againBtn"}) enable(button(name), false);
    // Icons from PLAYER_CITY_ICON upwards count as player cities; onAttackTap draws the same line
    // on the defender's icon.
    const bool playerCity = infos["resourcePanel"]["cityIcon"].asInt() >= MailReportSections::PLAYER_CITY_ICON;
    if (share["index"].asInt() == MailReportSections::WORLD_CHANNEL) {
        enable(button("againBtn"), !spy);
    } else if (spy) {
        enable(button("attackBtn"), playerCity);
    } else {
        enable(button("againBtn"), true);
        enable(button("attackBtn"), playerCity || infos["isPerson"].asInt() == 0);
    }
    // Takes back what the channel rules may have granted: a spy report on a player city at (-1,
    // -1), shared outside the world channel, has attack turned on above and off here.
    if (!positioned) enable(button("attackBtn"), false);
    enable(button("deleteBtn"), false);
    enable(child(std::string(SYSTEM_BUTTONS) + "/exDeleteBtn"), false);
}

void MailReportInfoPanel::onGetSysRewardResp() {
    GC_PANEL_GUARD();
    // Marks the kept record as taken, so that a later tap on delete skips the question about
    // untaken attachments.
    _data.set("extracted", 1);
    if (auto* take = dynamic_cast<engine::Button*>(child("downPanel/btnPanel2/getExterBtn"))) {
        take->setTitleText(getTextWord(TAKEN_TEXT));
        take->setEnabled(false);
    }
}

// Sends the request at once, with the id as a list of one; the question asked for a system mail
// has no counterpart here.
void MailReportInfoPanel::onDeleteTap() {
    GC_PANEL_GUARD();
    dispatchEvent(MailEvent::DELETE_MAIL_REQ, Value::map({{"idlist", Value::list({_data["id"]})}}));
}

void MailReportInfoPanel::onSystemDeleteTap() {
    GC_PANEL_GUARD();
    // Untaken attachments put a question in front of the delete. With or without it,
    // onDeleteConfirmed is what sends the request.
    if (_data["extracted"].asInt() == 0) {
        showMessageBox(getTextWord(DELETE_UNTAKEN_TEXT), take<&MailReportInfoPanel::onDeleteConfirmed>());
        return;
    }
    onDeleteConfirmed();
}

void MailReportInfoPanel::onDeleteConfirmed() {
    GC_PANEL_GUARD();
    dispatchEvent(MailEvent::DELETE_MAIL_REQ, Value::map({{"idlist", Value::list({_data["id"]})}}));
}

void MailReportInfoPanel::onTakeTap() {
    GC_PANEL_GUARD();
    // The button and the record stay as they are until the answer reaches onGetSysRewardResp.
    dispatchEvent(MailEvent::GET_SYSREWARD_REQ, Value::map({{"mailId", _data["id"]}}));
}

void MailReportInfoPanel::onWriteTap() {
    GC_PANEL_GUARD();
    auto& view = static_cast<MailView&>(getView());
    view.showComposer();
    view.getDetailPanel()->onExterWriteMail(_data["infos"]["InfoPanel"]["aim"].asText());
}

void MailReportInfoPanel::onAttackTap() {
    GC_PANEL_GUARD();
    const Value infos = _data["infos"];
    const Value header = infos["InfoPanel"];
    // In an ATTACK report whose defender icon is below PLAYER_CITY_ICON the target goes by the
    // record's name, otherwise by the header's aim.
    const bool namedByPlace = infos["mailType"].asInt() == MailReportSections::ATTACK &&
                              infos["cityPanel"]["defentIcon"].asInt() < MailReportSections::PLAYER_CITY_ICON;
    dispatchEvent(MailEvent::MAIL_FIGHT_REQ,
                  Value::map({{"moduleName", std::string(ModuleName::TeamModule)},
                              {"extraMsg", Value::map({{"type", "world"},
                                                       {"tileX", header["posX"]},
                                                       {"tileY", header["posY"]},
                                                       {"otherCityStr", namedByPlace ? _data["name"] : header["aim"]}})}}));
    // Hides the panel directly and sends the close event itself, because the window closes here
    // whatever _closeModule says; onClosePanelHandler would send it only with that flag set.
    hide();
    dispatchEvent(MailEvent::HIDE_SELF_EVENT, Value::map());
}

void MailReportInfoPanel::onReplayTap() {
    GC_PANEL_GUARD();
    dispatchEvent(MailEvent::SHOWFT_AGAIN_REQ, Value::map({{"battleId", _data["infos"]["battleId"]}}));
}

void MailReportInfoPanel::onShareTap() {
    GC_PANEL_GUARD();
    engine::Widget* button = child("downPanel/btnPanel1/shareBtn");
    Game* game = gameOf(getView().getState());
    if (!button || !game) return;
    // The menu is made once and kept. The record's id is passed on each show, so the menu follows
    // a change of record.
    if (!_share)
        _share = engine::make<component::UISharePanel>(game->uiServices(), *game,
                                                       getLayer(std::string(ModuleLayer::UI_TOP_LAYER)));
    _share->showPanel(button, Value::map({{"type", ChatShareType::REPORT_TYPE}, {"id", _data["id"]}}));
}

void MailReportInfoPanel::onClosePanelHandler() {
    hide();
    if (_closeModule) dispatchEvent(MailEvent::HIDE_SELF_EVENT, Value::map());
    _closeModule = false;
}

}  // namespace game
